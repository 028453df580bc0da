/*
 * Starts the whole application on a temporary root directory and checks which plugin widgets turn
 * up in the widgets window, which object backs them and how they are placed. A test first writes
 * its configuration into the root, then calls start_program, then finds items in the window by QML
 * property and object name. The clock is pinned to one instant before the start and released
 * afterwards, so the running class and the displayed time are fixed. QML warnings collected along
 * the way fail the test in cleanup, once the program has been torn down.
 */
#include "core/central/app_central.h"
#include "core/plugin/plugin_manager.h"
#include "core/plugin/vl2_plugin.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/widgets_window.h"
#include "plugin_fixture.h"
#include "quick_test_helpers.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString STUDY_NOTE_ID = QStringLiteral("example.velisto.study-note");
const QString BUILTIN_WIDGETS_ID = QStringLiteral("builtin.velisto.widgets");

// Monday 2026-09-07, 08:15: the first class of the day (Mathematics, 08:00-08:40) runs.
const QDateTime PROGRAM_NOW(QDate(2026, 9, 7), QTime(8, 15));

// At the pinned 08:15 entry e1 has run for 15 of its 40 minutes and e2 has not begun, so
// Mathematics is the expected current class. The one day entry lists all seven weekdays, so the
// weekday of the pinned date does not matter.
const QByteArray PROGRAM_SCHEDULE = R"({
    "meta": {"id": "meta_program", "version": 1, "maxWeekCycle": 1, "startDate": "2026-09-01"},
    "subjects": [
        {"id": "math", "name": "Mathematics", "icon": "ic_fluent_calculator_20_regular"},
        {"id": "physics", "name": "Physics"}
    ],
    "days": [
        {"id": "day_all", "dayOfWeek": [1, 2, 3, 4, 5, 6, 7], "weeks": null, "entries": [
            {"id": "e1", "type": "class", "startTime": "08:00", "endTime": "08:40", "subjectId": "math"},
            {"id": "e2", "type": "class", "startTime": "08:50", "endTime": "09:30", "subjectId": "physics"}
        ]}
    ],
    "overrides": []
})";

velisto::AppCentralOptions program_options()
{
    velisto::AppCentralOptions options;
    // The name is generated on each call instead of being a fixed string, so a start here does not
    // compete for a lock with another instance on the same machine.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_program_plugins")) + QStringLiteral(".lock");
    return options;
}

// The widget delegates of the widgets window, in model order: the items that carry a widget
// instance (type, backend, loaded QML).
QList<QQuickItem *> program_widget_delegates(QQuickItem *root)
{
    QList<QQuickItem *> result;
    const QList<QQuickItem *> children = root ? root->childItems() : QList<QQuickItem *>();
    for (QQuickItem *item : children) {
        // A match ends the descent, so items nested inside a delegate are not listed even if they
        // carry the same properties. Other items are only passed through.
        if (item->property("typeId").isValid() && item->property("qmlPath").isValid())
            result.append(item);
        else
            result += program_widget_delegates(item);
    }
    // The order of childItems need not be the order of the model, so the delegates are sorted by
    // their index property: items met as 2, 0, 1 come back as 0, 1, 2. An item without that
    // property counts as 0.
    std::sort(result.begin(), result.end(), [](const QQuickItem *a, const QQuickItem *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return result;
}

QStringList program_widget_types(const QList<QQuickItem *> &delegates)
{
    QStringList types;
    for (const QQuickItem *delegate : delegates)
        types.append(delegate->property("typeId").toString());
    return types;
}

} // namespace

// The real program (AppCentral on a temporary root) with its plugins: an external plugin's widget
// and the built-in plugin's default preset in the widgets window.
class TestProgramPlugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void example_plugin_widget_shows();
    void fresh_start_shows_the_default_preset();

private:
    QQuickWindow *start_program();

    // Declared before m_central, so that if the object is destroyed with both still set, the
    // program goes first and its files last.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<velisto::AppCentral> m_central;
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TestProgramPlugins::initTestCase()
{
    install_qml_warning_collector();
    // With the variable unset, the screenshots go to the temporary directory and disappear with
    // the test object. Set it to keep them, in a subfolder of their own.
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    m_folder = wanted.isEmpty() ? m_fallback.path() : QDir(wanted).filePath(QStringLiteral("program-plugins"));
    QDir().mkpath(m_folder);
}

void TestProgramPlugins::init()
{
    qml_warnings().clear();
    // The clock is pinned before any program object exists, so that start-up already sees 08:15
    // when it works out the current class.
    velisto::clock::set_source([] { return PROGRAM_NOW; });
    m_root = std::make_unique<TempRoot>();
}

void TestProgramPlugins::cleanup()
{
    // Null when a test failed before start_program, for instance while writing its files.
    if (m_central)
        m_central->cleanup();
    m_central.reset();
    // Objects given to deleteLater normally wait for the event loop. Sending the events here
    // destroys them while the temporary root still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_root.reset();
    velisto::clock::set_source({});
    // Checked last for two reasons: warnings raised during teardown count too, and a failing
    // QVERIFY2 returns at once, which would skip any step placed after it.
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
}

void TestProgramPlugins::cleanupTestCase()
{
    remove_qml_warning_collector();
}

// The configuration files must be in the root before this call. Returns null if there is no root
// window or it is not exposed in time. The window belongs to the program, so the pointer must not
// be used after cleanup.
QQuickWindow *TestProgramPlugins::start_program()
{
    m_central = std::make_unique<velisto::AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()),
                                                      program_options());
    m_central->run();
    QQuickWindow *window = m_central->widgets_window()->root_window();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

void TestProgramPlugins::example_plugin_widget_shows()
{
    const QMap<QString, QByteArray> files = plugin_fixture::tree(sourcePath(QStringLiteral("examples/plugins/study-note")));
    QVERIFY(files.contains(QStringLiteral("vlplugin.json")));
    // Keys that end in a slash stand for directories and are skipped; the others are written with
    // their relative path kept, so vlplugin.json ends up as plugins/study-note/vlplugin.json.
    for (auto file = files.cbegin(); file != files.cend(); ++file) {
        if (!file.key().endsWith(QLatin1Char('/')))
            QVERIFY(m_root->write(QStringLiteral("plugins/study-note/") + file.key(), file.value()));
    }
    // A preset of its own, made current, with the clock before the plugin's note.
    QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({
        "app": {"tutorial_completed": true},
        "network": {"auto_check_updates": false},
        "plugins": {"enabled": ["builtin.velisto.widgets", "example.velisto.study-note"]},
        "preferences": {
            "widgets_presets": {
                "default": [{"type_id": "velisto.time", "instance_id": "time-1"}],
                "study": [{"type_id": "velisto.time", "instance_id": "time-2"},
                          {"type_id": "example.studyNote", "instance_id": "note-1"}]
            },
            "current_preset": "study"
        }
    })"));

    QQuickWindow *window = start_program();
    QVERIFY(window);
    velisto::VL2Plugin *plugin = m_central->plugin_manager()->loaded_plugins().value(STUDY_NOTE_ID);
    QVERIFY(plugin);

    QList<QQuickItem *> delegates;
    // QTRY_COMPARE evaluates its expression again on each attempt, so the assignment inside it
    // refreshes the list. Once it passes, delegates holds the items that matched and not pointers
    // from an earlier attempt.
    QTRY_COMPARE(program_widget_types(delegates = program_widget_delegates(window->contentItem())),
                 (QStringList{QStringLiteral("velisto.time"), QStringLiteral("example.studyNote")}));
    QQuickItem *delegate = delegates.last();
    QCOMPARE(delegate->property("instanceId").toString(), QStringLiteral("note-1"));
    QCOMPARE(delegate->property("backendObj").value<QObject *>(), plugin);

    QQuickItem *note = nullptr;
    QTRY_VERIFY((note = qobject_cast<QQuickItem *>(velisto::find_descendant(delegate, QStringLiteral("studyNote")))));
    // The delegate and the QML loaded inside it have separate backendObj properties; both must
    // refer to the one loaded plugin object.
    QCOMPARE(note->parentItem()->property("backendObj").value<QObject *>(), plugin);
    QCOMPARE(note->property("text").toString(), QStringLiteral("Review today's notes"));
    QTRY_VERIFY(delegate->isVisible() && delegate->width() > 0);
}

void TestProgramPlugins::fresh_start_shows_the_default_preset()
{
    // Neither presets nor enabled plugins are given, so both have to come from the program's
    // defaults. The schedule written next is not named here either, so the start has to pick it up
    // by itself.
    QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({"app": {"tutorial_completed": true}, "network": {"auto_check_updates": false}})"));
    QVERIFY(m_root->write(QStringLiteral("configs/schedules/New Schedule 1.json"), PROGRAM_SCHEDULE));

    QQuickWindow *window = start_program();
    QVERIFY(window);
    velisto::VL2Plugin *builtin = m_central->plugin_manager()->loaded_plugins().value(BUILTIN_WIDGETS_ID);
    QVERIFY(builtin);

    QList<QQuickItem *> delegates;
    QTRY_COMPARE(program_widget_types(delegates = program_widget_delegates(window->contentItem())),
                 (QStringList{QStringLiteral("velisto.time"), QStringLiteral("velisto.dynamicNotification"),
                              QStringLiteral("velisto.currentActivity")}));
    for (QQuickItem *delegate : std::as_const(delegates)) {
        QCOMPARE(delegate->property("backendObj").value<QObject *>(), builtin);
        QTRY_VERIFY2(delegate->isVisible() && delegate->width() > 0, qPrintable(delegate->property("typeId").toString()));
    }
    // Shown side by side, left to right in preset order.
    QTRY_VERIFY(delegates.at(0)->mapToScene({}).x() < delegates.at(1)->mapToScene({}).x()
                && delegates.at(1)->mapToScene({}).x() < delegates.at(2)->mapToScene({}).x());

    // The class that runs at start-up is announced first; the widgets step back under the notice.
    QQuickItem *card = qobject_cast<QQuickItem *>(velisto::find_descendant(window, QStringLiteral("notificationCard")));
    QVERIFY(card);
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->property("title").toString(), QStringLiteral("Class Started"));
    QCOMPARE(card->property("message").toString(), QStringLiteral("Mathematics"));
    // isVisible turns true before an animation has to be finished, so a fixed pause precedes the
    // picture.
    QTest::qWait(400);
    QVERIFY(window->grabWindow().save(QDir(m_folder).filePath(QStringLiteral("class-started-notice.png"))));
    // Raises the card's signal by name in place of a click. The widgets must then return to full
    // opacity, which is retried because the change may be gradual.
    QVERIFY(QMetaObject::invokeMethod(card, "closeRequested"));
    QTRY_VERIFY(!card->isVisible());
    for (QQuickItem *delegate : std::as_const(delegates))
        QTRY_COMPARE(delegate->opacity(), 1.0);

    QQuickItem *heading = nullptr;
    QTRY_VERIFY((heading = qobject_cast<QQuickItem *>(velisto::find_descendant(delegates.at(2), QStringLiteral("headingText")))));
    // The heading comes from the schedule and the clock text from the pinned time, so both widgets
    // must agree on 08:15: one shows the class that covers it, the other the time itself.
    QTRY_COMPARE(heading->property("text").toString(), QStringLiteral("Mathematics"));
    QQuickItem *clock = qobject_cast<QQuickItem *>(velisto::find_descendant(delegates.at(0), QStringLiteral("clockText")));
    QVERIFY(clock);
    QTRY_COMPARE(clock->property("text").toString(), QStringLiteral("08:15"));

    // Let the layout's animations settle before the screenshot.
    QTest::qWait(600);
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(m_folder).filePath(QStringLiteral("default-preset.png"))));
}

VELISTO_TEST_CLASS(TestProgramPlugins)
#include "tst_program_plugins.moc"
