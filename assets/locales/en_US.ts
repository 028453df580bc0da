<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ExportScheduleDialog</name>
    <message>
        <source>Export Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto 2 JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSES Format (*.yaml *.yml)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportScheduleDialog</name>
    <message>
        <source>Import Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto 2 JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSES Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSES YAML Files (*.yaml *.yml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Velisto 1 Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto 1 JSON Files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationProviders</name>
    <message>
        <source>Class Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Time Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation Bell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
<context>
    <name>Schedule</name>
    <message>
        <source>All Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even Weeks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleConverter</name>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleRuntime</name>
    <message>
        <source>Coming up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming up: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coming up: %1 (Off-site)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 (Off-site)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enjoy your break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparation Bell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Subjects</name>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mathematics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Politics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geography</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Education</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philosophy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer Science</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubjectsSimplified</name>
    <message>
        <source>CHN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Math</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Civics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GenTech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Club</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClassMtg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Econ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Philos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
