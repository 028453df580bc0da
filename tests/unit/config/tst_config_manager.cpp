/*
 * Exercises ConfigManager in process, from loading, correcting and rejecting a file through reads,
 * writes and locks to automatic and explicit saves. Before each test, init builds an empty
 * temporary root and a manager that has not loaded yet; configs_loading then writes a file and
 * loads it. Results are checked in up to four places: the tree in memory, the file parsed again by
 * read_json, the signals counted by QSignalSpy and the messages held by LogCapture. Tests that
 * depend on the date install a fixed clock, which cleanup removes again.
 */
#include "core/config/config_manager.h"
#include "core/config/config_sections.h"
#include "core/utils/clock.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"
#include "version.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using velisto::config::ConfigManager;
using velisto::config::LoadResult;
using velisto::json::Json;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// Relative to the TempRoot. The manager is given only the configs folder and uses this file name
// by default.
const QString CONFIG_FILE = QStringLiteral("configs/configs.json");

// A missing or unparsable file gives a null value, so the caller's comparison fails instead of the
// test crashing on an empty result.
Json read_json(const TempRoot &root)
{
    return velisto::json::parse(root.read(CONFIG_FILE)).value_or(Json());
}

// Builds a file with a single section, such as {"app": {"debug_mode": true}}. The load fills in
// the other sections from the defaults.
QByteArray file_with(const char *section, const Json &values)
{
    Json object = Json::object();
    object[section] = values;
    return velisto::json::dump(object);
}

// Keys come in the object's own order, so comparing the list also fixes the order in the saved
// file.
QStringList keys_of(const Json &object)
{
    QStringList keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys;
}

} // namespace

class TestConfigManager : public QObject
{
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the manager goes before the folder it writes to,
    // the order cleanup follows as well.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<ConfigManager> m_configs;

    // A null array, which is what {} gives here, means that no file is written. The load result is
    // dropped, so a test that needs it calls load_config itself.
    ConfigManager &configs_loading(const QByteArray &file)
    {
        if (!file.isNull())
            m_root->write(CONFIG_FILE, file);
        m_configs->load_config();
        return *m_configs;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. The manager holds the
    // defaults in memory but has not touched the disk.
    void init()
    {
        m_root = std::make_unique<TempRoot>();
        m_configs = std::make_unique<ConfigManager>(m_root->filePath(QStringLiteral("configs")));
    }
    void cleanup()
    {
        m_configs.reset();
        m_root.reset();
        // The clock source outlives the fixture, so a fixed time left in place would reach the
        // tests that follow.
        velisto::clock::set_source({});
    }

    // The result is Missing and not an error, yet the defaults are on disk afterwards.
    void missingFileWritesEveryDefault()
    {
        QCOMPARE(m_configs->load_config(), LoadResult::Missing);
        const Json saved = read_json(*m_root);
        QCOMPARE(saved, velisto::config::defaults(velisto::config::root_schema()));
        // Sections must be saved in their declared order, which makes the file predictable for
        // people who edit it.
        QCOMPARE(keys_of(saved), velisto::config::section_names());
        // This order is the declared one; sorted by name, activity would come first.
        QCOMPARE(keys_of(saved["schedule"]["default_duration"]), (QStringList{"class_", "break_", "activity"}));
        QCOMPARE(keys_of(saved["notifications"]["level_sounds"]), (QStringList{"0", "1", "2", "3"}));
        // The entries are checked by position. The instance_id is compared with a fixed text, so
        // it must be the same on every run, and an entry without settings must still have an empty
        // object.
        const Json preset = saved["preferences"]["widgets_presets"]["default"];
        QCOMPARE(preset.size(), size_t(3));
        QCOMPARE(preset[1]["type_id"].get<std::string>(), std::string("velisto.dynamicNotification"));
        QCOMPARE(preset[2]["instance_id"].get<std::string>(), std::string("87985398-2844-4c9e-b27d-6ea81cd0a2c6"));
        QVERIFY(preset[0]["settings"].is_object() && preset[0]["settings"].empty());
        QCOMPARE(m_configs->get<int>(QStringLiteral("schedule.default_duration.class_")), 40);
        QCOMPARE(m_configs->get<QString>(QStringLiteral("app.version")), QString::fromLatin1(velisto::version::APP_VERSION));
    }

    // Open sections such as preferences and notifications keep keys they do not declare; app drops
    // them, and a whole unknown section is dropped too.
    void undeclaredKeysKeptOnlyInOpenSections()
    {
        Json file = Json::object();
        file["app"] = {{"debug_mode", true}, {"stray", 1}};
        file["preferences"] = {{"mystery", "kept"}, {"opacity", 0.5}};
        file["notifications"] = {{"custom", {1, 2}}};
        file["unknown_section"] = {{"a", 1}};
        configs_loading(velisto::json::dump(file));
        const Json saved = read_json(*m_root);
        QVERIFY(!saved["app"].contains("stray"));
        QVERIFY(saved["app"]["debug_mode"].get<bool>());
        QVERIFY(!saved.contains("unknown_section"));
        QCOMPARE(saved["preferences"]["mystery"].get<std::string>(), std::string("kept"));
        // Kept keys are written after the declared ones.
        QCOMPARE(keys_of(saved["preferences"]).last(), QStringLiteral("mystery"));
        QCOMPARE(saved["notifications"]["custom"], Json({1, 2}));
    }

    // The old key is removed on load while its neighbour in the same section is preserved.
    void legacyQuarroSourcesDropped()
    {
        configs_loading(file_with("plugins", {{"quarro_sources", {"https://old"}}, {"enabled", {"a"}}}));
        const Json saved = read_json(*m_root);
        QVERIFY(!saved["plugins"].contains("quarro_sources"));
        QCOMPARE(saved["plugins"]["enabled"], Json({"a"}));
    }

    // Levels are integers written as text, so "02" from the file becomes "2" and level 9 is
    // refused. Level 1 is absent from the result, which shows that a map in the file replaces the
    // default map instead of merging with it.
    void levelSoundsKeepIntegerLevelsAsText()
    {
        configs_loading(file_with("notifications", {{"level_sounds", {{"0", "a.wav"}, {"02", "b.wav"}}}}));
        QVERIFY(m_configs->set(QStringLiteral("notifications.level_sounds.3"), QStringLiteral("c.wav")));
        QVERIFY(!m_configs->set(QStringLiteral("notifications.level_sounds.9"), QStringLiteral("x.wav")));
        // A set changes memory first and reaches the disk only after the autosave delay, so the
        // test saves before it reads the file.
        m_configs->save(true);
        const Json sounds = read_json(*m_root)["notifications"]["level_sounds"];
        QCOMPARE(sounds, Json({{"0", "a.wav"}, {"2", "b.wav"}, {"3", "c.wav"}}));
    }

    // These rows hold values of another type that convert without loss. The expected text is JSON,
    // so it shows the stored type as well: the integer 2 becomes 2.0 in a float field, and 3.0
    // becomes 3 in an integer field.
    void lenientConversions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // the stored value as compact JSON
        QTest::addRow("numeric string integer") << file_with("schedule", {{"preparation_time", "5"}})
                                                << "schedule.preparation_time" << "5";
        QTest::addRow("numeric string float") << file_with("preferences", {{"opacity", "0.25"}})
                                              << "preferences.opacity" << "0.25";
        QTest::addRow("integer as float") << file_with("preferences", {{"scale_factor", 2}})
                                          << "preferences.scale_factor" << "2.0";
        QTest::addRow("one as boolean") << file_with("interactions", {{"hide", {{"state", 1}}}})
                                        << "interactions.hide.state" << "true";
        QTest::addRow("zero as boolean") << file_with("app", {{"tutorial_completed", 0}})
                                         << "app.tutorial_completed" << "false";
        QTest::addRow("null display") << file_with("preferences", {{"display", nullptr}})
                                      << "preferences.display" << "null";
        QTest::addRow("whole float integer") << QByteArray(R"({"schedule": {"time_offset": 3.0}})")
                                             << "schedule.time_offset" << "3";
        // Both ends of the 32-bit range are accepted; the rejection rows further down go one step
        // beyond each end.
        QTest::addRow("highest integer") << QByteArray(R"({"schedule": {"time_offset": 2147483647}})")
                                         << "schedule.time_offset" << "2147483647";
        QTest::addRow("lowest integer") << QByteArray(R"({"preferences": {"widgets_offset_x": -2147483648}})")
                                        << "preferences.widgets_offset_x" << "-2147483648";
    }
    void lenientConversions()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The file is loaded twice: configs_loading loads the original, and the second call loads
        // what the first left on disk. Loaded therefore also shows that the corrected file is
        // accepted.
        QCOMPARE(configs_loading(file).load_config(), LoadResult::Loaded);
        // An indent of -1 gives JSON on one line, without the layout used in the file.
        QCOMPARE(QString::fromUtf8(velisto::json::dump(m_configs->value(key), -1)), expected);
    }

    // Each row has a single fault, either in the JSON text or in one value, and that is enough to
    // reject the whole file.
    void invalidFileRejectedAndKeptAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addRow("bad JSON") << QByteArray("{\"app\": ");
        QTest::addRow("enum outside its list") << file_with("preferences", {{"widgets_anchor", "middle"}});
        QTest::addRow("nested enum outside its list") << file_with("interactions", {{"hide", {{"action", "fly"}}}});
        QTest::addRow("word for integer") << file_with("schedule", {{"preparation_time", "soon"}});
        // Only 0 and 1 convert to a boolean; any other number is refused instead of counting as
        // true.
        QTest::addRow("two as boolean") << file_with("preferences", {{"mini_mode", 2}});
        QTest::addRow("level out of range") << file_with("notifications", {{"level_sounds", {{"7", ""}}}});
        QTest::addRow("widget entry without id") << file_with("preferences", {{"widgets_presets", {{"p", {{{"type_id", "x"}}}}}}});
        QTest::addRow("section not an object") << file_with("app", "yes");
        QTest::addRow("100000 levels deep") << QByteArray(R"({"schedule": {"class_swap": )") + QByteArray(100000, '[')
                                                   + QByteArray(100000, ']') + "}}";
        // Numbers that do not fit their integer type.
        QTest::addRow("time offset 1e300") << QByteArray(R"({"schedule": {"time_offset": 1e300}})");
        QTest::addRow("time offset -1e300") << QByteArray(R"({"schedule": {"time_offset": -1e300}})");
        QTest::addRow("preparation time 1e30") << QByteArray(R"({"schedule": {"preparation_time": 1e30}})");
        // This is one above the largest signed 64-bit integer, so a conversion through that type
        // would turn it negative before a range check could notice.
        QTest::addRow("preparation time 2^63") << QByteArray(R"({"schedule": {"preparation_time": 9223372036854775808}})");
        // One above 2147483647, the highest value accepted in lenientConversions.
        QTest::addRow("time offset 2^31") << QByteArray(R"({"schedule": {"time_offset": 2147483648}})");
        QTest::addRow("offset below -2^31") << QByteArray(R"({"preferences": {"widgets_offset_x": -2147483649}})");
        // A float is taken as an integer only when it is whole: 3.0 passes as 3, while 1.5 is
        // refused and not rounded.
        QTest::addRow("duration 1.5") << QByteArray(R"({"schedule": {"default_duration": {"class_": 1.5}}})");
        QTest::addRow("nullable integer 1e300") << QByteArray(R"({"preferences": {"floating_widget_x": 1e300}})");
        // Text that holds a number must pass the same range check as the number itself.
        QTest::addRow("numeric text 2^31") << QByteArray(R"({"notifications": {"default_duration": "2147483648"}})");
    }
    // A rejected file is moved to a name with the time in it, and the defaults take its place both
    // in memory and on disk.
    void invalidFileRejectedAndKeptAside()
    {
        QFETCH(QByteArray, file);
        // The fixed time makes the name predictable: 2026-09-01 08:00:00 becomes the suffix
        // 20260901-080000.
        velisto::clock::set_source([] { return QDateTime(QDate(2026, 9, 1), QTime(8, 0, 0)); });
        m_root->write(CONFIG_FILE, file);
        LogCapture capture;
        QCOMPARE(m_configs->load_config(), LoadResult::Rejected);

        const QStringList warnings = capture.messages(Level::Warning);
        // The checks below use first(), which needs a list that is not empty.
        QVERIFY(!warnings.isEmpty());
        QVERIFY2(warnings.first().startsWith(QStringLiteral("Load config failed: ")), qPrintable(warnings.first()));
        QVERIFY(warnings.first().endsWith(QStringLiteral(", use default config")));

        // Good values from the file are not mixed in: one bad value brings back the complete
        // defaults.
        QCOMPARE(m_configs->root().to_json(), velisto::config::defaults(velisto::config::root_schema()));
        QCOMPARE(read_json(*m_root), velisto::config::defaults(velisto::config::root_schema()));
        const QString aside = QStringLiteral("configs/configs.json.invalid-20260901-080000");
        // The copy holds the original bytes, so the user can correct the file by hand and put it
        // back.
        QCOMPARE(m_root->read(aside), file);
        QVERIFY(warnings.contains(QStringLiteral("Kept the unreadable config file as %1").arg(m_root->filePath(aside))));
    }

    // A file from another version loses nothing: the stamp is renewed with a warning, and the
    // user's values stay.
    void versionMismatchIsStampedOnly()
    {
        LogCapture capture;
        configs_loading(file_with("app", {{"version", "1.9.0"}, {"channel", "beta"}, {"debug_mode", true}}));
        QVERIFY(capture.contains(QStringLiteral("Config version mismatch: 1.9.0 beta!= %1 %2")
                                     .arg(QString::fromLatin1(velisto::version::APP_VERSION),
                                          QString::fromLatin1(velisto::version::VERSION_TYPE)),
                                 Level::Warning));
        const Json app = read_json(*m_root)["app"];
        QCOMPARE(app["version"].get<std::string>(), std::string(velisto::version::APP_VERSION));
        QCOMPARE(app["channel"].get<std::string>(), std::string(velisto::version::VERSION_TYPE));
        QVERIFY(app["debug_mode"].get<bool>());
    }

    void currentStampGivesNoWarning()
    {
        LogCapture capture;
        configs_loading(file_with("app", {{"version", velisto::version::APP_VERSION}, {"channel", velisto::version::VERSION_TYPE}}));
        // Only this message is ruled out. Other warnings may appear during the load, so the test
        // does not require an empty list.
        for (const QString &message : capture.messages(Level::Warning))
            QVERIFY2(!message.startsWith(QStringLiteral("Config version mismatch")), qPrintable(message));
    }

    // The clock stands one second before midnight on 2026-03-10. That day must still be kept, so
    // entries are compared by date and removed only from the next day on.
    void pastRescheduleDaysRemoved()
    {
        velisto::clock::set_source([] { return QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59)); });
        LogCapture capture;
        configs_loading(file_with("schedule", {{"reschedule_day", {{"2026-03-09", 1}, {"2026-03-10", 2}, {"2026-03-11", 3}}}}));
        QCOMPARE(keys_of(read_json(*m_root)["schedule"]["reschedule_day"]), (QStringList{"2026-03-10", "2026-03-11"}));
        QVERIFY(capture.contains(QStringLiteral("Cleaned useless configs.")));
    }

    // Which font is chosen depends on the system, so the test only requires a name that is not
    // empty.
    void emptyFontFilledAndBannerLogged()
    {
        LogCapture capture;
        configs_loading(file_with("preferences", {{"font", ""}}));
        QVERIFY(!m_configs->preferences().get<QString>(QStringLiteral("font")).isEmpty());
        const QString title = QStringLiteral(" Velisto %1-%2 ").arg(QString::fromLatin1(velisto::version::APP_VERSION),
                                                                   QString::fromLatin1(velisto::version::VERSION_TYPE));
        // The title is padded to 80 characters, and an odd remainder puts the extra sign on the
        // right: a title of 15 leaves 65, split into 32 and 33.
        const int fill = 80 - int(title.size());
        const QString banner = QString(fill / 2, '#') + title + QString(fill - fill / 2, '#');
        QVERIFY(capture.contains(banner + QStringLiteral(" \nloaded config: ") + m_configs->file_path(), Level::Info));
    }

    // Loading a file the program has written must not change it, otherwise each start would alter
    // the user's file.
    void programWrittenFileReloadsByteIdentical()
    {
        Json file = Json::object();
        // Text outside ASCII and undeclared keys that are not in alphabetical order give a rewrite
        // something to escape or reorder.
        file["preferences"] = {{"font", "Noto Sans 中文"}, {"extra", {{"b", 1}, {"a", 2}}}};
        file["schedule"] = {{"class_swap", {{"date", "2999-01-01"}}}};
        configs_loading(velisto::json::dump(file));
        const QByteArray first = m_root->read(CONFIG_FILE);
        QVERIFY(first.contains("Noto Sans 中文"));
        // A second manager has none of the first one's state, so equal trees prove that the file
        // holds everything.
        ConfigManager again(m_root->filePath(QStringLiteral("configs")));
        QCOMPARE(again.load_config(), LoadResult::Loaded);
        QCOMPARE(again.root().to_json(), m_configs->root().to_json());
        QCOMPARE(m_root->read(CONFIG_FILE), first);
        // Fixes the layout: four spaces of indent, app as the first section and debug_mode as its
        // first key.
        QVERIFY(first.startsWith("{\n    \"app\": {\n        \"debug_mode\": false,"));
    }

    // The second call stores nothing new. It still returns true, because the key holds the
    // requested value, but listeners are not told again.
    void setTwiceAnnouncesOnce()
    {
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.5));
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.5));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_configs->get<double>(QStringLiteral("preferences.opacity")), 0.5);
        // The change must also be visible in the QVariantMap form of the tree.
        QCOMPARE(m_configs->data().value("preferences").toMap().value("opacity").toDouble(), 0.5);
    }

    // A dotted key may name an entry directly inside a map field. The last key lies two levels
    // below plugins.configs and is refused.
    void setMapEntryOneLevelDeep()
    {
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QVERIFY(m_configs->set(QStringLiteral("schedule.reschedule_day.2026-09-01"), 3));
        QVERIFY(m_configs->set(QStringLiteral("schedule.reschedule_day.2026-09-01"), 3));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_configs->get<int>(QStringLiteral("schedule.reschedule_day.2026-09-01")), 3);
        QVERIFY(!m_configs->set(QStringLiteral("plugins.configs.some.deep"), 1));
    }

    void setRefusesWithError_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("unknown section") << "nowhere.thing" << QVariant(1);
        QTest::addRow("unknown field") << "app.nothing" << QVariant(true);
        // The load keeps undeclared keys in this section, but set must not create new ones, so a
        // mistyped key is reported.
        QTest::addRow("unknown field in open section") << "preferences.nothing" << QVariant(1);
        QTest::addRow("empty part") << "app..debug_mode" << QVariant(true);
        QTest::addRow("enum outside list") << "preferences.widgets_anchor" << QVariant("middle");
        QTest::addRow("nested enum outside list") << "interactions.hide.action" << QVariant("fly");
        QTest::addRow("wrong type in validating section") << "interactions.hover_fade" << QVariant("sometimes");
        QTest::addRow("below a scalar") << "app.version.major" << QVariant(2);
    }
    // A refused write reports exactly one error, announces no change and leaves the complete tree
    // as it was.
    void setRefusesWithError()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        const QVariantMap before = m_configs->data();
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QSignalSpy errors(m_configs.get(), &ConfigManager::errorOccurred);
        QVERIFY(!m_configs->set(key, value));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_configs->data(), before);
    }

    // Whatever a write stores, the next start must accept: every section checks a written value
    // against the declared type, and what it refuses is what a file holding it is rejected for.
    void setRefusesWhatTheLoadRefuses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addRow("word for integer") << "schedule.preparation_time" << QVariant("soon");
        QTest::addRow("two as boolean") << "app.debug_mode" << QVariant(2);
        QTest::addRow("number for string") << "locale.language" << QVariant(5);
        QTest::addRow("inside a record") << "schedule.default_duration.class_" << QVariant("long");
        QTest::addRow("list of numbers") << "plugins.enabled" << QVariant(QVariantList{1, 2});
        QTest::addRow("map entry not a map") << "plugins.configs.some_plugin" << QVariant(5);
        QTest::addRow("word for boolean") << "network.mirror_enabled" << QVariant("sure");
        QTest::addRow("level out of range") << "notifications.level_sounds.7" << QVariant("");
    }
    // The same value is tried by set, by assign where the key allows it, and in a file, and all of
    // them must refuse it.
    void setRefusesWhatTheLoadRefuses()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        configs_loading({});
        const QVariantMap before = m_configs->data();
        QSignalSpy errors(m_configs.get(), &ConfigManager::errorOccurred);
        QVERIFY(!m_configs->set(key, value));
        QCOMPARE(errors.count(), 1);
        // The message must name at least the section and the field. For
        // schedule.default_duration.class_ the test looks for schedule.default_duration.
        QVERIFY2(errors.first().first().toString().contains(key.section(QLatin1Char('.'), 0, 1)),
                 qPrintable(errors.first().first().toString()));
        QCOMPARE(m_configs->data(), before);
        // Dotted assignment from backend code reaches record fields only.
        if (m_configs->root().node_at(key.left(key.lastIndexOf(QLatin1Char('.'))))) {
            // Reached only when the part before the last dot names a node, as
            // schedule.default_duration does for its field class_.
            QCOMPARE(m_configs->assign(key, velisto::json::from_variant(value)).status,
                     velisto::config::AssignStatus::Invalid);
            QCOMPARE(m_configs->data(), before);
        }

        // The same value in the file is refused at load.
        Json file = m_configs->root().to_json();
        // The pointer walks down to the parent of the last part and so edits the tree in file
        // directly. For plugins.configs.some_plugin it stops at configs, where some_plugin is then
        // set to 5.
        Json *node = &file;
        const QStringList parts = key.split(QLatin1Char('.'));
        for (const QString &part : parts.first(parts.size() - 1))
            node = &(*node)[velisto::json::std_str(part)];
        (*node)[velisto::json::std_str(parts.last())] = velisto::json::from_variant(value);
        m_root->write(CONFIG_FILE, velisto::json::dump(file));
        ConfigManager again(m_root->filePath(QStringLiteral("configs")));
        QCOMPARE(again.load_config(), LoadResult::Rejected);
    }

    // The tree holds the converted value and not the one passed in: the text "5" is stored as 5
    // and the number 1 as true.
    void setStoresTheCheckedValue()
    {
        QVERIFY(m_configs->set(QStringLiteral("schedule.preparation_time"), QStringLiteral("5")));
        QCOMPARE(m_configs->value(QStringLiteral("schedule.preparation_time")), Json(5));
        QVERIFY(m_configs->set(QStringLiteral("app.debug_mode"), 1));
        QCOMPARE(m_configs->value(QStringLiteral("app.debug_mode")), Json(true));
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QVERIFY(m_configs->set(QStringLiteral("app.debug_mode"), QStringLiteral("true")));
        QCOMPARE(changed.count(), 0); // the same value in stored form
        // Entries of reschedule_day have no fixed type, so text is accepted here as numbers are in
        // other tests.
        QVERIFY(m_configs->set(QStringLiteral("schedule.reschedule_day.2026-09-01"), QStringLiteral("anything")));
    }

    // A lock covers the key exactly as given. Locking preferences stops a write to that key but
    // not to preferences.opacity below it.
    void locksAreExactKeys()
    {
        LogCapture capture;
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        m_configs->lock(QStringLiteral("preferences"));
        QVERIFY(capture.contains(QStringLiteral("Locked config keys: preferences")));
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.5));
        QCOMPARE(changed.count(), 1);

        // A second call adds to the locked keys, and the list form locks several at once.
        m_configs->lock(QStringList{QStringLiteral("preferences.opacity"), QStringLiteral("interactions.hide.state")});
        QVERIFY(m_configs->isKeyLocked(QStringLiteral("preferences.opacity")));
        QVERIFY(!m_configs->isKeyLocked(QStringLiteral("preferences.scale_factor")));
        QVERIFY(!m_configs->set(QStringLiteral("preferences.opacity"), 0.8));
        QVERIFY(!m_configs->assign(QStringLiteral("interactions.hide.state"), true).ok());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_configs->get<double>(QStringLiteral("preferences.opacity")), 0.5);
        // The list is compared as a whole: one warning for each blocked attempt, in order, whether
        // it came through set or assign.
        QCOMPARE(capture.messages(Level::Warning),
                 (QStringList{"Attempt to modify locked config key: preferences.opacity. Blocked.",
                              "Attempt to modify locked config key: interactions.hide.state. Blocked."}));

        m_configs->unlock(QStringLiteral("preferences.opacity"));
        // Unlocking a key that was never locked is accepted without effect.
        m_configs->unlock(QStringLiteral("never.locked"));
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.8));
        QCOMPARE(changed.count(), 2);
    }

    // Unlike set, assign announces a change even when the value is equal. The two equal
    // assignments and the one through the section node therefore add up to three signals.
    void assignmentAnnouncesEveryTime()
    {
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QVERIFY(m_configs->assign(QStringLiteral("schedule.time_offset"), 30).ok());
        QVERIFY(m_configs->assign(QStringLiteral("schedule.time_offset"), 30).ok());
        QVERIFY(m_configs->schedule().assign(QStringLiteral("preparation_time"), 4).ok());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(m_configs->schedule().get<int>(QStringLiteral("time_offset")), 30);
        // The callback changes the stored list in place, and the whole edit counts as one change.
        m_configs->edit(QStringLiteral("plugins.pending_operations"), [](Json &list) { list.push_back({{"op", "x"}}); });
        QCOMPARE(changed.count(), 4);
        QCOMPARE(m_configs->value(QStringLiteral("plugins.pending_operations")).size(), size_t(1));
    }

    // Assigning a map to a record fills the existing node and does not replace it, so the child
    // keeps its path and its fields stay reachable. clicked is not in the map and still reads
    // true.
    void recordAssignmentKeepsNodeBound()
    {
        QVERIFY(m_configs->set(QStringLiteral("interactions.hide"), QVariantMap{{"state", true}, {"action", "mini_mode"}}));
        QCOMPARE(m_configs->interactions().child(QStringLiteral("hide"))->path(), QStringLiteral("interactions.hide"));
        QCOMPARE(m_configs->get<bool>(QStringLiteral("interactions.hide.clicked")), true);
        m_configs->lock(QStringLiteral("interactions.hide.state"));
        QVERIFY(!m_configs->assign(QStringLiteral("interactions.hide.state"), false).ok());
        // The record is checked before any of it is stored, so a bad action leaves the earlier
        // mini_mode in place.
        QVERIFY(!m_configs->set(QStringLiteral("interactions.hide"), QVariantMap{{"action", "teleport"}}));
        QCOMPARE(m_configs->get<QString>(QStringLiteral("interactions.hide.action")), QStringLiteral("mini_mode"));
    }

    // The plugin name is taken as one key even with a dot in it, while the second argument is
    // split at its dots into nested maps.
    void setPluginCreatesNestedMaps()
    {
        QSignalSpy changed(m_configs.get(), &ConfigManager::configChanged);
        QVERIFY(m_configs->setPlugin(QStringLiteral("demo.plugin"), QStringLiteral("a.b"), 5));
        QCOMPARE(changed.count(), 1);
        // A dotted path looks for demo and then plugin, which do not exist, and gives null. Such
        // plugins have to be read through the whole configs map.
        QCOMPARE(m_configs->value(QStringLiteral("plugins.configs.demo.plugin")), Json());
        const Json configs = m_configs->value(QStringLiteral("plugins.configs"));
        QCOMPARE(configs["demo.plugin"], Json({{"a", {{"b", 5}}}}));
        // A value in the way that is no map is replaced.
        QVERIFY(m_configs->setPlugin(QStringLiteral("demo.plugin"), QStringLiteral("a.b.c"), "x"));
        // The 5 stored at b gives way to a map, so that c has a place to go.
        QCOMPARE(m_configs->value(QStringLiteral("plugins.configs"))["demo.plugin"], Json({{"a", {{"b", {{"c", "x"}}}}}}));
        // An empty key names no place below the plugin and is refused.
        QVERIFY(!m_configs->setPlugin(QStringLiteral("demo.plugin"), QString(), 1));
    }

    // Each call returns a separate value, so a caller can edit its map without changing the
    // configuration or the copies others hold.
    void dataCopiesAreIndependent()
    {
        QVariantMap first = m_configs->data();
        const QVariantMap second = m_configs->data();
        QCOMPARE(first, second);
        QVariantMap app = first.value("app").toMap();
        app.insert("debug_mode", true);
        // toMap() returned a copy, so the edited section has to be put back before first really
        // differs.
        first.insert("app", app);
        QVERIFY(first != m_configs->data());
        QCOMPARE(m_configs->data(), second);
        // In this form the levels are text keys, as they are in the JSON file.
        QCOMPARE(second.value("notifications").toMap().value("level_sounds").toMap().keys(),
                 (QStringList{"0", "1", "2", "3"}));
    }

    // Code may hold a reference to a section from before the load, so loading has to fill the
    // existing objects and not create new ones.
    void loadKeepsSectionReferencesValid()
    {
        velisto::config::ConfigBaseModel &schedule = m_configs->schedule();
        configs_loading(file_with("schedule", {{"time_offset", 90}}));
        QCOMPARE(schedule.get<int>(QStringLiteral("time_offset")), 90);
        QCOMPARE(&schedule, &m_configs->schedule());
    }

    // The file is replaced by a marker after the load, so any later save shows.
    void autosaveCoalescesChanges()
    {
        // A short delay keeps the test quick. The waits of 600 ms are three times as long, enough
        // for a wrong save to show.
        m_configs->set_autosave_delay(200);
        configs_loading({});
        const QByteArray marker = "marker";
        m_root->write(CONFIG_FILE, marker);

        QTest::qWait(600);
        QCOMPARE(m_root->read(CONFIG_FILE), marker); // loaded, nothing changed: nothing saved
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.5));
        QVERIFY(m_configs->set(QStringLiteral("preferences.opacity"), 0.5)); // equal: no change
        QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), 30));
        // Right after the changes the file is untouched, so a set does not write by itself.
        QCOMPARE(m_root->read(CONFIG_FILE), marker);

        LogCapture capture;
        // Polling ends as soon as the save happens and allows a slow machine up to three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(m_root->read(CONFIG_FILE) != marker, 3000);
        const Json saved = read_json(*m_root);
        QCOMPARE(saved["preferences"]["opacity"], Json(0.5));
        QCOMPARE(saved["schedule"]["time_offset"], Json(30));
        QVERIFY(capture.messages(Level::Success).isEmpty()); // silent

        // One save for the burst: none follows.
        m_root->write(CONFIG_FILE, marker);
        QTest::qWait(600);
        QCOMPARE(m_root->read(CONFIG_FILE), marker);
    }

    // Changes closer together than the delay do not put the save off: while they go on, every
    // change older than the delay (and a turn of the event loop) is in the file.
    void autosaveKeepsUpWithSteadyChanges()
    {
        m_configs->set_autosave_delay(200);
        configs_loading({});
        m_root->write(CONFIG_FILE, "marker");
        // The changes come every 100 ms with a delay of 200 ms. A timer restarted by each change
        // would never fire during the loop and would leave the marker in place.
        for (int offset = 1; offset <= 8; ++offset) {
            QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), offset));
            QTest::qWait(100);
        }
        const Json saved = read_json(*m_root)["schedule"]["time_offset"];
        // Offset n is set at about (n - 1) * 100 ms and the file is read at about 800 ms, so 7
        // should be saved by then; asking for 5 leaves room for late timers. The type is tested
        // first because an unsaved marker gives null.
        QVERIFY2(saved.is_number_integer() && saved.get<int>() >= 5, saved.dump().c_str());
    }

    // Covers three cases in which no automatic write may happen: before the load, after an
    // explicit save, and when the tree is back at its saved state.
    void noAutosaveBeforeTheLoadAndAfterAnExplicitSave()
    {
        m_configs->set_autosave_delay(50);
        m_root->write(CONFIG_FILE, file_with("schedule", {{"time_offset", 7}}));
        QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), 30));
        QTest::qWait(200);
        QCOMPARE(read_json(*m_root)["schedule"]["time_offset"], Json(7)); // the user's file is not written over

        QCOMPARE(m_configs->load_config(), LoadResult::Loaded);
        QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), 40));
        // The explicit save writes the pending change, so the autosave that was waiting has
        // nothing left to do and must not overwrite the marker.
        QVERIFY(m_configs->save());
        m_root->write(CONFIG_FILE, "marker");
        QTest::qWait(200);
        QCOMPARE(m_root->read(CONFIG_FILE), QByteArray("marker"));

        // Changed and changed back before the wait ends: the tree is the one last written.
        QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), 41));
        // Both calls are real changes, but together they restore the 40 that was last saved.
        QVERIFY(m_configs->set(QStringLiteral("schedule.time_offset"), 40));
        QTest::qWait(200);
        QCOMPARE(m_root->read(CONFIG_FILE), QByteArray("marker"));
    }

    // A name so long that no ".invalid-<time>" name can sit beside it: the file cannot be kept aside.
    void rejectedFileThatCannotBeKeptAsideIsNeverWritten()
    {
        // 235 letters and the five characters of .json make 240. The suffix with the time adds 24
        // more, which gives 264 and exceeds the usual limit of 255 for a file name.
        const QString name = QString(240 - 5, QLatin1Char('c')) + QStringLiteral(".json");
        const QString relative = QStringLiteral("configs/") + name;
        // The text is no boolean, so the load rejects the file and then has to find a place for
        // it.
        const QByteArray file = file_with("app", {{"debug_mode", "yes please"}});
        QVERIFY(m_root->write(relative, file));
        ConfigManager configs(m_root->filePath(QStringLiteral("configs")), name);
        configs.set_autosave_delay(50);

        LogCapture capture;
        QCOMPARE(configs.load_config(), LoadResult::Rejected);
        // This flag is what separates the case from an ordinary rejection, where the defaults are
        // written to disk.
        QVERIFY(configs.saving_blocked());
        QVERIFY(capture.contains(QStringLiteral("Could not keep the unreadable config file %1 aside: it is left as it "
                                                "is, and the default config runs in memory without being saved")
                                     .arg(configs.file_path()),
                                 Level::Error));
        // The user's only copy is still under its own name, so it must stay exactly as it was.
        QCOMPARE(m_root->read(relative), file);
        QCOMPARE(QDir(m_root->filePath(QStringLiteral("configs"))).entryList(QDir::Files), QStringList{name});

        // The defaults run in memory; neither a change, its autosave nor the shutdown save writes.
        QVERIFY(configs.set(QStringLiteral("preferences.opacity"), 0.5));
        QCOMPARE(configs.get<double>(QStringLiteral("preferences.opacity")), 0.5);
        QTest::qWait(200);
        // Even an explicit save is refused, and its result tells the caller so.
        QVERIFY(!configs.save());
        QCOMPARE(m_root->read(relative), file);
    }

    void saveFailureIsReported()
    {
        // A file where the folder should be makes the folder impossible to create.
        m_root->write(QStringLiteral("blocked"), "x");
        // The path goes through the file named blocked, so neither the folder nor the
        // configuration in it can be created.
        ConfigManager blocked(m_root->filePath(QStringLiteral("blocked/configs")));
        LogCapture capture;
        QVERIFY(!blocked.save());
        const QStringList errors = capture.messages(Level::Error);
        // One failed save gives one message, not one for each step that could not be done.
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith(QStringLiteral("Save config failed: ")));
    }

#ifdef Q_OS_UNIX
    // The failure comes at the last step of the save, after the writes seemed to succeed, and must
    // be reported just like an early one.
    void saveFailureAtCommitIsReported()
    {
        ConfigManager configs(m_root->filePath(QStringLiteral("commit/configs")));
        // This save creates the folder and a good file, whose content is the reference for the
        // check at the end.
        QVERIFY(configs.save(true));
        const QByteArray before = m_root->read(QStringLiteral("commit/configs/configs.json"));
        QVERIFY(configs.assign(QStringLiteral("app.debug_mode"), true).ok());

        // Files may grow to 16 bytes: the content (under Qt's 16 KiB write buffer) is accepted by
        // write() and only the flush at commit fails, as on a full disk.
        QVERIFY(before.size() > 16 && before.size() < 16384);
        rlimit original{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
        // The signal's default action ends the process, so it is ignored while the limit is in
        // force and the write returns an error instead.
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = original;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        LogCapture capture;
        const bool saved = configs.save();
        // The limit applies to the whole process, so it is lifted before the first check: a failed
        // QVERIFY returns at once and would leave it in force for later tests.
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previous_handler);

        QVERIFY(!saved);
        const QStringList errors = capture.messages(Level::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.first().startsWith(QStringLiteral("Save config failed: ")));
        // The old file survives byte for byte, so a failed save costs only the new change and not
        // the configuration.
        QCOMPARE(m_root->read(QStringLiteral("commit/configs/configs.json")), before);
    }
#endif
};

VELISTO_TEST_CLASS(TestConfigManager)
#include "tst_config_manager.moc"
