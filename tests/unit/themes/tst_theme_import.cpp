/*
 * Checks how ThemeManager installs theme archives: which folder they land in, which archives it
 * refuses and which conflicts it reports. A test usually builds a ZIP in a temporary configuration
 * root, imports it and then looks at the themes folder, the manager's list and the import result.
 * There are two ways in: importTheme() asks the fake file dialog for an archive and stops when it
 * finds conflicts, while importThemeWithPath() starts without asking and so also serves as the
 * confirmed second step. Imports run in the background and end with a success or a failure signal,
 * which the import() helper waits for.
 */
#include "core/config/config_manager.h"
#include "core/themes/theme_manager.h"
#include "core/utils/log_capture.h"

#include "config_root.h"
#include "fake_platform.h"
#include "theme_fixture.h"
#include "zip_builder.h"
#include "test_registry.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

const QString NEON = QStringLiteral("com.example.neon");
const QByteArray QML = "import QtQuick\nItem {}\n";

} // namespace

class TestThemeImport : public QObject
{
    Q_OBJECT

private:
    // Declared before m_manager, so that even without cleanup() the manager is destroyed before
    // the root it works on.
    std::unique_ptr<ConfigRoot> m_root;
    // The manager is given pointers to this and to m_desktop, so both have to outlive it; as
    // earlier members they do.
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    std::unique_ptr<ThemeManager> m_manager;

    // Builds the archive in a downloads folder, apart from the themes folder, so that
    // theme_entries() lists installed results only. A failed write gives an empty path, which
    // importThemeWithPath() refuses, so the test fails instead of going on with a broken file.
    QString archive(const QString &name, const ZipBuilder &builder) const
    {
        const QString file = m_root->filePath(QStringLiteral("downloads/") + name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        return builder.write(file) ? file : QString();
    }
    // Runs an import to its end; true when it succeeded.
    bool import(const QString &file, QString *message = nullptr)
    {
        // Both spies exist before the import starts, so an early outcome can't be missed.
        QSignalSpy succeeded(m_manager.get(), &ThemeManager::themeImportSucceeded);
        QSignalSpy failed(m_manager.get(), &ThemeManager::themeImportFailed);
        // A refused start sends no outcome to wait for; message then keeps its old value.
        if (!m_manager->importThemeWithPath(file))
            return false;
        // Keeps the event loop running while it waits, at most 10 seconds, so that signals from
        // the background work can be delivered.
        if (!QTest::qWaitFor([&] { return succeeded.size() + failed.size() > 0; }, 10000))
            return false;
        if (message && !failed.isEmpty())
            *message = failed.first().first().toString();
        // The thread and the worker are gone once the outcome is announced.
        return m_manager->running_imports() == 0 && !succeeded.isEmpty();
    }
    // Lists files as well as folders, so an empty result means that a refused import left no
    // visible remains. Hidden entries are not included.
    QStringList theme_entries() const
    {
        return QDir(m_root->filePath(QStringLiteral("themes"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void init()
    {
        m_root = std::make_unique<ConfigRoot>();
        // Drops the answers and recorded calls of the previous test; the object stays at the same
        // address.
        m_dialogs = FakeFileDialogs{};
        m_manager = std::make_unique<ThemeManager>(*m_root->configs(), &m_dialogs, &m_desktop);
        // The first scan of the themes folder. Tests that write a theme there by hand call load()
        // again to make it known.
        m_manager->load();
    }
    // The manager goes first because it uses the configuration and the files owned by the root.
    void cleanup()
    {
        m_manager.reset();
        m_root.reset();
    }

    void one_top_folder_installs_under_its_name()
    {
        // The single top folder "neon" decides the target, so the archive's own name "whatever"
        // must not appear. One entry uses backslashes, which have to be read as separators: it
        // ends up as neon/Velisto/theme/Widget.qml, not as one oddly named file.
        const QString file = archive(QStringLiteral("whatever.vltheme"),
                                     ZipBuilder()
                                         .folder(QStringLiteral("neon/"))
                                         .file(QStringLiteral("neon/vltheme.json"), theme_manifest(NEON))
                                         .file(QStringLiteral("neon\\Velisto\\theme\\Widget.qml"), QML));
        QSignalSpy list(m_manager.get(), &ThemeManager::themeListChanged);
        QVERIFY(import(file));
        QCOMPARE(theme_entries(), QStringList{QStringLiteral("neon")});
        QCOMPARE(m_root->read(QStringLiteral("themes/neon/Velisto/theme/Widget.qml")), QML);
        QCOMPARE(m_manager->getThemePath(NEON), m_root->filePath(QStringLiteral("themes/neon")));
        // The id was unknown before the import, so it is listed as new and not as updated.
        QCOMPARE(m_manager->last_import_result().new_themes, QStringList{NEON});
        QVERIFY(m_manager->last_import_result().updated_themes.isEmpty());
        QCOMPARE(list.size(), 2);
    }

    // With two top-level names, vltheme.json and Velisto, there is no single folder to take the
    // name from. The archive's name is used with only its last suffix removed: neon.pack.zip
    // becomes neon.pack, not neon.
    void root_manifest_installs_under_the_archive_name()
    {
        const QString file = archive(QStringLiteral("neon.pack.zip"),
                                     ZipBuilder()
                                         .file(QStringLiteral("vltheme.json"), theme_manifest(NEON))
                                         .file(QStringLiteral("Velisto/theme/Widget.qml"), QML));
        QVERIFY(import(file));
        QCOMPARE(theme_entries(), QStringList{QStringLiteral("neon.pack")});
        QCOMPARE(m_manager->getThemePath(NEON), m_root->filePath(QStringLiteral("themes/neon.pack")));
    }

    // A single top-level name is not enough, it must be a folder. Here the only entry is the file
    // vltheme.json, so the folder is named after the archive, "solo", and not after the manifest.
    void a_lone_root_file_is_not_a_theme_folder()
    {
        const QString file = archive(QStringLiteral("solo.zip"), ZipBuilder().file(QStringLiteral("vltheme.json"), theme_manifest(NEON)));
        QVERIFY(import(file));
        QCOMPARE(theme_entries(), QStringList{QStringLiteral("solo")});
        QVERIFY(m_manager->find(NEON));
    }

    // Parent steps, a leading slash and a drive letter are removed and the rest of the path is
    // kept: forty "../" followed by tmp/evil.txt becomes themes/slip/tmp/evil.txt, and
    // C:\Temp\abs.txt becomes themes/slip/Temp/abs.txt. The archive has no manifest, so this also
    // shows that an import can succeed without one.
    void hostile_names_stay_inside_the_themes_folder()
    {
        // The zip-slip samples' names: cleaned, so they land inside the theme folder.
        const QString file = archive(QStringLiteral("slip.zip"),
                                     ZipBuilder()
                                         .file(QStringLiteral("good.txt"), "this is a good one\n", false)
                                         .file(QStringLiteral("../").repeated(40) + QStringLiteral("tmp/evil.txt"),
                                               "this is an evil one\n", false)
                                         .file(QStringLiteral("..\\").repeated(40) + QStringLiteral("Temp\\evil.txt"),
                                               "this is an evil one\n", false)
                                         .file(QStringLiteral("/abs.txt"), "x", false)
                                         .file(QStringLiteral("C:\\Temp\\abs.txt"), "x", false));
        QVERIFY(import(file));
        QCOMPARE(m_root->read(QStringLiteral("themes/slip/tmp/evil.txt")), QByteArray("this is an evil one\n"));
        QCOMPARE(m_root->read(QStringLiteral("themes/slip/Temp/evil.txt")), QByteArray("this is an evil one\n"));
        QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("themes/slip/abs.txt"))));
        QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("themes/slip/Temp/abs.txt"))));
        QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("tmp/evil.txt"))));
    }

    void a_link_out_of_the_themes_folder_is_refused()
    {
        QTemporaryDir outside;
        // The archive's top folder is "neon" as well, so extraction would write through this link
        // into the outside folder.
        QVERIFY(QFile::link(outside.path(), m_root->filePath(QStringLiteral("themes/neon"))));
        const QString file = archive(QStringLiteral("x.zip"), ZipBuilder().file(QStringLiteral("neon/vltheme.json"), theme_manifest(NEON)));
        QString message;
        QVERIFY(!import(file, &message));
        QVERIFY2(message.startsWith(QLatin1String("Theme archive could not be extracted")), qPrintable(message));
        // The error message alone would not show whether something had been written before the
        // refusal; the empty folder does.
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    // The kind selects how the archive is made below. The messages are compared as beginnings,
    // because the last one is followed by a detail that isn't fixed here.
    void zip_bombs_are_refused_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addRow("compression ratio") << 0 << "Theme archive has an unsafe compression ratio.";
        QTest::addRow("declared size") << 1 << "Extracted theme is too large.";
        QTest::addRow("entry count") << 2 << "Theme archive contains too many files.";
        QTest::addRow("not a zip") << 3 << "Theme archive is not a valid ZIP file: ";
    }
    void zip_bombs_are_refused()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QString file;
        if (kind == 0) {
            // 20 MiB of zeros shrink to a tiny entry. The size by itself must pass, since the
            // expected message names the ratio and not the size.
            file = archive(QStringLiteral("zeros.zip"), ZipBuilder()
                                                            .file(QStringLiteral("t/vltheme.json"), theme_manifest(NEON))
                                                            .file(QStringLiteral("t/zeros"), QByteArray(20 * 1048576, '\0')));
        } else if (kind == 1) {
            file = m_root->filePath(QStringLiteral("zbsm.zip"));
            QVERIFY(QFile::copy(corpusPath(QStringLiteral("zip/zbsm.zip")), file));
        } else if (kind == 2) {
            ZipBuilder many;
            // The loop includes 10000, which makes 10001 entries. They are empty, so neither size
            // nor ratio can be the reason for the refusal.
            for (int i = 0; i <= 10000; ++i)
                many.file(QStringLiteral("t/f%1").arg(i), {}, false);
            file = archive(QStringLiteral("many.zip"), many);
        } else {
            file = m_root->filePath(QStringLiteral("junk.vltheme"));
            QVERIFY(m_root->write(QStringLiteral("junk.vltheme"), "not a zip at all"));
        }
        // Without this a failed archive build would also make the import fail, and the test would
        // be looking at the wrong cause.
        QVERIFY(!file.isEmpty());
        // Created before the import so that it catches the error line, which must carry the same
        // text as the one shown to the user.
        LogCapture log;
        QString shown;
        QVERIFY(!import(file, &shown));
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QVERIFY(log.contains(QStringLiteral("Theme import error: ") + shown, Level::Error));
        // Whichever limit is hit, no half-extracted theme may stay behind.
        QVERIFY(theme_entries().isEmpty());
    }

    void id_conflict_waits_for_confirmation()
    {
        m_root->write(QStringLiteral("themes/neon/vltheme.json"), theme_manifest(NEON, {{"version", "1.0"}}));
        m_root->write(QStringLiteral("themes/neon/old.qml"), QML);
        // Makes version 1.0 known to the manager; the conflict is found against its loaded themes.
        m_manager->load();
        const QString file = archive(QStringLiteral("neon2.vltheme"),
                                     ZipBuilder().file(QStringLiteral("neon/vltheme.json"), theme_manifest(NEON, {{"version", "2.0"}})));
        // What the fake dialog returns as the user's chosen file.
        m_dialogs.answers = {file};
        QSignalSpy succeeded(m_manager.get(), &ThemeManager::themeImportSucceeded);
        // A non-empty result means the import has not been started. The caller shows the conflicts
        // and, if the user agrees, passes zip_path to importThemeWithPath().
        const QVariantList conflicts = m_manager->importTheme();
        QCOMPARE(m_dialogs.calls.size(), 1);
        QCOMPARE(m_dialogs.calls[0].title, QStringLiteral("Import Theme"));
        QCOMPARE(m_dialogs.calls[0].name_filter, QStringLiteral("Velisto Theme (*.vltheme);;Theme ZIP (*.zip)"));
        QCOMPARE(conflicts.size(), 1);
        const QVariantMap conflict = conflicts[0].toMap();
        QCOMPARE(conflict.value(QStringLiteral("id")).toString(), NEON);
        // "version" comes from the archive and "existing_version" from the installed theme, so the
        // user can compare 2.0 with 1.0.
        QCOMPARE(conflict.value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        QCOMPARE(conflict.value(QStringLiteral("existing_version")).toString(), QStringLiteral("1.0"));
        QCOMPARE(conflict.value(QStringLiteral("zip_path")).toString(), file);
        QCOMPARE(conflict.value(QStringLiteral("meta")).toMap().value(QStringLiteral("version")).toString(), QStringLiteral("2.0"));
        // No import in progress and no success signal: asking about a conflict has no effect on
        // the installed theme.
        QCOMPARE(m_manager->running_imports(), 0);
        QCOMPARE(succeeded.size(), 0);

        // The confirmed step. The same file now goes through without a second question and
        // replaces 1.0 with 2.0.
        QVERIFY(import(file));
        QCOMPARE(json::string_or(m_manager->find(NEON)->fields(), "version"), QStringLiteral("2.0"));
        // An id that was already installed is reported as updated, and the list of new themes
        // stays empty.
        QCOMPARE(m_manager->last_import_result().updated_themes, QStringList{NEON});
        QVERIFY(m_manager->last_import_result().new_themes.isEmpty());
    }

    void built_in_id_is_a_conflict()
    {
        // The manifest sits two folders deep and is still found. The id is that of the built-in
        // theme, which conflicts although nothing was installed in this test.
        const QString file = archive(QStringLiteral("d.zip"), ZipBuilder().file(QStringLiteral("deep/er/vltheme.json"),
                                                                               theme_manifest(DEFAULT_THEME_ID)));
        const QVariantList conflicts = m_manager->checkThemeConflicts(file);
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(conflicts[0].toMap().value(QStringLiteral("existing_version")).toString(), QStringLiteral("1.0.0"));
        // The bare check leaves zip_path out; the entries returned by importTheme() have it.
        QVERIFY(!conflicts[0].toMap().contains(QStringLiteral("zip_path")));
    }

    // The two rows reach the folder themes/neon by different rules: by the archive's name neon.zip
    // when the manifest is at the root, by the top folder otherwise.
    void folder_of_another_theme_is_a_conflict_data()
    {
        QTest::addColumn<bool>("root_manifest");
        QTest::addRow("several top-level names") << true;
        QTest::addRow("one top folder") << false;
    }
    void folder_of_another_theme_is_a_conflict()
    {
        QFETCH(bool, root_manifest);
        const QString other = QStringLiteral("com.example.other");
        // The ids differ, so there is no id conflict. The clash is only that the folder the new
        // theme would use already belongs to another theme.
        m_root->write(QStringLiteral("themes/neon/vltheme.json"), theme_manifest(other, {{"version", "3.1"}}));
        m_root->write(QStringLiteral("themes/neon/keep.qml"), QML);
        m_manager->load();
        const QString prefix = root_manifest ? QString() : QStringLiteral("neon/");
        const QString file = archive(QStringLiteral("neon.zip"), ZipBuilder()
                                                                     .file(prefix + QStringLiteral("vltheme.json"), theme_manifest(NEON))
                                                                     .file(prefix + QStringLiteral("a.qml"), QML));
        m_dialogs.answers = {file};
        const QVariantList conflicts = m_manager->importTheme();
        QCOMPARE(conflicts.size(), 1);
        const QVariantMap conflict = conflicts[0].toMap();
        QCOMPARE(conflict.value(QStringLiteral("id")).toString(), NEON);
        QCOMPARE(conflict.value(QStringLiteral("existing_id")).toString(), other);
        QCOMPARE(conflict.value(QStringLiteral("existing_version")).toString(), QStringLiteral("3.1"));
        // Folder conflicts carry the existing theme's id and the full path in addition, as the
        // user would otherwise not learn which theme is about to be lost.
        QCOMPARE(conflict.value(QStringLiteral("folder")).toString(), m_root->filePath(QStringLiteral("themes/neon")));
        QCOMPARE(m_manager->running_imports(), 0);
        // Until the user confirms, the other theme's files stay as they were.
        QCOMPARE(m_root->read(QStringLiteral("themes/neon/keep.qml")), QML);

        // Confirmed: the other theme's folder is replaced, not mixed with the new one.
        QVERIFY(import(file));
        QVERIFY(!QFileInfo::exists(m_root->filePath(QStringLiteral("themes/neon/keep.qml"))));
        QVERIFY(m_manager->find(NEON));
        // The manager's list follows the disk: the replaced theme can no longer be found once the
        // import has ended.
        QVERIFY(!m_manager->find(other));
    }

    void same_theme_in_its_folder_is_no_folder_conflict()
    {
        m_root->write(QStringLiteral("themes/neon/vltheme.json"), theme_manifest(NEON));
        m_manager->load();
        // The target is themes/neon by the archive's name, and that folder already holds the same
        // id. One conflict remains, for the id, but without a "folder" key since no other theme
        // would be overwritten.
        const QString file = archive(QStringLiteral("neon.zip"), ZipBuilder().file(QStringLiteral("vltheme.json"), theme_manifest(NEON))
                                                                     .file(QStringLiteral("b.qml"), QML));
        const QVariantList conflicts = m_manager->checkThemeConflicts(file);
        QCOMPARE(conflicts.size(), 1);
        QVERIFY(!conflicts[0].toMap().contains(QStringLiteral("folder")));
    }

    void two_imports_run_side_by_side()
    {
        // Different ids and different top folders, so the two imports don't write to the same
        // place.
        const QString one = archive(QStringLiteral("one.zip"), ZipBuilder().file(QStringLiteral("one/vltheme.json"),
                                                                                 theme_manifest(QStringLiteral("com.example.one"))));
        const QString two = archive(QStringLiteral("two.zip"), ZipBuilder().file(QStringLiteral("two/vltheme.json"),
                                                                                 theme_manifest(QStringLiteral("com.example.two"))));
        QSignalSpy succeeded(m_manager.get(), &ThemeManager::themeImportSucceeded);
        QVERIFY(m_manager->importThemeWithPath(one));
        // Started without waiting for the first, so the manager must accept an import while
        // another is still counted as running.
        QVERIFY(m_manager->importThemeWithPath(two));
        QCOMPARE(m_manager->running_imports(), 2);
        // Waits for both successes in either order; only then must the running count be back at
        // zero.
        QTRY_COMPARE_WITH_TIMEOUT(succeeded.size(), 2, 10000);
        QCOMPARE(m_manager->running_imports(), 0);
        QVERIFY(m_manager->find(QStringLiteral("com.example.one")));
        QVERIFY(m_manager->find(QStringLiteral("com.example.two")));
    }

    void cancelled_and_unreadable()
    {
        // Covers the whole test, as both the cancel message and the warning are looked up in it.
        LogCapture log;
        // No answer was prepared for the dialog, which stands for the user closing it. The empty
        // list is therefore the same result as an import without conflicts; the log line tells
        // them apart.
        QVERIFY(m_manager->importTheme().isEmpty());
        QVERIFY(log.contains(QStringLiteral("Theme import cancelled by user")));
        // An empty path is refused at the call itself, without starting an import.
        QVERIFY(!m_manager->importThemeWithPath(QString()));
        // A file that can't be read yields no conflicts rather than an error, so the warning is
        // the only trace of the failure.
        QVERIFY(m_manager->checkThemeConflicts(m_root->filePath(QStringLiteral("nothing.zip"))).isEmpty());
        QVERIFY(!log.messages(Level::Warning).filter(QStringLiteral("Failed to analyze zip file")).isEmpty());
        // An archive called ".zip" names no folder; the themes folder itself is never the target.
        m_root->write(QStringLiteral("themes/keep/vltheme.json"), theme_manifest(NEON));
        // Two top-level files force the folder name to come from the archive, and removing the
        // suffix from ".zip" leaves nothing. Joined to the themes folder, an empty name would mean
        // that folder itself.
        const QString file = archive(QStringLiteral(".zip"), ZipBuilder().file(QStringLiteral("a.qml"), QML).file(QStringLiteral("b.qml"), QML));
        QString message;
        QVERIFY(!import(file, &message));
        // A target of the whole themes folder would have put the other installed themes at risk;
        // this one has to survive the failed import.
        QVERIFY(QFileInfo::exists(m_root->filePath(QStringLiteral("themes/keep/vltheme.json"))));
    }
};

VELISTO_GUILESS_TEST_CLASS(TestThemeImport)
#include "tst_theme_import.moc"
