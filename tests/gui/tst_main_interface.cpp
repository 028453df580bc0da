/*
 * Shows MainInterface.qml in an exposed window and tests it from outside, with small in-memory
 * QObjects in place of the backend. A test sets state on those objects or in the configuration,
 * emits the matching signal or sends real mouse and key events, then reads items back by object
 * name, configuration values or recorded calls. The window, configuration and widget model are
 * built once in initTestCase and shared by the tests, so whatever cleanup does not reset has to be
 * put back by the test itself. init returns to the default theme, and cleanup fails a test that
 * left QML warnings behind. Screenshots are saved along the way.
 */
#include "config_root.h"
#include "core/central/widgets_edit_mode.h"
#include "core/config/config_manager.h"
#include "core/widgets/frame_image_provider.h"
#include "quick_test_helpers.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRegion>
#include <QSet>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// Stand-ins for the backend objects the widgets window's QML binds to, with the same QML names.

// The live schedule state: the test sets it and announces each change as the tick would.
class FakeRuntime : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTime MEMBER currentTime NOTIFY updated)
    Q_PROPERTY(int currentDayOfWeek MEMBER currentDayOfWeek NOTIFY updated)
    Q_PROPERTY(int currentWeek MEMBER currentWeek NOTIFY updated)
    Q_PROPERTY(QVariantList subjects MEMBER subjects NOTIFY updated)
    Q_PROPERTY(QVariantList currentDayEntries MEMBER currentDayEntries NOTIFY updated)
    Q_PROPERTY(QVariantMap currentEntry MEMBER currentEntry NOTIFY updated)
    Q_PROPERTY(QVariantList nextEntries MEMBER nextEntries NOTIFY updated)
    Q_PROPERTY(QVariantMap remainingTime MEMBER remainingTime NOTIFY updated)
    Q_PROPERTY(double progress MEMBER progress NOTIFY updated)
    Q_PROPERTY(QString currentStatus MEMBER currentStatus NOTIFY updated)
    Q_PROPERTY(QVariantMap currentSubject MEMBER currentSubject NOTIFY updated)
    Q_PROPERTY(QString currentTitle MEMBER currentTitle NOTIFY updated)

public:
    using QObject::QObject;

    // These members are written directly from C++, which emits nothing: QML bindings keep the old
    // values until the test emits updated().
    QString currentTime = QStringLiteral("08:17:05");
    int currentDayOfWeek = 3;
    int currentWeek = 4;
    QVariantList subjects;
    QVariantList currentDayEntries;
    QVariantMap currentEntry;
    QVariantList nextEntries;
    QVariantMap remainingTime;
    double progress = 0;
    QString currentStatus = QStringLiteral("free");
    QVariantMap currentSubject;
    QString currentTitle;

Q_SIGNALS:
    // One notify signal serves all the properties, so a single emit makes QML re-read even those
    // that did not change. refresh_touches_only_texts depends on this to show that such a tick
    // creates no items.
    void updated();
};

// Lets a test send a notice by emitting notified with a payload map, the same way for
// themes_render and the notification test, and counts how often the QML reports itself ready.
class FakeNotification : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Counted over the whole life of the window, not per test. The notification test expects
    // exactly 1 although theme reloads have run before it, so a reload must not announce readiness
    // again.
    int ready_calls = 0;

public Q_SLOTS:
    void notifyQmlReady() { ++ready_calls; }

Q_SIGNALS:
    void notified(const QVariantMap &payload);
};

// Writes down what the QML asks for instead of doing it, so the panel's restart and quit buttons
// can be clicked without ending the test process.
class FakeAppCentral : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *scheduleRuntime READ scheduleRuntime CONSTANT)
    Q_PROPERTY(QObject *notification READ notification CONSTANT)

public:
    // Both pointers are borrowed. They are exposed as CONSTANT properties, which QML does not
    // watch for changes, so they have to be right before the window is loaded.
    FakeAppCentral(QObject *runtime, QObject *notification)
        : m_runtime(runtime)
        , m_notification(notification)
    {
    }
    [[nodiscard]] QObject *scheduleRuntime() const { return m_runtime; }
    [[nodiscard]] QObject *notification() const { return m_notification; }

    // Names in call order. The tray panel test compares the complete list with restart, quit, so
    // any further call made earlier in the run would make it fail.
    QStringList calls;
    // Sources the QML reported as failing to load. theme_reload_recreates_themed_parts expects
    // this to be empty, so a test that provokes a failure has to clear it.
    QStringList failures;

public Q_SLOTS:
    void quit() { calls << QStringLiteral("quit"); }
    // The default argument makes the meta-object system register a second form without parameters,
    // so QML can call restart() with or without a string.
    void restart(const QString & = {}) { calls << QStringLiteral("restart"); }
    void openDebugger() { calls << QStringLiteral("openDebugger"); }
    void reportThemeLoadFailure(const QString &source = {}) { failures << source; }

Q_SIGNALS:
    // The position is in global screen coordinates; the tests build it from desk(), not from the
    // window's own origin.
    void togglePanel(QPoint position);
    void trayShortcutRequested(const QString &shortcut_id);

private:
    QObject *m_runtime;
    QObject *m_notification;
};

// currentTheme keeps its default id whichever theme is tested. The look is switched by
// TestThemeInterceptor's folder, and themeReadyToReload is the signal use_theme emits to have the
// QML rebuilt.
class FakeThemeManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTheme MEMBER currentTheme NOTIFY themeChanged)

public:
    using QObject::QObject;
    QString currentTheme = QStringLiteral("com.velisto.default");

Q_SIGNALS:
    void themeChanged();
    void themeReadyToReload();
};

class FakeWindowManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    QStringList calls;

public Q_SLOTS:
    void openSettings() { calls << QStringLiteral("openSettings"); }
    void openEditor() { calls << QStringLiteral("openEditor"); }
};

// The tray shortcut list of the utilities backend: the reschedule-day shortcut asks the panel
// through the central object and reports itself not handled, as the program's does.
class FakeUtilsBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList shortcuts MEMBER shortcuts NOTIFY shortcutsChanged)

public:
    // The central object is borrowed and has to outlive this one. In the test class it is declared
    // earlier and is therefore destroyed later.
    explicit FakeUtilsBackend(FakeAppCentral *central)
        : m_central(central)
    {
    }
    QVariantList shortcuts;
    QStringList executed;

public Q_SLOTS:
    bool executeShortcut(const QString &shortcut_id)
    {
        // Recorded before the id is examined, so handled and unhandled shortcuts both appear in
        // the list, in click order.
        executed << shortcut_id;
        if (shortcut_id != QStringLiteral("com.velisto.reschedule-day"))
            return true;
        // A receiver in the same thread runs during the emit. The panel therefore gets the request
        // first and the false result, which tells it to stay open, second.
        Q_EMIT m_central->trayShortcutRequested(shortcut_id);
        return false;
    }

Q_SIGNALS:
    void shortcutsChanged();

private:
    FakeAppCentral *m_central;
};

// The backend object of the test widgets: counts how often each kind of item was created.
class WidgetProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    QMap<QString, int> created_counts;

public Q_SLOTS:
    // A kind not seen before starts at 0, so its first call stores 1. The refresh test copies the
    // whole map and later compares it, which shows a re-created widget as a higher count.
    void created(const QString &kind) { ++created_counts[kind]; }
};

// The widget list with the roles and slots of the real model, over plain maps.
class FakeWidgetsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QVariantList definitionsList READ definitionsList NOTIFY definitionChanged)

public:
    // Starting above Qt::UserRole keeps the numbers clear of Qt's built-in roles. QML sees just
    // the names from roleNames, so a new role needs an entry here, in data and in roleNames.
    enum Role {
        InstanceIdRole = Qt::UserRole + 1,
        TypeIdRole,
        NameRole,
        IconRole,
        QmlPathRole,
        BackendRole,
        SettingsRole,
        SettingsQmlRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // Ids are not checked for duplicates; addInstance takes the first definition that matches.
    void add_definition(const QVariantMap &definition)
    {
        m_definitions << definition;
        Q_EMIT definitionChanged();
    }
    [[nodiscard]] QVariantList definitionsList() const { return m_definitions; }
    [[nodiscard]] QStringList type_order() const
    {
        QStringList types;
        for (const QVariantMap &instance : m_instances)
            types << instance.value(QStringLiteral("type_id")).toString();
        return types;
    }
    // value() gives an empty map for a row out of range, where at() would assert. A failed lookup
    // therefore shows up as an empty string in a comparison instead of stopping the run.
    [[nodiscard]] QVariantMap instance(int row) const { return m_instances.value(row); }

    [[nodiscard]] int rowCount(const QModelIndex & = {}) const override { return int(m_instances.size()); }
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        // Rejects invalid indexes, rows out of range and indexes of another model, so the at()
        // below is reached with a valid row.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const QVariantMap &row = m_instances.at(index.row());
        switch (role) {
        case InstanceIdRole: return row.value(QStringLiteral("instance_id"));
        case TypeIdRole: return row.value(QStringLiteral("type_id"));
        case NameRole: return row.value(QStringLiteral("name"));
        case IconRole: return QString();
        case QmlPathRole: return row.value(QStringLiteral("qml_path"));
        case BackendRole: return row.value(QStringLiteral("backend_obj"));
        case SettingsRole: return row.value(QStringLiteral("settings"));
        case SettingsQmlRole: return row.value(QStringLiteral("settings_qml"));
        default: return {};
        }
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        return {{InstanceIdRole, "instanceId"}, {TypeIdRole, "typeId"}, {NameRole, "name"}, {IconRole, "icon"},
                {QmlPathRole, "qmlPath"}, {BackendRole, "backendObj"}, {SettingsRole, "settings"},
                {SettingsQmlRole, "settingsQml"}};
    }

public Q_SLOTS:
    // A row is a full copy of its definition plus type_id, instance_id and settings, so data() can
    // answer its roles from that one map. An unknown type id adds nothing. A definition without
    // default_settings gets an invalid settings value, which updateSettings later reads as an
    // empty map.
    void addInstance(const QString &type_id)
    {
        for (const QVariant &value : std::as_const(m_definitions)) {
            QVariantMap definition = value.toMap();
            if (definition.value(QStringLiteral("id")) != type_id)
                continue;
            definition[QStringLiteral("type_id")] = type_id;
            // A fresh id per row lets the same type appear twice, as in the edit mode test with
            // its two clocks, and lets removeInstance pick out one of them.
            definition[QStringLiteral("instance_id")] = QUuid::createUuid().toString(QUuid::WithoutBraces);
            definition[QStringLiteral("settings")] = definition.value(QStringLiteral("default_settings"));
            // The new row goes to the end: with three rows the announced range is 3 to 3. The list
            // may change just between the begin and end calls, or attached views lose track of
            // their delegates.
            beginInsertRows({}, rowCount(), rowCount());
            m_instances << definition;
            endInsertRows();
            return;
        }
    }
    void moveInstance(int from, int to)
    {
        // A move onto itself is not a valid model move for Qt, and QList::move needs both
        // positions in range, so these requests are dropped before anything is announced.
        if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
            return;
        // Qt wants the row before which the item lands, counted before it is taken out, while
        // QList::move wants its final position. Moving 0 to 1 in A, B, C announces destination 2
        // and gives B, A, C; moving 2 to 0 announces 0 and gives C, A, B.
        beginMoveRows({}, from, from, {}, to < from ? to : to + 1);
        m_instances.move(from, to);
        endMoveRows();
    }
    void removeInstance(const QString &id)
    {
        for (int row = 0; row < rowCount(); ++row) {
            // The return after the removal matters: the rows behind have shifted up by then. An id
            // that is not in the list changes nothing.
            if (m_instances.at(row).value(QStringLiteral("instance_id")) == id) {
                beginRemoveRows({}, row, row);
                m_instances.removeAt(row);
                endRemoveRows();
                return;
            }
        }
    }
    void updateSettings(const QString &id, const QVariantMap &settings)
    {
        for (int row = 0; row < rowCount(); ++row) {
            QVariantMap &instance = m_instances[row];
            if (instance.value(QStringLiteral("instance_id")) != id)
                continue;
            // New values are laid over the old ones, so keys missing from the argument survive:
            // {size: 2, text: a} updated with {text: b} becomes {size: 2, text: b}. instance is a
            // reference, so the result lands in the list itself.
            QVariantMap merged = instance.value(QStringLiteral("settings")).toMap();
            for (auto it = settings.begin(); it != settings.end(); ++it)
                merged[it.key()] = it.value();
            instance[QStringLiteral("settings")] = merged;
            // Naming the one changed role lets views refresh just the settings binding of this row
            // and keep the widget item.
            Q_EMIT dataChanged(index(row), index(row), {SettingsRole});
            return;
        }
    }

Q_SIGNALS:
    void definitionChanged();

private:
    QVariantList m_definitions;
    QList<QVariantMap> m_instances;
};

// Sends requests for files under the themable folder to the same path in a theme folder when
// the theme has that file, as the program's own interceptor does.
class TestThemeInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    // The root of the theme in use; an empty string means the built-in look and switches the
    // redirection off.
    QString folder;
    // Goes into the query of a redirected address. Raising it gives the same file a new URL after
    // a reload, so the engine cannot answer from something it loaded under the old one.
    int generation = 0;

    QUrl intercept(const QUrl &url, DataType) override
    {
        if (folder.isEmpty() || !url.isLocalFile())
            return url;
        const QString path = url.toLocalFile();
        // The tail from this marker on is put behind the theme folder: /app/Velisto/theme/A.qml
        // with folder /t/x becomes /t/x/Velisto/theme/A.qml. The last occurrence counts, in case
        // the marker also appears higher up in the path.
        const qsizetype at = path.lastIndexOf(QLatin1String("Velisto/theme/"));
        // Files already inside the theme folder are left alone, or they would be redirected a
        // second time. qmldir stays the built-in one, so the module's list of types does not
        // depend on the theme.
        if (at < 0 || path.startsWith(folder) || path.endsWith(QLatin1String("/qmldir")))
            return url;
        const QString themed = folder + QLatin1Char('/') + path.mid(at);
        // A theme may replace just some of the files; the others fall back to the built-in
        // version.
        if (!QFileInfo::exists(themed))
            return url;
        QUrl result = QUrl::fromLocalFile(themed);
        result.setQuery(QStringLiteral("t=%1").arg(generation));
        return result;
    }
};

namespace {

// A screenshot region with fewer distinct colours than this is blank or unstyled.
constexpr int kMinimumColours = 40;

// The position in this list is the theme number used by use_theme and the test rows. The default
// has to stay at 0, where init returns to, and vl1 at 1, which theme_reload_recreates_themed_parts
// expects by name.
const QStringList &theme_folders()
{
    static const QStringList folders{QString(), QStringLiteral("src/themes/vl1"), QStringLiteral("src/themes/win10"),
                                     QStringLiteral("src/themes/material")};
    return folders;
}

// Walks the visual tree, hidden items included, and adds the start item as well. The set holds
// pointers, so comparing two of them compares the identity of the items, not their looks.
void collect_items(QQuickItem *item, QSet<QQuickItem *> &items)
{
    items.insert(item);
    for (QQuickItem *child : item->childItems())
        collect_items(child, items);
}

// Scene coordinates match the window's own, so the result can be used directly for mouse events.
// Scaling and other transforms are included, and fractions are rounded.
QRect scene_rect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
}

// Where an item rests once layout transitions are over: a click aimed while the row still moves
// (slow machines, sanitizer builds) would land beside it.
QRect settled_rect(const QQuickItem *item)
{
    QRect last = scene_rect(item);
    // Two equal readings 50 ms apart count as resting. After 60 rounds, about 3 seconds, the last
    // reading is returned without a failure, so the check that follows the click has to notice an
    // item that still moves.
    for (int wait = 0; wait < 60; ++wait) {
        QTest::qWait(50);
        const QRect now = scene_rect(item);
        if (now == last)
            return now;
        last = now;
    }
    return last;
}

QVariantMap entry(const char *id, const char *type, const char *start, const char *end, const char *subject)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("type"), type}, {QStringLiteral("startTime"), start},
            {QStringLiteral("endTime"), end}, {QStringLiteral("subjectId"), subject}};
}

} // namespace

// Loads the widgets window's QML with stand-in backend objects and three test widgets, drives it
// through its modes and the configuration, and saves screenshots of every built-in theme.
class TstMainInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void themes_render_data();
    void themes_render();
    void row_is_placed_by_anchor_data();
    void row_is_placed_by_anchor();
    void configuration_applies_live();
    void taps_follow_tapped_action_data();
    void taps_follow_tapped_action();
    void notifications_show_inside_the_mask();
    void mini_bar_keeps_lesson_inside_the_mask();
    void empty_row_shows_hint_inside_the_mask();
    void refresh_touches_only_texts();
    void edit_mode_adds_moves_and_removes();
    void edit_mode_opens_settings_page();
    void context_menu_sets_menu_visible();
    void tray_panel_opens_at_pointer_and_closes();
    void tray_panel_runs_shortcuts();
    void floating_widget_remembers_position();
    void theme_reload_recreates_themed_parts();
    void broken_floating_widget_fails_with_the_theme();
    void renders_at_200_percent();

private:
    QQuickWindow *window() const { return m_host->root_window(); }
    // The search that asks for a shown item goes first, as several widgets can carry a part of the
    // same name. The fallback may return a hidden item, and the result is null if the name is not
    // found, so callers check isVisible or existence where it matters.
    QQuickItem *item(const char *name) const
    {
        QQuickItem *shown = find_item(window()->contentItem(), QLatin1String(name), true);
        return shown ? shown : find_item(window()->contentItem(), QLatin1String(name));
    }
    // The window's parts that come and go (the mini bar, the tab, the notice, the hint) exist only
    // while they are shown.
    bool shown(const char *name) const
    {
        const QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    QQuickItem *loader() const { return item("widgetsLoader"); }
    QQuickItem *flow() const { return item("widgetsFlow"); }
    // The desk (the display the widgets are laid out on) in global coordinates: the window covers
    // only a part of it unless a menu, the panel or edit mode needs all of it.
    QRect desk() const { return QRect(window()->screen()->geometry().topLeft(), loader()->size().toSize()); }
    // With a desk that starts at (1920, 0), on_desk(100, 100) is the global point (2020, 100).
    QPoint on_desk(int x, int y) const { return desk().topLeft() + QPoint(x, y); }
    // Where an item lies on the desk.
    QRect desk_rect(const QQuickItem *shown) const
    {
        // Measured against the loader, which is as large as the desk. scene_rect would give a
        // position relative to the window, which may cover just a part of it.
        return shown->mapRectToItem(loader(), QRectF(0, 0, shown->width(), shown->height())).toRect();
    }
    QRegion mask_region() const;
    // QVERIFY inside a helper returns from the helper alone: a refused value is recorded as a
    // failure, but the calling test runs on.
    void set(const char *key, const QVariant &value) { QVERIFY(m_root->configs()->set(QLatin1String(key), value)); }
    void use_theme(int index);
    // A fixed wait that keeps the event loop running. It suits checks where there is no condition
    // to poll for, above all checks that something did not happen.
    void settle() { QTest::qWait(350); }
    // With `whole`, the whole window (pop-ups included), else what the widgets cover.
    QImage shoot(const QString &name, bool whole = false);
    void reset_instances();

    std::unique_ptr<ConfigRoot> m_root;
    FakeRuntime m_runtime;
    FakeNotification m_notification;
    std::unique_ptr<FakeAppCentral> m_central;
    FakeThemeManager m_themes;
    FakeWindowManager m_windows;
    std::unique_ptr<FakeUtilsBackend> m_utils;
    WidgetProbe m_probe;
    std::unique_ptr<FakeWidgetsModel> m_model;
    TestThemeInterceptor m_interceptor;
    // Declared after the objects its engine refers to, so it is destroyed before them even if
    // cleanupTestCase did not run. The engine holds plain pointers to them and owns none.
    std::unique_ptr<TessUIWindow> m_host;
    QString m_folder;
    // The index last applied by use_theme. It starts at 0 to match the interceptor's empty folder;
    // a value outside the list, such as -1, forces the next use_theme to reload.
    int m_theme = 0;
};

void TstMainInterface::initTestCase()
{
    install_qml_warning_collector();
    // The folder can be chosen through the environment; otherwise the pictures go beside the test
    // program. mkpath creates missing parents and accepts a folder that exists.
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    m_folder = wanted.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("screenshots/main-interface")) : wanted;
    QDir().mkpath(m_folder);

    m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
    m_central = std::make_unique<FakeAppCentral>(&m_runtime, &m_notification);
    m_model = std::make_unique<FakeWidgetsModel>();
    m_utils = std::make_unique<FakeUtilsBackend>(m_central.get());

    // One consistent moment of the day: at 08:17:05 the lesson from 08:00 to 08:40 has 22 minutes
    // 55 seconds left, and 1025 of its 2400 seconds have passed, a progress of about 0.43. Later
    // tests expect texts worked out from these values.
    m_runtime.subjects = {QVariantMap{{"id", "math"}, {"name", "Mathematics"}, {"teacher", "Ms. Lin"}},
                          QVariantMap{{"id", "phys"}, {"name", "Physics"}}, QVariantMap{{"id", "chem"}, {"name", "Chemistry"}}};
    m_runtime.currentDayEntries = {entry("e1", "class", "08:00", "08:40", "math"), entry("e2", "break", "08:40", "08:50", ""),
                                   entry("e3", "class", "08:50", "09:30", "phys"), entry("e4", "class", "09:40", "10:20", "chem")};
    m_runtime.currentEntry = m_runtime.currentDayEntries.first().toMap();
    // Entries 2 and 3 are the two lessons still to come; the break at index 1 is left out of the
    // list.
    m_runtime.nextEntries = {m_runtime.currentDayEntries.at(2), m_runtime.currentDayEntries.at(3)};
    m_runtime.currentStatus = QStringLiteral("class");
    m_runtime.currentSubject = m_runtime.subjects.first().toMap();
    m_runtime.remainingTime = {{"minute", 22}, {"second", 55}};
    m_runtime.progress = 0.43;

    const auto fixture = [](const char *name) {
        return QUrl::fromLocalFile(sourcePath(QStringLiteral("tests/gui/fixtures/widgets/") + QLatin1String(name))).toString();
    };
    // Converted to the base class first, so the variants below hold a plain QObject pointer.
    QObject *probe = &m_probe;
    m_model->add_definition({{"id", "test.clock"}, {"name", "Clock"}, {"qml_path", fixture("Clock.qml")},
                             {"backend_obj", QVariant::fromValue(probe)}, {"settings_qml", ""}});
    m_model->add_definition({{"id", "test.lesson"}, {"name", "Current Lesson"}, {"qml_path", fixture("Lesson.qml")},
                             {"backend_obj", QVariant::fromValue(probe)}, {"settings_qml", ""}});
    // The note is the one type with a settings page and default settings.
    // edit_mode_opens_settings_page relies on this and on the note being row 2.
    m_model->add_definition({{"id", "test.note"}, {"name", "Note"}, {"qml_path", fixture("Note.qml")},
                             {"backend_obj", QVariant::fromValue(probe)}, {"settings_qml", fixture("NoteSettings.qml")},
                             {"default_settings", QVariantMap{{"text", "Bring the lab report"}}}});
    reset_instances();

    m_host = std::make_unique<TessUIWindow>(nullptr, false);
    QQmlEngine *engine = m_host->engine();
    // The engine does not take ownership of an interceptor, so m_interceptor has to outlive it. It
    // is installed before load() so that the first files already pass through it.
    engine->addUrlInterceptor(&m_interceptor);
    // Unlike the interceptor, the provider belongs to the engine from here on, which is why
    // nothing in the test deletes it.
    engine->addImageProvider(QString::fromLatin1(velisto::FrameImageProvider::NAME), new velisto::FrameImageProvider);
    QQmlContext *context = engine->rootContext();
    // The names have to exist before load(): bindings that look them up while the window is being
    // built would otherwise raise reference errors.
    context->setContextProperty(QStringLiteral("Configs"), m_root->configs());
    context->setContextProperty(QStringLiteral("AppCentral"), m_central.get());
    context->setContextProperty(QStringLiteral("WidgetsModel"), m_model.get());
    context->setContextProperty(QStringLiteral("VLThemeManager"), &m_themes);
    context->setContextProperty(QStringLiteral("WindowManager"), &m_windows);
    context->setContextProperty(QStringLiteral("WidgetProbe"), &m_probe);
    context->setContextProperty(QStringLiteral("UtilsBackend"), m_utils.get());
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    QVERIFY(m_host->load(sourcePath(QStringLiteral("src/qml/MainInterface.qml"))));
    QVERIFY(window());
    // Grabs, geometry and mouse events need a window that is really on screen. The row itself may
    // be created a little later, hence the separate wait for flow().
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    QTRY_VERIFY(flow());
}

void TstMainInterface::init()
{
    qml_warnings().clear();
    // themes_render chooses theme and mode for each of its rows. Going back to the default before
    // every row would cost extra reloads, so that test is left out here.
    if (qstrcmp(QTest::currentTestFunction(), "themes_render") != 0) {
        use_theme(0);
        TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    }
}

void TstMainInterface::cleanup()
{
    // These resets also run after a test that failed half-way, so its edit mode, mini mode or
    // hidden row does not reach the next one.
    loader()->setProperty("editMode", false);
    m_root->configs()->set(QStringLiteral("preferences.mini_mode"), false);
    m_root->configs()->set(QStringLiteral("interactions.hide.state"), false);
    QMetaObject::invokeMethod(window(), "showWidgets");
    // Checked last, so that warnings raised directly by the resets above count against the same
    // test. A test that provokes warnings on purpose has to clear the list before it ends.
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
}

void TstMainInterface::cleanupTestCase()
{
    // The window and its engine go while the objects they refer to still exist. The warning
    // collector is removed after that, so it still covers the teardown.
    m_host->release();
    m_host.reset();
    remove_qml_warning_collector();
}

void TstMainInterface::reset_instances()
{
    // Removes row 0 repeatedly, because the rows behind move up each time. The new instances get
    // new ids, in the order clock 0, lesson 1, note 2 that other tests count on.
    while (m_model->rowCount() > 0)
        m_model->removeInstance(m_model->instance(0).value(QStringLiteral("instance_id")).toString());
    for (const char *type : {"test.clock", "test.lesson", "test.note"})
        m_model->addInstance(QLatin1String(type));
}

// The backend's input mask: the union of the visible children of widgetsFlow and the floating
// widget; empty while a menu is open or in edit mode (then the whole window takes input).
QRegion TstMainInterface::mask_region() const
{
    QQuickItem *loader_item = loader();
    if (loader_item->property("menuVisible").toBool() || loader_item->property("editMode").toBool())
        return QRegion(0, 0, window()->width(), window()->height());
    QRegion region;
    QQuickItem *flow_item = flow();
    for (QQuickItem *child : flow_item->childItems()) {
        // Hidden or empty children take no input, so adding them would make the expected mask too
        // large.
        if (child->width() <= 0 || child->height() <= 0 || !child->isVisible())
            continue;
        // Adds up the offsets of child, row and loader to reach window coordinates. int() cuts
        // fractions while scene_rect rounds, so the comparisons between the two need items resting
        // on whole pixels.
        region += QRect(int(child->x() + flow_item->x() + loader_item->x()), int(child->y() + flow_item->y() + loader_item->y()),
                        int(child->width()), int(child->height()));
    }
    QQuickItem *floating = item("floatingWidgetContainer");
    if (floating && floating->isVisible()) {
        // A scale of 0 is read as 1, which keeps the region from collapsing to nothing while the
        // widget is visible.
        const double scale = floating->scale() == 0 ? 1.0 : floating->scale();
        region += QRect(int(floating->x()), int(floating->y()), int(floating->width() * scale), int(floating->height() * scale));
    }
    return region;
}

void TstMainInterface::use_theme(int index)
{
    // Applying the current theme again is free, which is why init can ask for theme 0 before
    // nearly every test.
    if (m_theme == index)
        return;
    m_theme = index;
    const QString folder = theme_folders().at(index);
    m_interceptor.folder = folder.isEmpty() ? QString() : m_root->filePath(folder);
    // The folder, the new generation and the emptied component cache all come before the signal. A
    // reload that started earlier could pick up components of the old theme.
    ++m_interceptor.generation;
    m_host->engine()->clearComponentCache();
    // A QPointer turns null when the row is destroyed. Comparing plain addresses could mislead,
    // since the new row may be allocated where the old one was.
    const QPointer<QQuickItem> old_flow = flow();
    Q_EMIT m_themes.themeReadyToReload();
    QTRY_VERIFY(old_flow.isNull() && flow());
    // With widgets in the model, the row has to be laid out before a test measures it. An empty
    // model is accepted at width 0, as there is nothing to wait for.
    QTRY_COMPARE(m_model->rowCount() > 0 ? flow()->width() > 0 : true, true);
}

// Saves what the widgets show over a desktop-like backdrop, cropped to where they are.
QImage TstMainInterface::shoot(const QString &name, bool whole)
{
    settle();
    // At 200 % the software renderer's window grab can leave out what changed since its last
    // frame; an item grab renders the whole scene afresh.
    const QSharedPointer<QQuickItemGrabResult> result = window()->contentItem()->grabToImage(
        window()->size() * window()->devicePixelRatio());
    // The grab finishes later, through the event loop, so the spy is still in time. After 5
    // seconds an empty image is returned; themes_render then finds 0 colours and fails.
    QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
    if (!ready.wait(5000))
        return {};
    QImage grab = result->image();
    const qreal ratio = window()->devicePixelRatio();
    QRect area;
    for (const char *part : {"widgetsFlow", "widgetCatalogue", "floatingWidgetContainer", "trayPanel", "notificationCard"}) {
        QQuickItem *found = item(part);
        if (found && found->isVisible() && found->width() > 0)
            area |= scene_rect(found);
    }
    const QRect all(0, 0, window()->width(), window()->height());
    // The margin is 40 pixels at the sides and 32 above and below, clipped to the window so the
    // crop does not reach outside the grab.
    area = whole ? all : area.adjusted(-40, -32, 40, 32).intersected(all);
    // The grab was requested in device pixels, so the logical area is scaled: at ratio 2, x 100
    // and width 300 become x 200 and width 600.
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio), qRound(area.height() * ratio));
    QImage shot(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shot);
    const bool dark = TessUIWindow::theme_manager()->dark();
    QLinearGradient backdrop(0, 0, shot.width(), shot.height());
    backdrop.setColorAt(0, dark ? QColor(0x1b, 0x2a, 0x3a) : QColor(0xc9, 0xdc, 0xe8));
    backdrop.setColorAt(1, dark ? QColor(0x3a, 0x24, 0x38) : QColor(0xf0, 0xd9, 0xc4));
    painter.fillRect(shot.rect(), backdrop);
    painter.drawImage(QPoint(0, 0), grab, pixels);
    painter.end();
    // The scaled run writes into the same folder; the suffix keeps it from replacing the pictures
    // taken at normal size.
    const QString suffix = window_scale_factor() > 1.0 ? QStringLiteral("-200") : QString();
    const QString file = QDir(m_folder).filePath(name + suffix + QStringLiteral(".png"));
    if (shot.save(file))
        qInfo("screenshot: %s", qPrintable(file));
    // The caller gets the crop without the backdrop. The gradient alone would bring in many
    // colours and let a blank window pass the colour count in themes_render.
    return grab.copy(pixels);
}

void TstMainInterface::themes_render_data()
{
    add_theme_mode_rows({"normal", "mini", "edit", "notice"});
}

void TstMainInterface::themes_render()
{
    QFETCH(int, theme);
    QFETCH(QString, mode);
    QFETCH(bool, dark);
    use_theme(theme);
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    const QString skin_name = theme_folders().at(theme).isEmpty() ? QStringLiteral("default")
                                                                  : QFileInfo(theme_folders().at(theme)).fileName();

    if (mode == QLatin1String("mini"))
        set("preferences.mini_mode", true);
    if (mode == QLatin1String("edit"))
        loader()->setProperty("editMode", true);
    // The long duration keeps the card up while the picture is taken; it is closed by hand further
    // down, not by its timer.
    if (mode == QLatin1String("notice"))
        Q_EMIT m_notification.notified({{"provider_id", "com.velisto.schedule.runtime.class"}, {"level", 1},
                                        {"title", "Class Started"}, {"message", "Mathematics —— Ms. Lin"},
                                        {"icon", QVariant()}, {"duration", 60000}, {"closable", true}, {"silent", false},
                                        {"use_system", false}});

    const QImage image = shoot(QStringLiteral("widgets-%1").arg(QLatin1String(QTest::currentDataTag())));
    QSet<QRgb> colours;
    // Every second pixel in both directions is enough to count colours and reads about a quarter
    // of the image.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() >= kMinimumColours, qPrintable(QString::number(colours.size())));
    QObject *face = flow()->parentItem();
    // Colours alone do not tell which theme is showing. The skin's own name has to equal the last
    // part of the theme folder, so falling back to the default look is caught.
    QCOMPARE(face->property("skin").value<QObject *>()->property("name").toString(), skin_name);

    if (mode == QLatin1String("notice")) {
        QVERIFY(shown("notificationCard"));
        // The window is shared between the rows, so the notice has to be gone before the next one
        // starts.
        QVERIFY(QMetaObject::invokeMethod(item("notificationCard"), "closeRequested"));
        QTRY_VERIFY(!shown("notificationCard"));
    }
}

void TstMainInterface::row_is_placed_by_anchor_data()
{
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("offset_x");
    QTest::addColumn<int>("offset_y");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<bool>("bottom");
    // Offsets count inwards from the anchored edge. For a centred row the horizontal offset is a
    // shift, to the right when positive, so the -20 row covers a shift to the left.
    QTest::addRow("top left") << "top_left" << 30 << 12 << "left" << false;
    QTest::addRow("top centre moved right") << "top_center" << 50 << 24 << "center" << false;
    QTest::addRow("top right") << "top_right" << 16 << 0 << "right" << false;
    QTest::addRow("bottom left") << "bottom_left" << 0 << 40 << "left" << true;
    QTest::addRow("bottom centre") << "bottom_center" << -20 << 8 << "center" << true;
    QTest::addRow("bottom right") << "bottom_right" << 8 << 64 << "right" << true;
}

void TstMainInterface::row_is_placed_by_anchor()
{
    QFETCH(QString, anchor);
    QFETCH(int, offset_x);
    QFETCH(int, offset_y);
    QFETCH(QString, horizontal);
    QFETCH(bool, bottom);
    set("preferences.widgets_anchor", anchor);
    set("preferences.widgets_offset_x", offset_x);
    set("preferences.widgets_offset_y", offset_y);
    settle();
    const QRect row = desk_rect(flow());
    QVERIFY(row.width() > 100);
    const int width = desk().width();
    // On a desk 1920 wide with a row of 600: left with offset 30 gives 30, right with 16 gives
    // 1920 - 600 - 16 = 1304, and centre with 50 gives 660 + 50 = 710.
    const int expected_x = horizontal == QLatin1String("left")    ? offset_x
                           : horizontal == QLatin1String("right") ? width - row.width() - offset_x
                                                                  : qRound((width - row.width()) / 2.0 + offset_x);
    // Halving an odd remainder can round either way, so one pixel of difference is accepted. The
    // vertical position involves no halving and is compared exactly.
    QVERIFY2(qAbs(row.x() - expected_x) <= 1, qPrintable(QStringLiteral("%1 != %2").arg(row.x()).arg(expected_x)));
    QCOMPARE(row.y(), bottom ? desk().height() - row.height() - offset_y : offset_y);
    // The window covers the row, and not much more of the desk (every repaint covers the window).
    QTRY_VERIFY(QRect(0, 0, window()->width(), window()->height()).contains(scene_rect(flow())));
    QVERIFY2(window()->height() < desk().height() / 2, qPrintable(QString::number(window()->height())));
    set("preferences.widgets_anchor", QStringLiteral("top_center"));
    set("preferences.widgets_offset_x", 0);
    set("preferences.widgets_offset_y", 24);
}

void TstMainInterface::configuration_applies_live()
{
    // Scaled by 1.5, the row has to grow by more than 1.3, which does not ask every part of it to
    // scale exactly. Back at 1.0 it must return to this very width.
    const qreal width_before = flow()->width();
    set("preferences.scale_factor", 1.5);
    QTRY_VERIFY(flow()->width() > width_before * 1.3);
    set("preferences.scale_factor", 1.0);
    QTRY_COMPARE(flow()->width(), width_before);

    set("preferences.opacity", 0.5);
    // The opacity sits two levels above the row: the parent is the themed face, and its parent
    // carries the value. Another layer between them in the QML would break this lookup and the
    // hover checks below.
    QTRY_COMPARE(flow()->parentItem()->parentItem()->opacity(), 0.5);
    set("preferences.opacity", 1.0);

    set("preferences.widgets_layer", QStringLiteral("bottom"));
    QTRY_VERIFY(window()->flags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(!(window()->flags() & Qt::WindowStaysOnTopHint));
    set("preferences.widgets_layer", QStringLiteral("top"));
    QTRY_VERIFY(window()->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window()->flags() & Qt::FramelessWindowHint);

    set("preferences.font", QStringLiteral("DejaVu Serif"));
    auto *note = item("noteText");
    // QFont::family reports the family that was asked for, so this holds even where the font is
    // not installed and another one is drawn.
    QTRY_COMPARE(note->property("font").value<QFont>().family(), QStringLiteral("DejaVu Serif"));
    set("preferences.font", QStringLiteral("Microsoft YaHei"));

    // Fetched once and kept while the setting changes, so the test also needs the skin object to
    // survive the change.
    QObject *skin = flow()->parentItem()->property("skin").value<QObject *>();
    QVERIFY(skin->property("lighting").toBool());
    set("preferences.lighting_effect", false);
    QTRY_VERIFY(!skin->property("lighting").toBool());
    set("preferences.lighting_effect", true);

    // Hidden by configuration: nothing of the row is left to let input through.
    set("interactions.hide.state", true);
    QTRY_VERIFY(mask_region().isEmpty());
    set("interactions.hide.action", QStringLiteral("floating_widget"));
    QTRY_VERIFY(item("floatingWidgetContainer")->isVisible());
    QVERIFY(!mask_region().isEmpty());
    set("interactions.hide.action", QStringLiteral("hide"));
    set("interactions.hide.state", false);
    // The mask is a union of separate widgets with gaps between them, so its bounding box is
    // compared with the row, not the region itself.
    QTRY_COMPARE(mask_region().boundingRect(), scene_rect(flow()));

    // Mouse hover fades the widgets only while hover fade is on.
    window()->setProperty("mouseHovered", true);
    // Polling would succeed at once here, because the opacity is still 1.0. The wait gives a wrong
    // fade time to show itself.
    settle();
    QCOMPARE(flow()->parentItem()->parentItem()->opacity(), 1.0);
    set("interactions.hover_fade", true);
    QTRY_VERIFY(flow()->parentItem()->parentItem()->opacity() < 0.5);
    // cleanup does not touch this property, so leaving it set would pass a hovering mouse on to
    // later tests.
    window()->setProperty("mouseHovered", false);
    set("interactions.hover_fade", false);
}

void TstMainInterface::taps_follow_tapped_action_data()
{
    QTest::addColumn<QString>("action");
    QTest::addRow("hide") << "hide";
    QTest::addRow("mini mode") << "mini_mode";
    QTest::addRow("floating widget") << "floating_widget";
}

void TstMainInterface::taps_follow_tapped_action()
{
    QFETCH(QString, action);
    set("interactions.tapped_action", action);
    settle();
    // Kept through all three actions. The checks on it after the row is hidden need the items to
    // stay alive and be made invisible, not destroyed.
    QQuickItem *first = flow()->childItems().first();
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(first).center());
    if (action == QLatin1String("hide")) {
        QTRY_VERIFY(shown("peekHandle"));
        QVERIFY(!first->isVisible());
        // Just the handle may take input while the row is hidden; a leftover widget in the mask
        // would block clicks meant for what lies below.
        QCOMPARE(mask_region(), QRegion(scene_rect(item("peekHandle"))));
        QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(item("peekHandle")).center());
    } else if (action == QLatin1String("mini_mode")) {
        QTRY_VERIFY(m_root->configs()->get<bool>(QStringLiteral("preferences.mini_mode")));
        QTRY_VERIFY(shown("miniBar"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(item("miniBar")).center());
        QTRY_VERIFY(!m_root->configs()->get<bool>(QStringLiteral("preferences.mini_mode")));
    } else {
        QQuickItem *floating = item("floatingWidgetContainer");
        QTRY_VERIFY(floating->isVisible());
        QVERIFY(!first->isVisible());
        QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(floating).center());
    }
    // Whichever way the widgets were put away, the second click has to bring the row back.
    QTRY_VERIFY(first->isVisible());
    // A tap does nothing when taps are not to hide the widgets.
    set("interactions.hide.clicked", false);
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(first).center());
    settle();
    QVERIFY(first->isVisible());
    QVERIFY(!m_root->configs()->get<bool>(QStringLiteral("preferences.mini_mode")));
    set("interactions.hide.clicked", true);
    set("interactions.tapped_action", QStringLiteral("hide"));
}

void TstMainInterface::notifications_show_inside_the_mask()
{
    QCOMPARE(m_notification.ready_calls, 1);
    QVariantMap notice{{"provider_id", "test"}, {"level", 2}, {"title", "Fire drill at 10:00"},
                             {"message", "Leave by the east stairs and gather on the sports field."},
                             {"icon", QVariant()}, {"duration", 400}, {"closable", true}, {"silent", false}, {"use_system", false}};
    // Copied before the first notice is lengthened, so this one keeps its duration of 400 while
    // the first gets 1200.
    QVariantMap second = notice;
    second[QStringLiteral("title")] = QStringLiteral("Second notice");
    second[QStringLiteral("level")] = 0;
    // The first stays well past the layout's settling, which follows the card's creation.
    notice[QStringLiteral("duration")] = 1200;
    for (const char *anchor : {"top_center", "bottom_right"}) {
        set("preferences.widgets_anchor", QString::fromLatin1(anchor));
        Q_EMIT m_notification.notified(notice);
        Q_EMIT m_notification.notified(second);
        QTRY_VERIFY(shown("notificationCard"));
        // One card shows both notices, one after the other.
        QPointer<QQuickItem> card = item("notificationCard");
        settle();
        QCOMPARE(card->property("title").toString(), QStringLiteral("Fire drill at 10:00"));
        const QRect area = scene_rect(card);
        QVERIFY(QRect(0, 0, window()->width(), window()->height()).contains(area));
        // The intersection with the card has to be the whole card. Comparing the full mask would
        // not work, since other widgets can be part of it.
        QCOMPARE(mask_region().intersected(area), QRegion(area));
        // The change of title on the same card shows that the second notice waited for the first
        // to run out and did not replace it.
        QTRY_COMPARE(card->property("title").toString(), QStringLiteral("Second notice"));
        QTRY_VERIFY(!shown("notificationCard"));
    }
    set("preferences.widgets_anchor", QStringLiteral("top_center"));
}

void TstMainInterface::mini_bar_keeps_lesson_inside_the_mask()
{
    set("preferences.mini_mode", true);
    QTRY_VERIFY(shown("miniBar"));
    QQuickItem *bar = item("miniBar");
    settle();
    QCOMPARE(bar->property("title").toString(), QStringLiteral("Mathematics"));
    QCOMPARE(bar->property("countdown").toString(), QStringLiteral("22:55"));
    // Collected for the failure message: if the mask is wrong, it lists the visible parts that
    // contributed to it.
    QStringList parts;
    for (QQuickItem *child : flow()->childItems()) {
        if (child->isVisible() && child->width() > 0)
            parts << child->objectName() + QLatin1Char(' ') + QString::fromLatin1(child->metaObject()->className());
    }
    QVERIFY2(mask_region() == QRegion(scene_rect(bar)), qPrintable(parts.join(QLatin1String(", "))));
    set("preferences.countdown_precision", QStringLiteral("minute"));
    // At minute precision a started minute counts: 22:55 is shown as 23 min, not cut to 22.
    QTRY_COMPARE(bar->property("countdown").toString(), QStringLiteral("23 min"));
    set("preferences.countdown_precision", QStringLiteral("second"));
}

void TstMainInterface::empty_row_shows_hint_inside_the_mask()
{
    QVERIFY(!shown("emptyHint"));
    while (m_model->rowCount() > 0)
        m_model->removeInstance(m_model->instance(0).value(QStringLiteral("instance_id")).toString());
    QTRY_VERIFY(shown("emptyHint"));
    settle();
    QVERIFY(item("emptyHint")->width() > 0);
    QCOMPARE(mask_region(), QRegion(scene_rect(item("emptyHint"))));
    // cleanup does not refill the model, so the three widgets are put back here, which at the same
    // time shows that the hint disappears again.
    reset_instances();
    QTRY_VERIFY(!shown("emptyHint"));
    settle();
    QCOMPARE(mask_region().boundingRect(), scene_rect(flow()));
}

void TstMainInterface::refresh_touches_only_texts()
{
    settle();
    QSet<QQuickItem *> before;
    collect_items(window()->contentItem(), before);
    const QMap<QString, int> created = m_probe.created_counts;
    QVERIFY(created.value(QStringLiteral("clock")) > 0);
    // The ticks are 08:16:06, 08:17:07 and 08:18:08, with 22:49, 22:48 and 22:47 left. The last
    // one stays in m_runtime, so tests that run later cannot count on the values from
    // initTestCase.
    for (int second = 6; second < 9; ++second) {
        m_runtime.currentTime = QStringLiteral("08:1%1:0%2").arg(second).arg(second);
        m_runtime.remainingTime = {{"minute", 22}, {"second", 55 - second}};
        Q_EMIT m_runtime.updated();
        QTest::qWait(60);
    }
    QCOMPARE(item("clockText")->property("text").toString(), QStringLiteral("08:18"));
    QSet<QQuickItem *> after;
    collect_items(window()->contentItem(), after);
    QCOMPARE(after, before);
    // The counters add to the pointer comparison: a widget destroyed and built again at the same
    // address would look unchanged there, but raises its count here.
    QCOMPARE(m_probe.created_counts, created);
}

void TstMainInterface::edit_mode_adds_moves_and_removes()
{
    velisto::toggle_widgets_edit_mode(window());
    QVERIFY(loader()->property("editMode").toBool());
    QQuickItem *catalogue = nullptr;
    QTRY_VERIFY((catalogue = item("widgetCatalogue")) && catalogue->isVisible());
    QVERIFY(mask_region().contains(QPoint(2, 2)));

    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(item("add_test.clock")).center());
    QTRY_COMPARE(m_model->rowCount(), 4);
    QCOMPARE(m_model->type_order().last(), QStringLiteral("test.clock"));

    // Dragging the first widget past the second puts it after it.
    settle();
    QQuickItem *first = flow()->childItems().first();
    const QRect from = scene_rect(first);
    QQuickItem *second = nullptr;
    // Looked up by model index, since the order of the child items need not follow the order of
    // the rows.
    for (QQuickItem *child : flow()->childItems()) {
        if (child->property("index").toInt() == 1)
            second = child;
    }
    QVERIFY(second);
    const QPoint start = from.center();
    const QPoint end(scene_rect(second).right() - 4, start.y());
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    // Ten small moves of 15 ms each look like a real drag; over 200 pixels, step 3 is 60 pixels
    // along. The end lies 4 pixels inside the right edge of the second widget, well past its
    // middle.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window(), start + (end - start) * step / 10, 15);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end, 15);
    // Clock, lesson, note, clock turns into lesson, clock, note, clock: row 0 has moved to row 1.
    QTRY_COMPARE(m_model->type_order(),
                 QStringList({"test.lesson", "test.clock", "test.note", "test.clock"}));

    // The keyboard moves and removes too.
    for (QQuickItem *child : flow()->childItems()) {
        if (child->property("index").toInt() == 3)
            child->forceActiveFocus();
    }
    // The added clock at row 3 changes places with the note. Delete follows without setting the
    // focus again, so the focus has to travel with the moved widget.
    QTest::keyClick(window(), Qt::Key_Left, Qt::ControlModifier);
    QTRY_COMPARE(m_model->type_order(), QStringList({"test.lesson", "test.clock", "test.clock", "test.note"}));
    QTest::keyClick(window(), Qt::Key_Delete);
    QTRY_COMPARE(m_model->rowCount(), 3);

    // Each widget can have such a badge and any of them will do, so just the number of rows is
    // checked afterwards.
    QQuickItem *remove = item("removeBadge");
    QVERIFY(remove);
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(remove).center());
    QTRY_COMPARE(m_model->rowCount(), 2);

    // Every widget and catalogue entry is reached with Tab.
    window()->requestActivate();
    QTRY_VERIFY(window()->isActive());
    QSet<QString> reached;
    // Twelve presses are meant to go round all the stops. The set ignores repeats, so the order
    // and the exact number of stops do not matter.
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(window(), Qt::Key_Tab);
        // Widgets are recognised by a valid instanceId property and told apart by its value;
        // everything else is entered by object name.
        if (QQuickItem *focused = window()->activeFocusItem())
            reached << (focused->property("instanceId").isValid() ? QStringLiteral("widget ") + focused->property("instanceId").toString()
                                                                   : focused->objectName());
    }
    QVERIFY2(reached.contains(QStringLiteral("add_test.note")) && reached.contains(QStringLiteral("editDoneButton")),
             qPrintable(QStringList(reached.values()).join(QLatin1String(", "))));
    // Of four widgets one went with Delete and one with the badge, so two different ones must be
    // reached.
    QCOMPARE(std::count_if(reached.begin(), reached.end(), [](const QString &name) { return name.startsWith(QLatin1String("widget ")); }), 2);

    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!loader()->property("editMode").toBool());
    reset_instances();
}

void TstMainInterface::edit_mode_opens_settings_page()
{
    loader()->setProperty("editMode", true);
    settle();
    QQuickItem *badge = item("settingsBadge");
    QTRY_VERIFY(badge && badge->isVisible());
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(badge).center());
    QTRY_VERIFY(loader()->property("menuVisible").toBool());
    QQuickItem *field = nullptr;
    QTRY_VERIFY((field = find_item(window()->contentItem(), QStringLiteral("noteField"))));
    // The text comes from the definition's default_settings, which addInstance copied into the
    // row.
    QCOMPARE(field->property("text").toString(), QStringLiteral("Bring the lab report"));
    shoot(QStringLiteral("widgets-settings-page"), true);
    QObject *dialog = window()->findChild<QObject *>(QStringLiteral("widgetSettingsDialog"));
    QVERIFY(dialog);
    // The dialog takes the focus as it opens: type only once it is open and the field has it.
    QTRY_VERIFY(dialog->property("opened").toBool());
    field->forceActiveFocus();
    QTRY_VERIFY(field->hasActiveFocus());
    // The cursor goes to the end first, so the typed letters extend the text and do not land
    // inside it.
    QTest::keyClick(window(), Qt::Key_End);
    for (const QChar character : QStringLiteral(" and goggles"))
        QTest::keyClick(window(), character.toLatin1());
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    // Accepting has to reach the model's updateSettings; the check after it follows the same value
    // back through dataChanged to the text on the widget.
    QTRY_COMPARE(m_model->instance(2).value(QStringLiteral("settings")).toMap().value(QStringLiteral("text")).toString(),
                 QStringLiteral("Bring the lab report and goggles"));
    QTRY_COMPARE(item("noteText")->property("text").toString(), QStringLiteral("Bring the lab report and goggles"));
    QTRY_VERIFY(!loader()->property("menuVisible").toBool());
    // The same instance lives on in later tests, so its text is written back.
    m_model->updateSettings(m_model->instance(2).value(QStringLiteral("instance_id")).toString(),
                            {{"text", "Bring the lab report"}});
}

void TstMainInterface::context_menu_sets_menu_visible()
{
    settle();
    QQuickItem *first = flow()->childItems().first();
    QTest::mouseClick(window(), Qt::RightButton, {}, settled_rect(first).center());
    QTRY_VERIFY(loader()->property("menuVisible").toBool());
    // The far corner lies away from the widgets. It is part of the mask because an open menu makes
    // the whole window take input, so that a click beside the menu arrives.
    QVERIFY(mask_region().contains(QPoint(window()->width() - 2, window()->height() - 2)));
    QQuickItem *mini = nullptr;
    QTRY_VERIFY((mini = find_item(window()->contentItem(), QStringLiteral("menuMini"))) && mini->isVisible());
    shoot(QStringLiteral("widgets-context-menu"), true);
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(mini).center());
    // Mini mode is left on here; cleanup switches it off.
    QTRY_VERIFY(m_root->configs()->get<bool>(QStringLiteral("preferences.mini_mode")));
    QTRY_VERIFY(!loader()->property("menuVisible").toBool());
}

void TstMainInterface::tray_panel_opens_at_pointer_and_closes()
{
    // The panel is built when it is first opened.
    QVERIFY(!item("trayPanel"));
    QQuickItem *panel = nullptr;
    // Near the bottom-right corner of the desk (the window covers only the row's part of it until
    // the panel opens).
    const QRect area = desk();
    // right() and bottom() are the last pixels inside the desk, so on 1920 by 1080 the point is
    // 1919 - 19 = 1900 and 1079 - 9 = 1070.
    const QPoint corner(area.right() - 19, area.bottom() - 9);
    for (const bool dark : {false, true}) {
        TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
        Q_EMIT m_central->togglePanel(corner);
        QTRY_VERIFY((panel = item("trayPanel")) && panel->isVisible());
        QVERIFY(loader()->property("menuVisible").toBool());
        // The window has to grow to the whole desk before positions are read, since scene
        // coordinates depend on where the window starts.
        QTRY_COMPARE(window()->geometry(), area);
        const QRect shown = scene_rect(panel);
        QVERIFY(QRect(0, 0, window()->width(), window()->height()).contains(shown));
        // There is no room below and to the right of the pointer, so the panel has to lie up and
        // to the left of it. Subtracting the window position turns the global point into window
        // coordinates.
        QVERIFY(shown.right() <= corner.x() - window()->x() && shown.bottom() <= corner.y() - window()->y());
        QTRY_COMPARE(find_item(panel, QStringLiteral("glanceEntries"))->property("count").toInt(), 4);
        shoot(QStringLiteral("tray-panel-%1").arg(QLatin1String(dark ? "dark" : "light")));
        Q_EMIT m_central->togglePanel(corner);
        QTRY_VERIFY(!panel->isVisible());
    }

    // Escape and a click beside the panel close it; its entries reach the program.
    Q_EMIT m_central->togglePanel(on_desk(100, 100));
    QTRY_VERIFY(panel->isVisible());
    QTRY_COMPARE(window()->geometry(), desk());
    // With enough room the top left corner sits exactly on the point. Scene and desk coordinates
    // agree here because the window now covers the desk.
    QCOMPARE(scene_rect(panel).topLeft(), QPoint(100, 100));
    QTRY_VERIFY(panel->hasActiveFocus() || window()->activeFocusItem() == panel);
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    Q_EMIT m_central->togglePanel(on_desk(100, 100));
    QTRY_VERIFY(panel->isVisible());
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(window()->width() - 50, 60));
    QTRY_VERIFY(!panel->isVisible());
    QVERIFY(!loader()->property("menuVisible").toBool());

    Q_EMIT m_central->togglePanel(on_desk(100, 100));
    QTRY_VERIFY(panel->isVisible());
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(find_item(panel, QStringLiteral("panelHide"))).center());
    QTRY_VERIFY(m_root->configs()->get<bool>(QStringLiteral("interactions.hide.state")));
    // The second click needs no new togglePanel: hiding the widgets leaves the panel open, and the
    // same entry shows them again.
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(find_item(panel, QStringLiteral("panelHide"))).center());
    QTRY_VERIFY(!m_root->configs()->get<bool>(QStringLiteral("interactions.hide.state")));
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(find_item(panel, QStringLiteral("panelRestart"))).center());
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(find_item(panel, QStringLiteral("panelQuit"))).center());
    QCOMPARE(m_central->calls, QStringList({"restart", "quit"}));
    QVERIFY(!find_item(panel, QStringLiteral("panelDebugger"))->isVisible());
    set("app.debug_mode", true);
    QTRY_VERIFY(find_item(panel, QStringLiteral("panelDebugger"))->isVisible());
    settle();
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(find_item(panel, QStringLiteral("panelEdit"))).center());
    // Choosing edit closes the panel and starts edit mode, which cleanup ends.
    QTRY_VERIFY(loader()->property("editMode").toBool());
    QVERIFY(!panel->isVisible());
    set("app.debug_mode", false);
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
}

void TstMainInterface::tray_panel_runs_shortcuts()
{
    const QString settings_icon =
        QUrl::fromLocalFile(sourcePath(QStringLiteral("assets/images/icons/vl2_settings.png"))).toString();
    // One shortcut names an icon, the other gives the URL of an image file, so the tiles are drawn
    // with both values of iconIsSource.
    m_utils->shortcuts = {
        QVariantMap{{"id", "com.velisto.reschedule-day"}, {"name", "Reschedule Day"},
                    {"icon", "ic_fluent_calendar_arrow_counterclockwise_20_regular"}, {"iconIsSource", false},
                    {"owner", "builtin"}},
        QVariantMap{{"id", "com.velisto.settings"}, {"name", "Settings"}, {"icon", settings_icon},
                    {"iconIsSource", true}, {"owner", "builtin"}},
    };
    Q_EMIT m_utils->shortcutsChanged();
    // Fetched before the panel is opened, so it has to exist already: this test relies on
    // tray_panel_opens_at_pointer_and_closes having built it earlier in the run.
    QQuickItem *panel = item("trayPanel");
    Q_EMIT m_central->togglePanel(on_desk(100, 100));
    QTRY_VERIFY(panel->isVisible());

    // Tiles in the configured order, each with its icon.
    QQuickItem *row = find_item(panel, QStringLiteral("panelShortcuts"));
    QQuickItem *reschedule = find_item(panel, QStringLiteral("shortcut:com.velisto.reschedule-day"));
    QQuickItem *settings = find_item(panel, QStringLiteral("shortcut:com.velisto.settings"));
    QVERIFY(row && reschedule && settings);
    QTRY_VERIFY(scene_rect(reschedule).x() < scene_rect(settings).x());
    QVERIFY(!find_item(panel, QStringLiteral("panelReschedule"))->isVisible());
    settle();
    shoot(QStringLiteral("tray-panel-shortcuts"));

    // Not handled: the panel stays and offers the days of the week for today.
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(reschedule).center());
    QTRY_VERIFY(find_item(panel, QStringLiteral("panelReschedule"))->isVisible());
    QVERIFY(panel->isVisible());
    settle();
    shoot(QStringLiteral("tray-panel-reschedule"));
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      settled_rect(find_item(panel, QStringLiteral("rescheduleDay5"))).center());
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // The choice is stored under today's date, for example 2000-01-31, with the weekday as its
    // value. A missing entry reads as 0, which differs from 5, so the check keeps polling until it
    // is written.
    QTRY_COMPARE(m_root->configs()->value(QStringLiteral("schedule.reschedule_day")).value(today.toStdString(), 0), 5);
    QVERIFY(!find_item(panel, QStringLiteral("panelReschedule"))->isVisible());

    // Handled: the panel closes.
    settle();
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(settings).center());
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(m_utils->executed, QStringList({"com.velisto.reschedule-day", "com.velisto.settings"}));

    // The model of shortcuts is shared with later tests, so the panel goes back to having no
    // tiles.
    m_utils->shortcuts.clear();
    Q_EMIT m_utils->shortcutsChanged();
}

void TstMainInterface::floating_widget_remembers_position()
{
    set("interactions.tapped_action", QStringLiteral("floating_widget"));
    QTest::mouseClick(window(), Qt::LeftButton, {}, settled_rect(flow()->childItems().first()).center());
    QQuickItem *floating = item("floatingWidgetContainer");
    QTRY_VERIFY(floating->isVisible());
    settle();
    const QPoint start = scene_rect(floating).center();
    const QPoint end(300, 400);
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window(), start + (end - start) * step / 10, 15);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, end, 15);
    // Waits until the drop has been saved as a whole number, so that the get<int> below has
    // something to read.
    QTRY_COMPARE(m_root->configs()->value(QStringLiteral("preferences.floating_widget_x")).is_number_integer(), true);
    const int x = m_root->configs()->get<int>(QStringLiteral("preferences.floating_widget_x"));
    // The widget is held at its centre, so the centre ends at x 300: with a width of 60 the saved
    // x is 270. Two pixels allow for rounding on the way.
    QVERIFY2(qAbs(x + floating->width() / 2 - end.x()) <= 2, qPrintable(QString::number(x)));
    QCOMPARE(mask_region().intersected(scene_rect(floating)), QRegion(scene_rect(floating)));
    shoot(QStringLiteral("widgets-floating"));

    // A position written elsewhere moves it, kept inside the window.
    set("preferences.floating_widget_x", 5000);
    set("preferences.floating_widget_y", 120);
    // 5000 lies beyond the edge and is brought back to the last position that fits: 1860 for a
    // width of 60 in a window of 1920. The y of 120 fits and stays as it is.
    QTRY_COMPARE(int(floating->x()), int(window()->width() - floating->width()));
    QCOMPARE(int(floating->y()), 120);
    set("interactions.tapped_action", QStringLiteral("hide"));
}

void TstMainInterface::theme_reload_recreates_themed_parts()
{
    use_theme(0);
    QObject *before = flow();
    use_theme(1);
    QVERIFY(flow() != before);
    QCOMPARE(flow()->parentItem()->property("skin").value<QObject *>()->property("name").toString(), QStringLiteral("vl1"));
    // The new row has to place as many widgets as the model holds, which shows that the reload
    // kept the instances.
    QCOMPARE(m_model->rowCount(), flow()->property("positions").toList().size());
    QVERIFY(m_central->failures.isEmpty());
    use_theme(0);
}

void TstMainInterface::broken_floating_widget_fails_with_the_theme()
{
    // The floating widget is built only while it is shown, but a theme that breaks it fails as it
    // loads, with the other themed files.
    QVERIFY(m_root->write(QStringLiteral("themes/bubble/Velisto/theme/FloatingBubble.qml"), "import QtQuick\nItem { broken: }\n"));
    // Set directly because this theme is not in theme_folders, so use_theme cannot select it.
    m_interceptor.folder = m_root->filePath(QStringLiteral("themes/bubble"));
    ++m_interceptor.generation;
    // Matches no index, so the use_theme(0) at the end really reloads and does not return early.
    m_theme = -1;
    m_host->engine()->clearComponentCache();
    Q_EMIT m_themes.themeReadyToReload();
    QTRY_COMPARE(m_central->failures.size(), 1);
    // path() leaves out the ?t= query that the interceptor adds, so the end of the address can be
    // compared.
    QVERIFY2(QUrl(m_central->failures.first()).path().endsWith(QLatin1String("themes/bubble/Velisto/theme/FloatingBubble.qml")),
             qPrintable(m_central->failures.first()));
    QVERIFY(!item("floatingWidgetContainer")->isVisible());
    QVERIFY(qml_warnings().join(QLatin1Char('\n')).contains(QLatin1String("FloatingBubble.qml")));
    // The warnings are expected here and would make cleanup fail the test; the recorded failure
    // would also upset tests that expect none.
    qml_warnings().clear();
    m_central->failures.clear();
    use_theme(0);
}

void TstMainInterface::renders_at_200_percent()
{
    // In a run that is already scaled this returns at once, which keeps a scaled run from starting
    // another.
    if (window_scale_factor() > 1.0)
        return;
    QByteArray output;
    // Just themes_render is repeated, into the same folder. Its collected output becomes the
    // failure message, so a broken row at the larger scale can be found from this test's log.
    QVERIFY2(run_at_200_percent({QStringLiteral("themes_render")}, m_folder, &output), output.constData());
}

namespace {

int run(int argc, char **argv)
{
    return run_window_test<TstMainInterface, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TstMainInterface, run)

#include "tst_main_interface.moc"
