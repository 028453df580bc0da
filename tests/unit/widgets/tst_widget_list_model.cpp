/*
 * Drives WidgetListModel on a real configuration and compares what it shows, what it stores and
 * which signals it sends. start() builds a model and registers the widget types but loads nothing,
 * so a test can attach its spies before it calls load_config(). After an edit, shown_ids() reads
 * the rows of the model and stored_ids() the configuration; several tests are about cases where
 * the two differ. Calling start() again plays a restart of the program on the saved file.
 */
#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/utils/json_variant.h"
#include "core/utils/log_capture.h"
#include "core/widgets/widget_list_model.h"
#include "test_registry.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <stdexcept>

using velisto::WidgetEntry;
using velisto::WidgetListModel;
using velisto::log::LogCapture;
namespace json = velisto::json;

namespace {

// The instance ids of the built-in default preset, in the order of its rows. They are fixed, so
// they can be compared literally, unlike the generated ids of added instances.
const QString TIME_ID = QStringLiteral("8ee721ef-ab36-4c23-834d-2c666a6739a3");
const QString NOTICE_ID = QStringLiteral("4ccfdd24-eac1-4be0-8a09-7271af818327");
const QString ACTIVITY_ID = QStringLiteral("87985398-2844-4c9e-b27d-6ea81cd0a2c6");

// Accepts a random (version 4) UUID in lower case without braces: the third group starts with 4
// and the fourth with 8, 9, a or b, as in 8ee721ef-ab36-4c23-834d-2c666a6739a3.
bool is_instance_id(const QString &id)
{
    static const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    return uuid.match(id).hasMatch();
}

// Used both to register the text widget and as the expected value, so the two cannot drift apart.
json::Json text_defaults()
{
    return json::Json{{"marquee", false}, {"max_width", 150}, {"text", ""}};
}

} // namespace

class TestWidgetListModel : public QObject
{
    Q_OBJECT

private:
    // The model works on the configuration of this root, and the tester watches the model. They
    // are therefore torn down in the order tester, model, root.
    std::unique_ptr<ConfigRoot> m_root;
    std::unique_ptr<WidgetListModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Only its address matters: the model has to hand back the same pointer through the backend
    // role.
    QObject m_backend;

    // A fresh model on the configuration file as it stands (a restart of the program).
    void start(const QByteArray &config = {})
    {
        // The old model goes before the configuration is restarted underneath it, and the tester
        // goes before the model it watches.
        m_tester.reset();
        m_model.reset();
        // With an empty argument the file stays as it is, so a second start() sees what was saved
        // before. A failing QVERIFY leaves this helper but not the calling test, and the model is
        // then still null.
        if (!config.isEmpty())
            QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), config));
        m_root->restart();
        m_model = std::make_unique<WidgetListModel>(m_root->configs());
        // The tester follows the signals of the model and reports a broken model rule, such as a
        // wrong row count after an insert, as a failure of the running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Types come before load_config() because entries of unregistered types are not shown.
        register_types(*m_model);
    }

    // The four types differ in what they bring: time and current activity have neither a settings
    // page nor defaults, while the notification and the text have both.
    void register_types(WidgetListModel &model)
    {
        model.add_widget(QStringLiteral("velisto.time"), QStringLiteral("Time"), QStringLiteral("/w/Time.qml"), &m_backend);
        model.add_widget(QStringLiteral("velisto.dynamicNotification"), QStringLiteral("Dynamic Notification"),
                         QStringLiteral("/w/dynamicNotification.qml"), &m_backend,
                         QStringLiteral("/w/settings/upcomingActivities.qml"), json::Json::object({{"marquee", true}}));
        model.add_widget(QStringLiteral("velisto.currentActivity"), QStringLiteral("Current Activity"),
                         QStringLiteral("/w/currentActivity.qml"), &m_backend);
        model.add_widget(QStringLiteral("velisto.customText"), QStringLiteral("Text"), QStringLiteral("/w/Text.qml"),
                         &m_backend, QStringLiteral("/w/settings/Text.qml"), text_defaults());
    }

    // Reads the instances held by the model, in row order, whether or not they were stored.
    [[nodiscard]] QStringList shown_ids() const
    {
        QStringList ids;
        for (const velisto::WidgetInstance &instance : m_model->instances())
            ids << instance.instance_id;
        return ids;
    }

    // Instance ids of a preset as stored in the configuration.
    [[nodiscard]] QStringList stored_ids(const QString &preset) const
    {
        QStringList ids;
        // Kept in a variable of its own because the iterator found below points into it.
        const json::Json presets = m_root->configs()->value(QStringLiteral("preferences.widgets_presets"));
        // A preset that is not stored gives an empty list, so tests can check for absence with
        // isEmpty().
        if (const auto found = presets.find(json::std_str(preset)); found != presets.end()) {
            for (const json::Json &entry : *found)
                ids << json::qstr(entry["instance_id"]);
        }
        return ids;
    }

private Q_SLOTS:
    // QtTest calls this before each test function and before each row of its data, so no row sees
    // the edits of another.
    void init()
    {
        m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
        start();
    }
    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        m_root.reset();
    }

    void fresh_configuration_shows_the_default_preset()
    {
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        LogCapture capture;
        m_model->load_config();
        // Nothing was configured, so the three rows come from the built-in preset.
        QCOMPARE(shown_ids(), (QStringList{TIME_ID, NOTICE_ID, ACTIVITY_ID}));
        QCOMPARE(m_model->currentPreset(), QStringLiteral("default"));
        // The same value read through the property system, which is the way QML reaches it.
        QCOMPARE(m_model->property("currentPreset").toString(), QStringLiteral("default"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(capture.contains(QStringLiteral("Widget presets saved")));
        // Loading writes the presets back as stored; the first edit stores the merged defaults.
        QCOMPARE(m_root->configs()->value(QStringLiteral("preferences.widgets_presets"))["default"][1]["settings"], json::Json::object());
        // The notification moves from row 1 to row 0, hence the different index in the next check.
        // Its stored settings were empty and now hold the marquee default of its type.
        m_model->moveInstance(1, 0);
        QCOMPARE(m_root->configs()->value(QStringLiteral("preferences.widgets_presets"))["default"][0]["settings"],
                 json::Json::object({{"marquee", true}}));
        const QVariantList entries = m_model->presets().value(QStringLiteral("default")).toList();
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.first().toMap(), (QVariantMap{{"type_id", "velisto.dynamicNotification"}, {"instance_id", NOTICE_ID},
                                                       {"settings", QVariantMap{{"marquee", true}}}}));
    }

    void roles_and_data()
    {
        m_model->load_config();
        const QHash<int, QByteArray> roles = m_model->roleNames();
        // The numbers are compared as well as the names, so reordering the roles fails here even
        // if each name is still present.
        QCOMPARE(roles.size(), 8);
        QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("instanceId"));
        QCOMPARE(roles.value(Qt::UserRole + 2), QByteArray("typeId"));
        QCOMPARE(roles.value(Qt::UserRole + 3), QByteArray("name"));
        QCOMPARE(roles.value(Qt::UserRole + 4), QByteArray("icon"));
        QCOMPARE(roles.value(Qt::UserRole + 5), QByteArray("qmlPath"));
        QCOMPARE(roles.value(Qt::UserRole + 6), QByteArray("backendObj"));
        QCOMPARE(roles.value(Qt::UserRole + 7), QByteArray("settings"));
        QCOMPARE(roles.value(Qt::UserRole + 8), QByteArray("settingsQml"));

        QCOMPARE(m_model->rowCount(), 3);
        const QModelIndex notice = m_model->index(1);
        QCOMPARE(notice.data(WidgetListModel::InstanceIdRole).toString(), NOTICE_ID);
        QCOMPARE(notice.data(WidgetListModel::TypeIdRole).toString(), QStringLiteral("velisto.dynamicNotification"));
        QCOMPARE(notice.data(WidgetListModel::NameRole).toString(), QStringLiteral("Dynamic Notification"));
        QCOMPARE(notice.data(WidgetListModel::IconRole).toString(), QString());
        // The path was registered as /w/dynamicNotification.qml and comes back as a file URL.
        QCOMPARE(notice.data(WidgetListModel::QmlPathRole).toString(), QStringLiteral("file:///w/dynamicNotification.qml"));
        QCOMPARE(notice.data(WidgetListModel::BackendRole).value<QObject *>(), &m_backend);
        // The preset stores no settings for this entry; the value comes from the defaults of the
        // type.
        QCOMPARE(notice.data(WidgetListModel::SettingsRole).toMap(), (QVariantMap{{"marquee", true}}));
        QCOMPARE(notice.data(WidgetListModel::SettingsQmlRole).toString(),
                 QStringLiteral("file:///w/settings/upcomingActivities.qml"));
        // A type without a settings page gives an empty string, not a URL without a path.
        QCOMPARE(m_model->index(0).data(WidgetListModel::SettingsQmlRole).toString(), QString());

        // Four requests without an answer: no index, a standard role that is not served, the
        // number after the last role, and the row after the last one. Each must give an invalid
        // QVariant.
        QVERIFY(!m_model->data(QModelIndex(), WidgetListModel::NameRole).isValid());
        QVERIFY(!m_model->data(m_model->index(0), Qt::DisplayRole).isValid());
        QVERIFY(!m_model->data(m_model->index(0), Qt::UserRole + 9).isValid());
        QVERIFY(!m_model->data(m_model->index(3), WidgetListModel::NameRole).isValid());
    }

    void registration()
    {
        // A separate model without types, so that the definitions hold exactly what this test
        // adds.
        WidgetListModel model(m_root->configs());
        QSignalSpy defined(&model, &WidgetListModel::definitionChanged);
        LogCapture capture;
        // An empty type id is refused with a warning, and no change is announced.
        model.add_widget(QString(), QStringLiteral("Nameless"), QStringLiteral("/w/x.qml"));
        QCOMPARE(capture.messages(velisto::log::Level::Warning),
                 QStringList{QStringLiteral("Cannot register widget: Invalid type_id \"\"")});
        QCOMPARE(defined.count(), 0);

        // This type has a settings page but no widget file. The page is given as a resource URL
        // and must be kept as such, not turned into a file URL.
        model.add_widget(QStringLiteral("a"), QStringLiteral("A"), QString(), nullptr,
                         QUrl(QStringLiteral("qrc:/pages/A.qml")));
        model.add_widget(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("/w/B.qml"));
        QCOMPARE(defined.count(), 2);
        QVariantMap a = model.definitions().value(QStringLiteral("a")).toMap();
        QCOMPARE(a.value(QStringLiteral("qml_path")).toString(), QString());
        QCOMPARE(a.value(QStringLiteral("settings_qml")).toString(), QStringLiteral("qrc:/pages/A.qml"));
        QCOMPARE(a.value(QStringLiteral("default_settings")).toMap(), QVariantMap());
        QCOMPARE(model.definitions().value(QStringLiteral("b")).toMap().value(QStringLiteral("settings_qml")).toString(), QString());

        // A second registration of a known type renames it and changes nothing else.
        model.add_widget(QStringLiteral("a"), QStringLiteral("Ah"), QStringLiteral("/w/Other.qml"), &m_backend,
                         QStringLiteral("/w/OtherSettings.qml"), json::Json{{"k", 1}});
        // Renaming a known type counts as a change of the definitions, so the signal is sent
        // again.
        QCOMPARE(defined.count(), 3);
        QVERIFY(capture.contains(QStringLiteral("Updated widget name for a: Ah")));
        const QVariantList list = model.definitionsList();
        // Still two entries: the second registration of "a" adds none, and "a" keeps its place at
        // the front.
        QCOMPARE(list.size(), 2);
        a = list.first().toMap();
        QCOMPARE(a.value(QStringLiteral("id")).toString(), QStringLiteral("a"));
        QCOMPARE(a.value(QStringLiteral("name")).toString(), QStringLiteral("Ah"));
        QCOMPARE(a.value(QStringLiteral("qml_path")).toString(), QString());
        // The second call did pass a backend, but the one from the first registration, none,
        // stays.
        QCOMPARE(a.value(QStringLiteral("backend_obj")).value<QObject *>(), nullptr);
        QCOMPARE(a.value(QStringLiteral("settings_qml")).toString(), QStringLiteral("qrc:/pages/A.qml"));
        QCOMPARE(a.value(QStringLiteral("default_settings")).toMap(), QVariantMap());
    }

    void shown_instances_keep_the_name_they_were_built_with()
    {
        m_model->load_config();
        // Shown instances carry a copy of the name made when they were built. A new name therefore
        // waits until the preset is loaded again.
        m_model->add_widget(QStringLiteral("velisto.time"), QStringLiteral("Zeit"), QStringLiteral("/w/Zeit.qml"));
        QCOMPARE(m_model->index(0).data(WidgetListModel::NameRole).toString(), QStringLiteral("Time"));
        m_model->load_preset(QStringLiteral("default"));
        QCOMPARE(m_model->index(0).data(WidgetListModel::NameRole).toString(), QStringLiteral("Zeit"));
        // Even after the reload the first path is used, because the second registration changed
        // the name alone.
        QCOMPARE(m_model->index(0).data(WidgetListModel::QmlPathRole).toString(), QStringLiteral("file:///w/Time.qml"));
    }

    // order lists old positions in their new sequence. destination is the row announced by
    // rowsAboutToBeMoved, or -1 when nothing must move.
    void move_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("destination");

        // Qt counts the destination before the row is taken out. Moving row 0 down to 2 is
        // therefore announced as 3, while moving row 2 up to 0 is announced as 0.
        QTest::addRow("first to last") << 0 << 2 << QList<int>{1, 2, 0} << 3;
        QTest::addRow("last to first") << 2 << 0 << QList<int>{2, 0, 1} << 0;
        QTest::addRow("one down") << 0 << 1 << QList<int>{1, 0, 2} << 2;
        // Moving a row onto itself is not a move. Qt does not allow announcing one, so no signal
        // may be sent.
        QTest::addRow("same place") << 1 << 1 << QList<int>{0, 1, 2} << -1;
        QTest::addRow("from before the list") << -1 << 0 << QList<int>{0, 1, 2} << -1;
        QTest::addRow("to past the list") << 0 << 3 << QList<int>{0, 1, 2} << -1;
        QTest::addRow("from past the list") << 3 << 1 << QList<int>{0, 1, 2} << -1;
    }

    void move()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, order);
        QFETCH(int, destination);

        m_model->load_config();
        const QStringList before = shown_ids();
        QSignalSpy moved(m_model.get(), &QAbstractItemModel::rowsAboutToBeMoved);
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        m_model->moveInstance(from, to);

        // Builds the expected ids from the old ones: order {1, 2, 0} turns time, notice, activity
        // into notice, activity, time.
        QStringList expected;
        for (int position : order)
            expected << before.at(position);
        QCOMPARE(shown_ids(), expected);
        // Holds for the refused moves too, since loading has already stored the unchanged order.
        QCOMPARE(stored_ids(QStringLiteral("default")), expected);
        if (destination < 0) {
            QCOMPARE(moved.count(), 0);
            QCOMPARE(changed.count(), 0);
            return;
        }
        QCOMPARE(moved.count(), 1);
        // Arguments 1 and 4 of the signal are the first source row and the destination row.
        QCOMPARE(moved.first().at(1).toInt(), from);
        QCOMPARE(moved.first().at(4).toInt(), destination);
        QCOMPARE(changed.count(), 1);
    }

    void add_instance()
    {
        m_model->load_config();
        QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        // An unknown type adds no row and announces nothing.
        m_model->addInstance(QStringLiteral("velisto.unknown"));
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(changed.count(), 0);

        m_model->addInstance(QStringLiteral("velisto.customText"));
        QCOMPARE(inserted.count(), 1);
        // New instances go to the end: the three default rows are 0 to 2, so this one is row 3.
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(changed.count(), 1);
        const QModelIndex added = m_model->index(3);
        QVERIFY(is_instance_id(added.data(WidgetListModel::InstanceIdRole).toString()));
        // A new instance starts with the defaults of its type, and these are stored in full with
        // it.
        QCOMPARE(added.data(WidgetListModel::SettingsRole).toMap(),
                 (QVariantMap{{"marquee", false}, {"max_width", 150}, {"text", ""}}));
        QCOMPARE(stored_ids(QStringLiteral("default")), shown_ids());
        QCOMPARE(m_root->configs()->value(QStringLiteral("preferences.widgets_presets"))["default"][3]["settings"], text_defaults());
    }

    void remove_instance()
    {
        m_model->load_config();
        QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        // An id that is not shown is ignored without a signal.
        m_model->removeInstance(QStringLiteral("no-such-id"));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(changed.count(), 0);

        // Removes the middle row, so the check of the row number cannot pass by chance for the
        // first or last one.
        m_model->removeInstance(NOTICE_ID);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shown_ids(), (QStringList{TIME_ID, ACTIVITY_ID}));
        QCOMPARE(stored_ids(QStringLiteral("default")), (QStringList{TIME_ID, ACTIVITY_ID}));
    }

    void update_settings_merges_top_level_keys()
    {
        start(R"({"preferences": {"current_preset": "p", "widgets_presets": {"p": [
            {"type_id": "velisto.time", "instance_id": "t"},
            {"type_id": "velisto.customText", "instance_id": "x", "settings": {"max_width": 90, "text": "Hi"}}]}}})");
        m_model->load_config();
        QSignalSpy data_changed(m_model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        // Settings for an unknown instance are dropped; neither the view nor the configuration is
        // told of a change.
        m_model->updateSettings(QStringLiteral("nobody"), {{"text", "lost"}});
        QCOMPARE(data_changed.count(), 0);
        QCOMPARE(changed.count(), 0);

        // Just the key given is replaced. The width of 90 stays from the stored entry, and marquee
        // comes from the defaults of the type because the entry lacks it.
        m_model->updateSettings(QStringLiteral("x"), {{"text", "Hello"}});
        QCOMPARE(data_changed.count(), 1);
        QCOMPARE(data_changed.first().at(0).toModelIndex().row(), 1);
        QCOMPARE(data_changed.first().at(1).toModelIndex().row(), 1);
        // The signal names the settings role alone, so a view need not read the other roles again.
        QCOMPARE(data_changed.first().at(2).value<QList<int>>(), QList<int>{WidgetListModel::SettingsRole});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_model->index(1).data(WidgetListModel::SettingsRole).toMap(),
                 (QVariantMap{{"marquee", false}, {"max_width", 90}, {"text", "Hello"}}));
        QCOMPARE(m_root->configs()->value(QStringLiteral("preferences.widgets_presets"))["p"][1]["settings"],
                 (json::Json{{"marquee", false}, {"max_width", 90}, {"text", "Hello"}}));
    }

    // Lists the forms in which a preset entry may arrive: a bare type id, a map with or without
    // its optional keys, and a finished WidgetEntry.
    void normalise_data()
    {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("type_id");
        QTest::addColumn<QString>("instance_id"); // "*" for a fresh one
        QTest::addColumn<QVariantMap>("settings");

        // A bare string stands for a type alone, so the instance id has to be generated.
        QTest::addRow("bare string") << QVariant(QStringLiteral("velisto.time")) << "velisto.time" << "*" << QVariantMap();
        QTest::addRow("map with everything")
            << QVariant(QVariantMap{{"type_id", "a"}, {"instance_id", "i1"}, {"settings", QVariantMap{{"k", 1}}}}) << "a"
            << "i1" << QVariantMap{{"k", 1}};
        QTest::addRow("map without id") << QVariant(QVariantMap{{"type_id", "a"}}) << "a" << "*" << QVariantMap();
        // Null settings are treated like absent ones and become an empty map.
        QTest::addRow("null settings")
            << QVariant(QVariantMap{{"type_id", "a"}, {"instance_id", "i2"}, {"settings", QVariant::fromValue(nullptr)}})
            << "a" << "i2" << QVariantMap();
        QTest::addRow("entry record")
            << QVariant::fromValue(WidgetEntry{QStringLiteral("r"), QStringLiteral("i3"), json::Json{{"z", true}}}) << "r"
            << "i3" << QVariantMap{{"z", true}};
    }

    void normalise()
    {
        QFETCH(QVariant, input);
        QFETCH(QString, type_id);
        QFETCH(QString, instance_id);
        QFETCH(QVariantMap, settings);

        // The number and the empty list are no entries and are skipped without an error, so one
        // entry is left of three.
        const QList<WidgetEntry> entries = WidgetListModel::_normalize_preset_entries(QVariantList{input, 42, QVariantList{}});
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().type_id, type_id);
        if (instance_id == QLatin1String("*"))
            QVERIFY(is_instance_id(entries.first().instance_id));
        else
            QCOMPARE(entries.first().instance_id, instance_id);
        // Defaults of a type are not merged at this stage: the settings come out as they went in.
        QCOMPARE(json::to_variant_map(entries.first().settings), settings);
    }

    void preset_without_type_id_changes_nothing()
    {
        m_model->load_config();
        // The static function throws when a map lacks its type id. updatePreset and set_preset
        // must not pass this on; they log a warning instead.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 (void)WidgetListModel::_normalize_preset_entries(QVariantList{QVariantMap{{"instance_id", "i"}}}));
        const QVariantMap before = m_model->presets();
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        LogCapture capture;
        // The first entry is valid and the second is not. The preset is refused as a whole, so the
        // valid entry is not applied either.
        m_model->updatePreset(QStringLiteral("default"),
                              QVariantList{QStringLiteral("velisto.time"), QVariantMap{{"settings", QVariantMap()}}});
        m_model->set_preset(QStringLiteral("other"), QVariantList{QVariantMap{{"instance_id", "i"}}});
        QCOMPARE(m_model->presets(), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(m_model->rowCount(), 3);
        // One warning from each of the two calls.
        QCOMPARE(capture.messages(velisto::log::Level::Warning).size(), 2);
    }

    void set_preset_is_lost_at_a_restart()
    {
        m_model->load_config();
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        // set_preset changes the presets in memory, without a signal and without writing to the
        // configuration.
        m_model->set_preset(QStringLiteral("memory"), QVariantList{QStringLiteral("velisto.time")});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m_model->presets().value(QStringLiteral("memory")).toList().size(), 1);
        QVERIFY(stored_ids(QStringLiteral("memory")).isEmpty());
        // Saving here shows that the loss is not due to an unsaved file: the preset is not in the
        // configuration that gets written.
        QVERIFY(m_root->configs()->save());
        start();
        m_model->load_config();
        QVERIFY(!m_model->presets().contains(QStringLiteral("memory")));
    }

    void update_preset_keeps_it()
    {
        m_model->load_config();
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
        // A preset that is not current is stored and announced, but the rows on show are not
        // rebuilt.
        m_model->updatePreset(QStringLiteral("kept"), QVariantList{QVariantMap{{"type_id", "velisto.customText"}, {"instance_id", "k"}}});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(m_model->currentPreset(), QStringLiteral("default"));
        QCOMPARE(m_model->rowCount(), 3);
        // preset_list() keeps the order in which presets were added, so the new one is last.
        QCOMPARE(m_model->preset_list().back().first, QStringLiteral("kept"));
        QCOMPARE(stored_ids(QStringLiteral("kept")), QStringList{QStringLiteral("k")});

        // Replacing the current preset shows it at once: one reload, then one more notice.
        m_model->updatePreset(QStringLiteral("default"), QVariantList{QStringLiteral("velisto.currentActivity")});
        QCOMPARE(reset.count(), 1);
        // One signal from the first call and two from this one make three.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_model->index(0).data(WidgetListModel::TypeIdRole).toString(), QStringLiteral("velisto.currentActivity"));

        QVERIFY(m_root->configs()->save());
        start();
        m_model->load_config();
        // The keys come from a QVariantMap, which sorts them, so this order says nothing about the
        // order of the presets.
        QCOMPARE(m_model->presets().keys(), (QStringList{QStringLiteral("default"), QStringLiteral("kept")}));
        QCOMPARE(m_model->rowCount(), 1);
        // The bare string got a generated id. It was stored with the entry, so the restart finds
        // the same id and does not make a new one.
        QCOMPARE(shown_ids(), stored_ids(QStringLiteral("default")));
    }

    void unknown_current_preset_shows_nothing()
    {
        // The configuration names a current preset but contains no presets, so the built-in
        // default is present without being selected.
        start(R"({"preferences": {"current_preset": "gone"}})");
        QSignalSpy changed(m_model.get(), &WidgetListModel::modelChanged);
        m_model->load_config();
        QCOMPARE(m_model->rowCount(), 0);
        // The unknown name is not kept: the current preset becomes empty, and no other preset is
        // chosen in its place.
        QCOMPARE(m_model->currentPreset(), QString());
        QCOMPARE(changed.count(), 0);
        m_model->load_preset(QStringLiteral("also gone"));
        QCOMPARE(changed.count(), 0);

        // Without a current preset the new row is shown but belongs to no preset. Storing it must
        // neither create a preset with an empty name nor touch the default one.
        m_model->addInstance(QStringLiteral("velisto.time"));
        QCOMPARE(m_model->rowCount(), 1);
        QCOMPARE(m_root->configs()->get<QString>(QStringLiteral("preferences.current_preset")), QString());
        QCOMPARE(m_model->presets().keys(), QStringList{QStringLiteral("default")});
        QCOMPARE(stored_ids(QStringLiteral("default")), (QStringList{TIME_ID, NOTICE_ID, ACTIVITY_ID}));
    }

    void entries_of_unregistered_types_stay_until_an_edit()
    {
        start(R"({"preferences": {"current_preset": "p", "widgets_presets": {"p": [
            {"type_id": "velisto.time", "instance_id": "t"},
            {"type_id": "plugin.gone", "instance_id": "g"},
            {"type_id": "velisto.currentActivity", "instance_id": "c"}]}}})");
        m_model->load_config();
        // The entry of the unknown type is left out of the rows but stays in the configuration, so
        // its widget can return once the type is registered again.
        QCOMPARE(shown_ids(), (QStringList{"t", "c"}));
        QCOMPARE(stored_ids(QStringLiteral("p")), (QStringList{"t", "g", "c"}));
        // An edit writes the preset anew from the shown rows, and the hidden entry g is lost with
        // it: t, g, c becomes c, t.
        m_model->moveInstance(0, 1);
        QCOMPARE(stored_ids(QStringLiteral("p")), (QStringList{"c", "t"}));
    }

    void empty_entry_id_gets_a_fresh_one()
    {
        start(R"({"preferences": {"current_preset": "p", "widgets_presets": {"p": [
            {"type_id": "velisto.time", "instance_id": ""}]}}})");
        m_model->load_config();
        // value(0) gives an empty string when there is no row, so a missing instance fails the
        // check instead of reading past the end of the list.
        QVERIFY(is_instance_id(shown_ids().value(0)));
    }

    void locked_presets_keep_their_stored_value()
    {
        m_model->load_config();
        // Locked after loading, so the default presets are already stored and can be compared
        // below.
        m_root->configs()->lock(QStringLiteral("preferences.widgets_presets"));
        LogCapture capture;
        // The row disappears from the view although the write is blocked, so the view and the
        // configuration differ from here on.
        m_model->removeInstance(TIME_ID);
        QCOMPARE(shown_ids(), (QStringList{NOTICE_ID, ACTIVITY_ID}));
        QCOMPARE(stored_ids(QStringLiteral("default")), (QStringList{TIME_ID, NOTICE_ID, ACTIVITY_ID}));
        QVERIFY(capture.contains(QStringLiteral("Attempt to modify locked config key: preferences.widgets_presets. Blocked.")));
    }

    void without_a_configuration()
    {
        // A model without a configuration must stay usable as an empty model. Loading and saving
        // each log one warning and do nothing else that this test can see.
        WidgetListModel model(nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        LogCapture capture;
        model.load_config();
        model.save_config();
        // The whole list is compared, so an additional warning would fail the test as well.
        QCOMPARE(capture.messages(velisto::log::Level::Warning),
                 (QStringList{QStringLiteral("Cannot load widget presets: AppCentral not available"),
                              QStringLiteral("Cannot save widget presets: AppCentral not available")}));
    }
};

VELISTO_TEST_CLASS(TestWidgetListModel)
#include "tst_widget_list_model.moc"
