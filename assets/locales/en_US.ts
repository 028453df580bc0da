<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AppCentral</name>
    <message>
        <source>Settings not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read and could not be set aside. Velisto runs on the default settings and leaves the file as it is: changes are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckSingleInstanceDialog</name>
    <message>
        <source>Velisto is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Velisto is open, probably in the system tray. Two copies at once can overwrite each other&apos;s schedule and settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassSwapRestoreDialog</name>
    <message>
        <source>Class swaps today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep today&apos;s class swaps?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classes were swapped for today before Velisto last closed. Keep the swaps, or discard them and follow the regular timetable again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule editor stays closed while today has swaps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard swaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep swaps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyHint</name>
    <message>
        <source>No widgets. Add widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add some</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>MainInterface</name>
    <message>
        <source>Velisto widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show widgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Velisto Debugger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule runtime starts after start-up has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week / week of cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time offset (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The utilities backend is not running, so log lines cannot be shown here. They are still written to the log files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationCard</name>
    <message>
        <source>Close notification</source>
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
    <message>
        <source>Schedule Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro</source>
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
    <name>PluginManager</name>
    <message>
        <source>Incompatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 incompatible plugin(s) have been loaded, which may cause unknown issues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin changes not applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Plugin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginQuarro</name>
    <message>
        <source>The package version (%1) does not match the Plugin Quarro version (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin package does not match the selected plugin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin package could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin package is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin package is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin manifest is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin package failed security checks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to download the plugin. Check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin installation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (v%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin updates available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plugin update(s) are ready in Plugin Quarro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Velisto to finish installing it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plugin could not be installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin market</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection or the market address in Settings. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Plugins</name>
    <message>
        <source>Built-in Widgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroBanners</name>
    <message>
        <source>Featured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next banner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading · %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused · %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded · installed at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No downloads yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins you install or update from Plugin Quarro appear here while they download.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroHomePage</name>
    <message>
        <source>Plugin Quarro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See all %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Plugin Quarro…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plugins to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The market has no plugins for you yet, or it could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroInstallControl</name>
    <message>
        <source>The download could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another download is running. Wait for it to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart to finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused · %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading · %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download progress of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroInstallQueue</name>
    <message>
        <source>The download could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroPluginCard</name>
    <message>
        <source>Certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroPluginPage</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed: version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The author has not written a page for this plugin yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroPluginsPage</name>
    <message>
        <source>All plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 plugins match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading plugins…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plugin matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plugins to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try fewer or other words.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuarroUpdatesPage</name>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of your installed plugins comes from Plugin Quarro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 update(s) available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro could not be asked about your plugins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your plugins are up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking Plugin Quarro for new releases…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out whether your plugins from Plugin Quarro have new releases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 → %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found in Plugin Quarro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No market plugins installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins you install from Plugin Quarro appear here with their updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates to see your plugins from Plugin Quarro.</source>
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
    <name>ScheduleFormat</name>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleGlance</name>
    <message>
        <source>Nothing scheduled today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleManager</name>
    <message>
        <source>Schedule file left untouched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read, and no backup copy of it could be made, so it was left as it is. An empty schedule is in use and will not be saved over it.</source>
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
    <name>ScheduleStatus</name>
    <message>
        <source>Next %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free time</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reschedule Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Swap</source>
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
<context>
    <name>Text</name>
    <message>
        <source>Empty text widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add your text in the widget&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In pixels at 100 % scale; longer text scrolls or is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll long text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text wider than the widget moves slowly to its end and back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto Builtin Default Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto 1 Classic Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows 10 Fluent 1 Style Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material You 3 Style Theme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeLoadErrorDialog</name>
    <message>
        <source>Theme error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme could not be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme “%1” has an error and could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A theme has an error and could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default theme restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto switched back to its default theme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default theme could not be put back. Choose another theme in Settings or reinstall this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeManager</name>
    <message>
        <source>Theme archive does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive is not a valid ZIP file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive contains too many files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted theme is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive has an unsafe compression ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive has no usable file name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the theme folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme archive could not be extracted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Time</name>
    <message>
        <source>%1, %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · Week %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayPanel</name>
    <message>
        <source>Velisto panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debugger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today follows the timetable of:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Velisto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto keeps your class schedule on the desktop: the current class, the time and what comes next, with a reminder at every bell. A few choices and you are ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used for every window and notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your school year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto counts weeks from the first day of term, so it knows which week of the cycle it is. With a two-week cycle, odd and even weeks can have different timetables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day of term</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: year-month-day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a date such as 2026-09-01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many weeks pass before the timetable repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On your desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose where the widgets sit on the screen and whether Velisto reminds you when a class starts or ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widget position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can drag the offset and change the look later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notice and a sound when a class starts, a break begins and before the bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins add widgets, themes and tools. They come from Plugin Quarro, the plugin market.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse plugins any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Plugin Quarro from the tray menu to find, install and update plugins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are all set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto restarts and places its widgets on your desktop. Edit your timetable from the tray icon: Schedules opens the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Velisto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date must be a date like 2026-09-01.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The week cycle must be between 1 and %1 weeks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the current schedule cannot be used as a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current schedule could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The schedule could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutorial could not be marked as completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins are still downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto can start once they are done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialRecommendations</name>
    <message>
        <source>Recommended by Plugin Quarro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload recommendations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin Quarro could not be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the plugins found earlier. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your connection and try again, or browse the market later from the tray menu. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recommendations right now. You can browse Plugin Quarro later from the tray menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading recommendations…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded. It is installed when Velisto starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the download before it…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading… %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins you add are downloaded now and installed when Velisto starts. Enable them later in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Widgets on the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current class, the time, countdowns and the next entries stay on top of your desktop and hide when a window goes full-screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-week timetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd and even weeks, per-date timelines, rescheduled days and single-entry overrides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class swaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap or replace classes for today only; the regular timetable comes back tomorrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bells and reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notice and a sound when a class starts, a break begins and before the bell, each switchable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import and export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open schedules from Velisto 1 and from CSES files, and export to CSES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins and themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install plugins from Plugin Quarro or from an archive, and switch themes at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Got it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetCatalogue</name>
    <message>
        <source>Add widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag widgets to reorder them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No widget types are available. Plugins add them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab to a widget, then Ctrl+Arrow moves it, Delete removes it and Enter opens its settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetDelegate</name>
    <message>
        <source>Settings of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag it or press Ctrl and an arrow key to move it; Delete removes it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetSettingsDialog</name>
    <message>
        <source>%1 settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This settings page could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Current Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event Countdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetsFace</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show widgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetsMenu</name>
    <message>
        <source>Edit widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>currentActivity</name>
    <message>
        <source>Next: %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>then %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current activity: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dynamicNotification</name>
    <message>
        <source>Next at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, then %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>eventCountdown</name>
    <message>
        <source>%1 starts in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free time ends in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more events today</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>upcomingActivities</name>
    <message>
        <source>Number of entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many of the next entries are shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full subject names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off: the short names of the subjects, where they have one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll long text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text that does not fit moves slowly to its end and back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing more today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next · %1 more later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velisto::ThemeManager</name>
    <message>
        <source>Import Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velisto Theme (*.vltheme);;Theme ZIP (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
