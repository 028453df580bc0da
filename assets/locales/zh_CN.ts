<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>NotificationService</name>
    <message>
        <source>Select Notification Sound</source>
        <translation>选择通知提示音</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg)</source>
        <translation>音频文件 (*.wav *.mp3 *.ogg)</translation>
    </message>
</context>
</TS>
