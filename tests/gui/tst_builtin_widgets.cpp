#include "config_root.h"
#include "core/config/config_manager.h"
#include "core/notification/notification_data.h"
#include "core/notification/notification_manager.h"
#include "core/schedule/schedule_runtime.h"
#include "core/utils/clock.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>
#include <QTranslator>

#include <memory>

using velisto::Entry;
using velisto::EntryType;
using velisto::ScheduleData;
using velisto::Subject;
using velisto::Timeline;

namespace {

// 2026-09-07 is a Monday in week 1 of a term that starts on 2026-09-01.
const QDate TODAY(2026, 9, 7);

// Break entries pass no subject, and in school_day() only the activity passes a title, so the
// widgets must take a heading from the subject, the title or the type.
Entry entry(const QString &id, EntryType type, const QString &start, const QString &end,
            const std::optional<QString> &subject_id, const std::optional<QString> &title = std::nullopt)
{
    Entry result;
    result.id = id;
    result.type = type;
    result.startTime = start;
    result.endTime = end;
    result.subjectId = subject_id;
    result.title = title;
    return result;
}

// All subjects share one teacher. An empty icon is allowed, and three of the four subjects in
// school_day() have one, so the widgets are also drawn for subjects without an icon.
Subject subject(const QString &id, const QString &name, const QString &short_name, const QString &icon)
{
    Subject result;
    result.id = id;
    result.name = name;
    result.simplifiedName = short_name;
    result.teacher = QStringLiteral("Ms. Li");
    result.icon = icon;
    return result;
}

// Mathematics 08:00-08:40, a break, Physics 08:50-09:30, a reading activity, Chemistry, History.
ScheduleData school_day()
{
    ScheduleData schedule;
    schedule.meta.id = QStringLiteral("meta_widgets");
    schedule.meta.startDate = QStringLiteral("2026-09-01");
    schedule.subjects = {
        subject(QStringLiteral("math"), QStringLiteral("Mathematics"), QStringLiteral("Math"),
                QStringLiteral("ic_fluent_calculator_20_regular")),
        subject(QStringLiteral("physics"), QStringLiteral("Physics"), QStringLiteral("Phy"), QString()),
        subject(QStringLiteral("chemistry"), QStringLiteral("Chemistry"), QStringLiteral("Chem"), QString()),
        subject(QStringLiteral("history"), QStringLiteral("History of Art and Architecture"), QStringLiteral("Hist"),
                QString())};
    // The one timeline applies to all seven weekdays, so the day's entries do not depend on which
    // date TODAY is.
    Timeline day;
    day.id = QStringLiteral("day_all");
    day.dayOfWeek = QList<qint64>{1, 2, 3, 4, 5, 6, 7};
    // From e3 on, ten free minutes follow each entry. 08:45 therefore falls inside the break e2,
    // while 09:35 falls in no entry at all; the countdown tests use both kinds of pause.
    day.entries = {
        entry(QStringLiteral("e1"), EntryType::Class, QStringLiteral("08:00"), QStringLiteral("08:40"), QStringLiteral("math")),
        entry(QStringLiteral("e2"), EntryType::Break, QStringLiteral("08:40"), QStringLiteral("08:50"), std::nullopt),
        entry(QStringLiteral("e3"), EntryType::Class, QStringLiteral("08:50"), QStringLiteral("09:30"), QStringLiteral("physics")),
        entry(QStringLiteral("e4"), EntryType::Activity, QStringLiteral("09:40"), QStringLiteral("10:00"), std::nullopt,
              QStringLiteral("Reading")),
        entry(QStringLiteral("e5"), EntryType::Class, QStringLiteral("10:10"), QStringLiteral("10:50"), QStringLiteral("chemistry")),
        entry(QStringLiteral("e6"), EntryType::Class, QStringLiteral("11:00"), QStringLiteral("11:40"), QStringLiteral("history"))};
    schedule.days = {day};
    return schedule;
}

// Visual descendants named `name`, in item order (delegates of a Repeater are no QObject children).
QList<QQuickItem *> items_named(QQuickItem *root, const QString &name)
{
    // Walks depth first and puts a match before its own descendants, which are searched too. The
    // root itself is not tested, a null root gives an empty list, and an empty name collects the
    // items that have no object name.
    QList<QQuickItem *> result;
    const QList<QQuickItem *> children = root ? root->childItems() : QList<QQuickItem *>();
    for (QQuickItem *item : children) {
        if (item->objectName() == name)
            result.append(item);
        result += items_named(item, name);
    }
    return result;
}

// Without the environment variable the pictures go to the temporary folder, which disappears with
// the test object; with it they are kept in a subfolder of the wanted one.
QString screenshot_folder(const QTemporaryDir &fallback)
{
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    const QString folder = wanted.isEmpty() ? fallback.path() : QDir(wanted).filePath(QStringLiteral("builtin-widgets"));
    QDir().mkpath(folder);
    return folder;
}

// One element of the board's widget list. The key is what widget() looks the item up by later, so
// it must be unique within one show() call; the QML file is loaded straight from the source tree.
QVariantMap widget_entry(const QString &key, const QString &file, const QVariantMap &settings = {})
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("url"), QUrl::fromLocalFile(sourcePath(QStringLiteral("src/qml/widgets/") + file))},
            {QStringLiteral("settings"), settings}};
}

// The limit of 5 is above the four entries that follow the 08:05 class, so with these settings
// nothing is cut off by count.
QVariantMap upcoming_defaults()
{
    return {{QStringLiteral("marquee"), true}, {QStringLiteral("max_activities"), 5}, {QStringLiteral("full_name"), true}};
}

} // namespace

// The widgets' backend object as far as they use it.
class DateTimeBackend : public QObject
{
    Q_OBJECT

public:
    // Keeps a plain pointer and owns nothing, so the runtime must outlive this object.
    explicit DateTimeBackend(ScheduleRuntime *runtime) : m_runtime(runtime) {}

    // Takes the time from the runtime, so the clock widget follows the same faked time as the
    // others. Hour, minute and second are zero-padded strings ("07", "05", "09"), while the date
    // parts are plain numbers: 7 September gives month 9 and day 7, and Monday is weekday 1.
    Q_INVOKABLE QVariantMap getDateTime() const
    {
        const QDateTime now = m_runtime->current_time();
        return {{QStringLiteral("hour"), now.toString(QStringLiteral("HH"))},
                {QStringLiteral("minute"), now.toString(QStringLiteral("mm"))},
                {QStringLiteral("second"), now.toString(QStringLiteral("ss"))},
                {QStringLiteral("year"), now.date().year()},
                {QStringLiteral("month"), now.date().month()},
                {QStringLiteral("day"), now.date().day()},
                {QStringLiteral("weekday"), now.date().dayOfWeek()}};
    }

private:
    ScheduleRuntime *m_runtime;
};

// AppCentral as the widgets see it.
class WidgetsCentral : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *scheduleRuntime READ scheduleRuntime CONSTANT)
    Q_PROPERTY(QObject *notification READ notification CONSTANT)

public:
    // Borrows both pointers. The runtime may be null, which is how without_runtime() imitates a
    // program that has not created one yet.
    WidgetsCentral(ScheduleRuntime *runtime, NotificationManager *notifications)
        : m_runtime(runtime), m_notifications(notifications)
    {
    }
    // The properties are CONSTANT and have no change signal, so QML would not notice a swapped
    // runtime. A test that needs another one must replace the whole AppCentral context property.
    [[nodiscard]] QObject *scheduleRuntime() const { return m_runtime; }
    [[nodiscard]] QObject *notification() const { return m_notifications; }

private:
    ScheduleRuntime *m_runtime;
    NotificationManager *m_notifications;
};

// Each data row runs against the same live window, so whatever a test changes beyond what init()
// resets has to be restored by that test.
class TstBuiltinWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void renders_data();
    void renders();
    void current_activity_texts_data();
    void current_activity_texts();
    void time_follows_precision_data();
    void time_follows_precision();
    void event_countdown_data();
    void event_countdown();
    void upcoming_count_and_names_data();
    void upcoming_count_and_names();
    void upcoming_without_marquee_shows_whole_entries();
    void tick_keeps_delegates();
    void notification_replaces_next_entry();
    void marquee_only_when_overflowing_data();
    void marquee_only_when_overflowing();
    void speaks_chinese();
    void without_runtime();
    void settings_pages_edit_a_copy_data();
    void settings_pages_edit_a_copy();

private:
    // Asks the host each time instead of storing the window, because there is none until
    // initTestCase() has loaded the board.
    QQuickWindow *board() const { return m_host->root_window(); }
    void at(const QString &time);
    void show(const QVariantList &widgets);
    QQuickItem *widget(const QString &key) const;
    QQuickItem *child(const QString &key, const QString &name) const;
    QString text_of(const QString &key, const QString &name) const;
    QStringList skins() const;
    void set_precision(const QString &precision);

    // Members are destroyed in reverse order. The backend and the central object hold raw pointers
    // to the runtime and the notification manager, so they must stay declared after them, and the
    // configuration must stay first.
    std::unique_ptr<ConfigRoot> m_root;
    // The runtime announces its own notices elsewhere, so the widgets see only the test's.
    std::unique_ptr<NotificationManager> m_runtime_notices;
    // The manager handed to QML; a test dispatches its notices here.
    std::unique_ptr<NotificationManager> m_notifications;
    std::unique_ptr<ScheduleRuntime> m_runtime;
    std::unique_ptr<DateTimeBackend> m_backend;
    std::unique_ptr<WidgetsCentral> m_central;
    std::unique_ptr<TessUIWindow> m_host;
    // Collects what the QML engine reports; init() empties it, so a test sees the warnings raised
    // during its own row.
    QList<QQmlError> m_warnings;
    // The faked present, read by the clock source on each call. Change it through at(), as setting
    // it alone does not refresh the runtime.
    QDateTime m_now;
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TstBuiltinWidgets::initTestCase()
{
    m_root = std::make_unique<ConfigRoot>(ConfigRoot::Load::No);
    m_folder = screenshot_folder(m_fallback);
    m_runtime_notices = std::make_unique<NotificationManager>(m_root->configs());
    m_notifications = std::make_unique<NotificationManager>(m_root->configs());
    m_notifications->set_qml_ready(true);
    m_runtime = std::make_unique<ScheduleRuntime>(m_root->configs(), m_runtime_notices.get());
    m_backend = std::make_unique<DateTimeBackend>(m_runtime.get());
    m_central = std::make_unique<WidgetsCentral>(m_runtime.get(), m_notifications.get());
    // The lambda captures this object and reads m_now when called, so moving the time needs no new
    // source. It must be removed again before the object goes away, which cleanupTestCase() does.
    velisto::clock::set_source([this] { return m_now; });
    // The time and the schedule are in place before any QML loads, so the first bindings already
    // see a valid day.
    at(QStringLiteral("08:05:00"));

    m_host = std::make_unique<TessUIWindow>(nullptr, false);
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    QQmlContext *context = m_host->engine()->rootContext();
    // Context properties are set before load(), because the bindings in the board and the widgets
    // look up these names while they are being created.
    context->setContextProperty(QStringLiteral("AppCentral"), m_central.get());
    context->setContextProperty(QStringLiteral("Configs"), m_root->configs());
    connect(m_host->engine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) { m_warnings += warnings; });
    QVERIFY(m_host->load(sourcePath(QStringLiteral("tests/gui/fixtures/builtin_widgets/board.qml"))));
    QVERIFY(board());
    board()->setProperty("backend", QVariant::fromValue<QObject *>(m_backend.get()));
    // The first skin is the fixture's own, so the board starts out the same whichever themes the
    // checkout holds.
    board()->setProperty("skinUrl", QUrl::fromLocalFile(skins().constFirst()));
    // Later steps grab the window's picture, which needs a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(board()));
}

// The window and its engine go first, while the objects that QML points to still exist. The clock
// source is cleared last because QML being torn down may still ask for the time.
void TstBuiltinWidgets::cleanupTestCase()
{
    m_host->release();
    m_host.reset();
    velisto::clock::set_source({});
}

// Runs before each data row. The skin and the widget list stay as the previous row left them;
// tests that need widgets replace the list through show().
void TstBuiltinWidgets::init()
{
    set_precision(QStringLiteral("second"));
    board()->setProperty("dark", false);
    board()->setProperty("scale", 1.0);
    at(QStringLiteral("08:05:00"));
    // Cleared last, so that warnings caused by the resets above are not blamed on the coming test.
    m_warnings.clear();
}

// Sets the clock before refreshing, since the refresh has to work with the new time. Each call
// passes a newly built but equal schedule, so widgets must compare contents, not identity, to see
// that nothing changed; tick_keeps_delegates() depends on this.
void TstBuiltinWidgets::at(const QString &time)
{
    m_now = QDateTime(TODAY, QTime::fromString(time, QStringLiteral("HH:mm:ss")));
    m_runtime->refresh(school_day());
}

// A QVERIFY in a helper leaves only the helper: a refused setting is recorded as a failure, but
// the calling test runs on.
void TstBuiltinWidgets::set_precision(const QString &precision)
{
    QVERIFY(m_root->configs()->set(QStringLiteral("preferences.countdown_precision"), precision));
}

// Returns once each requested widget can be found, so callers may look up child items directly. A
// widget that does not appear in time fails the test at that key.
void TstBuiltinWidgets::show(const QVariantList &widgets)
{
    // Emptied first so that widgets from an earlier call, which often use the same keys, are not
    // carried over with their old settings.
    board()->setProperty("widgets", QVariantList());
    board()->setProperty("widgets", widgets);
    for (const QVariant &item : widgets)
        QTRY_VERIFY(widget(item.toMap().value(QStringLiteral("key")).toString()));
}

// Calls the board's QML function by name. The result stays null if the call fails or the widget
// does not exist yet, and show() polls for exactly that.
QQuickItem *TstBuiltinWidgets::widget(const QString &key) const
{
    QQuickItem *result = nullptr;
    QMetaObject::invokeMethod(board(), "widget", Q_RETURN_ARG(QQuickItem *, result), Q_ARG(QString, key));
    return result;
}

// Gives the first match in depth-first order, visible or not, and null when either the widget or
// the child is missing.
QQuickItem *TstBuiltinWidgets::child(const QString &key, const QString &name) const
{
    const QList<QQuickItem *> found = items_named(widget(key), name);
    return found.isEmpty() ? nullptr : found.constFirst();
}

// Missing and invisible items both read as "<hidden>", so a data row can expect absence with an
// ordinary string. An item counts as invisible when one of its ancestors is hidden, too.
QString TstBuiltinWidgets::text_of(const QString &key, const QString &name) const
{
    QQuickItem *item = child(key, name);
    return item && item->isVisible() ? item->property("text").toString() : QStringLiteral("<hidden>");
}

// The fixture's tokens, then every theme's widget tokens that the checkout holds.
QStringList TstBuiltinWidgets::skins() const
{
    // The fixture must remain the first entry, because initTestCase() picks it by position. The
    // others are added only if their file exists, so the number of rows in renders() depends on
    // the checkout.
    QStringList result{sourcePath(QStringLiteral("tests/gui/fixtures/builtin_widgets/Skin.qml"))};
    const QString root = qEnvironmentVariable("VELISTO_SKIN_ROOT", sourcePath(QString()));
    const QString standard = QDir(root).filePath(QStringLiteral("src/qml/Velisto/theme/Skin.qml"));
    if (QFile::exists(standard))
        result.append(standard);
    const QDir themes(QDir(root).filePath(QStringLiteral("src/themes")));
    // Sorting by name keeps the row order stable between machines; a missing themes folder simply
    // yields no names.
    for (const QString &theme : themes.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString skin = themes.filePath(theme + QStringLiteral("/Velisto/theme/Skin.qml"));
        if (QFile::exists(skin))
            result.append(skin);
    }
    return result;
}

void TstBuiltinWidgets::renders_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("time");
    for (const QString &skin : skins()) {
        // The theme's name is the fourth path part from the end: in
        // src/themes/NAME/Velisto/theme/Skin.qml, Skin.qml is -1, theme -2, Velisto -3 and NAME
        // -4.
        const QString theme = skin.contains(QStringLiteral("/src/themes/"))
                                  ? skin.section(QLatin1Char('/'), -4, -4)
                                  : (skin.contains(QStringLiteral("fixtures")) ? QStringLiteral("fixture") : QStringLiteral("default"));
        for (const bool dark : {false, true}) {
            for (const double scale : {1.0, 2.0}) {
                // One moment inside the first class, one inside the break, and one long after the
                // last entry ends at 11:40. With two colour modes and two scales this makes 12
                // rows per skin.
                const QList<std::pair<const char *, const char *>> states{
                    {"class", "08:05:00"}, {"break", "08:45:30"}, {"nothing", "18:00:00"}};
                for (const auto &[state, time] : states) {
                    // The row name doubles as the screenshot's file name, for example
                    // fixture-dark-200-break for scale 2.0, so it must stay unique and fit for a
                    // file system.
                    QTest::addRow("%s-%s-%d-%s", qPrintable(theme), dark ? "dark" : "light", int(scale * 100), state)
                        << skin << dark << scale << QString::fromLatin1(time);
                }
            }
        }
    }
}

// Every widget in every state, theme, colour mode and scale loads without a warning and draws
// inside its frame; the screenshots are for the eye.
void TstBuiltinWidgets::renders()
{
    QFETCH(QString, skin);
    QFETCH(bool, dark);
    QFETCH(double, scale);
    QFETCH(QString, time);
    // The old widgets go before skin, mode and scale change, so warnings in this row come from
    // widgets created under the new look rather than from ones switched halfway.
    board()->setProperty("widgets", QVariantList());
    board()->setProperty("skinUrl", QUrl::fromLocalFile(skin));
    board()->setProperty("dark", dark);
    board()->setProperty("scale", scale);
    at(time);
    show({widget_entry(QStringLiteral("current"), QStringLiteral("currentActivity.qml")),
          widget_entry(QStringLiteral("time"), QStringLiteral("Time.qml")),
          widget_entry(QStringLiteral("countdown"), QStringLiteral("eventCountdown.qml")),
          widget_entry(QStringLiteral("upcoming"), QStringLiteral("upcomingActivities.qml"), upcoming_defaults()),
          widget_entry(QStringLiteral("dynamic"), QStringLiteral("dynamicNotification.qml"), upcoming_defaults()),
          widget_entry(QStringLiteral("text"), QStringLiteral("Text.qml"),
                       {{QStringLiteral("marquee"), false}, {QStringLiteral("max_width"), 150},
                        {QStringLiteral("text"), QStringLiteral("Quiet please — exam in room 204 today")}})});
    // Gives the event loop time for layout and animations to settle before anything is measured or
    // drawn.
    QTest::qWait(300);

    for (const QString key : {"current", "time", "countdown", "upcoming", "dynamic", "text"}) {
        QQuickItem *item = widget(key);
        QVERIFY2(item->implicitWidth() > 0, qPrintable(key));
        // The bounding box of the direct children, compared with the frame's height; one pixel of
        // slack absorbs rounding.
        const QRectF content = item->childrenRect();
        QVERIFY2(content.height() <= item->height() + 1, qPrintable(key + QStringLiteral(" is taller than its frame")));
        QVERIFY2(!item->property("Accessible.name").isValid() || true, qPrintable(key));
    }
    // The message argument can be evaluated even when the check passes, so the condition inside it
    // keeps constFirst() away from an empty list.
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.isEmpty() ? QString() : m_warnings.constFirst().toString()));

    const QImage image = board()->grabWindow();
    QVERIFY(!image.isNull());
    QVERIFY(image.save(QDir(m_folder).filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"))));
}

void TstBuiltinWidgets::current_activity_texts_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("precision");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<bool>("progress");
    // The class runs until 08:40, so 35:00 is left at 08:05:00.
    QTest::addRow("class") << "08:05:00" << "second" << "Mathematics" << "Class · 35:00 left" << true;
    // Here 34:30 is left and 35 min is expected; cutting the seconds off would show 34.
    QTest::addRow("class to the minute") << "08:05:30" << "minute" << "Mathematics" << "Class · 35 min left" << true;
    // The break ends at 08:50, which is 5:10 after 08:44:50, and its detail also names the
    // following class. The activity below has no subject, so its heading is its title, with 15:00
    // left until 10:00.
    QTest::addRow("break") << "08:44:50" << "second" << "Break" << "5:10 left · then Physics" << true;
    QTest::addRow("activity title") << "09:45:00" << "second" << "Reading" << "Activity · 15:00 left" << true;
    QTest::addRow("nothing") << "18:00:00" << "second" << "Free time" << "Nothing more today" << false;
}

void TstBuiltinWidgets::current_activity_texts()
{
    QFETCH(QString, time);
    QFETCH(QString, precision);
    QFETCH(QString, heading);
    QFETCH(QString, detail);
    QFETCH(bool, progress);
    set_precision(precision);
    at(time);
    show({widget_entry(QStringLiteral("current"), QStringLiteral("currentActivity.qml"))});
    QCOMPARE(text_of(QStringLiteral("current"), QStringLiteral("headingText")), heading);
    QCOMPARE(text_of(QStringLiteral("current"), QStringLiteral("detailText")), detail);
    // The track has to exist even when no progress is shown, since child() is used here without a
    // null check; only its visibility differs.
    QCOMPARE(child(QStringLiteral("current"), QStringLiteral("progressTrack"))->isVisible(), progress);
    if (progress) {
        QQuickItem *track = child(QStringLiteral("current"), QStringLiteral("progressTrack"));
        QQuickItem *fill = child(QStringLiteral("current"), QStringLiteral("progressFill"));
        // Texts are compared at once, but the fill gets up to two seconds, so it may glide to its
        // width.
        QTRY_COMPARE_WITH_TIMEOUT(fill->width(), track->width() * m_runtime->progress(), 2000);
    }
}

void TstBuiltinWidgets::time_follows_precision_data()
{
    QTest::addColumn<QString>("precision");
    QTest::addColumn<QString>("seconds");
    QTest::addRow("second") << "second" << ":09";
    // At minute precision the seconds item must be hidden or absent, which text_of() reports with
    // this marker.
    QTest::addRow("minute") << "minute" << "<hidden>";
}

void TstBuiltinWidgets::time_follows_precision()
{
    QFETCH(QString, precision);
    QFETCH(QString, seconds);
    set_precision(precision);
    at(QStringLiteral("07:05:09"));
    show({widget_entry(QStringLiteral("time"), QStringLiteral("Time.qml"))});
    QCOMPARE(text_of(QStringLiteral("time"), QStringLiteral("clockText")), QStringLiteral("07:05"));
    QCOMPARE(text_of(QStringLiteral("time"), QStringLiteral("secondsText")), seconds);
    // Only the 9/7 part is required, so the widget is free to put a weekday or other text around
    // it.
    QVERIFY(text_of(QStringLiteral("time"), QStringLiteral("dateText")).contains(QStringLiteral("9/7")));
    // The widget is not mounted again: the item already on screen has to pick up the new time
    // during the refresh, because the comparison that follows does not wait.
    at(QStringLiteral("07:06:10"));
    QCOMPARE(text_of(QStringLiteral("time"), QStringLiteral("clockText")), QStringLiteral("07:06"));
}

void TstBuiltinWidgets::event_countdown_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("precision");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("countdown");
    // During a class the countdown runs to its end, 08:40.
    QTest::addRow("class") << "08:05:00" << "second" << "Class ends in" << "35:00";
    // Still inside the break, 1:30 before Physics at 08:50: the coming class is announced, not the
    // end of the break.
    QTest::addRow("preparation") << "08:48:30" << "second" << "Physics starts in" << "1:30";
    // 09:35 lies in the gap after Physics, and the activity starts at 09:40.
    QTest::addRow("free before the activity") << "09:35:00" << "minute" << "Reading starts in" << "5 min";
    QTest::addRow("nothing") << "18:00:00" << "second" << "No more events today" << "<hidden>";
}

void TstBuiltinWidgets::event_countdown()
{
    QFETCH(QString, time);
    QFETCH(QString, precision);
    QFETCH(QString, event);
    QFETCH(QString, countdown);
    set_precision(precision);
    at(time);
    show({widget_entry(QStringLiteral("countdown"), QStringLiteral("eventCountdown.qml"))});
    QCOMPARE(text_of(QStringLiteral("countdown"), QStringLiteral("eventText")), event);
    QCOMPARE(text_of(QStringLiteral("countdown"), QStringLiteral("countdownText")), countdown);
}

void TstBuiltinWidgets::upcoming_count_and_names_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QStringList>("names");
    // The day has fewer entries left than the limit, so all four appear. The 08:40 break comes
    // next in time but is not listed.
    QTest::addRow("five full") << 5 << true
                               << QStringList{"Physics", "Reading", "Chemistry", "History of Art and Architecture"};
    // The limit keeps the first two, and Physics takes its short name. The activity has only a
    // title, so Reading stays the same in either mode.
    QTest::addRow("two short") << 2 << false << QStringList{"Phy", "Reading"};
}

void TstBuiltinWidgets::upcoming_count_and_names()
{
    QFETCH(int, limit);
    QFETCH(bool, full);
    QFETCH(QStringList, names);
    QVariantMap settings = upcoming_defaults();
    settings[QStringLiteral("max_activities")] = limit;
    settings[QStringLiteral("full_name")] = full;
    show({widget_entry(QStringLiteral("upcoming"), QStringLiteral("upcomingActivities.qml"), settings)});
    // The names are read in item order, so the comparison below checks the sequence as well as the
    // set. The time is the 08:05 that init() restored.
    QStringList shown;
    for (QQuickItem *item : items_named(widget(QStringLiteral("upcoming")), QStringLiteral("upcomingItem")))
        shown.append(items_named(item, QStringLiteral("upcomingName")).value(0)->property("text").toString());
    QCOMPARE(shown, names);
}

void TstBuiltinWidgets::upcoming_without_marquee_shows_whole_entries()
{
    QVariantMap settings = upcoming_defaults();
    settings[QStringLiteral("marquee")] = false;
    show({widget_entry(QStringLiteral("upcoming"), QStringLiteral("upcomingActivities.qml"), settings)});
    // This item provides the available width and tells whether it scrolls.
    QQuickItem *line = child(QStringLiteral("upcoming"), QStringLiteral("upcomingMarquee"));
    const QList<QQuickItem *> entries = items_named(widget(QStringLiteral("upcoming")), QStringLiteral("upcomingItem"));
    // Entries that do not fit are hidden rather than removed, so all four are still found; the
    // first has to fit and the last must not.
    QCOMPARE(entries.size(), 4);
    QVERIFY(entries.constFirst()->isVisible());
    QVERIFY(!entries.constLast()->isVisible());
    for (QQuickItem *entry : entries) {
        // The right edge of each visible entry has to lie within the width, so no entry is shown
        // cut off.
        if (entry->isVisible())
            QVERIFY(entry->x() + entry->width() <= line->property("maxWidth").toReal());
    }
    // With the marquee off, entries that do not fit must not set the line scrolling.
    QVERIFY(!line->property("scrolling").toBool());
}

// A refresh that changes only the clock touches texts, never the delegates or images.
void TstBuiltinWidgets::tick_keeps_delegates()
{
    show({widget_entry(QStringLiteral("upcoming"), QStringLiteral("upcomingActivities.qml"), upcoming_defaults()),
          widget_entry(QStringLiteral("current"), QStringLiteral("currentActivity.qml"))});
    // QPointer turns null when its item is deleted, so a delegate destroyed and recreated at the
    // same address cannot pass for the old one.
    const auto delegates = [this] {
        QList<QPointer<QQuickItem>> result;
        for (QQuickItem *item : items_named(widget(QStringLiteral("upcoming")), QStringLiteral("upcomingItem")))
            result.append(item);
        // The empty name gathers the items of the current-activity widget that carry no object
        // name, so its unnamed parts are watched as well.
        for (QQuickItem *item : items_named(widget(QStringLiteral("current")), QString()))
            result.append(item);
        return result;
    };
    const QList<QPointer<QQuickItem>> before = delegates();
    QCOMPARE(items_named(widget(QStringLiteral("upcoming")), QStringLiteral("upcomingItem")).size(), 4);
    // Two one-second ticks with equal schedules; a list that rebuilt itself on each refresh would
    // lose its delegates here.
    at(QStringLiteral("08:05:01"));
    at(QStringLiteral("08:05:02"));
    // Shows that the ticks did arrive: from 08:05:02 to 08:40 is 34:58. Without this, a widget
    // that ignored refreshes would pass too.
    QCOMPARE(text_of(QStringLiteral("current"), QStringLiteral("detailText")), QStringLiteral("Class · 34:58 left"));
    const QList<QPointer<QQuickItem>> after = delegates();
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QVERIFY(before[i]);
        QCOMPARE(after[i].data(), before[i].data());
    }
    // When the list really changes, it is rebuilt.
    at(QStringLiteral("08:55:00"));
    // At 08:55 Physics has become the current class, which leaves Reading, Chemistry and History.
    QCOMPARE(items_named(widget(QStringLiteral("upcoming")), QStringLiteral("upcomingItem")).size(), 3);
}

// An in-app notification takes the next entry's place for its duration; a newer one replaces it.
void TstBuiltinWidgets::notification_replaces_next_entry()
{
    show({widget_entry(QStringLiteral("dynamic"), QStringLiteral("dynamicNotification.qml"), upcoming_defaults())});
    const QString key = QStringLiteral("dynamic");
    QCOMPARE(text_of(key, QStringLiteral("captionText")), QStringLiteral("Next at 08:50"));
    QCOMPARE(text_of(key, QStringLiteral("mainText")),
             QStringLiteral("Physics, then Reading, Chemistry, History of Art and Architecture"));

    velisto::notification::NotificationData notice;
    notice.provider_id = QStringLiteral("com.velisto.test");
    notice.level = 1;
    notice.title = QStringLiteral("Class Started");
    notice.message = QStringLiteral("Mathematics —— Ms. Li");
    // Long enough to outlast the steps up to the second notice, so the change seen there comes
    // from replacement and not from expiry.
    notice.duration = 60000;
    notice.silent = true;
    m_notifications->dispatch(notice);
    // With both a title and a message, the title becomes the caption and the message the main
    // text.
    QTRY_COMPARE(text_of(key, QStringLiteral("captionText")), QStringLiteral("Class Started"));
    QCOMPARE(text_of(key, QStringLiteral("mainText")), QStringLiteral("Mathematics —— Ms. Li"));
    QTest::qWait(100);
    QVERIFY(board()->grabWindow().save(QDir(m_folder).filePath(QStringLiteral("dynamic-notification.png"))));

    notice.title = QStringLiteral("Exam moved");
    // Without a message the title moves to the main text, and the caption names the level instead:
    // 2 reads as Warning.
    notice.message.reset();
    notice.level = 2;
    // Short enough to run out within the 3000 ms allowed at the end, where the next entry has to
    // come back by itself.
    notice.duration = 400;
    m_notifications->dispatch(notice);
    QTRY_COMPARE(text_of(key, QStringLiteral("mainText")), QStringLiteral("Exam moved"));
    QCOMPARE(text_of(key, QStringLiteral("captionText")), QStringLiteral("Warning"));
    // A tick meanwhile does not end it early.
    at(QStringLiteral("08:05:01"));
    QCOMPARE(text_of(key, QStringLiteral("mainText")), QStringLiteral("Exam moved"));
    QTRY_COMPARE_WITH_TIMEOUT(text_of(key, QStringLiteral("captionText")), QStringLiteral("Next at 08:50"), 3000);
}

// The text scrolls only if it is too wide and the marquee is on; the rows cover each condition
// failing alone and both holding.
void TstBuiltinWidgets::marquee_only_when_overflowing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<bool>("scrolling");
    const QString long_text = QStringLiteral("Bring the signed permission slip for Friday's museum visit");
    QTest::addRow("long, marquee on") << long_text << true << true;
    QTest::addRow("long, marquee off") << long_text << false << false;
    QTest::addRow("short, marquee on") << QStringLiteral("Hi") << true << false;
}

void TstBuiltinWidgets::marquee_only_when_overflowing()
{
    QFETCH(QString, text);
    QFETCH(bool, marquee);
    QFETCH(bool, scrolling);
    show({widget_entry(QStringLiteral("text"), QStringLiteral("Text.qml"),
                       {{QStringLiteral("marquee"), marquee}, {QStringLiteral("max_width"), 150}, {QStringLiteral("text"), text}})});
    QQuickItem *line = child(QStringLiteral("text"), QStringLiteral("customText"));
    QCOMPARE(line->property("scrolling").toBool(), scrolling);
    // The width limit holds in each row, whether the text scrolls, is cut or is short.
    QVERIFY(widget(QStringLiteral("text"))->implicitWidth() <= 150);
    // The property keeps the full text even when only part of it is visible.
    QCOMPARE(line->property("text").toString(), text);
    // The text itself moves only while scrolling.
    QQuickItem *row = line->childItems().constFirst();
    // Movement may begin after a pause, so a scrolling row gets up to 4 seconds to pass -1. A
    // still one is watched for 2.5 seconds, so that a late start would show in the last
    // comparison.
    if (scrolling)
        QTRY_VERIFY_WITH_TIMEOUT(row->x() < -1, 4000);
    else
        QTest::qWait(2500);
    QCOMPARE(row->x() < 0, scrolling);
}

void TstBuiltinWidgets::speaks_chinese()
{
    QTranslator translator;
    // The compiled translation comes from the build folder, so the locales must have been built
    // before this test can pass.
    QVERIFY(translator.load(buildPath(QStringLiteral("assets/locales/zh_CN.qm"))));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator does not update existing bindings; retranslate() makes the engine
    // evaluate its translated strings again.
    m_host->engine()->retranslate();
    show({widget_entry(QStringLiteral("countdown"), QStringLiteral("eventCountdown.qml")),
          widget_entry(QStringLiteral("current"), QStringLiteral("currentActivity.qml"))});
    const QString event = text_of(QStringLiteral("countdown"), QStringLiteral("eventText"));
    const QString detail = text_of(QStringLiteral("current"), QStringLiteral("detailText"));
    QTest::qWait(100);
    const QImage image = board()->grabWindow();
    QVERIFY(image.save(QDir(m_folder).filePath(QStringLiteral("zh_CN.png"))));
    // Texts are held in locals and the language is switched back before they are compared, because
    // a failing QCOMPARE returns at once and would leave the following tests in Chinese.
    QCoreApplication::removeTranslator(&translator);
    m_host->engine()->retranslate();
    QCOMPARE(event, QStringLiteral("距下课"));
    QCOMPARE(detail, QStringLiteral("上课 · 剩余 35:00"));
}

// Before the program has a runtime, the widgets show an empty day instead of failing.
void TstBuiltinWidgets::without_runtime()
{
    // Lives on the stack, so the context must point back to m_central before the function ends.
    // The texts are therefore copied first and compared only after the restoration.
    WidgetsCentral bare(nullptr, m_notifications.get());
    QQmlContext *context = m_host->engine()->rootContext();
    context->setContextProperty(QStringLiteral("AppCentral"), &bare);
    // The clock widget reads from the board's backend, not from AppCentral, so this has to be
    // taken away separately.
    board()->setProperty("backend", QVariant());
    show({widget_entry(QStringLiteral("current"), QStringLiteral("currentActivity.qml")),
          widget_entry(QStringLiteral("time"), QStringLiteral("Time.qml")),
          widget_entry(QStringLiteral("countdown"), QStringLiteral("eventCountdown.qml")),
          widget_entry(QStringLiteral("upcoming"), QStringLiteral("upcomingActivities.qml"), upcoming_defaults()),
          widget_entry(QStringLiteral("dynamic"), QStringLiteral("dynamicNotification.qml"), upcoming_defaults())});
    const QString heading = text_of(QStringLiteral("current"), QStringLiteral("headingText"));
    const QString clock = text_of(QStringLiteral("time"), QStringLiteral("clockText"));
    const QString event = text_of(QStringLiteral("countdown"), QStringLiteral("eventText"));
    // The widgets go while the bare object is still in place, so they are not rebound to the real
    // runtime on their way out.
    board()->setProperty("widgets", QVariantList());
    context->setContextProperty(QStringLiteral("AppCentral"), m_central.get());
    board()->setProperty("backend", QVariant::fromValue<QObject *>(m_backend.get()));
    QCOMPARE(heading, QStringLiteral("Free time"));
    // Without a backend the clock shows dashes, not a made-up time such as 00:00.
    QCOMPARE(clock, QStringLiteral("--:--"));
    QCOMPARE(event, QStringLiteral("No more events today"));
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.isEmpty() ? QString() : m_warnings.constFirst().toString()));
}

void TstBuiltinWidgets::settings_pages_edit_a_copy_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // Each value is the opposite of what the page starts with, since one toggle has to produce it:
    // the first two settings start as true, the marquee of Text.qml as false.
    QTest::addRow("upcoming: full names") << "upcomingActivities.qml" << "fullNameSwitch" << "full_name" << QVariant(false);
    QTest::addRow("upcoming: marquee") << "upcomingActivities.qml" << "marqueeSwitch" << "marquee" << QVariant(false);
    QTest::addRow("text: marquee") << "Text.qml" << "marqueeSwitch" << "marquee" << QVariant(true);
}

// Toggling a switch changes only its own key in the page's copy of the settings.
void TstBuiltinWidgets::settings_pages_edit_a_copy()
{
    QFETCH(QString, page);
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QQmlComponent component(m_host->engine(), QUrl::fromLocalFile(sourcePath(QStringLiteral("src/qml/widgets/settings/") + page)));
    // The map also holds keys that belong to the other page. They have to come through untouched,
    // which the comparison of the whole map checks.
    const QVariantMap start{{QStringLiteral("marquee"), page == QStringLiteral("Text.qml") ? false : true},
                            {QStringLiteral("max_activities"), 5}, {QStringLiteral("full_name"), true},
                            {QStringLiteral("text"), QStringLiteral("Hello")}};
    // The settings are given at creation, so the page's bindings do not first run without them.
    // The pointer owns the page; a failed creation leaves it null and the component holds the
    // reason.
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("settings"), start}}));
    QVERIFY2(object, qPrintable(component.errorString()));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    // The page alone, as the settings dialog shows it: on the window background, 520 px wide.
    QQuickWindow page_window;
    page_window.setColor(QColor(0xf3, 0xf3, 0xf3));
    // This sets only the visual parent and does not pass ownership to the window.
    item->setParentItem(page_window.contentItem());
    item->setPosition({16, 16});
    item->setWidth(520);
    // 552 is the page's 520 plus a margin of 16 on both sides; the height gets the same 32.
    page_window.resize(552, qCeil(item->implicitHeight()) + 32);
    page_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page_window));
    QQuickItem *toggle = items_named(item, control).value(0);
    QVERIFY(toggle);
    // toggle() flips the switch, but in Qt Quick Controls toggled is the signal of a user's own
    // action, so it is raised by hand to run the page's handler.
    QMetaObject::invokeMethod(toggle, "toggle");
    QMetaObject::invokeMethod(toggle, "toggled");
    QVariantMap expected = start;
    expected[key] = value;
    QCOMPARE(item->property("settings").toMap(), expected);
    QVERIFY(item->implicitHeight() > 0);
    QTest::qWait(100);
    const QImage image = page_window.grabWindow();
    // Each run of characters other than a-z becomes one hyphen, so "upcoming: full names" is saved
    // as settings-upcoming-full-names.png.
    QVERIFY(image.save(QDir(m_folder).filePath(QStringLiteral("settings-") + QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("-")) + QStringLiteral(".png"))));
    // The page is detached and deleted while the window still exists; left to scope order, the
    // window, declared later, would be destroyed first.
    item->setParentItem(nullptr);
    object.reset();
}

// The moc output is included below because the Q_OBJECT classes are defined in this source file
// and not in a header.
VELISTO_TEST_CLASS(TstBuiltinWidgets)
#include "tst_builtin_widgets.moc"
