<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>ExportScheduleDialog</name>
    <message>
        <source>Export Schedule</source>
        <translation>导出课表</translation>
    </message>
    <message>
        <source>Velisto 2 JSON Files (*.json)</source>
        <translation>Velisto 2 JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>CSES Format (*.yaml *.yml)</source>
        <translation>CSES 格式 (*.yaml *.yml)</translation>
    </message>
</context>
<context>
    <name>ImportScheduleDialog</name>
    <message>
        <source>Import Schedule</source>
        <translation>导入课表</translation>
    </message>
    <message>
        <source>Velisto 2 JSON Files (*.json)</source>
        <translation>Velisto 2 JSON 文件 (*.json)</translation>
    </message>
    <message>
        <source>Import CSES Schedule</source>
        <translation>导入 CSES 课程表</translation>
    </message>
    <message>
        <source>CSES YAML Files (*.yaml *.yml)</source>
        <translation>CSES YAML 文件 (*.yaml *.yml)</translation>
    </message>
    <message>
        <source>Import Velisto 1 Schedule</source>
        <translation>导入 Velisto 1 课程表</translation>
    </message>
    <message>
        <source>Velisto 1 JSON Files (*.json)</source>
        <translation>Velisto 1 JSON 文件 (*.json)</translation>
    </message>
</context>
<context>
    <name>NotificationProviders</name>
    <message>
        <source>Class Notifications</source>
        <translation>上课提醒</translation>
    </message>
    <message>
        <source>Activity Notifications</source>
        <translation>活动提醒</translation>
    </message>
    <message>
        <source>Break Notifications</source>
        <translation>课间提醒</translation>
    </message>
    <message>
        <source>Free Time Notifications</source>
        <translation>自由时间提醒</translation>
    </message>
    <message>
        <source>Preparation Bell</source>
        <translation>预备铃</translation>
    </message>
</context>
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
<context>
    <name>Schedule</name>
    <message>
        <source>All Weeks</source>
        <translation>全部周</translation>
    </message>
    <message>
        <source>Odd Weeks</source>
        <translation>单周</translation>
    </message>
    <message>
        <source>Even Weeks</source>
        <translation>双周</translation>
    </message>
</context>
<context>
    <name>ScheduleConverter</name>
    <message>
        <source>Class</source>
        <translation>课程</translation>
    </message>
</context>
<context>
    <name>ScheduleRuntime</name>
    <message>
        <source>Coming up: %1</source>
        <translation>即将开始：%1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>接下来：%1</translation>
    </message>
    <message>
        <source>Coming up: %1 at %2</source>
        <translation>即将开始：%1（在%2）</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>接下来：%1（在%2）</translation>
    </message>
    <message>
        <source>Coming up: %1 (Off-site)</source>
        <translation>即将开始：%1（不在本教室）</translation>
    </message>
    <message>
        <source>Next: %1 (Off-site)</source>
        <translation>接下来：%1（不在本教室）</translation>
    </message>
    <message>
        <source>Class Started</source>
        <translation>上课了</translation>
    </message>
    <message>
        <source>Activity Started</source>
        <translation>活动开始了</translation>
    </message>
    <message>
        <source>Intermission</source>
        <translation>课间休息</translation>
    </message>
    <message>
        <source>Enjoy your break</source>
        <translation>好好休息一下吧</translation>
    </message>
    <message>
        <source>Recess</source>
        <translation>下课了</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>自由时间</translation>
    </message>
    <message>
        <source>Preparation Bell</source>
        <translation>预备铃</translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>Chinese</source>
        <translation>语文</translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Physics</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>化学</translation>
    </message>
    <message>
        <source>Biology</source>
        <translation>生物</translation>
    </message>
    <message>
        <source>Geography</source>
        <translation>地理</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>美术</translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation>心理</translation>
    </message>
    <message>
        <source>Physical Education</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>Information Technology</source>
        <translation>信息技术</translation>
    </message>
    <message>
        <source>General Technology</source>
        <translation>通用技术</translation>
    </message>
    <message>
        <source>Elective</source>
        <translation>选修</translation>
    </message>
    <message>
        <source>Self Study</source>
        <translation>自习</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>社团</translation>
    </message>
    <message>
        <source>Class Meeting</source>
        <translation>班会</translation>
    </message>
    <message>
        <source>Weekly Test</source>
        <translation>周测</translation>
    </message>
    <message>
        <source>Economics</source>
        <translation>经济</translation>
    </message>
    <message>
        <source>Philosophy</source>
        <translation>哲学</translation>
    </message>
    <message>
        <source>Computer Science</source>
        <translation>计算机</translation>
    </message>
</context>
<context>
    <name>SubjectsSimplified</name>
    <message>
        <source>CHN</source>
        <translation>语文</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>数学</translation>
    </message>
    <message>
        <source>Eng</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Civics</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>Hist</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Phys</source>
        <translation>物理</translation>
    </message>
    <message>
        <source>Chem</source>
        <translation>化学</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>生物</translation>
    </message>
    <message>
        <source>Geo</source>
        <translation>地理</translation>
    </message>
    <message>
        <source>Mus</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>美术</translation>
    </message>
    <message>
        <source>Psy</source>
        <translation>心理</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>IT</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>GenTech</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Elective</source>
        <translation>选修</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>自习</translation>
    </message>
    <message>
        <source>Club</source>
        <translation>社团</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>班会</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测验</translation>
    </message>
    <message>
        <source>ClassMtg</source>
        <translation>班会</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>周测</translation>
    </message>
    <message>
        <source>Econ</source>
        <translation>经济</translation>
    </message>
    <message>
        <source>Philos</source>
        <translation>哲学</translation>
    </message>
    <message>
        <source>CS</source>
        <translation>计算机</translation>
    </message>
</context>
</TS>
