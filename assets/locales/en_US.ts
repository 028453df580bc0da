<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>NotificationService</name>
    <message>
        <source>Select Notification Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.ogg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
