/*
 * Starts the program core once, with a clock set to a running lesson and a configuration in a
 * temporary folder, and checks its widgets window on a real X11 display. Positions are read from
 * QML items found by name and compared with the shape the X server reports, or with the desk area.
 * The tests share one AppCentral, so whatever a test switches on, such as edit mode, mini mode or
 * a scale, it has to switch off again for the next. Screenshots are put together over a drawn
 * backdrop, because the window itself is transparent around the widgets.
 */
#include "core/central/app_central.h"
#include "core/config/config_manager.h"
#include "core/themes/theme_manager.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/widget_list_model.h"
#include "core/widgets/widgets_window.h"
#include "schedule_fixture.h"
#include "temp_root.h"
#include "quick_test_helpers.h"
#include "running_clock.h"
#include "test_registry.h"
#include "x_shape.h"

#include "tessui/tessui_window.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using velisto::AppCentral;
using velisto::AppCentralOptions;
namespace json = velisto::json;

// The widgets' backend object as far as the built-in widgets use it.
class FaceDateTimeBackend : public QObject
{
    Q_OBJECT

public:
    // Reads the program's clock and not the system's, so the widgets show the test's time. Hour,
    // minute and second are two-digit texts, the date parts are numbers and the weekday counts
    // from Monday as 1: Monday 08:15 gives "08", "15" and 1.
    Q_INVOKABLE QVariantMap getDateTime() const
    {
        // Taken once, so that all values belong to the same moment even when a minute or a day is
        // just ending.
        const QDateTime now = velisto::clock::now();
        return {{QStringLiteral("hour"), now.toString(QStringLiteral("HH"))},
                {QStringLiteral("minute"), now.toString(QStringLiteral("mm"))},
                {QStringLiteral("second"), now.toString(QStringLiteral("ss"))},
                {QStringLiteral("year"), now.date().year()},
                {QStringLiteral("month"), now.date().month()},
                {QStringLiteral("day"), now.date().day()},
                {QStringLiteral("weekday"), now.date().dayOfWeek()}};
    }
};

namespace {

// Indexed by the theme column of the test rows, so order and length have to agree with the rows
// that add_theme_mode_rows() creates.
const char *const FACE_THEMES[] = {"com.velisto.default", "com.velisto.vl1", "com.velisto.win10", "com.velisto.material"};

QString widget_file(const QString &name)
{
    return sourcePath(QStringLiteral("src/qml/widgets/") + name);
}

// The visual children of the widget row that are shown, in window coordinates.
QList<QRectF> shown_parts(QQuickItem *flow)
{
    QList<QRectF> parts;
    for (QQuickItem *child : flow->childItems()) {
        if (child->isVisible() && child->width() > 0 && child->height() > 0)
            parts.append(child->mapRectToScene(QRectF(0, 0, child->width(), child->height())));
    }
    return parts;
}

} // namespace

// The program's own widgets window, started as the program starts (first run completed, a class
// running now), with the six built-in widget types registered as their plugin will register them.
class TstProgramFace : public QObject
{
    Q_OBJECT

private:
    // The members are declared in the order in which they are built. Destruction runs the other
    // way, so the program goes before its backend, its data folder and its clock.
    std::unique_ptr<RunningClock> m_clock;
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<FaceDateTimeBackend> m_backend;
    std::unique_ptr<AppCentral> m_central;
    QTemporaryDir m_fallback;
    QString m_folder;

    [[nodiscard]] QQuickWindow *window() const { return m_central->widgets_window()->root_window(); }
    // Looked up anew at each call, because a theme change reloads the QML and a kept pointer would
    // dangle. Hidden items are found too, so callers that care check isVisible(). Null if there is
    // no such item.
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return qobject_cast<QQuickItem *>(velisto::find_descendant(window(), QLatin1String(name)));
    }
    void set(const char *key, const QVariant &value) { m_central->configs()->set(QLatin1String(key), value); }
    // Three rounds of 60 ms, at least 180 ms in all.
    void settle() const
    {
        // Two frames and the coalesced mask update behind them.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(60);
        }
    }
    void shoot(const QString &name);
    bool shape_matches_widgets(QString &why) const;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs the slots in this order. The shape test comes first because it counts on the
    // gaps of the default theme, and themes_render() comes last because it leaves the last theme
    // switched on.
    void shape_follows_the_widgets();
    void panel_opens_at_the_pointer();
    void themes_render_data();
    void themes_render();
};

// Builds everything the tests share. The order matters: the clock and the files come before
// AppCentral, which reads them, and the widget types are registered before run() loads the window.
void TstProgramFace::initTestCase()
{
    // The interface is null on other platforms. A skip or a failure here also keeps the tests of
    // this class from running.
    if (!qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        // A skip passes: where CI is set, a missing display fails instead.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("needs an X11 display");
        QSKIP("needs an X11 display");
    }
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    m_folder = wanted.isEmpty() ? m_fallback.path() : QDir(wanted).filePath(QStringLiteral("program-face"));
    QDir().mkpath(m_folder);

    // Monday 08:15 of week 1 (Mathematics runs), going on in real time.
    m_clock = std::make_unique<RunningClock>(ScheduleFixture::monday());
    m_root = std::make_unique<TempRoot>();
    QByteArray schedule = ScheduleFixture::SCHEDULE;
    // Changes a copy of the fixture, so other users of the schedule keep the original icon name.
    schedule.replace("ic_fluent_math_20_regular", "ic_fluent_calculator_20_regular");
    QVERIFY(m_root->write(QStringLiteral("configs/schedules/Test.json"), schedule));
    // The type ids in the preset must match those registered below, and current_schedule names the
    // file written above. The automatic update check is off, which keeps the network out of the
    // test.
    QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({
        "app": {"tutorial_completed": true, "no_logs": true},
        "network": {"auto_check_updates": false},
        "locale": {"language": "en_US"},
        "schedule": {"current_schedule": "Test"},
        "preferences": {"current_preset": "all", "widgets_presets": {"all": [
            {"type_id": "velisto.time", "instance_id": "time"},
            {"type_id": "velisto.currentActivity", "instance_id": "current"},
            {"type_id": "velisto.eventCountdown", "instance_id": "countdown"},
            {"type_id": "velisto.upcomingActivities", "instance_id": "upcoming"},
            {"type_id": "velisto.dynamicNotification", "instance_id": "notice"},
            {"type_id": "velisto.text", "instance_id": "text", "settings": {"text": "Bring the lab notebook"}}]}}})"));

    AppCentralOptions options;
    options.lock_name = velisto::generate_id(QStringLiteral("tst_program_face")) + QStringLiteral(".lock");
    m_central = std::make_unique<AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    // One object serves all six widget types. The model gets a plain pointer, so it is kept alive
    // until AppCentral has gone.
    m_backend = std::make_unique<FaceDateTimeBackend>();
    velisto::WidgetListModel *model = m_central->widgets_model();
    // Shared by the two widgets that list activities, together with their settings page.
    const json::Json list{{"max_activities", 3}, {"full_name", true}, {"marquee", true}};
    const QString list_page = widget_file(QStringLiteral("settings/upcomingActivities.qml"));
    model->add_widget(QStringLiteral("velisto.time"), QStringLiteral("Time"), widget_file(QStringLiteral("Time.qml")),
                      m_backend.get());
    model->add_widget(QStringLiteral("velisto.currentActivity"), QStringLiteral("Current activity"),
                      widget_file(QStringLiteral("currentActivity.qml")), m_backend.get());
    model->add_widget(QStringLiteral("velisto.eventCountdown"), QStringLiteral("Event countdown"),
                      widget_file(QStringLiteral("eventCountdown.qml")), m_backend.get());
    model->add_widget(QStringLiteral("velisto.upcomingActivities"), QStringLiteral("Upcoming activities"),
                      widget_file(QStringLiteral("upcomingActivities.qml")), m_backend.get(), list_page, list);
    model->add_widget(QStringLiteral("velisto.dynamicNotification"), QStringLiteral("Dynamic notification"),
                      widget_file(QStringLiteral("dynamicNotification.qml")), m_backend.get(), list_page, list);
    // These are the type's starting settings; the preset gives its instance a text of its own.
    model->add_widget(QStringLiteral("velisto.text"), QStringLiteral("Text"), widget_file(QStringLiteral("Text.qml")),
                      m_backend.get(), widget_file(QStringLiteral("settings/Text.qml")),
                      json::Json{{"text", "Text"}, {"max_width", 320}, {"marquee", false}});

    // Connected before run(), because the signal may be sent while run() is still working.
    QSignalSpy ready(m_central->widgets_window(), &velisto::WidgetsWindow::qmlReady);
    m_central->run();
    QCOMPARE(m_central->state(), velisto::StartupState::RUNNING);
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    QVERIFY(window());
    QTRY_VERIFY(window()->isExposed());
    QCOMPARE(model->rowCount(), 6);
    // Shows that clock and schedule work together: at 08:15 on Monday the Mathematics lesson is
    // under way.
    QCOMPARE(m_central->runtime()->property("currentStatus").toString(), QStringLiteral("class"));
}

void TstProgramFace::cleanupTestCase()
{
    // The reverse of the build order: the program still uses the backend, the files and the clock
    // while it shuts down.
    m_central.reset();
    m_backend.reset();
    m_root.reset();
    m_clock.reset();
}

// Whether the window's X shape is the union of the shown widgets' rectangles (to the pixel their
// fractional positions are cut to) and the floating widget's; `why` says what differs.
bool TstProgramFace::shape_matches_widgets(QString &why) const
{
    QQuickItem *flow = item("widgetsFlow");
    if (!flow)
        return false;
    QList<QRectF> parts = shown_parts(flow);
    // Counted before the floating widget is added, so that it cannot stand in for a missing widget
    // of the row.
    const qsizetype widgets = parts.size();
    QQuickItem *floating = item("floatingWidgetContainer");
    if (floating && floating->isVisible() && floating->width() > 0)
        parts.append(floating->mapRectToScene(QRectF(0, 0, floating->width(), floating->height())));
    QRegion inner;
    QRegion outer;
    for (const QRectF &part : std::as_const(parts)) {
        // A widget from x 10.4 to 110.4 is first widened to whole pixels, 10 to 111. The shape
        // then has to cover 11 to 110 and may not reach beyond 9 to 112.
        inner += part.toAlignedRect().adjusted(1, 1, -1, -1);
        outer += part.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    const QRegion shape = x_bounding_shape(window()->winId());
    QDebug(&why).nospace() << widgets << " widgets, shape " << shape << ", outer " << outer;
    // The default theme keeps a gap between widgets: one rectangle each once the row has settled.
    return widgets >= 6 && shape.rectCount() >= widgets && (inner - shape).isEmpty() && (shape - outer).isEmpty();
}

void TstProgramFace::shape_follows_the_widgets()
{
    QString why;
    // The start-up notice of the running lesson covers the row for its first seconds.
    QTRY_VERIFY2_WITH_TIMEOUT(shape_matches_widgets(why), qPrintable(why), 20000);

    // Edit mode takes the shape away (the catalogue and the handles need the whole window).
    m_central->toggleWidgetsEditMode();
    QTRY_COMPARE(x_bounding_shape(window()->winId()), QRegion(0, 0, window()->width(), window()->height()));
    // Leaves edit mode again, and the next check shows that the widgets' shape comes back.
    m_central->toggleWidgetsEditMode();
    QTRY_VERIFY2(shape_matches_widgets(why), qPrintable(why));
}

void TstProgramFace::panel_opens_at_the_pointer()
{
    // Near the bottom-right corner of the desk: the window, until then the row's band, takes the
    // whole desk while the panel is open.
    QQuickItem *desk = item("widgetsLoader");
    QVERIFY(desk);
    // The position comes from the screen and the size from the desk item, as the window itself
    // does not cover the desk yet.
    const QRect area(window()->screen()->geometry().topLeft(), desk->size().toSize());
    // QRect::right() is the last pixel inside the area. On a desk 1920 wide that starts at 0 it is
    // 1919, and the pointer is put at 1912.
    const QPoint corner(area.right() - 7, area.bottom() - 7);
    Q_EMIT m_central->togglePanel(corner);
    QQuickItem *panel = nullptr;
    // The lookup is part of the polled expression, so the panel may also be created after the
    // signal.
    QTRY_VERIFY((panel = item("trayPanel")) && panel->isVisible());
    QTRY_COMPARE(window()->geometry(), area);
    settle();
    // The panel lies in the window's shape (a menu clears it) and near the pointer.
    QCOMPARE(x_bounding_shape(window()->winId()), QRegion(0, 0, window()->width(), window()->height()));
    const QRectF placed = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
    // The pointer is 7 pixels inside the corner, and the panel's right and bottom edges have to
    // lie within 80 pixels of the window's.
    QVERIFY(placed.right() > window()->width() - 80 && placed.bottom() > window()->height() - 80);
    // The lesson running now heads the panel.
    auto *status = qobject_cast<QQuickItem *>(velisto::find_descendant(panel, QStringLiteral("panelStatus")));
    QVERIFY(status);
    QVERIFY2(status->property("text").toString().contains(QLatin1String("Mathematics")),
             qPrintable(status->property("text").toString()));
    shoot(QStringLiteral("tray-panel"));
    // The same signal closes an open panel, which leaves the window as the next test expects it.
    Q_EMIT m_central->togglePanel(corner);
    QTRY_VERIFY(!panel->isVisible());
}

void TstProgramFace::themes_render_data()
{
    add_theme_mode_rows({"normal", "mini", "edit", "scaled"});
}

// Renders one combination of theme, mode and light or dark. The theme carries over from row to
// row, while the mode is reset at the end.
void TstProgramFace::themes_render()
{
    QFETCH(int, theme);
    QFETCH(QString, mode);
    QFETCH(bool, dark);
    velisto::ThemeManager *themes = m_central->theme_manager();
    const QString id = QLatin1String(FACE_THEMES[theme]);
    // Reloading takes time, so rows that use the theme already shown skip it.
    if (themes->currentTheme() != id) {
        // Past the cool-down of the last change.
        QTest::qWait(600);
        // Connected before the change is requested, so that a reload announced at once is counted.
        QSignalSpy reloaded(themes, &velisto::ThemeManager::themeReadyToReload);
        QVERIFY(themes->themeChange(id));
        QTRY_COMPARE(reloaded.count(), 1);
        // The reload builds new items; the row has to exist and show something before it is
        // measured.
        QTRY_VERIFY(item("widgetsFlow") && !shown_parts(item("widgetsFlow")).isEmpty());
    }
    TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
    set("preferences.mini_mode", mode == QLatin1String("mini"));
    set("preferences.scale_factor", mode == QLatin1String("scaled") ? 2.0 : 1.0);
    // Looked up after a possible reload, since the earlier item may be gone.
    QQuickItem *loader = item("widgetsLoader");
    QVERIFY(loader);
    loader->setProperty("editMode", mode == QLatin1String("edit"));
    // The screenshot waits for the layout to settle, and the positions below rely on that wait.
    shoot(QStringLiteral("%1").arg(QLatin1String(QTest::currentDataTag())));
    // At any scale every widget stays on the desk (the row wraps), and the window covers it.
    QQuickItem *desk = item("widgetsLoader");
    const QRectF screen(0, 0, desk->width(), desk->height());
    const QList<QRectF> parts = shown_parts(item("widgetsFlow"));
    QVERIFY(!parts.isEmpty());
    for (const QRectF &part : parts) {
        // The window may be just a band of the desk, so its origin can differ from the desk's. The
        // rectangle is converted to desk coordinates before the two are compared.
        const QRectF placed = desk->mapRectFromScene(part);
        QVERIFY2(screen.contains(placed),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        // Adding the window's position puts both rectangles into desktop coordinates. Polled,
        // because the window may still be following the row to its new size.
        QTRY_VERIFY(QRectF(window()->geometry()).contains(part.translated(window()->position())));
    }
    loader->setProperty("editMode", false);
    set("preferences.mini_mode", false);
    set("preferences.scale_factor", 1.0);
}

// Saves what the widgets show over a desktop-like backdrop, cropped to where they are.
void TstProgramFace::shoot(const QString &name)
{
    settle();
    // The target size is given in device pixels, so a scaled display keeps its full detail. The
    // result object has to stay alive until the picture is ready.
    const QSharedPointer<QQuickItemGrabResult> result = window()->contentItem()->grabToImage(
        window()->size() * window()->devicePixelRatio());
    QSignalSpy grabbed(result.data(), &QQuickItemGrabResult::ready);
    // The grab is made with a later frame, so the image can be read after this signal and not
    // before.
    QVERIFY(grabbed.wait(5000));
    const QImage grab = result->image();
    const qreal ratio = window()->devicePixelRatio();
    QRectF area;
    // Several of these exist or show in some modes only; those missing or hidden add nothing to
    // the area.
    for (const char *part : {"widgetsFlow", "widgetCatalogue", "floatingWidgetContainer", "trayPanel", "notificationCard"}) {
        QQuickItem *found = item(part);
        if (found && found->isVisible() && found->width() > 0)
            area |= found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
    }
    const QRect all(0, 0, window()->width(), window()->height());
    // Leaves a margin of 40 pixels at the sides and 32 above and below, cut off at the window's
    // edges.
    const QRect cropped = area.toAlignedRect().adjusted(-40, -32, 40, 32).intersected(all);
    // The crop is in window units and the grabbed image in device pixels. At a ratio of 2, an x of
    // 60 and a width of 380 become 120 and 760.
    const QRect pixels(qRound(cropped.x() * ratio), qRound(cropped.y() * ratio), qRound(cropped.width() * ratio),
                       qRound(cropped.height() * ratio));
    QImage shot(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shot);
    const bool dark = TessUIWindow::theme_manager()->dark();
    QLinearGradient backdrop(0, 0, shot.width(), shot.height());
    backdrop.setColorAt(0, dark ? QColor(0x1b, 0x2a, 0x3a) : QColor(0xc9, 0xdc, 0xe8));
    backdrop.setColorAt(1, dark ? QColor(0x3a, 0x24, 0x38) : QColor(0xf0, 0xd9, 0xc4));
    painter.fillRect(shot.rect(), backdrop);
    // Copies the cropped part onto the backdrop, which shows through where the window is
    // transparent.
    painter.drawImage(QPoint(0, 0), grab, pixels);
    // The painter has to let go of the image before it is saved.
    painter.end();
    const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    QVERIFY2(shot.save(file), qPrintable(file));
    qInfo("screenshot: %s", qPrintable(file));
}

VELISTO_TEST_CLASS(TstProgramFace)
#include "tst_program_face.moc"
