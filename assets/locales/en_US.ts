<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
    <context>
        <name>AppCentral</name>
        <message>
            <source>Settings not loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 could not be read and could not be set aside. Velisto runs on the default settings and leaves the file as it is: changes are not saved.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CheckSingleInstanceDialog</name>
        <message>
            <source>Velisto is already running</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Another copy of Velisto is open, probably in the system tray. Two copies at once can overwrite each other's schedule and settings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start anyway</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ClassSwapRestoreDialog</name>
        <message>
            <source>Class swaps today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep today's class swaps?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Classes were swapped for today before Velisto last closed. Keep the swaps, or discard them and follow the regular timetable again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule editor stays closed while today has swaps.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard swaps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Keep swaps</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EmptyHint</name>
        <message>
            <source>No widgets. Add widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Click to add some</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ExportScheduleDialog</name>
        <message>
            <source>Export Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto 2 JSON Files (*.json)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSES Format (*.yaml *.yml)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ImportScheduleDialog</name>
        <message>
            <source>Import Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto 2 JSON Files (*.json)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import CSES Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CSES YAML Files (*.yaml *.yml)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Velisto 1 Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto 1 JSON Files (*.json)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainInterface</name>
        <message>
            <source>Velisto widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show widgets</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Velisto Debugger</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Runtime</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule runtime starts after start-up has finished.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current entry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Progress</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remaining</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week / week of cycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Day of week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time offset (s)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entries today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next entries</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart required</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Yes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All levels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No log view</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The utilities backend is not running, so log lines cannot be shown here. They are still written to the log files.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the shown lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The shown lines are on the clipboard.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The clipboard is not available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear the log files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log files cleared: %1 KiB freed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The log files could not be cleared.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send a test notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sent from the debugger.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotificationCard</name>
        <message>
            <source>Close notification</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotificationProviders</name>
        <message>
            <source>Class Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free Time Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparation Bell</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule Files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debug Notification</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotificationService</name>
        <message>
            <source>Select Notification Sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Audio Files (*.wav *.mp3 *.ogg)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PluginManager</name>
        <message>
            <source>Incompatible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 incompatible plugin(s) have been loaded, which may cause unknown issues.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin changes not applied</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Plugin</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PluginQuarro</name>
        <message>
            <source>The package version (%1) does not match the Plugin Quarro version (%2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin package does not match the selected plugin.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin package could not be found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin package is too large.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin package is invalid.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin manifest is invalid.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin package failed security checks.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unable to download the plugin. Check your connection and try again.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin installation failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updated</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %2 (v%3).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>installation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro %1 failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin updates available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 plugin update(s) are ready in Plugin Quarro.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is downloaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart Velisto to finish installing it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin could not be installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin market</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Home</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloads (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloads</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro could not be reached</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check your connection or the market address in Settings. (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Try again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart now</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Plugins</name>
        <message>
            <source>Built-in Widgets</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Schedule</name>
        <message>
            <source>All Weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Odd Weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Even Weeks</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleConverter</name>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleFormat</name>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Get ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 min</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleGlance</name>
        <message>
            <source>Nothing scheduled today</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleManager</name>
        <message>
            <source>Schedule file left untouched</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"%1" could not be read, and no backup copy of it could be made, so it was left as it is. An empty schedule is in use and will not be saved over it.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleRuntime</name>
        <message>
            <source>Coming up: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Coming up: %1 at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next: %1 at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Coming up: %1 (Off-site)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next: %1 (Off-site)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class Started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity Started</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Intermission</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enjoy your break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recess</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparation Bell</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleStatus</name>
        <message>
            <source>Next %1 at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Get ready</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free time</source>
            <translation type="unfinished" />
        </message>
        <message numerus="yes">
            <source>%n min</source>
            <translation type="unfinished">
                <numerusform />
                <numerusform />
            </translation>
        </message>
    </context>
    <context>
        <name>Shortcuts</name>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedules</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reschedule Day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class Swap</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Subjects</name>
        <message>
            <source>Chinese</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mathematics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>English</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Politics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>History</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Physics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chemistry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Biology</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Geography</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Music</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Art</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Psychology</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Physical Education</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Information Technology</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>General Technology</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Elective</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Self Study</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Club</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class Meeting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weekly Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Economics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Philosophy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Computer Science</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SubjectsSimplified</name>
        <message>
            <source>CHN</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Math</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eng</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Civics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hist</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Phys</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Chem</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Geo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mus</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Art</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Psy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PE</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IT</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GenTech</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Elective</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Study</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Club</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Meeting</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ClassMtg</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weekly</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Econ</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Philos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>CS</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Text</name>
        <message>
            <source>Empty text widget</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add your text in the widget's settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shown on the desktop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Greatest width</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In pixels at 100 % scale; longer text scrolls or is cut short</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scroll long text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text wider than the widget moves slowly to its end and back</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Theme</name>
        <message>
            <source>Default</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto Builtin Default Theme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto 1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto 1 Classic Theme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows 10</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows 10 Fluent 1 Style Theme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Material You</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Material You 3 Style Theme</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ThemeLoadErrorDialog</name>
        <message>
            <source>Theme error</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The theme could not be loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The theme “%1” has an error and could not be shown.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A theme has an error and could not be shown.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Default theme restored</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not restored</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto switched back to its default theme.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The default theme could not be put back. Choose another theme in Settings or reinstall this one.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ThemeManager</name>
        <message>
            <source>Theme archive does not exist: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive is too large.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive is not a valid ZIP file: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive contains too many files.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Extracted theme is too large.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive has an unsafe compression ratio.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive could not be read: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive has no usable file name: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cannot remove the theme folder %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Theme archive could not be extracted: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Time</name>
        <message>
            <source>%1, %2/%3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · Week %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TrayPanel</name>
        <message>
            <source>Velisto panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Debugger</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Today follows the timetable of:</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Tutorial</name>
        <message>
            <source>Welcome</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Finish</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top centre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom centre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Welcome to Velisto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto keeps your class schedule on the desktop: the current class, the time and what comes next, with a reminder at every bell. A few choices and you are ready.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Used for every window and notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your school year</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto counts weeks from the first day of term, so it knows which week of the cycle it is. With a two-week cycle, odd and even weeks can have different timetables.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>First day of term</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Format: year-month-day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter a date such as 2026-09-01</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week cycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How many weeks pass before the timetable repeats</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Every week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>2 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>3 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>4 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On your desktop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose where the widgets sit on the screen and whether Velisto reminds you when a class starts or ends.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widget position</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You can drag the offset and change the look later in Settings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A notice and a sound when a class starts, a break begins and before the bell</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins add widgets, themes and tools. They come from Plugin Quarro, the plugin market.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Browse plugins any time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open Plugin Quarro from the tray menu to find, install and update plugins.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>You are all set</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto restarts and places its widgets on your desktop. Edit your timetable from the tray icon: Schedules opens the editor.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Could not finish</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start Velisto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The start date must be a date like 2026-09-01.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The week cycle must be between 1 and %1 weeks.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The name of the current schedule cannot be used as a file name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current schedule could not be read: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule could not be saved: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings are not available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The tutorial could not be marked as completed: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins are still downloading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto can start once they are done.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Skip them</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UpdateNotification</name>
        <message>
            <source>Velisto Update Available</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&quot;%1&quot; is available!
Go to &quot;Settings&quot; → &quot;Update&quot; for more details.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update Downloaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ready to install anytime. Go to &quot;Settings&quot; → &quot;Update&quot; to proceed with installation.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update Completed ヾ(≧▽≦*)o</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto has been updated to the latest version: %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WhatsNew</name>
        <message>
            <source>Widgets on the desktop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The current class, the time, countdowns and the next entries stay on top of your desktop and hide when a window goes full-screen.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Multi-week timetables</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Odd and even weeks, per-date timelines, rescheduled days and single-entry overrides.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class swaps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swap or replace classes for today only; the regular timetable comes back tomorrow.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bells and reminders</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A notice and a sound when a class starts, a break begins and before the bell, each switchable.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import and export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open schedules from Velisto 1 and from CSES files, and export to CSES.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins and themes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install plugins from Plugin Quarro or from an archive, and switch themes at any time.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What's new</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto is up to date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Got it</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetCatalogue</name>
        <message>
            <source>Add widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drag widgets to reorder them</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No widget types are available. Plugins add them.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tab to a widget, then Ctrl+Arrow moves it, Delete removes it and Enter opens its settings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Done</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetDelegate</name>
        <message>
            <source>Settings of %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Drag it or press Ctrl and an arrow key to move it; Delete removes it</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetSettingsDialog</name>
        <message>
            <source>%1 settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This settings page could not be loaded.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Widgets</name>
        <message>
            <source>Current Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Event Countdown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upcoming Activities</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dynamic Notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetsFace</name>
        <message>
            <source>%1, %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show widgets</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetsMenu</name>
        <message>
            <source>Edit widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mini mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit schedule</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>currentActivity</name>
        <message>
            <source>Next: %1 at %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing more today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>then %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current activity: %1, %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>dynamicNotification</name>
        <message>
            <source>Next at %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing more today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, then %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Announcement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notification</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>eventCountdown</name>
        <message>
            <source>%1 starts in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class ends in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break ends in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity ends in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free time ends in</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No more events today</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>upcomingActivities</name>
        <message>
            <source>Number of entries</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How many of the next entries are shown</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Full subject names</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off: the short names of the subjects, where they have one</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scroll long text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Text that does not fit moves slowly to its end and back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upcoming: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing more today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Up next · %1 more later</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Up next</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>velisto::ThemeManager</name>
        <message>
            <source>Import Theme</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto Theme (*.vltheme);;Theme ZIP (*.zip)</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AboutPage</name>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A desktop companion for school timetables.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What's new</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Licence</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy the licence</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>AutoHidePage</name>
        <message>
            <source>Hide the widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch to mini mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the floating widget</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-hide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How to hide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>What happens to the widgets whenever one of the rules below applies.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide when</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A class or an activity is on</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The widgets are clicked</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A window is maximised</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A window is full-screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hiding for maximised and full-screen windows is available on Windows.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>GeneralPage</name>
        <message>
            <source>General</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language and start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Language</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The language of every window; it changes at once.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start with Windows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto starts when you sign in.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows did not accept the change.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Desktop shortcut</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The shortcut "Velisto 2" is on your desktop.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Puts a "Velisto 2" shortcut on your desktop.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The shortcut could not be created (only an installed Velisto can create one).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Program</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart required</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Some changes take effect after Velisto restarts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedules folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Where your schedule files are kept.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open folder</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LogsPage</name>
        <message>
            <source>Logs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filter by text</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Level</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All levels</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copy</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The shown lines are on the clipboard.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The clipboard is not available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear log files</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log files cleared: %1 KiB freed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The log files could not be cleared.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Log lines</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No log lines match.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NotificationsPage</name>
        <message>
            <source>Information</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Announcement</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Warning</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>System</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Default sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notices and sounds when classes start and end.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volume</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sounds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Play the %1 sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the %1 sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use the default %1 sound</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sources</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: system notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In the app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: notices in the app</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Send a test notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Test notification</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications work.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PluginSettingsPage</name>
        <message>
            <source>This page could not be loaded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin's settings page has an error; the log names it.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>PluginsPage</name>
        <message>
            <source>Plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin will be installed when Velisto restarts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart required</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin changes take effect after Velisto restarts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart now</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installed plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin API %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not compatible with this Velisto (needs plugin API %1). </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · version %2 · %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unknown author</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the folder of %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The plugin could not be uninstalled.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for a restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace the installed plugin?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1: version %2 replaces the installed version %3.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SchedulePage</name>
        <message>
            <source>Monday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tuesday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Wednesday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Thursday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Friday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saturday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sunday</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule file the widgets follow.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule is not available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparation time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minutes before a class at which the preparation bell rings.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Time offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seconds added to the computer's clock, to match the school bell.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Default lengths in the editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 length in minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rescheduled days</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reschedule a day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Follows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Follows %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Another weekday's timetable on a date.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SettingRow</name>
        <message>
            <source>This value was not accepted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Locked: this setting is managed by a plugin or an administrator and cannot be changed here.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>General</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Notifications</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Auto-hide</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Themes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tray shortcuts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network and updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Logs</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto Settings</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Settings</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ShortcutsPage</name>
        <message>
            <source>Tray shortcuts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shown in the tray panel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No shortcut is shown.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In this order; move them with the arrows.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 up</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Move %1 down</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not shown</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ThemesPage</name>
        <message>
            <source>Themes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The theme was imported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installed themes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The look of the widgets on the desktop.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · version %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The theme could not be switched.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open the folder of %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace installed themes?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The archive would replace: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall the theme?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Uninstall</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The theme could not be uninstalled.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Its files are deleted; the default theme is used if it is in use.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UpdatesPage</name>
        <message>
            <source>Not checked yet.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Checking for updates…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto is up to date.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The last step failed.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates are installed automatically on Windows only.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading the update…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The update is downloaded and ready to install.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installing; Velisto restarts when it is done.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Network and updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Velisto %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The updater is not available in this session.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Stop</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install and restart</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 % · %2 KiB/s</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Release channel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Updates come from the channel of this build: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates automatically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Takes effect at the next start.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download mirror</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Use a mirror</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloads releases through a mirror, often faster in mainland China.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mirror</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check Plugin Quarro for plugin updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install plugin updates automatically</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Found updates are installed at the next start.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>WidgetsPage</name>
        <message>
            <source>Top left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top centre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Top right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom left</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom centre</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bottom right</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Always on top</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Always at the bottom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Like other windows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seconds</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minutes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hide the widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Switch to mini mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Show the floating widget</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Light</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Regular</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Medium</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Semibold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bold</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Black</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Primary screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Widgets</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Layout</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The set of widgets shown on the desktop.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Position</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The screen edge the widget row sits at.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Horizontal offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pixels from the position above; negative values move left.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Vertical offset</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pixels from the screen edge.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Screen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The screen that shows the widgets.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Layer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>How the widgets stack with other windows.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Appearance</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Scale</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Opacity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Corner radius</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In pixels.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The font family of the widgets.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Font weight</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Countdown precision</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Countdowns show seconds or whole minutes.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lighting effect</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Behaviour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fade on hover</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The widgets fade while the pointer is over them.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>When tapped</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mini mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The widgets in their reduced form.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ClassSwapDialog</name>
        <message>
            <source>Class swaps</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 ⇄ %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 → %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Today follows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose the day and week whose timetable today uses, then apply it, or swap lessons below.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Day of the week today follows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week of the cycle today follows</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply to today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lessons</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Lessons of the chosen day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No lessons on this day and week.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swap</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swap %1 and %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a second lesson to swap with, or a subject to replace it with</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose two lessons to swap, or one to replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subject to replace the lesson with</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replace</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Today's changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Swapped at %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Replaced at %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No changes today.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back to the regular timetable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard today's changes?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Discard</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Every swap and replacement of today is undone and today follows its own timetable again.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DaySettings</name>
        <message>
            <source>Days of the week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Every week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Only these weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Every cycle from week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>such as 1, 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weeks of the cycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Weeks from 1 to %1, separated by commas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The cycle is one week long</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cycle of %1 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Specific date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear the date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>On this date the day replaces every other, such as for an exam day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not a date: write year-month-day</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DayTimeline</name>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free period</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entries</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type of the new entry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add entry (Ctrl+N)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entries of the day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>This day has no entries yet. Add the first with Add or Ctrl+N.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>DaysPage</name>
        <message>
            <source>every week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>week %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>weeks %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>every cycle from week %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 (also %2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No day chosen</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>1 entry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 entries</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Specific date · %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Days</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No days yet. Add one with + or Ctrl+N.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose a day on the left to see its entries.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove this day?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is removed with its entries (%2).</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>Editor</name>
        <message>
            <source>Schedule Editor – %1 (unsaved)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule Editor – %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes before closing the editor?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule file could not be written. The log tells why.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is saved.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Read-only</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The schedule is locked against changes (a plugin has made it read-only). Nothing edited here is applied.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entry not changed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Term</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subjects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Days</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EntryBlock</name>
        <message>
            <source>%1 – %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1–%2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1, %2 to %3, changed in some weeks</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>EntryPanel</name>
        <message>
            <source>Class</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Break</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Activity</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Free period</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparation</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Choose an entry on the time axis to edit it.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Starts</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ends</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>End time</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Shown instead of or beside the subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove entry (Delete)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>In one week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Per-week changes need a day of the week; a day for a specific date has none.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week of the cycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Day of the week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changed for this week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>As every week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subject in this week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title in this week (optional)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Title in this week</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Set for this week</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>LessonRow</name>
        <message>
            <source>%1, %2 to %3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1–%2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>NameDialog</name>
        <message>
            <source>Enter a name.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A schedule of this name exists already.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Create</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> (copy)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>A name cannot hold any of %1 nor be . or ..</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleBar</name>
        <message>
            <source>Save the changes before opening %1?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not opened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 could not be read; an empty schedule took its place and the file was kept in the backup folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nothing changed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The action was cancelled or did not succeed; the log tells what went wrong, if anything.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes before importing another schedule?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is now the schedule in use.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes before copying the schedule?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copied</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 was copied to %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes before renaming the schedule?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renamed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 is now called %2.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule in use</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule file actions</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New schedule…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicate…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rename…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete a schedule…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Velisto 2 schedule…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Imported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import Velisto 1 schedule…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Import CSES schedule…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export as Velisto 2…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the changes before exporting? The export is made from the file.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Exported</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 was exported.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export as CSES…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 was exported as CSES.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Open schedules folder</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Folder not opened</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The desktop could not open the schedules folder.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unsaved changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All changes saved</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save the schedule (Ctrl+S)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete a schedule</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Delete</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deleted</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 was deleted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The file of the chosen schedule is removed for good. The schedule in use cannot be deleted.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Schedule to delete</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>ScheduleEditor</name>
        <message>
            <source>"%1" is not a time of day. Write times as HH:MM, from 00:00 to 23:59.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The end time %1 is not later than the start time %2. An entry needs a length and ends before midnight.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SubjectDialog</name>
        <message>
            <source>New subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Short name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mathematics</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Math</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Teacher</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Held in the class's own room</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Icon</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Colour</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Colour as #RRGGBB</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Write the colour as # and six hexadecimal digits, such as #3F51B5.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SubjectRow</name>
        <message>
            <source>%1 (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Off-site</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SubjectsPage</name>
        <message>
            <source>Subjects</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add subject</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edit</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore defaults</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Remove %1?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No entry teaches this subject.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Entries that teach this subject are removed from their days as well: %1 in all.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore the default subjects?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restore</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The subject list is replaced by the twenty default subjects. Entries keep their subjects where a default subject has the same id; others then show no subject.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TermPage</name>
        <message>
            <source>Term</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Start of the term</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The first day of week 1, as year-month-day</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enter a date such as 2026-09-01</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week cycle</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Every week follows the same timetable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The timetable repeats every %1 weeks</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week cycle length</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Revert</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Apply</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Days can follow every week, a list of weeks of the cycle, or every cycle from a start week; set this for each day on the Days page.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Today</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Week %1 of the term, week %2 of the cycle</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UnsavedDialog</name>
        <message>
            <source>Unsaved changes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Don't save</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Without saving, the schedule goes back to its file as last saved.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroBanners</name>
        <message>
            <source>Featured</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>View plugin</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Learn more</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous banner</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next banner</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroDownloadsPage</name>
        <message>
            <source>Downloads</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading · %1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paused · %1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloaded · installed at the next start</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Failed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancelled</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download progress of %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resume download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No downloads yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins you install or update from Plugin Quarro appear here while they download.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroHomePage</name>
        <message>
            <source>Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Newest plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>See all %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading Plugin Quarro…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No plugins to show</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The market has no plugins for you yet, or it could not be reached.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroInstallControl</name>
        <message>
            <source>The download could not be started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Update %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Another download is running. Wait for it to finish.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restart to finish</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Paused · %1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading · %1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resume download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pause download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cancel download</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Download progress of %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 · %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroInstallQueue</name>
        <message>
            <source>The download could not be started.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The download was cancelled.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroPluginCard</name>
        <message>
            <source>Certified</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No description.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroPluginPage</name>
        <message>
            <source>Back</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Back to the plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Certified</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>by %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Installed: version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The author has not written a page for this plugin yet.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroPluginsPage</name>
        <message>
            <source>All plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 of %2 plugins match</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading plugins…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No plugin matches “%1”</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No plugins to show</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Try fewer or other words.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QuarroUpdatesPage</name>
        <message>
            <source>Updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>None of your installed plugins comes from Plugin Quarro.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 update(s) available.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro could not be asked about your plugins.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Your plugins are up to date.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Asking Plugin Quarro for new releases…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Find out whether your plugins from Plugin Quarro have new releases.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1 → %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>installed %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not found in Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Up to date</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No market plugins installed</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Not checked yet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins you install from Plugin Quarro appear here with their updates.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check for updates to see your plugins from Plugin Quarro.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TutorialRecommendations</name>
        <message>
            <source>Recommended by Plugin Quarro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reload recommendations</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugin Quarro could not be reached</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Showing the plugins found earlier. (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Check your connection and try again, or browse the market later from the tray menu. (%1)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Try again</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No recommendations right now. You can browse Plugin Quarro later from the tray menu.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Loading recommendations…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recommended plugins</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Certified</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloaded. It is installed when Velisto starts.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Waiting for the download before it…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading… %1 %</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Added</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Queued</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Downloading</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Retry</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Install %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plugins you add are downloaded now and installed when Velisto starts. Enable them later in Settings.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>QHttp</name>
        <message>
            <source>Host %1 not found</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
