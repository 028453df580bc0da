/*
 * Checks two halves of theme failure handling against a temporary folder tree: rewriting file URLs
 * between the default QML tree and a theme folder, and falling back to the default theme after a
 * load failure. The URL tests build their own interceptor and compare its answers with expected
 * URLs under a fixed clock. The recovery tests report failures to the shared controller, run the
 * event loop by hand, then look at the current theme, the change signal, the log and the dialogs
 * that were built. The fixture is rebuilt around every test, so a theme switch or config lock in
 * one cannot reach the next.
 */
#include "core/directories/paths.h"
#include "core/theme_recovery/theme_recovery_controller.h"
#include "core/theme_recovery/theme_url_interceptor.h"
#include "core/themes/theme_manager.h"
#include "core/utils/clock.h"
#include "core/utils/log_capture.h"
#include "core/windows/app_window_manager.h"
#include "core/windows/theme_load_error_dialog.h"

#include "fake_platform.h"
#include "fake_window_central.h"
#include "temp_root.h"
#include "theme_fixture.h"
#include "test_registry.h"

#include <QDir>
#include <QThread>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <vector>

using namespace velisto;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

const QString A = QStringLiteral("com.example.a");
// Freezing the time makes the nonce predictable: it is this moment in milliseconds since the
// epoch, so a rewritten URL ends in "?t=1788249600000".
const QDateTime NOW(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);

} // namespace

class TestThemeRecovery : public QObject
{
    Q_OBJECT

private:
    // Later objects hold references or pointers to earlier ones, so cleanup() releases them by
    // hand in a set order.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<FakeWindowCentral> m_central;
    std::unique_ptr<AppWindowManager> m_windows;
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    std::unique_ptr<ThemeManager> m_themes;
    std::unique_ptr<ThemeRecoveryController> m_recovery;
    // QPointer turns null once a dialog is deleted, while its entry stays in the list. The size
    // therefore counts the dialogs built during a test, not those still open.
    QList<QPointer<ThemeLoadErrorDialog>> m_dialogs_built;

    QString qml_root() const { return m_root->filePath(QStringLiteral("qml")); }
    QString theme() const { return m_root->filePath(QStringLiteral("theme")); }
    // Builds the expected text through QUrl, so special characters in the temporary path are
    // encoded the same way as in the interceptor's answer.
    QString url_of(const QString &path, bool nonce) const
    {
        QUrl url = QUrl::fromLocalFile(path);
        if (nonce)
            url.setQuery(QStringLiteral("t=") + QString::number(NOW.toMSecsSinceEpoch()));
        return url.toString();
    }
    // Recovery finishes in queued steps, and no event loop runs inside a test function. Several
    // rounds let work that was queued by one step run as well.
    void process_turns()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        // The clock is fixed before anything reads it, since the interceptor's nonce comes from
        // the time at which its theme is set.
        clock::set_source([] { return NOW; });
        m_root = std::make_unique<TempRoot>();
        // The two trees differ on purpose. Widget.qml is in both, Other.qml only in the default
        // tree and Upper.qml only in the theme, which gives the rewrite rows an override, a
        // fallback and a case variant.
        for (const char *file : {"Velisto/theme/Widget.qml", "Velisto/theme/Other.qml", "Velisto/theme/qmldir",
                                 "Velisto/theme/sub/qmldir", "MainInterface.qml"})
            m_root->write(QStringLiteral("qml/") + QLatin1String(file), "x");
        for (const char *file : {"Velisto/theme/Widget.qml", "Velisto/theme/sub/qmldir", "Velisto/theme/qmldir",
                                 "VELISTO/THEME/Upper.qml"})
            m_root->write(QStringLiteral("theme/") + QLatin1String(file), "y");
        m_root->write(QStringLiteral("themes/a/vltheme.json"), theme_manifest(A));

        m_central = std::make_unique<FakeWindowCentral>();
        m_windows = std::make_unique<AppWindowManager>(m_central.get());
        // The manager needs the central object to be constructed, so the link back can only be set
        // afterwards.
        m_central->window_manager = m_windows.get();
        m_dialogs_built.clear();
        // The recovery code opens its dialog by this name. The factory records the dialog and
        // loads a small fixture window in place of the real QML.
        m_windows->set_factory(QStringLiteral("theme_load_error"), [this]() -> TessUIWindow * {
            auto *dialog = new ThemeLoadErrorDialog(m_central.get(), m_windows.get(),
                                                    sourcePath(QStringLiteral("tests/unit/windows/fixtures/window.qml")));
            m_dialogs_built.append(dialog);
            return dialog;
        });
        m_themes = std::make_unique<ThemeManager>(*m_central->configs(), &m_dialogs, &m_desktop);
        m_themes->load();
        m_recovery = std::make_unique<ThemeRecoveryController>(*m_themes, *m_windows);
    }
    void cleanup()
    {
        // Users go before what they use: the controller holds references to the theme manager and
        // the window manager, and the theme manager was built on the configs of the central
        // object.
        m_recovery.reset();
        m_windows->release_all();
        // Deletions requested with deleteLater() wait for an event loop. Delivering them here
        // destroys such windows while the managers they were given still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_themes.reset();
        m_windows.reset();
        m_central.reset();
        m_root.reset();
        clock::set_source({});
    }

    void rewrites_data()
    {
        QTest::addColumn<QString>("request"); // under the root: q/ = qml, t/ = theme
        QTest::addColumn<QString>("answer");  // "same" for unchanged
        QTest::addColumn<bool>("nonce");
        QTest::addRow("themed file") << "q/Velisto/theme/Widget.qml" << "t/Velisto/theme/Widget.qml" << true;
        QTest::addRow("file the theme lacks") << "q/Velisto/theme/Other.qml" << "q/Velisto/theme/Other.qml" << true;
        // The module's own qmldir stays with the default tree although the theme has one too,
        // while the qmldir of a subfolder is replaced like any other file.
        QTest::addRow("module qmldir") << "q/Velisto/theme/qmldir" << "same" << false;
        QTest::addRow("module qmldir in other case") << "q/velisto/THEME/QMLDIR" << "same" << false;
        QTest::addRow("deeper qmldir") << "q/Velisto/theme/sub/qmldir" << "t/Velisto/theme/sub/qmldir" << true;
        QTest::addRow("inside the theme, present") << "t/Velisto/theme/Widget.qml" << "same" << false;
        // A request that already points into the theme can go back: the theme has no Other.qml, so
        // the default file answers.
        QTest::addRow("inside the theme, missing") << "t/Velisto/theme/Other.qml" << "q/Velisto/theme/Other.qml" << true;
        // With no file in either tree the request comes back untouched, without a nonce. Compare
        // the row for a file the theme lacks, where the path stays but the nonce is added.
        QTest::addRow("missing everywhere") << "q/Velisto/theme/Nope.qml" << "same" << false;
        QTest::addRow("outside the marker") << "q/MainInterface.qml" << "same" << false;
        QTest::addRow("marker in other case") << "q/VELISTO/THEME/Upper.qml" << "t/VELISTO/THEME/Upper.qml" << true;
        QTest::addRow("web url") << "https://example.com/Velisto/theme/Widget.qml" << "same" << false;
    }
    void rewrites()
    {
        QFETCH(QString, request);
        QFETCH(QString, answer);
        QFETCH(bool, nonce);
        const auto expand = [this](const QString &text) {
            // mid(1) drops only the letter and keeps the slash, so "q/MainInterface.qml" becomes
            // the QML root followed by "/MainInterface.qml".
            if (text.startsWith(QLatin1String("q/")))
                return qml_root() + text.mid(1);
            if (text.startsWith(QLatin1String("t/")))
                return theme() + text.mid(1);
            return text;
        };
        ThemeUrlInterceptor interceptor(qml_root());
        interceptor.set_theme(theme());
        const QUrl url = request.startsWith(QLatin1String("https:")) ? QUrl(request) : QUrl::fromLocalFile(expand(request));
        const QUrl result = interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile);
        QCOMPARE(result.toString(), answer == QLatin1String("same") ? url.toString() : url_of(expand(answer), nonce));
    }

    void backslash_paths_match()
    {
        ThemeUrlInterceptor interceptor(qml_root());
        interceptor.set_theme(theme());
        QUrl url(QStringLiteral("file://") + qml_root() + QStringLiteral("/Velisto\\theme\\Widget.qml"));
        // The answer has forward slashes, so the separators are normalised in the result and not
        // just for the match.
        QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile).toString(),
                 url_of(theme() + QStringLiteral("/Velisto/theme/Widget.qml"), true));
    }

    // The theme set through a link: the engine asks for the module's files by their real path,
    // which is still inside the theme (no new URL, so Qt keeps its compiled copies across starts).
    void theme_reached_through_a_link()
    {
        const QString link = m_root->filePath(QStringLiteral("linked-theme"));
        QVERIFY(QFile::link(theme(), link));
        ThemeUrlInterceptor interceptor(qml_root());
        interceptor.set_theme(link);
        const QUrl present = QUrl::fromLocalFile(theme() + QStringLiteral("/Velisto/theme/Widget.qml"));
        QCOMPARE(interceptor.intercept(present, QQmlAbstractUrlInterceptor::QmlFile), present);
        QCOMPARE(interceptor.intercept(QUrl::fromLocalFile(theme() + QStringLiteral("/Velisto/theme/Other.qml")),
                                       QQmlAbstractUrlInterceptor::QmlFile)
                     .toString(),
                 url_of(qml_root() + QStringLiteral("/Velisto/theme/Other.qml"), true));
        // Redirected requests use the folder as it was set, link included, and not its resolved
        // path.
        QCOMPARE(interceptor.intercept(QUrl::fromLocalFile(qml_root() + QStringLiteral("/Velisto/theme/Widget.qml")),
                                       QQmlAbstractUrlInterceptor::QmlFile)
                     .toString(),
                 url_of(link + QStringLiteral("/Velisto/theme/Widget.qml"), true));
    }

    void theme_folder_changes()
    {
        ThemeUrlInterceptor interceptor(qml_root());
        const QUrl url = QUrl::fromLocalFile(qml_root() + QStringLiteral("/Velisto/theme/Widget.qml"));
        QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile), url);
        interceptor.set_theme(theme());
        QCOMPARE(interceptor.theme_folder(), theme());
        clock::set_source([] { return NOW.addMSecs(5); });
        LogCapture log;
        // A folder that does not exist switches the override off but leaves the nonce alone: it is
        // still NOW although the clock has moved on by 5 ms. Clearing the theme with an empty path
        // does take the new time.
        interceptor.set_theme(m_root->filePath(QStringLiteral("missing")));
        QVERIFY(log.contains(QStringLiteral("Invalid theme path set: ") + m_root->filePath(QStringLiteral("missing")), Level::Warning));
        QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile), url);
        QCOMPARE(interceptor.nonce(), QString::number(NOW.toMSecsSinceEpoch()));
        interceptor.set_theme({});
        QCOMPARE(interceptor.nonce(), QString::number(NOW.toMSecsSinceEpoch() + 5));
        interceptor.set_theme(theme());
        QCOMPARE(interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile).query(),
                 QStringLiteral("t=%1").arg(NOW.toMSecsSinceEpoch() + 5));
    }

    void intercepts_from_other_threads_while_the_theme_changes()
    {
        // QML may call an interceptor from its loader threads, so intercept() has to see the
        // folder and nonce as one consistent pair while set_theme() replaces them.
        ThemeUrlInterceptor interceptor(qml_root());
        const QUrl url = QUrl::fromLocalFile(qml_root() + QStringLiteral("/Velisto/theme/Widget.qml"));
        const QString themed = QUrl::fromLocalFile(theme() + QStringLiteral("/Velisto/theme/Widget.qml")).toString(QUrl::RemoveQuery);
        // Workers only count bad answers; the check itself runs on the test thread after they have
        // ended.
        std::atomic<int> odd{0};
        std::atomic<bool> stop{false};
        std::vector<std::unique_ptr<QThread>> readers;
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back(QThread::create([&] {
                while (!stop) {
                    const QUrl result = interceptor.intercept(url, QQmlAbstractUrlInterceptor::QmlFile);
                    // Either the default file unchanged or the theme's file with its nonce.
                    if (result != url && (result.toString(QUrl::RemoveQuery) != themed || !result.hasQuery()))
                        ++odd;
                }
            }));
            readers.back()->start();
        }
        // Even rounds set the theme and odd rounds clear it, so readers keep meeting both
        // transitions.
        for (int i = 0; i < 2000; ++i)
            interceptor.set_theme(i % 2 ? QString() : theme());
        stop = true;
        for (const auto &reader : readers)
            QVERIFY(reader->wait(5000));
        QCOMPARE(odd.load(), 0);
    }

    void second_failure_while_the_first_is_handled()
    {
        QVERIFY(m_themes->themeChange(A));
        // The spy starts after the switch to A, so the single signal it counts is the rollback.
        QSignalSpy changed(m_themes.get(), &ThemeManager::themeChanged);
        LogCapture log;
        // The rollback happens inside this call, but the dialog waits for a later turn. Until then
        // is_handling() stays true and further reports start no second recovery.
        m_recovery->handle_failure(A);
        QVERIFY(m_recovery->is_handling());
        m_recovery->handle_failure(A);
        m_recovery->report_component_failure(QStringLiteral("Widget.qml"));
        QCOMPARE(m_themes->currentTheme(), DEFAULT_THEME_ID);
        QCOMPARE(changed.size(), 1);
        QVERIFY(m_dialogs_built.isEmpty());
        process_turns();
        QCOMPARE(m_dialogs_built.size(), 1);
        QCOMPARE(m_dialogs_built[0]->failedThemeId(), A);
        QVERIFY(m_dialogs_built[0]->recovered());
        QVERIFY(!m_recovery->is_handling());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(log.messages(Level::Error).filter(QStringLiteral("failed to load; restoring default theme")).size(), 1);
        // The late component report is still logged, under the default theme's id because that is
        // already the current one.
        QVERIFY(log.contains(QStringLiteral("Theme component failed to load for theme 'com.velisto.default': Widget.qml"), Level::Error));
    }

    void stale_failure_after_the_switch_is_ignored()
    {
        // The default theme is current here, so a failure reported for A concerns a theme no
        // longer in use and changes nothing.
        m_recovery->handle_failure(A);
        QVERIFY(!m_recovery->is_handling());
        process_turns();
        QVERIFY(m_dialogs_built.isEmpty());
    }

    void component_failure_is_handled_on_the_next_turn()
    {
        QVERIFY(m_themes->themeChange(A));
        // No theme id is passed; the controller takes the current theme as the failed one, which
        // is why the dialog names A.
        m_recovery->report_component_failure();
        QVERIFY(!m_recovery->is_handling());
        QCOMPARE(m_themes->currentTheme(), A);
        process_turns();
        QCOMPARE(m_themes->currentTheme(), DEFAULT_THEME_ID);
        QCOMPARE(m_dialogs_built.size(), 1);
        QCOMPARE(m_dialogs_built[0]->failedThemeId(), A);
    }

    void failed_rollback_still_tells_the_user()
    {
        QVERIFY(m_themes->themeChange(A));
        // Locking the key makes the switch back to the default fail, so A stays current and the
        // dialog has to report that recovery did not work.
        m_central->configs()->lock(ThemeManager::THEME_KEY);
        LogCapture log;
        m_recovery->handle_failure(A);
        process_turns();
        QCOMPARE(m_themes->currentTheme(), A);
        QCOMPARE(m_dialogs_built.size(), 1);
        QVERIFY(!m_dialogs_built[0]->recovered());
        QVERIFY(log.contains(QStringLiteral("Unable to recover from theme load failure"), Level::Error));
    }

    void a_failing_default_theme_is_reloaded_once()
    {
        QSignalSpy changed(m_themes.get(), &ThemeManager::themeChanged);
        // There is nothing further to fall back to, so the default theme is announced again once.
        // A second failure must not repeat that, or a broken default would reload forever.
        m_recovery->handle_failure(DEFAULT_THEME_ID);
        process_turns();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(m_dialogs_built.size(), 1);
        m_recovery->handle_failure(DEFAULT_THEME_ID);
        process_turns();
        QCOMPARE(changed.size(), 1);
        QVERIFY(!m_recovery->is_handling());
    }
};

VELISTO_TEST_CLASS(TestThemeRecovery)
#include "tst_theme_recovery.moc"
