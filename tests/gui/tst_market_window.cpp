/*
 * Runs the plugin market window, and the plugins step of the first-run window, against a small
 * HTTP market started on the loopback interface. The market tests write an index and plugin
 * archives to a temporary folder, start a server on it, put its address in the configuration and
 * then open the window; tests of the unreachable market use a closed port instead. Results are
 * read in two places, the QML items found by object name and the PluginManager behind them. init()
 * builds a new data folder and AppCentral before a test runs, and cleanup() takes them down in a
 * fixed order and fails the test if QML warnings were collected.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/plugin/plugin_manager.h"
#include "core/quarro/quarro_bridge.h"
#include "core/utils/id.h"
#include "core/utils/services/app_translator.h"
#include "core/windows/app_window_manager.h"
#include "core/windows/plugin_quarro.h"
#include "plugin_fixture.h"
#include "quarro_server.h"
#include "quick_test_helpers.h"
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using velisto::AppCentral;
using velisto::PluginManager;

namespace {

// Bytes the stalling market sends of each archive (slowly, so that progress is reported on the
// way) before it goes silent: a download that stays in progress for as long as the test looks.
constexpr int kStallAfter = 48000;

// The ids and versions must agree with the list in write_market(), which builds the archives. The
// differences between the entries are used by the tests: clock and notes are certified and timer
// is not, which decides what the first-run window recommends. In this raw string a \n stays two
// characters, and it is the JSON parser that turns it into a line break of the readme.
const QByteArray MARKET_INDEX = R"({
    "banners": [
        {"title": "Make the desktop yours", "description": "Clocks, notes and timers for the classroom, checked by the Quarro team.", "plugin_id": "com.example.clock"},
        {"title": "New this week", "description": "Focus timers for study periods."}
    ],
    "plugins": [
        {"id": "com.example.clock", "name": "Big Clock", "version": "1.2.0", "author": "Ann Lee", "certified": true,
         "description": "A large clock with the date and the current lesson.",
         "readme": "# Big Clock\n\nA clock you can read from the back row.\n\n> [!TIP]\n> Double-click the clock to switch to 24-hour time.\n\n## Settings\n\n| Setting | Meaning |\n|---|---|\n| `seconds` | show seconds |\n\n```qml\nBigClock { seconds: true }\n```\n"},
        {"id": "com.example.notes", "name": "Sticky Notes", "version": "0.4.1", "owner_name": "Bo Chen", "certified": true,
         "description": "Notes that stay on the desktop between lessons."},
        {"id": "com.example.timer", "name": "Focus Timer", "version": "2.0.0", "author": "Cleo Park",
         "description": "Counts down study periods and rings at the end."}
    ]
})";

// Fills the folder with one archive per plugin, named after its id, and then the index. Returns
// false at the first file that cannot be written, so callers check it before they start the
// server.
bool write_market(const QTemporaryDir &dir)
{
    // Keep these pairs in step with MARKET_INDEX, where the same versions are announced.
    const QList<std::pair<QString, QString>> plugins { { QStringLiteral("com.example.clock"), QStringLiteral("1.2.0") },
        { QStringLiteral("com.example.notes"), QStringLiteral("0.4.1") },
        { QStringLiteral("com.example.timer"), QStringLiteral("2.0.0") } };
    for (const auto &[id, version] : plugins) {
        ZipBuilder archive = plugin_fixture::archive(id, version);
        // Random bytes hardly compress, so the archive stays far larger than kStallAfter. Of
        // 200000 bytes the server sends 48000, less than a quarter, and the download cannot finish
        // before it stalls.
        QByteArray noise(200000, Qt::Uninitialized);
        // The fixed seed gives the same bytes in each run and for each of the three plugins.
        QRandomGenerator generator(11);
        for (char &byte : noise)
            byte = char(generator.bounded(256));
        archive.file(QStringLiteral("assets/noise.bin"), noise, false);
        if (!archive.write(dir.filePath(id + QStringLiteral(".vlplugin"))))
            return false;
    }
    QFile index(dir.filePath(QStringLiteral("index.json")));
    // A short write counts as a failure too, because the number of bytes written is compared with
    // the whole size.
    return index.open(QIODevice::WriteOnly) && index.write(MARKET_INDEX) == MARKET_INDEX.size();
}

// A loopback port on which nothing listens.
QString closed_market()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port.
    probe.listen(QHostAddress::LocalHost, 0);
    // The number has to be read before close(), since a server that is not listening reports port
    // 0.
    const QString url = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    return url;
}

} // namespace

// The market window against the loopback market: banners and plugins listed, the search, a
// plugin's page drawn from its Markdown, a download in progress with its size and speed, the
// downloads list, and the message when the market cannot be reached; screenshots light and
// dark, at 100 % and (in a child process) 200 %.
class TstMarketWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void market_window_data();
    void market_window();
    void unreachable_market_data();
    void unreachable_market();
    void tutorial_recommendations_data();
    void tutorial_recommendations();
    void market_window_is_keyboard_reachable();
    void downloads_open_from_the_plugin_manager();
    void market_window_in_chinese();
    void market_window_at_200_percent();

private:
    // Returns null when the address is refused, the window has the wrong type or it is not exposed
    // in time; callers check with QVERIFY.
    QQuickWindow *open_market(const QString &url);
    // QVERIFY inside this helper returns from the helper alone: the test is marked as failed, but
    // its next statement still runs.
    void grab(QQuickWindow *window, const QString &name, bool dark);
    // A hidden item counts as absent here. The tests use that both ways, waiting for an item to
    // appear and checking that one has gone after a page change or a filter.
    QQuickItem *item(QQuickWindow *window, const QString &name) const
    {
        return find_item(window->contentItem(), name, true);
    }
    // A property of the visible item of that name, or an invalid value while there is none.
    QVariant value_of(QQuickWindow *window, const QString &name, const char *property) const
    {
        QQuickItem *found = item(window, name);
        return found ? found->property(property) : QVariant();
    }
    // Empty when nothing has the focus, and also when the focused item has no object name.
    static QString focused_name(QQuickWindow *window)
    {
        return window->activeFocusItem() ? window->activeFocusItem()->objectName() : QString();
    }

    // Declared before m_central, so that the folder outlives the program object if the members are
    // destroyed without cleanup().
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<AppCentral> m_central;
    // Takes the screenshots when no folder is named in the environment, and is deleted with the
    // test object.
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TstMarketWindow::initTestCase()
{
    // Installed once for the whole class; init() empties the list so that warnings count against
    // the test that caused them.
    install_qml_warning_collector();
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    m_folder = wanted.isEmpty() ? m_fallback.path() : wanted;
    QDir().mkpath(m_folder);
}

// Gives a test its own data folder and program object. The warnings are cleared first, so that
// those raised while AppCentral is built are counted as well.
void TstMarketWindow::init()
{
    qml_warnings().clear();
    // The folder must exist before AppCentral is built, because tests write plugins into it and
    // the program reads them from there.
    m_root = std::make_unique<TempRoot>();
    velisto::AppCentralOptions options;
    // A generated name keeps the lock apart from that of other runs. The 200 % test needs this:
    // its child process builds an AppCentral while the one of the parent is still alive.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_market_window")) + QStringLiteral(".lock");
    m_central = std::make_unique<AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
}

// Plugins and windows are released while AppCentral still exists, then the program object goes,
// and the data folder last. The warnings are checked at the very end, so that a QML binding that
// breaks during shutdown fails the test too.
void TstMarketWindow::cleanup()
{
    if (m_central) {
        m_central->plugin_manager()->cleanup();
        m_central->window_manager()->release_all();
    }
    // Objects given to deleteLater() wait for an event loop, and none runs here. Delivering the
    // events by hand destroys them before the AppCentral they may refer to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_central.reset();
    m_root.reset();
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
}

void TstMarketWindow::cleanupTestCase()
{
    remove_qml_warning_collector();
}

QQuickWindow *TstMarketWindow::open_market(const QString &url)
{
    // The address is stored before the window opens, because the callers ask for no reload
    // afterwards and expect the lists to fill by themselves.
    if (!m_central->configs()
             ->assign(QStringLiteral("network.quarro_url"), velisto::json::Json(url.toStdString()))
             .ok())
        return nullptr;
    m_central->window_manager()->open_plugin_quarro();
    TessUIWindow *host = m_central->window_manager()->window(QStringLiteral("plugin_quarro"));
    // Checked here so that market_window() can cast the same window again without a test for null.
    if (!host || !qobject_cast<PluginQuarro *>(host))
        return nullptr;
    QQuickWindow *window = host->root_window();
    // A missing root window skips the wait and is returned as null, so the callers see one kind of
    // failure.
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TstMarketWindow::grab(QQuickWindow *window, const QString &name, bool dark)
{
    // The picture is saved before it is judged, so a failing look leaves the image to inspect. An
    // empty problem text means that it passed.
    const QImage image = save_window_screenshot(window, m_folder, name);
    const QString problem = window_look_problem(image, dark);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The row names also end up in the screenshot file names, for example market-home-dark. Two other
// tests reuse these rows.
void TstMarketWindow::market_window_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << false;
    QTest::addRow("dark") << true;
}

// One walk through the window in which the steps build on each other: the installed old release
// gives the update, the open plugin page starts the download, and the downloads page pauses view
// of it and cancels it. The page property selects what is shown: 1 is the plugin list, 2 the
// updates, 3 the downloads and 4 a single plugin.
void TstMarketWindow::market_window()
{
    QFETCH(bool, dark);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QTemporaryDir market;
    QVERIFY(write_market(market));
    // The limited rate leaves time to watch the progress, and the stall keeps the transfer
    // unfinished while it is photographed, paused and cancelled.
    QuarroServer server({ QStringLiteral("--plugins"), market.path(), QStringLiteral("--index"),
        market.filePath(QStringLiteral("index.json")), QStringLiteral("--stall-after"), QString::number(kStallAfter),
        QStringLiteral("--rate"), QStringLiteral("32000") });
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);

    // An older release of one market plugin is installed: the update check offers the new one.
    QVERIFY(m_root->write(QStringLiteral("plugins/com.example.notes/vlplugin.json"),
        plugin_fixture::manifest(QStringLiteral("com.example.notes"), QStringLiteral("0.3.0"))));
    // The manifest has to be on disk before the scan. Of the three market plugins this is the one
    // installed, 0.3.0 against 0.4.1 in the index, which is why one update is expected later.
    m_central->plugin_manager()->scan();

    QQuickWindow *window = open_market(server.base_url());
    QVERIFY(window);
    auto *host = qobject_cast<PluginQuarro *>(m_central->window_manager()->window(QStringLiteral("plugin_quarro")));
    // The list arrives in the bridge first and the cards are built from it afterwards, so the two
    // are waited for one after the other.
    QTRY_COMPARE(host->quarro_bridge()->plugins().size(), 3);
    QTRY_VERIFY(item(window, QStringLiteral("pluginCard_com.example.timer")));
    QTRY_COMPARE(
        value_of(window, QStringLiteral("bannerTitle"), "text").toString(), QStringLiteral("Make the desktop yours"));
    grab(window, QStringLiteral("market-home-") + tag, dark);

    // All plugins, then a search that leaves one.
    window->setProperty("page", 1);
    QQuickItem *search = item(window, QStringLiteral("searchField"));
    QVERIFY(search);
    QTRY_VERIFY(item(window, QStringLiteral("pluginCard_com.example.notes")));
    grab(window, QStringLiteral("market-plugins-") + tag, dark);
    // The lower-case word has to find "Sticky Notes", so the match must ignore case.
    search->setProperty("text", QStringLiteral("sticky"));
    // Once the clock card has gone the filter has been applied, and the notes card can be checked
    // without waiting.
    QTRY_VERIFY(!item(window, QStringLiteral("pluginCard_com.example.clock")));
    QVERIFY(item(window, QStringLiteral("pluginCard_com.example.notes")));
    search->setProperty("text", QString());

    // The update check of the installed plugins.
    window->setProperty("page", 2);
    // Both conditions are needed: "not checking" is also true before the check has started, and
    // the count alone could be read while it is still running.
    QTRY_VERIFY_WITH_TIMEOUT(
        !m_central->plugin_manager()->quarroUpdatesChecking() && m_central->plugin_manager()->quarroUpdateCount() == 1,
        10000);
    QTRY_COMPARE(
        value_of(window, QStringLiteral("checkResult"), "text").toString(), QStringLiteral("1 update(s) available."));
    QVERIFY(item(window, QStringLiteral("installButton")));
    grab(window, QStringLiteral("market-updates-") + tag, dark);

    // A plugin's page, drawn from its Markdown.
    QVERIFY(QMetaObject::invokeMethod(window, "openPluginId", Q_ARG(QString, QStringLiteral("com.example.clock"))));
    QTRY_VERIFY(item(window, QStringLiteral("pluginReadme")));
    const QString readme = value_of(window, QStringLiteral("pluginReadme"), "text").toString();
    QVERIFY2(readme.contains(QLatin1String("color:#16a34a")), qPrintable(readme)); // the tip's frame
    // The readme starts with a "# Big Clock" heading, but the drawn text may not contain a plain
    // h1 element; the name is checked in the page's title item.
    QVERIFY(!readme.contains(QLatin1String("<h1>")));
    QCOMPARE(value_of(window, QStringLiteral("pluginTitle"), "text").toString(), QStringLiteral("Big Clock"));
    grab(window, QStringLiteral("market-page-") + tag, dark);

    // Install: the download runs, then the market goes silent part-way.
    PluginManager &manager = *m_central->plugin_manager();
    QQuickItem *install = item(window, QStringLiteral("installButton"));
    QVERIFY(install);
    // Emits the button's signal directly, so the test does not depend on where the button is or
    // whether a pointer can reach it.
    QVERIFY(QMetaObject::invokeMethod(install, "clicked"));
    QTRY_COMPARE(manager.installStatus(), QStringLiteral("Downloading"));
    // Half of kStallAfter is 24000 bytes. The server sends 48000 before it goes silent, so the
    // mark is passed, yet the archive of more than 200000 bytes stays incomplete.
    QTRY_VERIFY_WITH_TIMEOUT(manager.installDownloadedBytes() > kStallAfter / 2, 10000);
    QQuickItem *details = item(window, QStringLiteral("transferDetails"));
    QVERIFY(details);
    QTRY_VERIFY(details->property("text").toString().contains(QLatin1String("KB /")));
    QVERIFY(value_of(window, QStringLiteral("transferStatus"), "text").toString().contains(QLatin1String("%")));
    // The transfer controls take the place of the install button while the download runs.
    QVERIFY(!item(window, QStringLiteral("installButton")));
    grab(window, QStringLiteral("market-download-") + tag, dark);

    // The downloads list, with the transfer paused.
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("pauseButton")), "clicked"));
    // Compared without waiting: pausing must take effect within the click.
    QCOMPARE(manager.installStatus(), QStringLiteral("Paused"));
    window->setProperty("page", 3);
    QTRY_VERIFY(item(window, QStringLiteral("download_0")));
    QTRY_VERIFY(
        value_of(window, QStringLiteral("downloadStatus"), "text").toString().startsWith(QLatin1String("Paused")));
    grab(window, QStringLiteral("market-downloads-") + tag, dark);

    // Cancel from the list: the entry stays as cancelled.
    QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("cancel")), "clicked"));
    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 5000);
    QTRY_COMPARE(value_of(window, QStringLiteral("downloadStatus"), "text").toString(), QStringLiteral("Cancelled"));
    // A settled entry can no longer be cancelled, so its button must be gone while the entry is
    // still listed.
    QVERIFY(!item(window, QStringLiteral("cancel")));
}

void TstMarketWindow::unreachable_market_data()
{
    market_window_data();
}

// The address points to a port that was just closed, so the connection is refused at once and the
// test does not wait for a network timeout.
void TstMarketWindow::unreachable_market()
{
    QFETCH(bool, dark);
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    QQuickWindow *window = open_market(closed_market());
    QVERIFY(window);
    QTRY_VERIFY(item(window, QStringLiteral("marketErrorBar")));
    const QString message = value_of(window, QStringLiteral("marketErrorBar"), "message").toString();
    // The network error itself has to reach the user, and not just a general message.
    QVERIFY2(message.contains(QLatin1String("Connection refused")), qPrintable(message));
    grab(window, QStringLiteral("market-unreachable-") + QString::fromLatin1(QTest::currentDataTag()), dark);
}

void TstMarketWindow::tutorial_recommendations_data()
{
    market_window_data();
}

// The first-run window's plugins step lists the certified plugins and queues an install.
void TstMarketWindow::tutorial_recommendations()
{
    QFETCH(bool, dark);
    QTemporaryDir market;
    QVERIFY(write_market(market));
    QuarroServer server({ QStringLiteral("--plugins"), market.path(), QStringLiteral("--index"),
        market.filePath(QStringLiteral("index.json")), QStringLiteral("--stall-after"), QString::number(kStallAfter),
        QStringLiteral("--rate"), QStringLiteral("32000") });
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    // As in open_market(), the address is set before the window that uses it is opened.
    QVERIFY(m_central->configs()
                ->assign(QStringLiteral("network.quarro_url"), velisto::json::Json(server.base_url().toStdString()))
                .ok());
    m_central->window_manager()->open_tutorial();
    TessUIWindow *host = m_central->window_manager()->window(QStringLiteral("tutorial"));
    QVERIFY(host && host->root_window());
    QQuickWindow *window = host->root_window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    // Step 3 is the plugins step and step 4, used below, the finish step.
    window->setProperty("step", 3);
    QTRY_VERIFY(item(window, QStringLiteral("install_com.example.clock")));
    // Only the certified plugins of the index are recommended.
    QTRY_VERIFY(item(window, QStringLiteral("install_com.example.notes")));
    // Checked after both certified buttons have appeared, when the list is filled; checked earlier
    // it would pass on an empty list.
    QVERIFY(!item(window, QStringLiteral("install_com.example.timer")));

    // Two installs: the second waits until the first has settled.
    PluginManager &manager = *m_central->plugin_manager();
    // The order of the two clicks matters: the clock takes the running place and the notes have to
    // wait behind it.
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("install_com.example.clock")), "clicked"));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("install_com.example.notes")), "clicked"));
    QTRY_COMPARE(manager.installStatus(), QStringLiteral("Downloading"));
    QCOMPARE(manager.installPluginId(), QStringLiteral("com.example.clock"));
    QCOMPARE(
        value_of(window, QStringLiteral("install_com.example.notes"), "text").toString(), QStringLiteral("Queued"));
    QTRY_VERIFY_WITH_TIMEOUT(manager.installDownloadedBytes() > kStallAfter / 2, 10000);
    grab(window, QStringLiteral("tutorial-recommendations-") + QString::fromLatin1(QTest::currentDataTag()), dark);

    // Cancelling settles the clock's install, which lets the queue move on to the notes. Their
    // archive stalls as well, so there is again a running download for the finish step.
    QVERIFY(manager.cancelPluginInstall());
    QTRY_COMPARE_WITH_TIMEOUT(manager.installPluginId(), QStringLiteral("com.example.notes"), 5000);
    QTRY_COMPARE(manager.installStatus(), QStringLiteral("Downloading"));
    // A cancelled install is not dropped from the step: its button offers another attempt.
    QCOMPARE(value_of(window, QStringLiteral("install_com.example.clock"), "text").toString(), QStringLiteral("Retry"));

    // The finish step waits for the download, or skips it.
    window->setProperty("step", 4);
    QTRY_VERIFY(item(window, QStringLiteral("pluginsBusyBar")));
    // While an install is under way the user cannot finish, except by skipping it.
    QVERIFY(!item(window, QStringLiteral("nextButton"))->isEnabled());
    // Created after the clock has settled, so that it counts the cancelled notes install alone.
    QSignalSpy settled(&manager, &PluginManager::pluginInstallSettled);
    QQuickItem *bar = item(window, QStringLiteral("pluginsBusyBar"));
    QQuickItem *skip = find_item(bar, QStringLiteral("skipDownloads"), true);
    QVERIFY(skip);
    QVERIFY(QMetaObject::invokeMethod(skip, "clicked"));
    QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 5000);
    QTRY_VERIFY(item(window, QStringLiteral("nextButton"))->isEnabled());
    QCOMPARE(manager.installStatus(), QStringLiteral("Cancelled"));
}

void TstMarketWindow::market_window_is_keyboard_reachable()
{
    QTemporaryDir market;
    QVERIFY(write_market(market));
    // No stall or rate is set, as this test downloads nothing.
    QuarroServer server({ QStringLiteral("--plugins"), market.path(), QStringLiteral("--index"),
        market.filePath(QStringLiteral("index.json")) });
    QVERIFY2(!server.base_url().isEmpty(), qPrintable(server.error()));
    QQuickWindow *window = open_market(server.base_url());
    QVERIFY(window);
    window->requestActivate();
    // Key events reach the focused item only in an active window, so the activation is awaited
    // before the first key.
    QTRY_VERIFY(window->isActive());
    QTRY_VERIFY(item(window, QStringLiteral("pluginCard_com.example.timer")));

    // Ctrl+F searches; Tab reaches the first matching card and Enter opens its page.
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(window->property("page").toInt(), 1);
    // The letters typed next go to whatever has the focus, so the search field must have it first.
    QTRY_COMPARE(focused_name(window), QStringLiteral("searchField"));
    for (const char key : QByteArrayLiteral("timer"))
        QTest::keyClick(window, key);
    // Waits for the filter before Tab is pressed. Otherwise the focus could land on the clock's
    // card, which comes first in the index and is about to disappear.
    QTRY_VERIFY(!item(window, QStringLiteral("pluginCard_com.example.clock")));
    QTest::keyClick(window, Qt::Key_Tab);
    QTRY_COMPARE(focused_name(window), QStringLiteral("pluginCard_com.example.timer"));
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(window->property("page").toInt(), 4);
    QTRY_COMPARE(value_of(window, QStringLiteral("pluginTitle"), "text").toString(), QStringLiteral("Focus Timer"));
    // Alt+Left goes back to the list, which kept its search.
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(window->property("page").toInt(), 1);
    QCOMPARE(value_of(window, QStringLiteral("searchField"), "text").toString(), QStringLiteral("timer"));
}

void TstMarketWindow::downloads_open_from_the_plugin_manager()
{
    // The downloads page has to open without a market, so a closed port is enough.
    QVERIFY(m_central->configs()
                ->assign(QStringLiteral("network.quarro_url"), velisto::json::Json(closed_market().toStdString()))
                .ok());
    m_central->plugin_manager()->openQuarroDownloads();
    TessUIWindow *host = m_central->window_manager()->window(QStringLiteral("plugin_quarro"));
    QVERIFY(host && host->root_window());
    QCOMPARE(host->root_window()->property("page").toInt(), 3);
    // Asked again while open: the window comes to the front on the same page.
    host->root_window()->setProperty("page", 0);
    m_central->plugin_manager()->openQuarroDownloads();
    // The same pointer shows that the open window was reused and no second one was created.
    QCOMPARE(m_central->window_manager()->window(QStringLiteral("plugin_quarro")), host);
    QCOMPARE(host->root_window()->property("page").toInt(), 3);
}

void TstMarketWindow::market_window_in_chinese()
{
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    // Set before the window is opened, so that its title is already translated when it is
    // compared.
    m_central->app_translator()->setLanguage(QStringLiteral("zh_CN"));
    QQuickWindow *window = open_market(closed_market());
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("插件市场"));
    QTRY_VERIFY(item(window, QStringLiteral("marketErrorBar")));
    QCOMPARE(
        value_of(window, QStringLiteral("marketErrorBar"), "title").toString(), QStringLiteral("无法连接插件市场"));
    grab(window, QStringLiteral("market-unreachable-zh_CN"), false);
    // The texts compared in the other tests are English.
    m_central->app_translator()->setLanguage(QStringLiteral("en_US"));
}

void TstMarketWindow::market_window_at_200_percent()
{
    // The child process is scaled already; the guard keeps a scaled run from starting another
    // child.
    if (window_scale_factor() > 1.0)
        QSKIP("this is the 200 % run");
    QByteArray output;
    // Runs the three tests that take screenshots, both light and dark, in a child process, since
    // the scale is fixed when an application starts. The child's output is shown if it fails.
    QVERIFY2(run_at_200_percent({ QStringLiteral("market_window"), QStringLiteral("unreachable_market"),
                                    QStringLiteral("tutorial_recommendations") },
                 m_folder, &output),
        output.constData());
}

namespace {

// A plain function for the macro below: the comma between the template arguments would split them
// into two macro arguments. QApplication is asked for because init() casts the application object
// to that type.
int run_market(int argc, char **argv)
{
    return run_window_test<TstMarketWindow, QApplication>(argc, argv);
}

} // namespace

#include "test_registry.h"
VELISTO_TEST_MAIN(TstMarketWindow, run_market)

#include "tst_market_window.moc"
