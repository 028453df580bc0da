<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
    <context>
        <name>AboutPage</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Velisto</source>
            <translation>Velisto</translation>
        </message>
        <message>
            <source>Version %1 (%2)</source>
            <translation>版本 %1（%2）</translation>
        </message>
        <message>
            <source>A desktop companion for school timetables.</source>
            <translation>陪伴你的桌面课程表。</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>Licence</source>
            <translation>许可协议</translation>
        </message>
        <message>
            <source>Copy the licence</source>
            <translation>复制许可协议</translation>
        </message>
    </context>
    <context>
        <name>AppCentral</name>
        <message>
            <source>Settings not loaded</source>
            <translation>设置未能加载</translation>
        </message>
        <message>
            <source>%1 could not be read and could not be set aside. Velisto runs on the default settings and leaves the file as it is: changes are not saved.</source>
            <translation>无法读取 %1，也无法将其另存备份。Velisto 正以默认设置运行，并保持该文件原样：所做的更改不会被保存。</translation>
        </message>
    </context>
    <context>
        <name>AutoHidePage</name>
        <message>
            <source>Hide the widgets</source>
            <translation>隐藏组件</translation>
        </message>
        <message>
            <source>Switch to mini mode</source>
            <translation>切换到迷你模式</translation>
        </message>
        <message>
            <source>Show the floating widget</source>
            <translation>显示悬浮组件</translation>
        </message>
        <message>
            <source>Auto-hide</source>
            <translation>自动隐藏</translation>
        </message>
        <message>
            <source>How to hide</source>
            <translation>隐藏方式</translation>
        </message>
        <message>
            <source>What happens to the widgets whenever one of the rules below applies.</source>
            <translation>当下列任一规则生效时，组件如何处理。</translation>
        </message>
        <message>
            <source>Hide when</source>
            <translation>在以下情况隐藏</translation>
        </message>
        <message>
            <source>A class or an activity is on</source>
            <translation>正在上课或进行活动</translation>
        </message>
        <message>
            <source>The widgets are clicked</source>
            <translation>点击组件时</translation>
        </message>
        <message>
            <source>A window is maximised</source>
            <translation>有窗口最大化时</translation>
        </message>
        <message>
            <source>A window is full-screen</source>
            <translation>有窗口全屏时</translation>
        </message>
        <message>
            <source>Hiding for maximised and full-screen windows is available on Windows.</source>
            <translation>窗口最大化和全屏时隐藏仅在 Windows 上可用。</translation>
        </message>
    </context>
    <context>
        <name>CheckSingleInstanceDialog</name>
        <message>
            <source>Velisto is already running</source>
            <translation>Velisto 已在运行</translation>
        </message>
        <message>
            <source>Another copy of Velisto is open, probably in the system tray. Two copies at once can overwrite each other's schedule and settings.</source>
            <translation>另一个 Velisto 已经打开，可能在系统托盘中。同时运行两个会互相覆盖课程表和设置。</translation>
        </message>
        <message>
            <source>Start anyway</source>
            <translation>仍然启动</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
    </context>
    <context>
        <name>ClassSwapRestoreDialog</name>
        <message>
            <source>Class swaps today</source>
            <translation>今日调课</translation>
        </message>
        <message>
            <source>Keep today's class swaps?</source>
            <translation>保留今天的调课吗？</translation>
        </message>
        <message>
            <source>Classes were swapped for today before Velisto last closed. Keep the swaps, or discard them and follow the regular timetable again.</source>
            <translation>Velisto 上次关闭前为今天调换了课程。可以保留这些调课，或放弃它们并恢复常规课表。</translation>
        </message>
        <message>
            <source>The schedule editor stays closed while today has swaps.</source>
            <translation>今天有调课时无法打开课程表编辑器。</translation>
        </message>
        <message>
            <source>Discard swaps</source>
            <translation>放弃调课</translation>
        </message>
        <message>
            <source>Keep swaps</source>
            <translation>保留调课</translation>
        </message>
    </context>
    <context>
        <name>EmptyHint</name>
        <message>
            <source>No widgets. Add widgets</source>
            <translation>没有小组件。添加小组件</translation>
        </message>
        <message>
            <source>No widgets</source>
            <translation>没有小组件</translation>
        </message>
        <message>
            <source>Click to add some</source>
            <translation>点击添加</translation>
        </message>
    </context>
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
        <name>GeneralPage</name>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Language and start</source>
            <translation>语言与启动</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>The language of every window; it changes at once.</source>
            <translation>所有窗口的语言，立即生效。</translation>
        </message>
        <message>
            <source>Start with Windows</source>
            <translation>开机自启动</translation>
        </message>
        <message>
            <source>Velisto starts when you sign in.</source>
            <translation>登录 Windows 时自动启动 Velisto。</translation>
        </message>
        <message>
            <source>Windows did not accept the change.</source>
            <translation>Windows 未接受此更改。</translation>
        </message>
        <message>
            <source>Desktop shortcut</source>
            <translation>桌面快捷方式</translation>
        </message>
        <message>
            <source>The shortcut "Velisto 2" is on your desktop.</source>
            <translation>快捷方式“Velisto 2”已放到桌面。</translation>
        </message>
        <message>
            <source>Puts a "Velisto 2" shortcut on your desktop.</source>
            <translation>在桌面上创建“Velisto 2”快捷方式。</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>The shortcut could not be created (only an installed Velisto can create one).</source>
            <translation>无法创建快捷方式（只有已安装的 Velisto 才能创建）。</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>程序</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>需要重启</translation>
        </message>
        <message>
            <source>Some changes take effect after Velisto restarts.</source>
            <translation>部分更改将在 Velisto 重启后生效。</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>立即重启</translation>
        </message>
        <message>
            <source>Schedules folder</source>
            <translation>课程表文件夹</translation>
        </message>
        <message>
            <source>Where your schedule files are kept.</source>
            <translation>课程表文件的保存位置。</translation>
        </message>
        <message>
            <source>Open folder</source>
            <translation>打开文件夹</translation>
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
        <name>LogsPage</name>
        <message>
            <source>Logs</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>Filter by text</source>
            <translation>按文本筛选</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>级别</translation>
        </message>
        <message>
            <source>All levels</source>
            <translation>全部级别</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>The shown lines are on the clipboard.</source>
            <translation>显示的日志已复制到剪贴板。</translation>
        </message>
        <message>
            <source>The clipboard is not available.</source>
            <translation>剪贴板不可用。</translation>
        </message>
        <message>
            <source>Clear log files</source>
            <translation>清除日志文件</translation>
        </message>
        <message>
            <source>Log files cleared: %1 KiB freed.</source>
            <translation>日志文件已清除：释放了 %1 KiB。</translation>
        </message>
        <message>
            <source>The log files could not be cleared.</source>
            <translation>无法清除日志文件。</translation>
        </message>
        <message>
            <source>Log lines</source>
            <translation>日志行</translation>
        </message>
        <message>
            <source>No log lines match.</source>
            <translation>没有匹配的日志。</translation>
        </message>
    </context>
    <context>
        <name>MainInterface</name>
        <message>
            <source>Velisto widgets</source>
            <translation>Velisto 小组件</translation>
        </message>
        <message>
            <source>Show widgets</source>
            <translation>显示小组件</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Velisto Debugger</source>
            <translation>Velisto 调试器</translation>
        </message>
        <message>
            <source>Runtime</source>
            <translation>运行状态</translation>
        </message>
        <message>
            <source>The schedule runtime starts after start-up has finished.</source>
            <translation>启动完成后课程表运行时才会开始。</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Current entry</source>
            <translation>当前项目</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>进度</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>剩余</translation>
        </message>
        <message>
            <source>Week / week of cycle</source>
            <translation>周次 / 循环内周次</translation>
        </message>
        <message>
            <source>Day of week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Time offset (s)</source>
            <translation>时间偏移（秒）</translation>
        </message>
        <message>
            <source>Entries today</source>
            <translation>今日项目数</translation>
        </message>
        <message>
            <source>Next entries</source>
            <translation>接下来</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>需要重启</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Log</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>筛选</translation>
        </message>
        <message>
            <source>All levels</source>
            <translation>所有级别</translation>
        </message>
        <message>
            <source>No log view</source>
            <translation>无日志视图</translation>
        </message>
        <message>
            <source>The utilities backend is not running, so log lines cannot be shown here. They are still written to the log files.</source>
            <translation>工具后端未运行，无法在此显示日志。日志仍会写入日志文件。</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>级别</translation>
        </message>
        <message>
            <source>Copy the shown lines</source>
            <translation>复制显示的日志</translation>
        </message>
        <message>
            <source>The shown lines are on the clipboard.</source>
            <translation>显示的日志已复制到剪贴板。</translation>
        </message>
        <message>
            <source>The clipboard is not available.</source>
            <translation>剪贴板不可用。</translation>
        </message>
        <message>
            <source>Clear the log files</source>
            <translation>清除日志文件</translation>
        </message>
        <message>
            <source>Log files cleared: %1 KiB freed.</source>
            <translation>日志文件已清除：释放了 %1 KiB。</translation>
        </message>
        <message>
            <source>The log files could not be cleared.</source>
            <translation>无法清除日志文件。</translation>
        </message>
        <message>
            <source>Send a test notification</source>
            <translation>发送测试通知</translation>
        </message>
        <message>
            <source>Test notification</source>
            <translation>测试通知</translation>
        </message>
        <message>
            <source>Sent from the debugger.</source>
            <translation>来自调试器。</translation>
        </message>
    </context>
    <context>
        <name>NotificationCard</name>
        <message>
            <source>Close notification</source>
            <translation>关闭通知</translation>
        </message>
    </context>
    <context>
        <name>NotificationProviders</name>
        <message>
            <source>Debug Notification</source>
            <translation>调试通知</translation>
        </message>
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
        <message>
            <source>Schedule Files</source>
            <translation>课程表文件</translation>
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation>插件市场</translation>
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
        <name>NotificationsPage</name>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>公告</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Default sound</source>
            <translation>默认提示音</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Notices and sounds when classes start and end.</source>
            <translation>上下课时的通知与提示音。</translation>
        </message>
        <message>
            <source>Volume</source>
            <translation>音量</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Sounds</source>
            <translation>提示音</translation>
        </message>
        <message>
            <source>Play the %1 sound</source>
            <translation>播放“%1”提示音</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>选择…</translation>
        </message>
        <message>
            <source>Choose the %1 sound</source>
            <translation>选择“%1”提示音</translation>
        </message>
        <message>
            <source>Use the default %1 sound</source>
            <translation>使用默认的“%1”提示音</translation>
        </message>
        <message>
            <source>Sources</source>
            <translation>通知来源</translation>
        </message>
        <message>
            <source>%1: system notifications</source>
            <translation>%1：系统通知</translation>
        </message>
        <message>
            <source>In the app</source>
            <translation>应用内</translation>
        </message>
        <message>
            <source>%1: notices in the app</source>
            <translation>%1：应用内通知</translation>
        </message>
        <message>
            <source>Send a test notification</source>
            <translation>发送测试通知</translation>
        </message>
        <message>
            <source>Test notification</source>
            <translation>测试通知</translation>
        </message>
        <message>
            <source>Notifications work.</source>
            <translation>通知工作正常。</translation>
        </message>
    </context>
    <context>
        <name>PluginManager</name>
        <message>
            <source>Incompatible</source>
            <translation>不兼容</translation>
        </message>
        <message>
            <source>%1 incompatible plugin(s) have been loaded, which may cause unknown issues.</source>
            <translation>已加载 %1 个不兼容的插件，可能导致未知问题。</translation>
        </message>
        <message>
            <source>Plugin changes not applied</source>
            <translation>插件更改未应用</translation>
        </message>
        <message>
            <source>Import Plugin</source>
            <translation>导入插件</translation>
        </message>
    </context>
    <context>
        <name>PluginQuarro</name>
        <message>
            <source>The package version (%1) does not match the Plugin Quarro version (%2).</source>
            <translation>插件包版本（%1）与插件市场版本（%2）不一致。</translation>
        </message>
        <message>
            <source>The plugin package does not match the selected plugin.</source>
            <translation>插件包与所选插件不匹配。</translation>
        </message>
        <message>
            <source>The plugin package could not be found.</source>
            <translation>找不到插件包。</translation>
        </message>
        <message>
            <source>The plugin package is too large.</source>
            <translation>插件包过大。</translation>
        </message>
        <message>
            <source>The plugin package is invalid.</source>
            <translation>插件包无效。</translation>
        </message>
        <message>
            <source>The plugin manifest is invalid.</source>
            <translation>插件清单无效。</translation>
        </message>
        <message>
            <source>The plugin package failed security checks.</source>
            <translation>插件包未通过安全检查。</translation>
        </message>
        <message>
            <source>Unable to download the plugin. Check your connection and try again.</source>
            <translation>无法下载插件。请检查网络连接后重试。</translation>
        </message>
        <message>
            <source>Plugin installation failed.</source>
            <translation>插件安装失败。</translation>
        </message>
        <message>
            <source>Updated</source>
            <translation>已更新</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation>插件市场</translation>
        </message>
        <message>
            <source>%1 %2 (v%3).</source>
            <translation>%1 %2（v%3）。</translation>
        </message>
        <message>
            <source>update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>installation</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Plugin Quarro %1 failed</source>
            <translation>插件市场%1失败</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1：%2</translation>
        </message>
        <message>
            <source>Plugin updates available</source>
            <translation>有可用的插件更新</translation>
        </message>
        <message>
            <source>%1 plugin update(s) are ready in Plugin Quarro.</source>
            <translation>插件市场中有 %1 个插件更新可用。</translation>
        </message>
        <message>
            <source>%1 is downloaded</source>
            <translation>%1 已下载</translation>
        </message>
        <message>
            <source>Restart Velisto to finish installing it.</source>
            <translation>重启 Velisto 以完成安装。</translation>
        </message>
        <message>
            <source>The plugin could not be installed</source>
            <translation>无法安装插件</translation>
        </message>
        <message>
            <source>Plugin market</source>
            <translation>插件市场</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>首页</translation>
        </message>
        <message>
            <source>All plugins</source>
            <translation>全部插件</translation>
        </message>
        <message>
            <source>Updates (%1)</source>
            <translation>更新（%1）</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Downloads (%1)</source>
            <translation>下载（%1）</translation>
        </message>
        <message>
            <source>Downloads</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Plugin Quarro could not be reached</source>
            <translation>无法连接插件市场</translation>
        </message>
        <message>
            <source>Check your connection or the market address in Settings. (%1)</source>
            <translation>请检查网络连接，或在设置中检查插件市场地址。（%1）</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>立即重启</translation>
        </message>
    </context>
    <context>
        <name>PluginSettingsPage</name>
        <message>
            <source>This page could not be loaded</source>
            <translation>无法加载此页面</translation>
        </message>
        <message>
            <source>The plugin's settings page has an error; the log names it.</source>
            <translation>插件的设置页面有错误，详见日志。</translation>
        </message>
    </context>
    <context>
        <name>Plugins</name>
        <message>
            <source>Built-in Widgets</source>
            <translation>内置小组件</translation>
        </message>
    </context>
    <context>
        <name>PluginsPage</name>
        <message>
            <source>Plugins</source>
            <translation>插件</translation>
        </message>
        <message>
            <source>The plugin will be installed when Velisto restarts.</source>
            <translation>插件将在 Velisto 重启后安装。</translation>
        </message>
        <message>
            <source>Restart required</source>
            <translation>需要重启</translation>
        </message>
        <message>
            <source>Plugin changes take effect after Velisto restarts.</source>
            <translation>插件更改将在 Velisto 重启后生效。</translation>
        </message>
        <message>
            <source>Restart now</source>
            <translation>立即重启</translation>
        </message>
        <message>
            <source>Installed plugins</source>
            <translation>已安装的插件</translation>
        </message>
        <message>
            <source>Plugin API %1</source>
            <translation>插件 API %1</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>导入…</translation>
        </message>
        <message>
            <source>Not compatible with this Velisto (needs plugin API %1). </source>
            <translation>与当前 Velisto 不兼容（需要插件 API %1）。</translation>
        </message>
        <message>
            <source>%1 · version %2 · %3</source>
            <translation>%1 · 版本 %2 · %3</translation>
        </message>
        <message>
            <source>Unknown author</source>
            <translation>未知作者</translation>
        </message>
        <message>
            <source>Open the folder of %1</source>
            <translation>打开 %1 的文件夹</translation>
        </message>
        <message>
            <source>Uninstall %1</source>
            <translation>卸载 %1</translation>
        </message>
        <message>
            <source>The plugin could not be uninstalled.</source>
            <translation>无法卸载该插件。</translation>
        </message>
        <message>
            <source>Waiting for a restart</source>
            <translation>等待重启</translation>
        </message>
        <message>
            <source>Install version %1</source>
            <translation>安装版本 %1</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>卸载</translation>
        </message>
        <message>
            <source>Replace the installed plugin?</source>
            <translation>替换已安装的插件？</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>%1: version %2 replaces the installed version %3.</source>
            <translation>%1：版本 %2 将替换已安装的版本 %3。</translation>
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
        <name>ScheduleFormat</name>
        <message>
            <source>Class</source>
            <translation>上课</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>课间</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Get ready</source>
            <translation>预备</translation>
        </message>
        <message>
            <source>Free time</source>
            <translation>自由时间</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 分钟</translation>
        </message>
    </context>
    <context>
        <name>ScheduleGlance</name>
        <message>
            <source>Nothing scheduled today</source>
            <translation>今天没有安排</translation>
        </message>
    </context>
    <context>
        <name>ScheduleManager</name>
        <message>
            <source>Schedule file left untouched</source>
            <translation>课程表文件未被改动</translation>
        </message>
        <message>
            <source>"%1" could not be read, and no backup copy of it could be made, so it was left as it is. An empty schedule is in use and will not be saved over it.</source>
            <translation>无法读取“%1”，也无法为它创建备份，因此保留原样未作改动。当前使用的是一个空课程表，它不会覆盖该文件。</translation>
        </message>
    </context>
    <context>
        <name>SchedulePage</name>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>课表</translation>
        </message>
        <message>
            <source>Current schedule</source>
            <translation>当前课程表</translation>
        </message>
        <message>
            <source>The schedule file the widgets follow.</source>
            <translation>组件所使用的课程表文件。</translation>
        </message>
        <message>
            <source>The schedule is not available.</source>
            <translation>课程表不可用。</translation>
        </message>
        <message>
            <source>Preparation time</source>
            <translation>预备时间</translation>
        </message>
        <message>
            <source>Minutes before a class at which the preparation bell rings.</source>
            <translation>上课前多少分钟响预备铃。</translation>
        </message>
        <message>
            <source>Time offset</source>
            <translation>时间偏移</translation>
        </message>
        <message>
            <source>Seconds added to the computer's clock, to match the school bell.</source>
            <translation>在电脑时钟上增加的秒数，使其与学校铃声一致。</translation>
        </message>
        <message>
            <source>Default lengths in the editor</source>
            <translation>编辑器中的默认时长</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>课程</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>课间</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>%1 length in minutes</source>
            <translation>%1时长（分钟）</translation>
        </message>
        <message>
            <source>Rescheduled days</source>
            <translation>调休日</translation>
        </message>
        <message>
            <source>Reschedule a day</source>
            <translation>调休</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Follows</source>
            <translation>按此课表</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Follows %1</source>
            <translation>按%1的课表</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <translation>移除 %1</translation>
        </message>
        <message>
            <source>Another weekday's timetable on a date.</source>
            <translation>在某个日期使用另一个星期几的课表。</translation>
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
        <name>ScheduleStatus</name>
        <message>
            <source>Next %1 at %2</source>
            <translation>下一节 %1，%2 开始</translation>
        </message>
        <message>
            <source>Class</source>
            <translation>课程</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>课间</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Get ready</source>
            <translation>预备</translation>
        </message>
        <message>
            <source>Free time</source>
            <translation>自由时间</translation>
        </message>
        <message numerus="yes">
            <source>%n min</source>
            <translation>
                <numerusform>%n 分钟</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SettingRow</name>
        <message>
            <source>This value was not accepted.</source>
            <translation>此值未被接受。</translation>
        </message>
        <message>
            <source>Locked: this setting is managed by a plugin or an administrator and cannot be changed here.</source>
            <translation>已锁定：此设置由插件或管理员管理，无法在此更改。</translation>
        </message>
    </context>
    <context>
        <name>Settings</name>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Widgets</source>
            <translation>组件</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>课表</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>Auto-hide</source>
            <translation>自动隐藏</translation>
        </message>
        <message>
            <source>Themes</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Plugins</source>
            <translation>插件</translation>
        </message>
        <message>
            <source>Tray shortcuts</source>
            <translation>托盘快捷方式</translation>
        </message>
        <message>
            <source>Network and updates</source>
            <translation>网络与更新</translation>
        </message>
        <message>
            <source>Logs</source>
            <translation>日志</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Velisto Settings</source>
            <translation>Velisto 设置</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
    </context>
    <context>
        <name>Shortcuts</name>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Schedules</source>
            <translation>课程表</translation>
        </message>
        <message>
            <source>Plugin Quarro</source>
            <translation>插件市场</translation>
        </message>
        <message>
            <source>Reschedule Day</source>
            <translation>调休</translation>
        </message>
        <message>
            <source>Class Swap</source>
            <translation>调课</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsPage</name>
        <message>
            <source>Tray shortcuts</source>
            <translation>托盘快捷方式</translation>
        </message>
        <message>
            <source>Shown in the tray panel</source>
            <translation>托盘面板中显示的项</translation>
        </message>
        <message>
            <source>No shortcut is shown.</source>
            <translation>未显示任何快捷方式。</translation>
        </message>
        <message>
            <source>In this order; move them with the arrows.</source>
            <translation>按此顺序显示；用箭头调整顺序。</translation>
        </message>
        <message>
            <source>Move %1 up</source>
            <translation>上移 %1</translation>
        </message>
        <message>
            <source>Move %1 down</source>
            <translation>下移 %1</translation>
        </message>
        <message>
            <source>Not shown</source>
            <translation>未显示</translation>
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
    <context>
        <name>Text</name>
        <message>
            <source>Empty text widget</source>
            <translation>空白文本组件</translation>
        </message>
        <message>
            <source>Add your text in the widget's settings</source>
            <translation>在组件设置中添加文本</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Shown on the desktop</source>
            <translation>显示在桌面上</translation>
        </message>
        <message>
            <source>Greatest width</source>
            <translation>最大宽度</translation>
        </message>
        <message>
            <source>In pixels at 100 % scale; longer text scrolls or is cut short</source>
            <translation>以 100% 缩放下的像素计；更长的文本会滚动或被截断</translation>
        </message>
        <message>
            <source>Scroll long text</source>
            <translation>滚动长文本</translation>
        </message>
        <message>
            <source>Text wider than the widget moves slowly to its end and back</source>
            <translation>超出组件宽度的文本会缓慢滚动到末尾再返回</translation>
        </message>
    </context>
    <context>
        <name>Theme</name>
        <message>
            <source>Default</source>
            <translation>默认</translation>
        </message>
        <message>
            <source>Velisto Builtin Default Theme</source>
            <translation>Velisto 内置默认主题</translation>
        </message>
        <message>
            <source>Velisto 1</source>
            <translation>Velisto 1</translation>
        </message>
        <message>
            <source>Velisto 1 Classic Theme</source>
            <translation>Velisto 1 经典主题</translation>
        </message>
        <message>
            <source>Windows 10</source>
            <translation>Windows 10</translation>
        </message>
        <message>
            <source>Windows 10 Fluent 1 Style Theme</source>
            <translation>Windows 10 Fluent 1 风格主题</translation>
        </message>
        <message>
            <source>Material You</source>
            <translation>Material You</translation>
        </message>
        <message>
            <source>Material You 3 Style Theme</source>
            <translation>Material You 3 风格主题</translation>
        </message>
    </context>
    <context>
        <name>ThemeLoadErrorDialog</name>
        <message>
            <source>Theme error</source>
            <translation>主题错误</translation>
        </message>
        <message>
            <source>The theme could not be loaded</source>
            <translation>无法加载主题</translation>
        </message>
        <message>
            <source>The theme “%1” has an error and could not be shown.</source>
            <translation>主题“%1”有错误，无法显示。</translation>
        </message>
        <message>
            <source>A theme has an error and could not be shown.</source>
            <translation>某个主题有错误，无法显示。</translation>
        </message>
        <message>
            <source>Default theme restored</source>
            <translation>已恢复默认主题</translation>
        </message>
        <message>
            <source>Not restored</source>
            <translation>未能恢复</translation>
        </message>
        <message>
            <source>Velisto switched back to its default theme.</source>
            <translation>Velisto 已切换回默认主题。</translation>
        </message>
        <message>
            <source>The default theme could not be put back. Choose another theme in Settings or reinstall this one.</source>
            <translation>无法恢复默认主题。请在设置中选择其他主题，或重新安装此主题。</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>ThemeManager</name>
        <message>
            <source>Theme archive does not exist: %1</source>
            <translation>主题包不存在：%1</translation>
        </message>
        <message>
            <source>Theme archive is too large.</source>
            <translation>主题包过大。</translation>
        </message>
        <message>
            <source>Theme archive is not a valid ZIP file: %1</source>
            <translation>主题包不是有效的 ZIP 文件：%1</translation>
        </message>
        <message>
            <source>Theme archive contains too many files.</source>
            <translation>主题包包含的文件过多。</translation>
        </message>
        <message>
            <source>Extracted theme is too large.</source>
            <translation>解压后的主题过大。</translation>
        </message>
        <message>
            <source>Theme archive has an unsafe compression ratio.</source>
            <translation>主题包的压缩率不安全。</translation>
        </message>
        <message>
            <source>Theme archive could not be read: %1</source>
            <translation>无法读取主题包：%1</translation>
        </message>
        <message>
            <source>Theme archive has no usable file name: %1</source>
            <translation>主题包的文件名不可用：%1</translation>
        </message>
        <message>
            <source>Cannot remove the theme folder %1</source>
            <translation>无法删除主题文件夹 %1</translation>
        </message>
        <message>
            <source>Theme archive could not be extracted: %1</source>
            <translation>无法解压主题包：%1</translation>
        </message>
    </context>
    <context>
        <name>ThemesPage</name>
        <message>
            <source>Themes</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>The theme was imported.</source>
            <translation>主题已导入。</translation>
        </message>
        <message>
            <source>Installed themes</source>
            <translation>已安装的主题</translation>
        </message>
        <message>
            <source>The look of the widgets on the desktop.</source>
            <translation>桌面组件的外观。</translation>
        </message>
        <message>
            <source>Import…</source>
            <translation>导入…</translation>
        </message>
        <message>
            <source>%1 · version %2</source>
            <translation>%1 · 版本 %2</translation>
        </message>
        <message>
            <source>In use</source>
            <translation>使用中</translation>
        </message>
        <message>
            <source>Use</source>
            <translation>使用</translation>
        </message>
        <message>
            <source>Use %1</source>
            <translation>使用 %1</translation>
        </message>
        <message>
            <source>The theme could not be switched.</source>
            <translation>无法切换主题。</translation>
        </message>
        <message>
            <source>Open the folder of %1</source>
            <translation>打开 %1 的文件夹</translation>
        </message>
        <message>
            <source>Uninstall %1</source>
            <translation>卸载 %1</translation>
        </message>
        <message>
            <source>Replace installed themes?</source>
            <translation>替换已安装的主题？</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>The archive would replace: %1.</source>
            <translation>该压缩包将替换：%1。</translation>
        </message>
        <message>
            <source>Uninstall the theme?</source>
            <translation>卸载该主题？</translation>
        </message>
        <message>
            <source>Uninstall</source>
            <translation>卸载</translation>
        </message>
        <message>
            <source>The theme could not be uninstalled.</source>
            <translation>无法卸载该主题。</translation>
        </message>
        <message>
            <source>Its files are deleted; the default theme is used if it is in use.</source>
            <translation>其文件将被删除；若正在使用，将改用默认主题。</translation>
        </message>
    </context>
    <context>
        <name>Time</name>
        <message>
            <source>%1, %2/%3</source>
            <translation>%2月%3日 %1</translation>
        </message>
        <message>
            <source>%1 · Week %2</source>
            <translation>%1 · 第 %2 周</translation>
        </message>
        <message>
            <source>Time: %1</source>
            <translation>时间：%1</translation>
        </message>
    </context>
    <context>
        <name>TrayPanel</name>
        <message>
            <source>Velisto panel</source>
            <translation>Velisto 面板</translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <source>Edit widgets</source>
            <translation>编辑小组件</translation>
        </message>
        <message>
            <source>Show widgets</source>
            <translation>显示小组件</translation>
        </message>
        <message>
            <source>Hide widgets</source>
            <translation>隐藏小组件</translation>
        </message>
        <message>
            <source>Debugger</source>
            <translation>调试器</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>重新启动</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Today follows the timetable of:</source>
            <translation>今天按以下日期的课表上课：</translation>
        </message>
    </context>
    <context>
        <name>Tutorial</name>
        <message>
            <source>Welcome</source>
            <translation>欢迎</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>课程表</translation>
        </message>
        <message>
            <source>Widgets</source>
            <translation>组件</translation>
        </message>
        <message>
            <source>Plugins</source>
            <translation>插件</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Top left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Top centre</source>
            <translation>顶部居中</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Bottom centre</source>
            <translation>底部居中</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Welcome to Velisto</source>
            <translation>欢迎使用 Velisto</translation>
        </message>
        <message>
            <source>Step %1 of %2</source>
            <translation>第 %1 步，共 %2 步</translation>
        </message>
        <message>
            <source>Velisto keeps your class schedule on the desktop: the current class, the time and what comes next, with a reminder at every bell. A few choices and you are ready.</source>
            <translation>Velisto 把你的课程表放在桌面上：当前课程、时间和接下来的安排，每次铃声都会提醒。只需几项设置即可开始。</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Used for every window and notification</source>
            <translation>用于所有窗口和通知</translation>
        </message>
        <message>
            <source>Your school year</source>
            <translation>你的学期</translation>
        </message>
        <message>
            <source>Velisto counts weeks from the first day of term, so it knows which week of the cycle it is. With a two-week cycle, odd and even weeks can have different timetables.</source>
            <translation>Velisto 从开学第一天开始计算周数，从而知道当前是循环中的第几周。使用两周循环时，单双周可以有不同的课表。</translation>
        </message>
        <message>
            <source>First day of term</source>
            <translation>开学日期</translation>
        </message>
        <message>
            <source>Format: year-month-day</source>
            <translation>格式：年-月-日</translation>
        </message>
        <message>
            <source>Enter a date such as 2026-09-01</source>
            <translation>请输入日期，例如 2026-09-01</translation>
        </message>
        <message>
            <source>Week cycle</source>
            <translation>周循环</translation>
        </message>
        <message>
            <source>How many weeks pass before the timetable repeats</source>
            <translation>课表每隔几周重复一次</translation>
        </message>
        <message>
            <source>Every week</source>
            <translation>每周相同</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <translation>2 周</translation>
        </message>
        <message>
            <source>3 weeks</source>
            <translation>3 周</translation>
        </message>
        <message>
            <source>4 weeks</source>
            <translation>4 周</translation>
        </message>
        <message>
            <source>Not saved</source>
            <translation>未保存</translation>
        </message>
        <message>
            <source>On your desktop</source>
            <translation>在你的桌面上</translation>
        </message>
        <message>
            <source>Choose where the widgets sit on the screen and whether Velisto reminds you when a class starts or ends.</source>
            <translation>选择组件在屏幕上的位置，以及上下课时 Velisto 是否提醒你。</translation>
        </message>
        <message>
            <source>Widget position</source>
            <translation>组件位置</translation>
        </message>
        <message>
            <source>You can drag the offset and change the look later in Settings.</source>
            <translation>之后可以在设置中调整偏移和外观。</translation>
        </message>
        <message>
            <source>Notifications</source>
            <translation>通知</translation>
        </message>
        <message>
            <source>A notice and a sound when a class starts, a break begins and before the bell</source>
            <translation>上课、下课和预备铃时显示通知并播放声音</translation>
        </message>
        <message>
            <source>Plugins add widgets, themes and tools. They come from Plugin Quarro, the plugin market.</source>
            <translation>插件可以添加组件、主题和工具，它们来自插件市场 Plugin Quarro。</translation>
        </message>
        <message>
            <source>Browse plugins any time</source>
            <translation>随时浏览插件</translation>
        </message>
        <message>
            <source>Open Plugin Quarro from the tray menu to find, install and update plugins.</source>
            <translation>从托盘菜单打开 Plugin Quarro，查找、安装和更新插件。</translation>
        </message>
        <message>
            <source>You are all set</source>
            <translation>一切就绪</translation>
        </message>
        <message>
            <source>Velisto restarts and places its widgets on your desktop. Edit your timetable from the tray icon: Schedules opens the editor.</source>
            <translation>Velisto 将重新启动并在桌面上显示组件。通过托盘图标编辑课表：“课程表”会打开编辑器。</translation>
        </message>
        <message>
            <source>%1 weeks</source>
            <translation>%1 周</translation>
        </message>
        <message>
            <source>On</source>
            <translation>开</translation>
        </message>
        <message>
            <source>Off</source>
            <translation>关</translation>
        </message>
        <message>
            <source>Could not finish</source>
            <translation>无法完成</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>上一步</translation>
        </message>
        <message>
            <source>Start Velisto</source>
            <translation>开始使用 Velisto</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>下一步</translation>
        </message>
        <message>
            <source>The start date must be a date like 2026-09-01.</source>
            <translation>开学日期必须是类似 2026-09-01 的日期。</translation>
        </message>
        <message>
            <source>The week cycle must be between 1 and %1 weeks.</source>
            <translation>周循环必须在 1 到 %1 周之间。</translation>
        </message>
        <message>
            <source>The name of the current schedule cannot be used as a file name.</source>
            <translation>当前课程表的名称不能用作文件名。</translation>
        </message>
        <message>
            <source>The current schedule could not be read: %1</source>
            <translation>无法读取当前课程表：%1</translation>
        </message>
        <message>
            <source>The schedule could not be saved: %1</source>
            <translation>无法保存课程表：%1</translation>
        </message>
        <message>
            <source>The settings are not available.</source>
            <translation>设置不可用。</translation>
        </message>
        <message>
            <source>The tutorial could not be marked as completed: %1</source>
            <translation>无法将引导标记为已完成：%1</translation>
        </message>
        <message>
            <source>The settings could not be saved.</source>
            <translation>无法保存设置。</translation>
        </message>
        <message>
            <source>Plugins are still downloading</source>
            <translation>插件仍在下载</translation>
        </message>
        <message>
            <source>Velisto can start once they are done.</source>
            <translation>下载完成后即可启动 Velisto。</translation>
        </message>
        <message>
            <source>Skip them</source>
            <translation>跳过</translation>
        </message>
    </context>
    <context>
        <name>UpdateNotification</name>
        <message>
            <source>Velisto Update Available</source>
            <translation>Velisto 有可用更新</translation>
        </message>
        <message>
            <source>&quot;%1&quot; is available!
Go to &quot;Settings&quot; → &quot;Update&quot; for more details.</source>
            <translation>“%1” 现已可用！
前往“设置”→“更新”查看详情。</translation>
        </message>
        <message>
            <source>Update Downloaded</source>
            <translation>更新已下载</translation>
        </message>
        <message>
            <source>Ready to install anytime. Go to &quot;Settings&quot; → &quot;Update&quot; to proceed with installation.</source>
            <translation>随时可以安装。前往“设置”→“更新”继续安装。</translation>
        </message>
        <message>
            <source>Update Completed ヾ(≧▽≦*)o</source>
            <translation>更新完成 ヾ(≧▽≦*)o</translation>
        </message>
        <message>
            <source>Velisto has been updated to the latest version: %1</source>
            <translation>Velisto 已更新到最新版本：%1</translation>
        </message>
    </context>
    <context>
        <name>UpdatesPage</name>
        <message>
            <source>Not checked yet.</source>
            <translation>尚未检查。</translation>
        </message>
        <message>
            <source>Checking for updates…</source>
            <translation>正在检查更新…</translation>
        </message>
        <message>
            <source>Velisto is up to date.</source>
            <translation>Velisto 已是最新版本。</translation>
        </message>
        <message>
            <source>Version %1 is available.</source>
            <translation>有新版本 %1 可用。</translation>
        </message>
        <message>
            <source>The last step failed.</source>
            <translation>上一步失败了。</translation>
        </message>
        <message>
            <source>Updates are installed automatically on Windows only.</source>
            <translation>仅在 Windows 上可自动安装更新。</translation>
        </message>
        <message>
            <source>Downloading the update…</source>
            <translation>正在下载更新…</translation>
        </message>
        <message>
            <source>The update is downloaded and ready to install.</source>
            <translation>更新已下载，可以安装。</translation>
        </message>
        <message>
            <source>Installing; Velisto restarts when it is done.</source>
            <translation>正在安装；完成后 Velisto 将重新启动。</translation>
        </message>
        <message>
            <source>Network and updates</source>
            <translation>网络与更新</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Velisto %1</source>
            <translation>Velisto %1</translation>
        </message>
        <message>
            <source>The updater is not available in this session.</source>
            <translation>本次运行中更新程序不可用。</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Install and restart</source>
            <translation>安装并重启</translation>
        </message>
        <message>
            <source>%1 % · %2 KiB/s</source>
            <translation>%1% · %2 KiB/s</translation>
        </message>
        <message>
            <source>Release channel</source>
            <translation>发布渠道</translation>
        </message>
        <message>
            <source>Updates come from the channel of this build: %1.</source>
            <translation>更新来自此版本所属的渠道：%1。</translation>
        </message>
        <message>
            <source>Check for updates automatically</source>
            <translation>自动检查更新</translation>
        </message>
        <message>
            <source>Takes effect at the next start.</source>
            <translation>下次启动时生效。</translation>
        </message>
        <message>
            <source>Download mirror</source>
            <translation>下载镜像</translation>
        </message>
        <message>
            <source>Use a mirror</source>
            <translation>使用镜像</translation>
        </message>
        <message>
            <source>Downloads releases through a mirror, often faster in mainland China.</source>
            <translation>通过镜像下载发布版本，在中国大陆通常更快。</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>镜像</translation>
        </message>
        <message>
            <source>Plugin updates</source>
            <translation>插件更新</translation>
        </message>
        <message>
            <source>Check Plugin Quarro for plugin updates</source>
            <translation>在插件市场检查插件更新</translation>
        </message>
        <message>
            <source>Install plugin updates automatically</source>
            <translation>自动安装插件更新</translation>
        </message>
        <message>
            <source>Found updates are installed at the next start.</source>
            <translation>发现的更新将在下次启动时安装。</translation>
        </message>
    </context>
    <context>
        <name>WhatsNew</name>
        <message>
            <source>Widgets on the desktop</source>
            <translation>桌面组件</translation>
        </message>
        <message>
            <source>The current class, the time, countdowns and the next entries stay on top of your desktop and hide when a window goes full-screen.</source>
            <translation>当前课程、时间、倒计时和接下来的安排始终显示在桌面最上层，窗口全屏时自动隐藏。</translation>
        </message>
        <message>
            <source>Multi-week timetables</source>
            <translation>多周课表</translation>
        </message>
        <message>
            <source>Odd and even weeks, per-date timelines, rescheduled days and single-entry overrides.</source>
            <translation>单双周、按日期的时间线、调休日和单项覆盖。</translation>
        </message>
        <message>
            <source>Class swaps</source>
            <translation>调课</translation>
        </message>
        <message>
            <source>Swap or replace classes for today only; the regular timetable comes back tomorrow.</source>
            <translation>仅为今天调换或替换课程，明天恢复常规课表。</translation>
        </message>
        <message>
            <source>Bells and reminders</source>
            <translation>铃声与提醒</translation>
        </message>
        <message>
            <source>A notice and a sound when a class starts, a break begins and before the bell, each switchable.</source>
            <translation>上课、下课和预备铃时的通知与声音，均可单独开关。</translation>
        </message>
        <message>
            <source>Import and export</source>
            <translation>导入与导出</translation>
        </message>
        <message>
            <source>Open schedules from Velisto 1 and from CSES files, and export to CSES.</source>
            <translation>打开 Velisto 1 和 CSES 文件中的课程表，并导出为 CSES。</translation>
        </message>
        <message>
            <source>Plugins and themes</source>
            <translation>插件与主题</translation>
        </message>
        <message>
            <source>Install plugins from Plugin Quarro or from an archive, and switch themes at any time.</source>
            <translation>从 Plugin Quarro 或压缩包安装插件，随时切换主题。</translation>
        </message>
        <message>
            <source>What's new</source>
            <translation>新功能</translation>
        </message>
        <message>
            <source>Velisto is up to date</source>
            <translation>Velisto 已是最新版本</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Got it</source>
            <translation>知道了</translation>
        </message>
    </context>
    <context>
        <name>WidgetCatalogue</name>
        <message>
            <source>Add widgets</source>
            <translation>添加小组件</translation>
        </message>
        <message>
            <source>Drag widgets to reorder them</source>
            <translation>拖动小组件可调整顺序</translation>
        </message>
        <message>
            <source>No widget types are available. Plugins add them.</source>
            <translation>没有可用的小组件类型。插件会提供它们。</translation>
        </message>
        <message>
            <source>Tab to a widget, then Ctrl+Arrow moves it, Delete removes it and Enter opens its settings.</source>
            <translation>用 Tab 选中小组件后，Ctrl+方向键移动，Delete 删除，Enter 打开其设置。</translation>
        </message>
        <message>
            <source>Done</source>
            <translation>完成</translation>
        </message>
        <message>
            <source>Add %1</source>
            <translation>添加%1</translation>
        </message>
    </context>
    <context>
        <name>WidgetDelegate</name>
        <message>
            <source>Settings of %1</source>
            <translation>%1的设置</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <translation>移除%1</translation>
        </message>
        <message>
            <source>Drag it or press Ctrl and an arrow key to move it; Delete removes it</source>
            <translation>拖动或按 Ctrl 加方向键可移动；按 Delete 删除</translation>
        </message>
    </context>
    <context>
        <name>WidgetSettingsDialog</name>
        <message>
            <source>%1 settings</source>
            <translation>%1设置</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>This settings page could not be loaded.</source>
            <translation>无法加载此设置页面。</translation>
        </message>
    </context>
    <context>
        <name>Widgets</name>
        <message>
            <source>Current Activity</source>
            <translation>当前活动</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Event Countdown</source>
            <translation>事件倒计时</translation>
        </message>
        <message>
            <source>Upcoming Activities</source>
            <translation>即将到来的活动</translation>
        </message>
        <message>
            <source>Dynamic Notification</source>
            <translation>动态通知</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
    </context>
    <context>
        <name>WidgetsFace</name>
        <message>
            <source>%1, %2</source>
            <translation>%1，%2</translation>
        </message>
        <message>
            <source>Show widgets</source>
            <translation>显示小组件</translation>
        </message>
    </context>
    <context>
        <name>WidgetsMenu</name>
        <message>
            <source>Edit widgets</source>
            <translation>编辑小组件</translation>
        </message>
        <message>
            <source>Mini mode</source>
            <translation>迷你模式</translation>
        </message>
        <message>
            <source>Hide widgets</source>
            <translation>隐藏小组件</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Edit schedule</source>
            <translation>编辑课表</translation>
        </message>
    </context>
    <context>
        <name>WidgetsPage</name>
        <message>
            <source>Top left</source>
            <translation>左上</translation>
        </message>
        <message>
            <source>Top centre</source>
            <translation>顶部居中</translation>
        </message>
        <message>
            <source>Top right</source>
            <translation>右上</translation>
        </message>
        <message>
            <source>Bottom left</source>
            <translation>左下</translation>
        </message>
        <message>
            <source>Bottom centre</source>
            <translation>底部居中</translation>
        </message>
        <message>
            <source>Bottom right</source>
            <translation>右下</translation>
        </message>
        <message>
            <source>Always on top</source>
            <translation>始终置顶</translation>
        </message>
        <message>
            <source>Always at the bottom</source>
            <translation>始终置底</translation>
        </message>
        <message>
            <source>Like other windows</source>
            <translation>与其他窗口相同</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Minutes</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>Hide the widgets</source>
            <translation>隐藏组件</translation>
        </message>
        <message>
            <source>Switch to mini mode</source>
            <translation>切换到迷你模式</translation>
        </message>
        <message>
            <source>Show the floating widget</source>
            <translation>显示悬浮组件</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>细体</translation>
        </message>
        <message>
            <source>Regular</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Medium</source>
            <translation>中等</translation>
        </message>
        <message>
            <source>Semibold</source>
            <translation>半粗</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>粗体</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>特粗</translation>
        </message>
        <message>
            <source>Primary screen</source>
            <translation>主屏幕</translation>
        </message>
        <message>
            <source>Widgets</source>
            <translation>组件</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>布局</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>预设</translation>
        </message>
        <message>
            <source>The set of widgets shown on the desktop.</source>
            <translation>桌面上显示的组件组合。</translation>
        </message>
        <message>
            <source>Position</source>
            <translation>位置</translation>
        </message>
        <message>
            <source>The screen edge the widget row sits at.</source>
            <translation>组件栏所在的屏幕边缘。</translation>
        </message>
        <message>
            <source>Horizontal offset</source>
            <translation>水平偏移</translation>
        </message>
        <message>
            <source>Pixels from the position above; negative values move left.</source>
            <translation>相对上述位置的像素数；负值向左移动。</translation>
        </message>
        <message>
            <source>Vertical offset</source>
            <translation>垂直偏移</translation>
        </message>
        <message>
            <source>Pixels from the screen edge.</source>
            <translation>距屏幕边缘的像素数。</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>屏幕</translation>
        </message>
        <message>
            <source>The screen that shows the widgets.</source>
            <translation>显示组件的屏幕。</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>层级</translation>
        </message>
        <message>
            <source>How the widgets stack with other windows.</source>
            <translation>组件与其他窗口的叠放方式。</translation>
        </message>
        <message>
            <source>Appearance</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Scale</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>%1 %</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>不透明度</translation>
        </message>
        <message>
            <source>Corner radius</source>
            <translation>圆角半径</translation>
        </message>
        <message>
            <source>In pixels.</source>
            <translation>单位为像素。</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>The font family of the widgets.</source>
            <translation>组件使用的字体。</translation>
        </message>
        <message>
            <source>Font weight</source>
            <translation>字重</translation>
        </message>
        <message>
            <source>Countdown precision</source>
            <translation>倒计时精度</translation>
        </message>
        <message>
            <source>Countdowns show seconds or whole minutes.</source>
            <translation>倒计时精确到秒或整分钟。</translation>
        </message>
        <message>
            <source>Lighting effect</source>
            <translation>光照效果</translation>
        </message>
        <message>
            <source>Behaviour</source>
            <translation>行为</translation>
        </message>
        <message>
            <source>Fade on hover</source>
            <translation>悬停时淡出</translation>
        </message>
        <message>
            <source>The widgets fade while the pointer is over them.</source>
            <translation>鼠标指针悬停时组件变淡。</translation>
        </message>
        <message>
            <source>When tapped</source>
            <translation>点击时</translation>
        </message>
        <message>
            <source>Mini mode</source>
            <translation>迷你模式</translation>
        </message>
        <message>
            <source>The widgets in their reduced form.</source>
            <translation>以精简形式显示组件。</translation>
        </message>
    </context>
    <context>
        <name>currentActivity</name>
        <message>
            <source>Next: %1 at %2</source>
            <translation>下一节：%1，%2 开始</translation>
        </message>
        <message>
            <source>Nothing more today</source>
            <translation>今天没有更多安排</translation>
        </message>
        <message>
            <source>%1 left</source>
            <translation>剩余 %1</translation>
        </message>
        <message>
            <source>then %1</source>
            <translation>之后是%1</translation>
        </message>
        <message>
            <source>Current activity: %1, %2</source>
            <translation>当前活动：%1，%2</translation>
        </message>
    </context>
    <context>
        <name>dynamicNotification</name>
        <message>
            <source>Next at %1</source>
            <translation>%1 开始</translation>
        </message>
        <message>
            <source>Nothing more today</source>
            <translation>今天没有更多安排</translation>
        </message>
        <message>
            <source>%1, then %2</source>
            <translation>%1，之后是 %2</translation>
        </message>
        <message>
            <source>Announcement</source>
            <translation>公告</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>System</source>
            <translation>系统</translation>
        </message>
        <message>
            <source>Notification</source>
            <translation>通知</translation>
        </message>
    </context>
    <context>
        <name>eventCountdown</name>
        <message>
            <source>%1 starts in</source>
            <translation>距%1开始</translation>
        </message>
        <message>
            <source>Class ends in</source>
            <translation>距下课</translation>
        </message>
        <message>
            <source>Break ends in</source>
            <translation>距课间结束</translation>
        </message>
        <message>
            <source>Activity ends in</source>
            <translation>距活动结束</translation>
        </message>
        <message>
            <source>Free time ends in</source>
            <translation>距自由时间结束</translation>
        </message>
        <message>
            <source>No more events today</source>
            <translation>今天没有更多事项</translation>
        </message>
    </context>
    <context>
        <name>upcomingActivities</name>
        <message>
            <source>Number of entries</source>
            <translation>显示数量</translation>
        </message>
        <message>
            <source>How many of the next entries are shown</source>
            <translation>显示接下来的多少项安排</translation>
        </message>
        <message>
            <source>Full subject names</source>
            <translation>完整科目名称</translation>
        </message>
        <message>
            <source>Off: the short names of the subjects, where they have one</source>
            <translation>关闭时：使用科目的简称（如有）</translation>
        </message>
        <message>
            <source>Scroll long text</source>
            <translation>滚动长文本</translation>
        </message>
        <message>
            <source>Text that does not fit moves slowly to its end and back</source>
            <translation>放不下的文本会缓慢滚动到末尾再返回</translation>
        </message>
        <message>
            <source>Upcoming: %1</source>
            <translation>接下来：%1</translation>
        </message>
        <message>
            <source>Nothing more today</source>
            <translation>今天没有更多安排</translation>
        </message>
        <message>
            <source>Up next · %1 more later</source>
            <translation>接下来 · 之后还有 %1 项</translation>
        </message>
        <message>
            <source>Up next</source>
            <translation>接下来</translation>
        </message>
    </context>
    <context>
        <name>velisto::ThemeManager</name>
        <message>
            <source>Import Theme</source>
            <translation>导入主题</translation>
        </message>
        <message>
            <source>Velisto Theme (*.vltheme);;Theme ZIP (*.zip)</source>
            <translation>Velisto 主题 (*.vltheme);;主题 ZIP (*.zip)</translation>
        </message>
    </context>
    <context>
        <name>ClassSwapDialog</name>
        <message>
            <source>Class swaps</source>
            <translation>调课</translation>
        </message>
        <message>
            <source>No subject</source>
            <translation>无科目</translation>
        </message>
        <message>
            <source>%1 ⇄ %2</source>
            <translation>%1 ⇄ %2</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <translation>%1 → %2</translation>
        </message>
        <message>
            <source>Today follows</source>
            <translation>今天按照</translation>
        </message>
        <message>
            <source>Choose the day and week whose timetable today uses, then apply it, or swap lessons below.</source>
            <translation>选择今天要使用哪一天、哪一周的课表并应用，或在下方调换课程。</translation>
        </message>
        <message>
            <source>Day of the week today follows</source>
            <translation>今天按照的星期</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>第 %1 周</translation>
        </message>
        <message>
            <source>Week of the cycle today follows</source>
            <translation>今天按照的循环周</translation>
        </message>
        <message>
            <source>Apply to today</source>
            <translation>应用到今天</translation>
        </message>
        <message>
            <source>Lessons</source>
            <translation>课程</translation>
        </message>
        <message>
            <source>Lessons of the chosen day</source>
            <translation>所选日期的课程</translation>
        </message>
        <message>
            <source>No lessons on this day and week.</source>
            <translation>这一天这一周没有课程。</translation>
        </message>
        <message>
            <source>Swap</source>
            <translation>调换</translation>
        </message>
        <message>
            <source>Swap %1 and %2</source>
            <translation>调换 %1 和 %2</translation>
        </message>
        <message>
            <source>Choose a second lesson to swap with, or a subject to replace it with</source>
            <translation>再选一节课来调换，或选择一个科目来替换它</translation>
        </message>
        <message>
            <source>Choose two lessons to swap, or one to replace</source>
            <translation>选择两节课来调换，或选择一节课来替换</translation>
        </message>
        <message>
            <source>Subject to replace the lesson with</source>
            <translation>替换成的科目</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Today's changes</source>
            <translation>今天的更改</translation>
        </message>
        <message>
            <source>Swapped at %1</source>
            <translation>%1 调换</translation>
        </message>
        <message>
            <source>Replaced at %1</source>
            <translation>%1 替换</translation>
        </message>
        <message>
            <source>No changes today.</source>
            <translation>今天没有更改。</translation>
        </message>
        <message>
            <source>Back to the regular timetable</source>
            <translation>恢复常规课表</translation>
        </message>
        <message>
            <source>Discard today's changes?</source>
            <translation>放弃今天的更改？</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>放弃</translation>
        </message>
        <message>
            <source>Every swap and replacement of today is undone and today follows its own timetable again.</source>
            <translation>今天的所有调换和替换都会撤销，今天重新按照自己的课表。</translation>
        </message>
    </context>
    <context>
        <name>DaySettings</name>
        <message>
            <source>Days of the week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Weeks</source>
            <translation>周</translation>
        </message>
        <message>
            <source>Every week</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Only these weeks</source>
            <translation>仅这些周</translation>
        </message>
        <message>
            <source>Every cycle from week</source>
            <translation>每个循环从第几周起</translation>
        </message>
        <message>
            <source>such as 1, 3</source>
            <translation>例如 1, 3</translation>
        </message>
        <message>
            <source>Weeks of the cycle</source>
            <translation>循环中的周</translation>
        </message>
        <message>
            <source>Start week</source>
            <translation>起始周</translation>
        </message>
        <message>
            <source>Weeks from 1 to %1, separated by commas</source>
            <translation>1 到 %1 之间的周数，用逗号分隔</translation>
        </message>
        <message>
            <source>The cycle is one week long</source>
            <translation>循环为一周</translation>
        </message>
        <message>
            <source>Cycle of %1 weeks</source>
            <translation>%1 周循环</translation>
        </message>
        <message>
            <source>Specific date</source>
            <translation>指定日期</translation>
        </message>
        <message>
            <source>None</source>
            <translation>无</translation>
        </message>
        <message>
            <source>Clear the date</source>
            <translation>清除日期</translation>
        </message>
        <message>
            <source>On this date the day replaces every other, such as for an exam day</source>
            <translation>在这一天它取代其他所有日程，例如考试日</translation>
        </message>
        <message>
            <source>Not a date: write year-month-day</source>
            <translation>不是日期：请按 年-月-日 填写</translation>
        </message>
    </context>
    <context>
        <name>DayTimeline</name>
        <message>
            <source>Class</source>
            <translation>课程</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>课间</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Free period</source>
            <translation>自由时间</translation>
        </message>
        <message>
            <source>Preparation</source>
            <translation>预备</translation>
        </message>
        <message>
            <source>Entries</source>
            <translation>日程项</translation>
        </message>
        <message>
            <source>Type of the new entry</source>
            <translation>新日程项的类型</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Add entry (Ctrl+N)</source>
            <translation>添加日程项 (Ctrl+N)</translation>
        </message>
        <message>
            <source>Entries of the day</source>
            <translation>当天的日程项</translation>
        </message>
        <message>
            <source>This day has no entries yet. Add the first with Add or Ctrl+N.</source>
            <translation>这一天还没有日程项。用“添加”或 Ctrl+N 添加第一项。</translation>
        </message>
    </context>
    <context>
        <name>DaysPage</name>
        <message>
            <source>every week</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>week %1</source>
            <translation>第 %1 周</translation>
        </message>
        <message>
            <source>weeks %1</source>
            <translation>第 %1 周</translation>
        </message>
        <message>
            <source>every cycle from week %1</source>
            <translation>每个循环自第 %1 周</translation>
        </message>
        <message>
            <source>%1 (also %2)</source>
            <translation>%1（以及 %2）</translation>
        </message>
        <message>
            <source>No day chosen</source>
            <translation>未选择星期</translation>
        </message>
        <message>
            <source>1 entry</source>
            <translation>1 项</translation>
        </message>
        <message>
            <source>%1 entries</source>
            <translation>%1 项</translation>
        </message>
        <message>
            <source>Specific date · %1</source>
            <translation>指定日期 · %1</translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>日程</translation>
        </message>
        <message>
            <source>Add day</source>
            <translation>添加日程</translation>
        </message>
        <message>
            <source>Duplicate day</source>
            <translation>复制日程</translation>
        </message>
        <message>
            <source>Remove day</source>
            <translation>删除日程</translation>
        </message>
        <message>
            <source>No days yet. Add one with + or Ctrl+N.</source>
            <translation>还没有日程。用 + 或 Ctrl+N 添加。</translation>
        </message>
        <message>
            <source>Choose a day on the left to see its entries.</source>
            <translation>在左侧选择一个日程以查看其日程项。</translation>
        </message>
        <message>
            <source>Remove this day?</source>
            <translation>删除这个日程？</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>%1 is removed with its entries (%2).</source>
            <translation>%1 将连同其日程项（%2 项）一起删除。</translation>
        </message>
    </context>
    <context>
        <name>Editor</name>
        <message>
            <source>Schedule Editor – %1 (unsaved)</source>
            <translation>课表编辑器 – %1（未保存）</translation>
        </message>
        <message>
            <source>Schedule Editor – %1</source>
            <translation>课表编辑器 – %1</translation>
        </message>
        <message>
            <source>Save the changes before closing the editor?</source>
            <translation>关闭编辑器前保存更改吗？</translation>
        </message>
        <message>
            <source>Not saved</source>
            <translation>未保存</translation>
        </message>
        <message>
            <source>The schedule file could not be written. The log tells why.</source>
            <translation>无法写入课表文件，原因见日志。</translation>
        </message>
        <message>
            <source>Saved</source>
            <translation>已保存</translation>
        </message>
        <message>
            <source>%1 is saved.</source>
            <translation>%1 已保存。</translation>
        </message>
        <message>
            <source>Read-only</source>
            <translation>只读</translation>
        </message>
        <message>
            <source>The schedule is locked against changes (a plugin has made it read-only). Nothing edited here is applied.</source>
            <translation>课表已被锁定（插件将其设为只读）。在这里所做的编辑都不会生效。</translation>
        </message>
        <message>
            <source>Entry not changed</source>
            <translation>日程项未更改</translation>
        </message>
        <message>
            <source>Term</source>
            <translation>学期</translation>
        </message>
        <message>
            <source>Subjects</source>
            <translation>科目</translation>
        </message>
        <message>
            <source>Days</source>
            <translation>日程</translation>
        </message>
    </context>
    <context>
        <name>EntryBlock</name>
        <message>
            <source>%1 – %2</source>
            <translation>%1 – %2</translation>
        </message>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1，%2 至 %3</translation>
        </message>
        <message>
            <source>%1–%2</source>
            <translation>%1–%2</translation>
        </message>
        <message>
            <source>%1, %2 to %3, changed in some weeks</source>
            <translation>%1，%2 至 %3，部分周有更改</translation>
        </message>
    </context>
    <context>
        <name>EntryPanel</name>
        <message>
            <source>Class</source>
            <translation>课程</translation>
        </message>
        <message>
            <source>Break</source>
            <translation>课间</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>活动</translation>
        </message>
        <message>
            <source>Free period</source>
            <translation>自由时间</translation>
        </message>
        <message>
            <source>Preparation</source>
            <translation>预备</translation>
        </message>
        <message>
            <source>No subject</source>
            <translation>无科目</translation>
        </message>
        <message>
            <source>Choose an entry on the time axis to edit it.</source>
            <translation>在时间轴上选择一个日程项进行编辑。</translation>
        </message>
        <message>
            <source>Entry</source>
            <translation>日程项</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Starts</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Start time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>Ends</source>
            <translation>结束</translation>
        </message>
        <message>
            <source>End time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>Subject</source>
            <translation>科目</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>标题</translation>
        </message>
        <message>
            <source>Shown instead of or beside the subject</source>
            <translation>代替科目显示或显示在科目旁</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Remove entry (Delete)</source>
            <translation>删除日程项 (Delete)</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>In one week</source>
            <translation>单独某一周</translation>
        </message>
        <message>
            <source>Per-week changes need a day of the week; a day for a specific date has none.</source>
            <translation>按周更改需要星期；指定日期的日程没有星期。</translation>
        </message>
        <message>
            <source>Week %1</source>
            <translation>第 %1 周</translation>
        </message>
        <message>
            <source>Week of the cycle</source>
            <translation>循环中的周</translation>
        </message>
        <message>
            <source>Day of the week</source>
            <translation>星期</translation>
        </message>
        <message>
            <source>Changed for this week</source>
            <translation>本周已更改</translation>
        </message>
        <message>
            <source>As every week</source>
            <translation>与每周相同</translation>
        </message>
        <message>
            <source>Subject in this week</source>
            <translation>本周的科目</translation>
        </message>
        <message>
            <source>Title in this week (optional)</source>
            <translation>本周的标题（可选）</translation>
        </message>
        <message>
            <source>Title in this week</source>
            <translation>本周的标题</translation>
        </message>
        <message>
            <source>Set for this week</source>
            <translation>设为本周</translation>
        </message>
    </context>
    <context>
        <name>LessonRow</name>
        <message>
            <source>%1, %2 to %3</source>
            <translation>%1，%2 至 %3</translation>
        </message>
        <message>
            <source>No subject</source>
            <translation>无科目</translation>
        </message>
        <message>
            <source>%1–%2</source>
            <translation>%1–%2</translation>
        </message>
    </context>
    <context>
        <name>NameDialog</name>
        <message>
            <source>Enter a name.</source>
            <translation>请输入名称。</translation>
        </message>
        <message>
            <source>A schedule of this name exists already.</source>
            <translation>已有同名课表。</translation>
        </message>
        <message>
            <source>New schedule</source>
            <translation>新建课表</translation>
        </message>
        <message>
            <source>Duplicate %1</source>
            <translation>复制 %1</translation>
        </message>
        <message>
            <source>Rename %1</source>
            <translation>重命名 %1</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Duplicate</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source> (copy)</source>
            <translation>（副本）</translation>
        </message>
        <message>
            <source>Schedule name</source>
            <translation>课表名称</translation>
        </message>
        <message>
            <source>A name cannot hold any of %1 nor be . or ..</source>
            <translation>名称不能包含 %1，也不能是 . 或 ..</translation>
        </message>
    </context>
    <context>
        <name>ScheduleBar</name>
        <message>
            <source>Save the changes before opening %1?</source>
            <translation>打开 %1 前保存更改吗？</translation>
        </message>
        <message>
            <source>Not opened</source>
            <translation>未打开</translation>
        </message>
        <message>
            <source>%1 could not be read; an empty schedule took its place and the file was kept in the backup folder.</source>
            <translation>无法读取 %1；已用空课表代替，原文件保存在备份文件夹中。</translation>
        </message>
        <message>
            <source>Nothing changed</source>
            <translation>没有更改</translation>
        </message>
        <message>
            <source>The action was cancelled or did not succeed; the log tells what went wrong, if anything.</source>
            <translation>操作已取消或未成功；如有错误，请查看日志。</translation>
        </message>
        <message>
            <source>Save the changes before importing another schedule?</source>
            <translation>导入其他课表前保存更改吗？</translation>
        </message>
        <message>
            <source>%1 is now the schedule in use.</source>
            <translation>%1 现在是正在使用的课表。</translation>
        </message>
        <message>
            <source>Save the changes before copying the schedule?</source>
            <translation>复制课表前保存更改吗？</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>已复制</translation>
        </message>
        <message>
            <source>%1 was copied to %2.</source>
            <translation>%1 已复制为 %2。</translation>
        </message>
        <message>
            <source>Save the changes before renaming the schedule?</source>
            <translation>重命名课表前保存更改吗？</translation>
        </message>
        <message>
            <source>Renamed</source>
            <translation>已重命名</translation>
        </message>
        <message>
            <source>%1 is now called %2.</source>
            <translation>%1 已重命名为 %2。</translation>
        </message>
        <message>
            <source>Schedule in use</source>
            <translation>正在使用的课表</translation>
        </message>
        <message>
            <source>Schedule</source>
            <translation>课表</translation>
        </message>
        <message>
            <source>Schedule file actions</source>
            <translation>课表文件操作</translation>
        </message>
        <message>
            <source>New schedule…</source>
            <translation>新建课表…</translation>
        </message>
        <message>
            <source>Duplicate…</source>
            <translation>复制…</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>重命名…</translation>
        </message>
        <message>
            <source>Delete a schedule…</source>
            <translation>删除课表…</translation>
        </message>
        <message>
            <source>Import Velisto 2 schedule…</source>
            <translation>导入 Velisto 2 课表…</translation>
        </message>
        <message>
            <source>Imported</source>
            <translation>已导入</translation>
        </message>
        <message>
            <source>Import Velisto 1 schedule…</source>
            <translation>导入 Velisto 1 课表…</translation>
        </message>
        <message>
            <source>Import CSES schedule…</source>
            <translation>导入 CSES 课表…</translation>
        </message>
        <message>
            <source>Export as Velisto 2…</source>
            <translation>导出为 Velisto 2…</translation>
        </message>
        <message>
            <source>Save the changes before exporting? The export is made from the file.</source>
            <translation>导出前保存更改吗？导出的是文件中的内容。</translation>
        </message>
        <message>
            <source>Exported</source>
            <translation>已导出</translation>
        </message>
        <message>
            <source>%1 was exported.</source>
            <translation>%1 已导出。</translation>
        </message>
        <message>
            <source>Export as CSES…</source>
            <translation>导出为 CSES…</translation>
        </message>
        <message>
            <source>%1 was exported as CSES.</source>
            <translation>%1 已导出为 CSES。</translation>
        </message>
        <message>
            <source>Open schedules folder</source>
            <translation>打开课表文件夹</translation>
        </message>
        <message>
            <source>Folder not opened</source>
            <translation>未打开文件夹</translation>
        </message>
        <message>
            <source>The desktop could not open the schedules folder.</source>
            <translation>桌面无法打开课表文件夹。</translation>
        </message>
        <message>
            <source>Unsaved changes</source>
            <translation>未保存的更改</translation>
        </message>
        <message>
            <source>All changes saved</source>
            <translation>所有更改已保存</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Save the schedule (Ctrl+S)</source>
            <translation>保存课表 (Ctrl+S)</translation>
        </message>
        <message>
            <source>Delete a schedule</source>
            <translation>删除课表</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Deleted</source>
            <translation>已删除</translation>
        </message>
        <message>
            <source>%1 was deleted.</source>
            <translation>%1 已删除。</translation>
        </message>
        <message>
            <source>The file of the chosen schedule is removed for good. The schedule in use cannot be deleted.</source>
            <translation>所选课表的文件将被永久删除。正在使用的课表不能删除。</translation>
        </message>
        <message>
            <source>Schedule to delete</source>
            <translation>要删除的课表</translation>
        </message>
    </context>
    <context>
        <name>ScheduleEditor</name>
        <message>
            <source>"%1" is not a time of day. Write times as HH:MM, from 00:00 to 23:59.</source>
            <translation>“%1”不是时刻。请按 HH:MM 填写，范围 00:00 到 23:59。</translation>
        </message>
        <message>
            <source>The end time %1 is not later than the start time %2. An entry needs a length and ends before midnight.</source>
            <translation>结束时间 %1 不晚于开始时间 %2。日程项须有时长，且在午夜前结束。</translation>
        </message>
    </context>
    <context>
        <name>SubjectDialog</name>
        <message>
            <source>New subject</source>
            <translation>新建科目</translation>
        </message>
        <message>
            <source>Edit subject</source>
            <translation>编辑科目</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Short name</source>
            <translation>简称</translation>
        </message>
        <message>
            <source>Mathematics</source>
            <translation>数学</translation>
        </message>
        <message>
            <source>Math</source>
            <translation>数学</translation>
        </message>
        <message>
            <source>Teacher</source>
            <translation>教师</translation>
        </message>
        <message>
            <source>Room</source>
            <translation>教室</translation>
        </message>
        <message>
            <source>Held in the class's own room</source>
            <translation>在本班教室上课</translation>
        </message>
        <message>
            <source>Icon</source>
            <translation>图标</translation>
        </message>
        <message>
            <source>Colour</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Colour as #RRGGBB</source>
            <translation>颜色（#RRGGBB）</translation>
        </message>
        <message>
            <source>Write the colour as # and six hexadecimal digits, such as #3F51B5.</source>
            <translation>颜色请写成 # 加六位十六进制数字，例如 #3F51B5。</translation>
        </message>
    </context>
    <context>
        <name>SubjectRow</name>
        <message>
            <source>%1 (%2)</source>
            <translation>%1（%2）</translation>
        </message>
        <message>
            <source>Off-site</source>
            <translation>校外</translation>
        </message>
    </context>
    <context>
        <name>SubjectsPage</name>
        <message>
            <source>Subjects</source>
            <translation>科目</translation>
        </message>
        <message>
            <source>Add subject</source>
            <translation>添加科目</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Restore defaults</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Remove %1?</source>
            <translation>删除 %1？</translation>
        </message>
        <message>
            <source>No entry teaches this subject.</source>
            <translation>没有日程项使用这个科目。</translation>
        </message>
        <message>
            <source>Entries that teach this subject are removed from their days as well: %1 in all.</source>
            <translation>使用这个科目的日程项也会从各自的日程中删除，共 %1 项。</translation>
        </message>
        <message>
            <source>Restore the default subjects?</source>
            <translation>恢复默认科目？</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>The subject list is replaced by the twenty default subjects. Entries keep their subjects where a default subject has the same id; others then show no subject.</source>
            <translation>科目列表将被替换为二十个默认科目。日程项的科目若与默认科目 id 相同则保留，否则将显示为无科目。</translation>
        </message>
    </context>
    <context>
        <name>TermPage</name>
        <message>
            <source>Term</source>
            <translation>学期</translation>
        </message>
        <message>
            <source>Start of the term</source>
            <translation>学期开始</translation>
        </message>
        <message>
            <source>The first day of week 1, as year-month-day</source>
            <translation>第 1 周的第一天，按 年-月-日 填写</translation>
        </message>
        <message>
            <source>Enter a date such as 2026-09-01</source>
            <translation>请输入日期，例如 2026-09-01</translation>
        </message>
        <message>
            <source>Week cycle</source>
            <translation>周循环</translation>
        </message>
        <message>
            <source>Every week follows the same timetable</source>
            <translation>每周使用相同的课表</translation>
        </message>
        <message>
            <source>The timetable repeats every %1 weeks</source>
            <translation>课表每 %1 周循环一次</translation>
        </message>
        <message>
            <source>Week cycle length</source>
            <translation>周循环长度</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>还原</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Days can follow every week, a list of weeks of the cycle, or every cycle from a start week; set this for each day on the Days page.</source>
            <translation>日程可以每周生效、在循环中的某些周生效，或从某一周起每个循环生效；请在“日程”页为每个日程设置。</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今天</translation>
        </message>
        <message>
            <source>Week %1 of the term, week %2 of the cycle</source>
            <translation>学期第 %1 周，循环第 %2 周</translation>
        </message>
    </context>
    <context>
        <name>UnsavedDialog</name>
        <message>
            <source>Unsaved changes</source>
            <translation>未保存的更改</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Don't save</source>
            <translation>不保存</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Without saving, the schedule goes back to its file as last saved.</source>
            <translation>不保存时，课表将恢复为上次保存的文件内容。</translation>
        </message>
    </context>
    <context>
        <name>QuarroBanners</name>
        <message>
            <source>Featured</source>
            <translation>精选</translation>
        </message>
        <message>
            <source>View plugin</source>
            <translation>查看插件</translation>
        </message>
        <message>
            <source>Learn more</source>
            <translation>了解更多</translation>
        </message>
        <message>
            <source>Previous banner</source>
            <translation>上一张横幅</translation>
        </message>
        <message>
            <source>Next banner</source>
            <translation>下一张横幅</translation>
        </message>
    </context>
    <context>
        <name>QuarroDownloadsPage</name>
        <message>
            <source>Downloads</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Downloading · %1 %</source>
            <translation>下载中 · %1 %</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>下载中…</translation>
        </message>
        <message>
            <source>Paused · %1 %</source>
            <translation>已暂停 · %1 %</translation>
        </message>
        <message>
            <source>Downloaded · installed at the next start</source>
            <translation>已下载 · 下次启动时安装</translation>
        </message>
        <message>
            <source>Failed</source>
            <translation>失败</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>已取消</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Download progress of %1</source>
            <translation>%1 的下载进度</translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
        <message>
            <source>Resume download</source>
            <translation>继续下载</translation>
        </message>
        <message>
            <source>Pause download</source>
            <translation>暂停下载</translation>
        </message>
        <message>
            <source>Cancel download</source>
            <translation>取消下载</translation>
        </message>
        <message>
            <source>No downloads yet</source>
            <translation>暂无下载</translation>
        </message>
        <message>
            <source>Plugins you install or update from Plugin Quarro appear here while they download.</source>
            <translation>从插件市场安装或更新的插件在下载时会显示在这里。</translation>
        </message>
    </context>
    <context>
        <name>QuarroHomePage</name>
        <message>
            <source>Plugin Quarro</source>
            <translation>插件市场</translation>
        </message>
        <message>
            <source>Newest plugins</source>
            <translation>最新插件</translation>
        </message>
        <message>
            <source>See all %1</source>
            <translation>查看全部 %1 个</translation>
        </message>
        <message>
            <source>Loading Plugin Quarro…</source>
            <translation>正在加载插件市场…</translation>
        </message>
        <message>
            <source>No plugins to show</source>
            <translation>没有可显示的插件</translation>
        </message>
        <message>
            <source>The market has no plugins for you yet, or it could not be reached.</source>
            <translation>插件市场暂时没有插件，或无法连接。</translation>
        </message>
    </context>
    <context>
        <name>QuarroInstallControl</name>
        <message>
            <source>The download could not be started.</source>
            <translation>无法开始下载。</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Update %1</source>
            <translation>更新 %1</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>安装 %1</translation>
        </message>
        <message>
            <source>Another download is running. Wait for it to finish.</source>
            <translation>另一个下载正在进行，请等待其完成。</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>已安装</translation>
        </message>
        <message>
            <source>Restart to finish</source>
            <translation>重启以完成</translation>
        </message>
        <message>
            <source>Paused · %1 %</source>
            <translation>已暂停 · %1 %</translation>
        </message>
        <message>
            <source>Downloading · %1 %</source>
            <translation>下载中 · %1 %</translation>
        </message>
        <message>
            <source>Downloading…</source>
            <translation>下载中…</translation>
        </message>
        <message>
            <source>Resume download</source>
            <translation>继续下载</translation>
        </message>
        <message>
            <source>Pause download</source>
            <translation>暂停下载</translation>
        </message>
        <message>
            <source>Cancel download</source>
            <translation>取消下载</translation>
        </message>
        <message>
            <source>Download progress of %1</source>
            <translation>%1 的下载进度</translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <translation>%1 · %2</translation>
        </message>
    </context>
    <context>
        <name>QuarroInstallQueue</name>
        <message>
            <source>The download could not be started.</source>
            <translation>无法开始下载。</translation>
        </message>
        <message>
            <source>The download was cancelled.</source>
            <translation>下载已取消。</translation>
        </message>
    </context>
    <context>
        <name>QuarroPluginCard</name>
        <message>
            <source>Certified</source>
            <translation>已认证</translation>
        </message>
        <message>
            <source>No description.</source>
            <translation>暂无介绍。</translation>
        </message>
    </context>
    <context>
        <name>QuarroPluginPage</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Back to the plugins</source>
            <translation>返回插件列表</translation>
        </message>
        <message>
            <source>Certified</source>
            <translation>已认证</translation>
        </message>
        <message>
            <source>by %1</source>
            <translation>作者 %1</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Installed: version %1</source>
            <translation>已安装：版本 %1</translation>
        </message>
        <message>
            <source>The author has not written a page for this plugin yet.</source>
            <translation>作者尚未为此插件撰写介绍页面。</translation>
        </message>
    </context>
    <context>
        <name>QuarroPluginsPage</name>
        <message>
            <source>All plugins</source>
            <translation>全部插件</translation>
        </message>
        <message>
            <source>Search plugins</source>
            <translation>搜索插件</translation>
        </message>
        <message>
            <source>%1 of %2 plugins match</source>
            <translation>%2 个插件中有 %1 个匹配</translation>
        </message>
        <message>
            <source>%1 plugins</source>
            <translation>%1 个插件</translation>
        </message>
        <message>
            <source>Loading plugins…</source>
            <translation>正在加载插件…</translation>
        </message>
        <message>
            <source>No plugin matches “%1”</source>
            <translation>没有与“%1”匹配的插件</translation>
        </message>
        <message>
            <source>No plugins to show</source>
            <translation>没有可显示的插件</translation>
        </message>
        <message>
            <source>Try fewer or other words.</source>
            <translation>请尝试更少或其他关键词。</translation>
        </message>
    </context>
    <context>
        <name>QuarroUpdatesPage</name>
        <message>
            <source>Updates</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>None of your installed plugins comes from Plugin Quarro.</source>
            <translation>已安装的插件均不是来自插件市场。</translation>
        </message>
        <message>
            <source>%1 update(s) available.</source>
            <translation>有 %1 个可用更新。</translation>
        </message>
        <message>
            <source>Plugin Quarro could not be asked about your plugins.</source>
            <translation>无法向插件市场查询你的插件。</translation>
        </message>
        <message>
            <source>Your plugins are up to date.</source>
            <translation>你的插件均为最新版本。</translation>
        </message>
        <message>
            <source>Asking Plugin Quarro for new releases…</source>
            <translation>正在向插件市场查询新版本…</translation>
        </message>
        <message>
            <source>Find out whether your plugins from Plugin Quarro have new releases.</source>
            <translation>检查来自插件市场的插件是否有新版本。</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>检查更新</translation>
        </message>
        <message>
            <source>Version %1 → %2</source>
            <translation>版本 %1 → %2</translation>
        </message>
        <message>
            <source>Version %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>installed %1</source>
            <translation>安装于 %1</translation>
        </message>
        <message>
            <source>Not found in Plugin Quarro</source>
            <translation>插件市场中未找到</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>已是最新</translation>
        </message>
        <message>
            <source>No market plugins installed</source>
            <translation>未安装来自插件市场的插件</translation>
        </message>
        <message>
            <source>Not checked yet</source>
            <translation>尚未检查</translation>
        </message>
        <message>
            <source>Plugins you install from Plugin Quarro appear here with their updates.</source>
            <translation>从插件市场安装的插件及其更新会显示在这里。</translation>
        </message>
        <message>
            <source>Check for updates to see your plugins from Plugin Quarro.</source>
            <translation>检查更新以查看来自插件市场的插件。</translation>
        </message>
    </context>
    <context>
        <name>TutorialRecommendations</name>
        <message>
            <source>Recommended by Plugin Quarro</source>
            <translation>插件市场推荐</translation>
        </message>
        <message>
            <source>Reload recommendations</source>
            <translation>重新加载推荐</translation>
        </message>
        <message>
            <source>Plugin Quarro could not be reached</source>
            <translation>无法连接插件市场</translation>
        </message>
        <message>
            <source>Showing the plugins found earlier. (%1)</source>
            <translation>正在显示之前获取的插件。（%1）</translation>
        </message>
        <message>
            <source>Check your connection and try again, or browse the market later from the tray menu. (%1)</source>
            <translation>请检查网络连接后重试，或稍后从托盘菜单浏览插件市场。（%1）</translation>
        </message>
        <message>
            <source>Try again</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>No recommendations right now. You can browse Plugin Quarro later from the tray menu.</source>
            <translation>暂无推荐。你可以稍后从托盘菜单浏览插件市场。</translation>
        </message>
        <message>
            <source>Loading recommendations…</source>
            <translation>正在加载推荐…</translation>
        </message>
        <message>
            <source>Recommended plugins</source>
            <translation>推荐插件</translation>
        </message>
        <message>
            <source>Certified</source>
            <translation>已认证</translation>
        </message>
        <message>
            <source>Downloaded. It is installed when Velisto starts.</source>
            <translation>已下载，将在 Velisto 启动时安装。</translation>
        </message>
        <message>
            <source>Waiting for the download before it…</source>
            <translation>正在等待前一个下载…</translation>
        </message>
        <message>
            <source>Downloading… %1 %</source>
            <translation>正在下载… %1 %</translation>
        </message>
        <message>
            <source>Added</source>
            <translation>已添加</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>排队中</translation>
        </message>
        <message>
            <source>Downloading</source>
            <translation>下载中</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>安装</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>安装 %1</translation>
        </message>
        <message>
            <source>Plugins you add are downloaded now and installed when Velisto starts. Enable them later in Settings.</source>
            <translation>添加的插件会立即下载，并在 Velisto 启动时安装。之后可在设置中启用。</translation>
        </message>
    </context>
    <context>
        <name>QHttp</name>
        <message>
            <source>Host %1 not found</source>
            <translation>主机 %1 没有找到</translation>
        </message>
    </context>
</TS>
