/*
 * Checks how a settings record built from a Schema accepts, refuses and reports values, and how
 * ConfigManager passes plugin settings on to such a record. Binding gives a model its dotted path,
 * a shared set of locked keys and a change callback; nested records take their paths from the
 * parent. Assignments and loads both check values against the declared types, one field at a time
 * or as a whole. The last test connects a model to a manager through the lookup function and the
 * manager's own lock set.
 */
#include "core/config/config_base_model.h"
#include "core/config/config_manager.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"

#include "temp_root.h"
#include "test_registry.h"

#include <QtTest>

using namespace velisto::config;
using velisto::log::Level;
using velisto::log::LogCapture;

namespace {

// A settings model of the kind a plugin registers: a record with a nested record.
const Schema &layout_schema()
{
    // Each field gives its key, its type, its default and whether it is required. The schema is
    // static so that the returned reference stays valid after the call.
    static const Schema schema{QStringLiteral("DemoLayout"),
                               {{QStringLiteral("columns"), types::integer(), 2, false},
                                {QStringLiteral("mode"), types::enumeration({"grid", "list"}), "grid", false}},
                               false, {}};
    return schema;
}

const Schema &demo_schema()
{
    // The null default of layout does not make the record null: a new model fills it with the
    // nested defaults, columns 2 and mode "grid". For the nullable label, null is the actual
    // value.
    static const Schema schema{QStringLiteral("DemoSettings"),
                               {{QStringLiteral("enabled"), types::boolean(), true, false},
                                {QStringLiteral("layout"), types::record(layout_schema()), nullptr, false},
                                {QStringLiteral("label"), types::nullable(types::string()), nullptr, false}},
                               false, {}};
    return schema;
}

} // namespace

class TestConfigBaseModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bindingGivesDottedPaths()
    {
        ConfigBaseModel model(demo_schema());
        // Before binding there is no prefix, so the path is empty.
        QCOMPARE(model.path(), QString());
        model.bind_runtime_context(QStringLiteral("plugins.configs.demo"), std::make_shared<QSet<QString>>(), {});
        QCOMPARE(model.path(), QStringLiteral("plugins.configs.demo"));
        QCOMPARE(model.child(QStringLiteral("layout"))->path(), QStringLiteral("plugins.configs.demo.layout"));
        QCOMPARE(model.to_json(), Json({{"enabled", true}, {"layout", {{"columns", 2}, {"mode", "grid"}}}, {"label", nullptr}}));
    }

    void assignmentFollowsTheFiveSteps()
    {
        ConfigBaseModel model(demo_schema());
        // Held here as well as by the model, so a key inserted later takes effect without binding
        // again.
        const LockSet locks = std::make_shared<QSet<QString>>();
        int changes = 0;
        model.bind_runtime_context(QStringLiteral("plugins.configs.demo"), locks, [&] { ++changes; });

        // The text "3" is accepted for an integer field and stored as the number 3.
        QVERIFY(model.assign_path(QStringLiteral("layout.columns"), "3").ok());
        // Assigns the value already stored; it succeeds and runs the callback once more.
        QVERIFY(model.assign_path(QStringLiteral("layout.columns"), 3).ok());
        QCOMPARE(changes, 2); // no equality test
        QCOMPARE(model.child(QStringLiteral("layout"))->get<int>(QStringLiteral("columns")), 3);

        const AssignResult invalid = model.assign_path(QStringLiteral("layout.mode"), "cards");
        QCOMPARE(invalid.status, AssignStatus::Invalid);
        // The message names the full path including the bound prefix, not just the field within
        // its record.
        QVERIFY2(invalid.error.contains(QStringLiteral("plugins.configs.demo.layout.mode")), qPrintable(invalid.error));
        QCOMPARE(model.assign(QStringLiteral("missing"), 1).status, AssignStatus::UnknownField);
        // Neither the invalid value nor the unknown field ran the callback.
        QCOMPARE(changes, 2);

        locks->insert(QStringLiteral("plugins.configs.demo.layout.columns"));
        // Has to exist before the blocked assignment, or its warning would not be captured.
        LogCapture capture;
        QCOMPARE(model.assign_path(QStringLiteral("layout.columns"), 9).status, AssignStatus::Locked);
        QVERIFY(capture.contains(QStringLiteral("Attempt to modify locked config key: plugins.configs.demo.layout.columns. Blocked."),
                                 Level::Warning));
        // Locking a record's own key does not lock the keys inside it, nor the other way round.
        QVERIFY(model.assign(QStringLiteral("enabled"), false).ok());
        // Still 3 and not 9, so the blocked assignment changed nothing.
        QCOMPARE(model.child(QStringLiteral("layout"))->get<int>(QStringLiteral("columns")), 3);
        // Only the assignment to enabled was added to the count: 2 + 1 = 3.
        QCOMPARE(changes, 3);
    }

    // A value the next load would refuse is refused when written, in every record.
    void assignmentChecksTheDeclaredType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QVariant>("stored");
        // A variant that explicitly holds nullptr, to be turned into JSON null both as input and
        // as the expected value.
        const QVariant null = QVariant::fromValue(nullptr);
        QTest::addRow("boolean from 1") << "enabled" << QVariant(1) << true << QVariant(true);
        // For refused rows, the stored column repeats the starting value set by the test, since a
        // refusal must leave the field alone.
        QTest::addRow("string for boolean") << "enabled" << QVariant("perhaps") << false << QVariant(false);
        QTest::addRow("number for string") << "label" << QVariant(5) << false << QVariant("before");
        QTest::addRow("null for nullable") << "label" << null << true << null;
    }
    void assignmentChecksTheDeclaredType()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, accepted);
        QFETCH(QVariant, stored);
        ConfigBaseModel model(demo_schema());
        // Both starting values differ from the defaults, null and true. A refused assignment that
        // reset the field to its default would therefore be noticed.
        QVERIFY(model.assign(QStringLiteral("label"), "before").ok());
        QVERIFY(model.assign(QStringLiteral("enabled"), false).ok());
        const AssignResult result = model.assign(field, velisto::json::from_variant(value));
        QCOMPARE(result.ok(), accepted);
        if (!accepted)
            QCOMPARE(result.status, AssignStatus::Invalid);
        // The expected value goes through the same conversion as the input, so the two sides are
        // compared as JSON.
        QCOMPARE(model.value(field), velisto::json::from_variant(stored));
    }

    void loadValidatesAsAWhole_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("errorPart");
        // Loading converts like assigning does: 0 becomes a boolean and "4" an integer.
        QTest::addRow("lenient") << QByteArray(R"({"enabled": 0, "layout": {"columns": "4"}})") << true << QString();
        // No field of the demo schema is required, so an empty object is a complete input.
        QTest::addRow("empty") << QByteArray("{}") << true << QString();
        // The model in this test is not bound, so the path in the message starts at the record
        // itself.
        QTest::addRow("nested enum") << QByteArray(R"({"layout": {"mode": "cards"}})") << false << "layout.mode";
        // With no field to blame, the message names the schema instead.
        QTest::addRow("not an object") << QByteArray("[1]") << false << "DemoSettings";
        QTest::addRow("label number") << QByteArray(R"({"label": 5})") << false << "label";
    }
    void loadValidatesAsAWhole()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, accepted);
        QFETCH(QString, errorPart);
        ConfigBaseModel model(demo_schema());
        // Marks the old state: label is null by default, so "before" shows whether a load replaced
        // the record or left it alone.
        QVERIFY(model.assign(QStringLiteral("label"), "before").ok());
        QString error;
        // Dereferencing the parse result needs valid JSON, which every row has, even the one that
        // is not an object.
        QCOMPARE(model.load(*velisto::json::parse(stored), &error), accepted);
        if (accepted) {
            // The accepted rows do not mention label. It goes back to its default rather than
            // keeping "before", so a load replaces the record and does not merge into it.
            QVERIFY(model.value(QStringLiteral("label")).is_null());
        } else {
            QVERIFY2(error.contains(errorPart), qPrintable(error));
            // A refused load leaves the earlier values in place.
            QCOMPARE(model.get<QString>(QStringLiteral("label")), QStringLiteral("before"));
        }
    }

    void requiredFieldsAndIntegerKeys()
    {
        // The last flag makes id required, so an empty object is refused although the field
        // declares a null default.
        static const Schema entry{QStringLiteral("Entry"), {{QStringLiteral("id"), types::string(), nullptr, true}}, false, {}};
        QVERIFY_THROWS_EXCEPTION(ValidationError, (void)validate_record(entry, Json::object(), QStringLiteral("x")));
        // Keys are read as integers and written back in plain form: "01" becomes "1" and " 3"
        // loses its space.
        const Json levels = validate(types::int_map_of(types::string(), 0, 3), Json({{"01", "a"}, {" 3", "b"}}), {});
        QCOMPARE(levels, Json({{"1", "a"}, {"3", "b"}}));
        // A key that is not an integer makes the whole map invalid instead of being dropped.
        QVERIFY_THROWS_EXCEPTION(ValidationError, (void)validate(types::int_map_of(types::string(), 0, 3), Json({{"x", ""}}), {}));
    }

    void setPluginMirrorsIntoRegisteredModel()
    {
        TempRoot root;
        ConfigManager configs(root.filePath(QStringLiteral("configs")));
        ConfigBaseModel model(demo_schema());
        // Binding to the manager's own lock set is what lets configs.lock() further down reach
        // this model.
        model.bind_runtime_context(QStringLiteral("plugins.configs.demo"), configs.locked_keys(), {});
        // Tells the manager which model belongs to a plugin id; null means that no model is
        // registered for it.
        configs.set_plugin_model_lookup([&](const QString &id) { return id == QLatin1String("demo") ? &model : nullptr; });

        // The key is relative to the plugin, so this sets plugins.configs.demo.layout.columns.
        QVERIFY(configs.setPlugin(QStringLiteral("demo"), QStringLiteral("layout.columns"), 6));
        QCOMPARE(model.child(QStringLiteral("layout"))->get<int>(QStringLiteral("columns")), 6);

        // A value the model refuses would fail the plugin's next load: the map keeps its old state.
        const Json before = configs.value(QStringLiteral("plugins.configs"));
        LogCapture capture;
        // Created after the successful call above, so it counts only signals from the refused one.
        QSignalSpy changed(&configs, &ConfigManager::configChanged);
        QVERIFY(!configs.setPlugin(QStringLiteral("demo"), QStringLiteral("layout.mode"), QStringLiteral("cards")));
        const QStringList warnings = capture.messages(Level::Warning);
        QVERIFY(!warnings.isEmpty());
        QVERIFY(warnings.first().startsWith(QStringLiteral("Failed to update runtime model for demo: ")));
        // The refused value reached neither the manager's map nor the model, and no change was
        // announced.
        QCOMPARE(configs.value(QStringLiteral("plugins.configs")), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.child(QStringLiteral("layout"))->get<QString>(QStringLiteral("mode")), QStringLiteral("grid"));

        // Locks of the main set reach the model's keys; setPlugin itself does not consult them.
        configs.lock(QStringLiteral("plugins.configs.demo.enabled"));
        QVERIFY(configs.setPlugin(QStringLiteral("demo"), QStringLiteral("enabled"), false));
        // The call reported success, yet the model still has its default true because its own lock
        // check blocked the mirrored value. Success from setPlugin() therefore does not prove that
        // the model changed.
        QCOMPARE(model.get<bool>(QStringLiteral("enabled")), true);
    }
};

VELISTO_TEST_CLASS(TestConfigBaseModel)
#include "tst_config_base_model.moc"
