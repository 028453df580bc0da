/*
 * Exercises the data side of the plugin API: settings models kept under plugins.configs, schedule
 * saving and updating, the state of the running lesson, and locks on the global configuration. A
 * test builds its own PluginFixture, acts through an API object and then checks the effect from
 * another side, such as the stored JSON, the schedule manager or the folder on disk. Where a log
 * message matters, a LogCapture is created before the action and the log is flushed before reading
 * it. The clock source is the one piece of state shared between tests, so it is reset after each
 * of them.
 */
#include "core/config/config_base_model.h"
#include "core/config/config_manager.h"
#include "core/plugin/config_api.h"
#include "core/plugin/global_config_api.h"
#include "core/plugin/runtime_api.h"
#include "core/plugin/schedule_api.h"
#include "core/plugin/schedule_management_api.h"
#include "core/plugin/settings_model.h"
#include "core/schedule/schedule_data.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/clock.h"
#include "core/utils/log_capture.h"
#include "core/utils/logger.h"
#include "plugin_api_fixture.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using namespace velisto;
using velisto::config::ConfigBaseModel;
using velisto::config::Schema;
using velisto::json::Json;
using velisto::log::LogCapture;
namespace types = velisto::config::types;

namespace {

// Both schemas are function-local statics, so the returned reference stays valid for as long as a
// model may use it. The record type is built from colours, which therefore has to be declared
// first.
const Schema &demo_schema()
{
    static const Schema colours{QStringLiteral("Colours"), {{QStringLiteral("text"), types::string(), "#000000"}}};
    // The null default of the record field stands for the record's own defaults: a model
    // registered with no stored colours ends up with {"text": "#000000"}.
    static const Schema schema{QStringLiteral("DemoSettings"),
                               {{QStringLiteral("count"), types::integer(), 3},
                                {QStringLiteral("mode"), types::enumeration({"short", "full"}), "short"},
                                {QStringLiteral("colours"), types::record(colours), Json()}}};
    return schema;
}

// Reads the configuration itself and not the model, so a test can tell a value that was really
// stored from one the model merely reports. An id without an entry gives a null Json.
Json stored_entry(PluginFixture &fixture, const std::string &id)
{
    return fixture.central->configs()->plugins().value(QStringLiteral("configs")).value(id, Json());
}

// Class 08:00-10:00 every day.
ScheduleData long_class()
{
    ScheduleData schedule;
    schedule.meta.id = QStringLiteral("meta_long");
    schedule.meta.startDate = QStringLiteral("2026-09-01");
    Subject math;
    math.id = QStringLiteral("math");
    math.name = QStringLiteral("Mathematics");
    schedule.subjects = {math};
    Entry entry;
    entry.id = QStringLiteral("e1");
    entry.type = EntryType::Class;
    entry.startTime = QStringLiteral("08:00");
    entry.endTime = QStringLiteral("10:00");
    // Has to equal the subject's id above: the runtime finds the name "Mathematics" through this
    // link.
    entry.subjectId = QStringLiteral("math");
    Timeline day;
    day.id = QStringLiteral("day_all");
    // With all seven days listed, the entry applies whatever weekday the faked date falls on.
    day.dayOfWeek = QList<qint64>{1, 2, 3, 4, 5, 6, 7};
    day.entries = {entry};
    schedule.days.append(day);
    return schedule;
}

} // namespace

// Qt Test runs each private slot as a test, apart from the reserved names: cleanup() runs after
// every test and every data row, and a slot ending in _data supplies the rows for the slot it is
// named after.
class TestPluginDataApis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failing QCOMPARE or QVERIFY leaves the test function early, so a reset at the end of the
    // test itself could be skipped. Here it happens in either case, and a faked time cannot reach
    // the next test.
    void cleanup() { clock::set_source({}); }
    void stored_model_that_fits();
    void stored_model_that_no_longer_fits();
    void model_writes_are_checked_and_locked();
    void declared_settings_model();
    void bad_schedule_names_data();
    void bad_schedule_names();
    void update_refused_while_read_only();
    void remaining_time_of_ninety_minutes();
    void global_config_writes_are_checked();
};

void TestPluginDataApis::stored_model_that_fits()
{
    PluginFixture fixture;
    // The entry must be in place before the model is registered, because registration is the
    // moment when stored values are read into the model.
    fixture.central->configs()->edit(QStringLiteral("plugins.configs"), [](Json &configs) {
        configs["demo"] = Json{{"count", "7"}, {"mode", "full"}};
    });
    ConfigBaseModel model(demo_schema());
    fixture.api().config().register_plugin_model(QStringLiteral("demo"), &model);
    // The stored text "7" is converted to the number 7 because the field is an integer. Text that
    // is no number is refused, as the next test shows with "many".
    QCOMPARE(model.get<int>(QStringLiteral("count")), 7);
    QCOMPARE(model.get<QString>(QStringLiteral("mode")), QStringLiteral("full"));
    // Registration gives the model its place in the configuration tree, and a nested record adds
    // its field name to that path. Locks use these same dotted paths.
    QCOMPARE(model.path(), QStringLiteral("plugins.configs.demo"));
    QCOMPARE(model.child(QStringLiteral("colours"))->path(), QStringLiteral("plugins.configs.demo.colours"));
    // Stored at once in the model's normalised form.
    QCOMPARE(stored_entry(fixture, "demo"),
             (Json{{"count", 7}, {"mode", "full"}, {"colours", Json{{"text", "#000000"}}}}));
    // The lookup returns the very object that was registered, and null for an id that nobody
    // registered.
    QCOMPARE(fixture.api().config().get_plugin_model(QStringLiteral("demo")), &model);
    QCOMPARE(fixture.api().config().get_plugin_model(QStringLiteral("other")), nullptr);
}

// One unusable field costs the whole entry: "many" is no integer, so the stored mode "full", valid
// by itself, is dropped as well and both fields fall back to their defaults.
void TestPluginDataApis::stored_model_that_no_longer_fits()
{
    PluginFixture fixture;
    fixture.central->configs()->edit(QStringLiteral("plugins.configs"), [](Json &configs) {
        configs["demo"] = Json{{"count", "many"}, {"mode", "full"}};
    });
    ConfigBaseModel model(demo_schema());
    // Has to exist before registration, since the warning is logged during that call.
    LogCapture capture;
    fixture.api().config().register_plugin_model(QStringLiteral("demo"), &model);
    velisto::log::flush();
    const QStringList warnings = capture.messages(velisto::log::Level::Warning);
    // Only the start of the message is compared, because the reason for the failure follows it.
    QVERIFY2(std::any_of(warnings.begin(), warnings.end(),
                         [](const QString &m) { return m.startsWith(QStringLiteral("Failed to load saved config for demo: ")); }),
             qPrintable(warnings.join('\n')));
    QCOMPARE(model.get<int>(QStringLiteral("count")), 3);
    QCOMPARE(model.get<QString>(QStringLiteral("mode")), QStringLiteral("short"));
    // The defaults do not stay in the model alone: they also overwrite the bad entry in the
    // configuration, so the next load finds a valid one.
    QCOMPARE(stored_entry(fixture, "demo"), velisto::config::defaults(demo_schema()));
}

// Follows one field through accepted, mistyped and locked writes, checking after the refusals that
// the stored value has not moved from 9.
void TestPluginDataApis::model_writes_are_checked_and_locked()
{
    PluginFixture fixture;
    ConfigBaseModel model(demo_schema());
    int original_calls = 0;
    // Gives the model a callback of its own before registration binds it to the configuration.
    // Registration must keep calling this one too: the count goes from 0 to 1 on registering and
    // to 2 on the first accepted write.
    model.bind_runtime_context(QString(), std::make_shared<QSet<QString>>(), [&] { ++original_calls; });
    fixture.api().config().register_plugin_model(QStringLiteral("demo"), &model);
    QCOMPARE(original_calls, 1);

    QVERIFY(model.assign(QStringLiteral("count"), 9).ok());
    QCOMPARE(original_calls, 2);
    QCOMPARE(stored_entry(fixture, "demo").at("count"), Json(9));
    // A value of the wrong type is turned down before anything is stored, so the 9 written above
    // remains.
    QVERIFY(!model.assign(QStringLiteral("count"), "nine").ok());
    QCOMPARE(stored_entry(fixture, "demo").at("count"), Json(9));

    // The lock names the full path, while assign() takes only the field name; the model has to
    // join its own path and the field to notice it. 10 is a valid integer, so the status can only
    // come from the lock.
    fixture.api().globalconfig().lock(QStringLiteral("plugins.configs.demo.count"));
    QCOMPARE(model.assign(QStringLiteral("count"), 10).status, velisto::config::AssignStatus::Locked);
    // lock() takes a single key or, wrapped in a QVariant, a list of keys. This one names a field
    // inside the nested record, which is checked for dotted writes as well.
    fixture.api().globalconfig().lock(QVariant(QStringList{QStringLiteral("plugins.configs.demo.colours.text")}));
    QCOMPARE(model.assign_path(QStringLiteral("colours.text"), "#ffffff").status, velisto::config::AssignStatus::Locked);
    QCOMPARE(stored_entry(fixture, "demo").at("count"), Json(9));

    // Writes through the configuration's QML face reach the model and meet its types.
    fixture.api().globalconfig().unlock(QStringLiteral("plugins.configs.demo.count"));
    // Needs the unlock above to succeed. The mode field was never locked, so the refusal of "odd"
    // further down is due to the enumeration and not to a lock.
    QVERIFY(fixture.central->configs()->setPlugin(QStringLiteral("demo"), QStringLiteral("count"), 11));
    QCOMPARE(model.get<int>(QStringLiteral("count")), 11);
    QVERIFY(!fixture.central->configs()->setPlugin(QStringLiteral("demo"), QStringLiteral("mode"), QStringLiteral("odd")));
    QCOMPARE(model.get<QString>(QStringLiteral("mode")), QStringLiteral("short"));
}

// Applies the rules of the C++ models to one declared in QML, where SettingsField children take
// the place of a Schema and a nested field list makes a record.
void TestPluginDataApis::declared_settings_model()
{
    PluginFixture fixture;
    // count and style would fit the declaration below; only colours.text, a number where a string
    // is declared, does not.
    fixture.central->configs()->edit(QStringLiteral("plugins.configs"), [](Json &configs) {
        configs["qmldemo"] = Json{{"count", 5}, {"style", "bold"}, {"colours", Json{{"text", 12}}}};
    });
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The document is given inline. The URL at its end merely serves as its name in error messages
    // and as the base for relative paths, so no such file has to exist.
    component.setData(R"(
        import QtQml
        import Velisto.SDK
        SettingsModel {
            name: "QmlDemo"
            SettingsField { name: "count"; kind: "integer"; defaultValue: 2 }
            SettingsField { name: "style"; kind: "enum"; enumValues: ["plain", "bold"]; defaultValue: "plain" }
            SettingsField { name: "colours"; kind: "record"
                SettingsField { name: "text"; kind: "string"; defaultValue: "#000000" }
            }
            SettingsField { name: "tags"; kind: "list"; itemKind: "string" }
            SettingsField { name: "broken"; kind: "integer"; defaultValue: "not a number" }
        })", QUrl(QStringLiteral("file:///settings_model.qml")));
    // Created before the component, because the faulty field is reported while the QML object is
    // being built, well before the model is registered.
    LogCapture capture;
    std::unique_ptr<QObject> created(component.create());
    QVERIFY2(created, qPrintable(component.errorString()));
    auto *declared = qobject_cast<SettingsModel *>(created.get());
    QVERIFY(declared && declared->model());
    velisto::log::flush();
    const QStringList warnings = capture.messages(velisto::log::Level::Warning);
    QVERIFY2(std::any_of(warnings.begin(), warnings.end(),
                         [](const QString &m) { return m.startsWith(QStringLiteral("Settings model QmlDemo: QmlDemo.broken")); }),
             qPrintable(warnings.join('\n')));
    // A field whose default does not match its kind is left out, while the rest of the model stays
    // usable.
    QVERIFY(!declared->model()->has_field(QStringLiteral("broken")));
    // A list declared without a default starts out empty and not undefined.
    QCOMPARE(declared->values().value(QStringLiteral("tags")).toList(), QVariantList());

    // A nested record of the wrong type: the whole stored entry is replaced by the defaults.
    fixture.api().config().registerPluginModel(QStringLiteral("qmldemo"), declared);
    // The stored 5 is gone although it was valid, and "bold" gives way to "plain" in the same way.
    QCOMPARE(declared->value(QStringLiteral("count")).toInt(), 2);
    QCOMPARE(stored_entry(fixture, "qmldemo"),
             (Json{{"count", 2}, {"style", "plain"}, {"colours", Json{{"text", "#000000"}}}, {"tags", Json::array()}}));
    // Returns the declared SettingsModel itself and not the inner model it wraps, so QML gets back
    // the object it registered.
    QCOMPARE(fixture.api().config().getPluginModel(QStringLiteral("qmldemo")), declared);

    // Attached only after registration, so the changes made by loading are not counted and the
    // single write below must give exactly one signal.
    QSignalSpy changed(declared, &SettingsModel::valuesChanged);
    QVERIFY(declared->set(QStringLiteral("colours.text"), QStringLiteral("#ff0000")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(stored_entry(fixture, "qmldemo").at("colours").at("text"), Json("#ff0000"));
    QVERIFY(!declared->set(QStringLiteral("style"), QStringLiteral("italic")));
    // Locks through the configuration directly and not through the plugin API; both reach the
    // model. 4 is a proper integer, so only the lock can refuse it.
    fixture.central->configs()->lock(QStringLiteral("plugins.configs.qmldemo.count"));
    QVERIFY(!declared->set(QStringLiteral("count"), 4));
    QCOMPARE(declared->value(QStringLiteral("count")).toInt(), 2);
}

void TestPluginDataApis::bad_schedule_names_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("folder part") << "a/b";
    // The escaped literal is the name a\b with one backslash. That is a folder separator on
    // Windows but an ordinary character elsewhere, and it has to be refused on every platform.
    QTest::newRow("backslash folder part") << "a\\b";
    QTest::newRow("empty") << "";
}

void TestPluginDataApis::bad_schedule_names()
{
    QFETCH(QString, name);
    PluginFixture fixture;
    ScheduleManager *manager = fixture.central->schedule_manager();
    // A schedule is added and loaded first, so that save() has something to write and can fail
    // only because of the name.
    QVERIFY(manager->add(QStringLiteral("Term")));
    QVERIFY(manager->load(QStringLiteral("Term")));
    // Lists folders as well as files, so that a name such as "a/b" would also be noticed if it
    // merely created the folder "a".
    const QStringList before = QDir(manager->schedules_dir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);

    LogCapture capture;
    QVERIFY(!fixture.api().schedulemanagement().save(name));
    velisto::log::flush();
    QVERIFY(capture.contains(QStringLiteral("Invalid schedule name: '%1'").arg(name), velisto::log::Level::Warning));
    QCOMPARE(QDir(manager->schedules_dir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
    // Looks one level up, at a file called "..json" in the parent folder, which the listing of the
    // schedules folder could not show.
    QVERIFY(!QFileInfo::exists(QDir(manager->schedules_dir()).filePath(QStringLiteral("../..json"))));

    // The counter-check: with the same loaded schedule a plain name is accepted and becomes the
    // file name plus ".json".
    QVERIFY(fixture.api().schedulemanagement().save(QStringLiteral("Copy")));
    QVERIFY(QFileInfo::exists(QDir(manager->schedules_dir()).filePath(QStringLiteral("Copy.json"))));
}

void TestPluginDataApis::update_refused_while_read_only()
{
    PluginFixture fixture;
    ScheduleManager *manager = fixture.central->schedule_manager();
    QVERIFY(manager->add(QStringLiteral("Term")));
    QVERIFY(manager->load(QStringLiteral("Term")));
    QVariantMap changed = fixture.api().schedule().getSchedule();
    // toMap() returns a copy, so the changed meta has to be inserted back into the outer map;
    // otherwise the new date would never reach update().
    QVariantMap meta = changed.value(QStringLiteral("meta")).toMap();
    meta.insert(QStringLiteral("startDate"), QStringLiteral("2030-01-07"));
    changed.insert(QStringLiteral("meta"), meta);
    const QString start_before = manager->schedule().meta.startDate;

    fixture.api().schedule().set_readonly(true);
    QVERIFY(fixture.api().schedule().readonly());
    LogCapture capture;
    // The refusal has to be visible in three ways: the return value, a warning in the log and an
    // unchanged start date in the manager.
    QVERIFY(!fixture.api().schedule().update(changed));
    velisto::log::flush();
    QVERIFY(capture.contains(QStringLiteral("Attempt to update schedule while in read-only mode. Blocked."),
                             velisto::log::Level::Warning));
    QCOMPARE(manager->schedule().meta.startDate, start_before);

    fixture.api().schedule().set_readonly(false);
    // The very same map is accepted once the flag is off, which shows that the earlier refusal was
    // not caused by its contents.
    QVERIFY(fixture.api().schedule().update(changed));
    QCOMPARE(manager->schedule().meta.startDate, QStringLiteral("2030-01-07"));
}

// At 08:29:55 a class ending at 10:00 has 5405 seconds left, that is 90 minutes and 5 seconds: the
// minutes run past 59 and are not split into hours.
void TestPluginDataApis::remaining_time_of_ninety_minutes()
{
    PluginFixture fixture;
    clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(8, 29, 55)); });
    RuntimeAPI &runtime = fixture.api().runtime();
    // Both spies are attached before the first refresh, so the signals of that refresh are counted
    // too.
    QSignalSpy entries(&runtime, &RuntimeAPI::entryChanged);
    QSignalSpy statuses(&runtime, &RuntimeAPI::statusChanged);
    fixture.central->runtime()->refresh(long_class());

    QCOMPARE(runtime.remaining_time(), (QVariantMap{{QStringLiteral("minute"), 90}, {QStringLiteral("second"), 5}}));
    QCOMPARE(runtime.current_status(), QStringLiteral("class"));
    // 1795 of 7200 seconds have passed, about 0.2493. The comparison expects exactly 0.25, so
    // progress is rounded to two decimals.
    QCOMPARE(runtime.progress(), 0.25);
    QCOMPARE(runtime.current_subject().toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Mathematics"));
    // A QVariantMap keeps its keys sorted, hence the alphabetical list. All eight keys are present
    // although only id and name were set, so QML can read any of them without checking first.
    QCOMPARE(runtime.current_subject().toMap().keys(),
             (QStringList{"color", "icon", "id", "isLocalClassroom", "location", "name", "simplifiedName", "teacher"}));
    QCOMPARE(runtime.current_entry().toMap().keys(), (QStringList{"endTime", "id", "startTime", "subjectId", "title", "type"}));
    QCOMPARE(runtime.schedule_meta().toMap().keys(), (QStringList{"id", "maxWeekCycle", "startDate", "version"}));
    // 7 September 2026 is a Monday, which counts as 1, the same numbering that dayOfWeek uses in
    // the schedule.
    QCOMPARE(runtime.current_day_of_week(), 1);
    QCOMPARE(runtime.current_time(), QDateTime(QDate(2026, 9, 7), QTime(8, 29, 55)));
    QCOMPARE(entries.count(), 1);
    QCOMPARE(entries.first().first().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("e1"));
    QCOMPARE(statuses.count(), 1);
    QCOMPARE(statuses.first().first().toString(), QStringLiteral("class"));

    // After the class: no entry, nothing remaining, progress 1; entryChanged still fires.
    clock::set_source([] { return QDateTime(QDate(2026, 9, 7), QTime(11, 0, 0)); });
    fixture.central->runtime()->refresh();
    QCOMPARE(runtime.remaining_time(), (QVariantMap{{QStringLiteral("minute"), 0}, {QStringLiteral("second"), 0}}));
    QVERIFY(runtime.current_entry().isNull());
    QVERIFY(runtime.current_subject().isNull());
    QCOMPARE(runtime.progress(), 1.0);
    QCOMPARE(entries.count(), 2);
    // The signal still carries its argument when there is no entry; it simply converts to an empty
    // map.
    QCOMPARE(entries.last().first().toMap(), QVariantMap());
    // Nothing has changed since the last refresh, yet entryChanged fires again: it reports each
    // refresh and not only real changes.
    fixture.central->runtime()->refresh();
    QCOMPARE(entries.count(), 3);
}

void TestPluginDataApis::global_config_writes_are_checked()
{
    PluginFixture fixture;
    GlobalConfigAPI &global = fixture.api().globalconfig();
    // configs() hands out the object in a general form for QML, so C++ has to cast it. It is the
    // program's own configuration and not a copy.
    auto *configs = qobject_cast<velisto::config::ConfigManager *>(global.configs());
    QCOMPARE(configs, fixture.central->configs());
    // No lock exists yet, so this refusal comes from the type check alone.
    QVERIFY(!configs->set(QStringLiteral("schedule.time_offset"), QStringLiteral("soon")));
    global.lock(QVariant(QStringList{QStringLiteral("schedule.time_offset"), QStringLiteral("app.no_logs")}));
    QVERIFY(global.is_locked(QStringLiteral("schedule.time_offset")));
    // The keys come back sorted, not in the order in which they were locked.
    QCOMPARE(global.locked_keys(), (QStringList{"app.no_logs", "schedule.time_offset"}));
    QVERIFY(!configs->set(QStringLiteral("schedule.time_offset"), 30));
    // Still the initial 0, so neither the mistyped nor the locked write left a trace.
    QCOMPARE(configs->get<int>(QStringLiteral("schedule.time_offset")), 0);
    global.unlock(QStringLiteral("schedule.time_offset"));
    QVERIFY(configs->set(QStringLiteral("schedule.time_offset"), 30));
    // Unlocking removes just the named key and leaves the other lock in force.
    QCOMPARE(global.locked_keys(), (QStringList{"app.no_logs"}));
}

VELISTO_TEST_CLASS(TestPluginDataApis)

#include "tst_plugin_data_apis.moc"
