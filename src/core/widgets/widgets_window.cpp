/*
 * Runs the widgets' QML window: it loads the main QML, redirects themed files to the current
 * theme's folder, limits mouse input to the areas that widgets cover and tells the QML when the
 * cursor is over them. The constructor prepares the engine, run() loads and connects, and
 * release() stops it all. A theme change passes through on_theme_changed() and, one event-loop
 * turn later, finish_theme_reload(). The mask functions also set m_interactive_region, which
 * poll_hover() tests, so mask and hover area stay in step.
 */
#include "core/widgets/widgets_window.h"

#include "core/config/config_manager.h"
#include "core/themes/theme_meta.h"
#include "core/directories/paths.h"
#include "core/utils/logger.h"
#include "core/widgets/frame_image_provider.h"
#include "core/widgets/qml_lookup.h"
#include "core/widgets/theme_source.h"
#include "core/widgets/widget_list_model.h"

#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <exception>

namespace velisto {

namespace {

// About 30 cursor checks a second.
constexpr int HOVER_INTERVAL_MS = 33;
const QString HOVER_FADE_KEY = QStringLiteral("interactions.hover_fade");

QString canonical(const QString &path)
{
    // Empty when the path does not exist; the callers rely on that to detect a missing file.
    return QFileInfo(path).canonicalFilePath();
}

// Canonical paths when both files exist, else the cleaned absolute paths.
bool same_file(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString canonical_a = canonical(a);
    const QString canonical_b = canonical(b);
    if (!canonical_a.isEmpty() && !canonical_b.isEmpty())
        return canonical_a == canonical_b;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// Cuts the fraction towards zero: 10.9 becomes 10 and -0.5 becomes 0.
int truncated(double value)
{
    return static_cast<int>(std::trunc(value));
}

// A property the object does not have reads as 0.
double number(const QObject *object, const char *property)
{
    return object->property(property).toDouble();
}

// Connects a signal that the QML declares (no C++ signal of that name exists) to a slot.
void connect_declared(QObject *sender, const char *signal, QObject *receiver, const char *slot)
{
    // Both lookups need the normalized signature, such as "geometryChanged()". A QML object that
    // does not declare the signal is simply left unconnected.
    const int signal_index = sender->metaObject()->indexOfSignal(signal);
    const int slot_index = receiver->metaObject()->indexOfSlot(slot);
    if (signal_index < 0 || slot_index < 0)
        return;
    QObject::connect(sender, sender->metaObject()->method(signal_index), receiver,
                     receiver->metaObject()->method(slot_index));
}

} // namespace

WidgetsWindow::WidgetsWindow(WindowCentral *central, const QString &main_qml, QObject *parent)
    : ReleasableWindow(central, parent)
    , m_main_qml(main_qml.isEmpty() ? paths::under(paths::QML_PATH, QStringLiteral("MainInterface.qml")) : main_qml)
    , m_themes(central ? central->theme_source() : nullptr)
    , m_cursor([] { return QCursor::pos(); })
{
    engine()->addImportPath(paths::under(paths::VL_PATH));
    // The engine takes ownership of the image provider. The URL interceptor below stays owned by
    // this window, which is why the destructor has to remove it.
    engine()->addImageProvider(QString::fromLatin1(FrameImageProvider::NAME), new FrameImageProvider);
    if (m_themes)
        m_interceptor = m_themes->create_interceptor();
    if (m_interceptor)
        engine()->addUrlInterceptor(m_interceptor.get());
    // Queued: the handler runs after the engine's load has returned.
    connect(engine(), &QQmlApplicationEngine::objectCreated, this, &WidgetsWindow::on_object_created,
            Qt::QueuedConnection);
    connect(engine(), &QQmlEngine::warnings, this, &WidgetsWindow::on_warnings);
    m_hover_timer.setInterval(HOVER_INTERVAL_MS);
    connect(&m_hover_timer, &QTimer::timeout, this, &WidgetsWindow::poll_hover);
}

WidgetsWindow::~WidgetsWindow()
{
    // The interceptor is destroyed with the members of this class, so an engine that still exists
    // must forget it before that.
    release();
    if (m_interceptor && engine())
        engine()->removeUrlInterceptor(m_interceptor.get());
}

void WidgetsWindow::set_cursor_source(CursorSource source)
{
    // An empty source brings back the system cursor.
    m_cursor = source ? std::move(source) : CursorSource([] { return QCursor::pos(); });
}

QString WidgetsWindow::current_theme_id() const
{
    return m_themes ? m_themes->current_theme() : QString();
}

QString WidgetsWindow::theme_path(const QString &theme_id) const
{
    return m_themes && !theme_id.isEmpty() ? m_themes->theme_path(theme_id) : QString();
}

// Gives the id to use after a possible fallback. It is read again after the switch, so the caller
// gets what the source really reports and not an assumed default. A non-empty id also implies that
// m_themes is set.
QString WidgetsWindow::validated_theme(const QString &invalid_message)
{
    const QString theme_id = current_theme_id();
    if (theme_id.isEmpty() || m_themes->is_theme_path_valid(theme_id))
        return theme_id;
    log::error(invalid_message.arg(theme_id));
    log::info(QStringLiteral("Falling back to default theme: %1").arg(DEFAULT_THEME_ID));
    m_themes->change_theme(DEFAULT_THEME_ID);
    return current_theme_id();
}

void WidgetsWindow::run()
{
    if (is_released())
        return;
    // The presets are loaded before the QML, so the model already has its rows when the scene is
    // created.
    if (WidgetListModel *model = central() ? central()->widgets_model() : nullptr)
        model->load_config();
    // Connected before the validation below, so a change signal from its fallback already reaches
    // on_theme_changed().
    if (m_themes)
        m_theme_connection = connect(m_themes, &ThemeSource::themeChanged, this, &WidgetsWindow::on_theme_changed);
    engine()->addImportPath(paths::under(paths::QML_PATH));

    const QString theme_id = validated_theme(QStringLiteral("Current theme '%1' path is invalid during initial load"));
    if (theme_id.isEmpty()) {
        log::warning(QStringLiteral("No current theme ID set"));
    } else if (const QString folder = theme_path(theme_id); folder.isEmpty()) {
        log::warning(QStringLiteral("Theme path is empty for theme: %1").arg(theme_id));
    } else {
        log::info(QStringLiteral("Setting theme interceptor path: %1").arg(folder));
        // Has to precede load(): URLs resolved earlier would not be redirected to the theme.
        if (m_interceptor)
            m_interceptor->set_theme(folder);
    }

    const bool exists = QFileInfo::exists(m_main_qml);
    load(m_main_qml);
    if (QQuickWindow *root = root_window()) {
        // Emitted on the render thread with the threaded render loop: queued to this thread.
        connect(
            root, &QQuickWindow::frameSwapped, this,
            [this] {
                // frameSwapped comes with every frame, but only the first one counts. A queued
                // call can also arrive after release().
                if (m_first_frame_shown || is_released())
                    return;
                m_first_frame_shown = true;
                Q_EMIT firstFrameShown();
            },
            Qt::QueuedConnection);
    }
    // A missing file creates nothing and the engine reports nothing: the load failed all the same.
    if (!exists) {
        // Queued like the engine's own report, so listeners hear of the failure after run() has
        // returned in either case.
        QMetaObject::invokeMethod(
            this, [this] { on_object_created(nullptr, QUrl::fromLocalFile(m_main_qml)); }, Qt::QueuedConnection);
    }

    // Set before update_hover_timer(), which keeps the timer stopped while this is false.
    m_running = true;
    if (config::ConfigManager *configs = central() ? central()->configs() : nullptr)
        m_config_connection = connect(configs, &config::ConfigManager::configChanged, this, &WidgetsWindow::update_hover_timer);
    update_hover_timer();
}

void WidgetsWindow::release()
{
    // The destructor calls this again after an explicit release; the second call does nothing
    // here.
    if (is_released())
        return;
    m_running = false;
    m_hover_timer.stop();
    // Signals are cut before the base class releases its part, so no theme or configuration change
    // reaches a window that is being taken down.
    disconnect(m_theme_connection);
    disconnect(m_config_connection);
    m_qml_ready = false;
    ReleasableWindow::release();
}

void WidgetsWindow::on_object_created(QObject *object, const QUrl &url)
{
    // Reports for files other than the main QML are ignored. A null object means that the load
    // failed.
    if (is_released() || !same_file(url.toLocalFile(), m_main_qml))
        return;
    if (!object) {
        const QString failed = current_theme_id();
        log::error(QStringLiteral("Main QML Load Failed for theme '%1'").arg(failed));
        apply_empty_mask();
        // Together with the lack of a window, this makes finish_theme_reload() load the whole file
        // again on the next theme change.
        m_qml_ready = false;
        Q_EMIT themeLoadFailed(failed);
        return;
    }
    // A repeated report must not connect the signals a second time.
    if (m_qml_ready)
        return;
    QObject *loader = find_descendant(object, QStringLiteral("widgetsLoader"));
    if (!loader) {
        log::error(QStringLiteral("'widgetsLoader' object has not found'"));
        apply_empty_mask();
        Q_EMIT themeLoadFailed(current_theme_id());
        return;
    }
    connect_declared(loader, "geometryChanged()", this, "schedule_mask_update()");
    connect_declared(loader, "contentGeometryChanged()", this, "schedule_mask_update()");
    if (QObject *floating = find_descendant(object, QStringLiteral("floatingWidgetContainer"))) {
        connect_declared(floating, "geometryChanged()", this, "schedule_mask_update()");
        log::info(QStringLiteral("Floating widget container connected for mask updates"));
    }
    // The first mask does not wait for a geometry signal, which may have fired before the
    // connections above existed.
    schedule_mask_update();
    m_qml_ready = true;
    Q_EMIT qmlReady();
}

void WidgetsWindow::on_warnings(const QList<QQmlError> &warnings)
{
    // Both sides are canonical, so a theme reached through a symbolic link still matches its
    // files.
    const QString folder = canonical(theme_path(current_theme_id()));
    if (folder.isEmpty())
        return;
    // The slash keeps a neighbour out: a file in "themes/dark2" must not match the folder
    // "themes/dark".
    const QString prefix = folder + QLatin1Char('/');
    for (const QQmlError &warning : warnings) {
        const QString path = canonical(warning.url().toLocalFile());
        if (!path.isEmpty() && path.startsWith(prefix))
            log::warning(QStringLiteral("Theme QML warning at %1: %2").arg(path, warning.description()));
    }
}

void WidgetsWindow::on_theme_changed()
{
    if (m_theme_reloading) {
        log::info(QStringLiteral("Theme reload in progress, skipping"));
        return;
    }
    // Stays set until finish_theme_reload() has run, so the two halves act as one reload.
    m_theme_reloading = true;
    log::info(QStringLiteral("Theme changed, starting reload process"));

    // A fallback switch emits themeChanged again; that nested call is skipped above.
    const QString theme_id = validated_theme(QStringLiteral("Theme '%1' path is invalid during theme change"));
    const QString folder = theme_path(theme_id);
    if (theme_id.isEmpty()) {
        log::warning(QStringLiteral("No current theme ID set during theme change"));
    } else if (folder.isEmpty()) {
        log::warning(QStringLiteral("Theme path is empty for theme: %1").arg(theme_id));
    } else {
        log::info(QStringLiteral("Updating theme interceptor path: %1").arg(folder));
    }
    // The new folder must be in force before the deferred step re-creates components. Without a
    // theme or a folder the interceptor gets an empty path and stops rewriting.
    if (m_interceptor)
        m_interceptor->set_theme(theme_id.isEmpty() ? QString() : folder);
    // A zero timer lets the code that emitted the change return before components are replaced.
    QTimer::singleShot(0, this, &WidgetsWindow::finish_theme_reload);
}

void WidgetsWindow::finish_theme_reload()
{
    try {
        // Cleared before anything is created again; otherwise the engine could reuse components
        // compiled from the previous theme's files.
        if (QQmlApplicationEngine *own = engine())
            own->clearComponentCache();
        // A main QML that created nothing has no themed components to re-create: with the new
        // theme in force (after a failed theme, the default one) the whole file is loaded again.
        if (m_running && !m_qml_ready && !root_window()) {
            log::info(QStringLiteral("Main QML has no window, loading it again"));
            load(m_main_qml);
        } else {
            log::info(QStringLiteral("Triggering widget reload"));
            if (m_themes)
                m_themes->announce_ready_to_reload();
            log::info(QStringLiteral("Theme component cache cleared and reload signal sent"));
        }
    } catch (const std::exception &error) {
        // The exception ends here so that the flag below is reset; left set, it would make
        // on_theme_changed() skip each later change.
        log::error(QStringLiteral("Failed to finish theme reload: %1").arg(QString::fromUtf8(error.what())), true);
    }
    m_theme_reloading = false;
}

void WidgetsWindow::schedule_mask_update()
{
    // Several geometry signals in one event-loop turn lead to one update, which then sees the
    // final positions.
    if (m_mask_update_pending)
        return;
    m_mask_update_pending = true;
    QTimer::singleShot(0, this, &WidgetsWindow::update_mask);
}

// Leaves a single pixel in the corner as input area, and an empty region, on which poll_hover()
// returns at once.
void WidgetsWindow::apply_empty_mask()
{
    // An empty region would remove the mask and expose the whole window to input.
    m_interactive_region = QRegion();
    if (QQuickWindow *root = root_window())
        root->setMask(QRegion(0, 0, 1, 1));
}

void WidgetsWindow::update_mask()
{
    // Reset before the work and the early returns, so that a later geometry change can schedule
    // another update.
    m_mask_update_pending = false;
    QQuickWindow *root = root_window();
    if (!root)
        return;
    ++m_mask_updates;
    QObject *loader = find_descendant(root, QStringLiteral("widgetsLoader"));
    if (!loader) {
        apply_empty_mask();
        return;
    }
    // A property that the loader lacks reads as false. Here an empty region removes the mask on
    // purpose, and hover polling pauses meanwhile.
    if (loader->property("menuVisible").toBool() || loader->property("editMode").toBool()) {
        // The whole window takes input while a menu is open or the widgets are edited.
        m_interactive_region = QRegion();
        root->setMask(QRegion());
        return;
    }

    QRegion region;
    if (auto *flow = qobject_cast<QQuickItem *>(find_descendant(loader, QStringLiteral("widgetsFlow")))) {
        // Children are placed relative to the flow, while the mask uses window coordinates. A
        // loader at x 20, a flow at 10 and a child at 5.5 give 35.5, cut to 35.
        const double offset_x = flow->x() + number(loader, "x");
        const double offset_y = flow->y() + number(loader, "y");
        for (QQuickItem *child : flow->childItems()) {
            // Hidden or empty children must not catch clicks meant for what lies behind the
            // window.
            if (child->width() <= 0 || child->height() <= 0 || !child->isVisible())
                continue;
            region += QRect(truncated(child->x() + offset_x), truncated(child->y() + offset_y),
                            truncated(child->width()), truncated(child->height()));
        }
    }
    if (auto *floating = qobject_cast<QQuickItem *>(find_descendant(root, QStringLiteral("floatingWidgetContainer")));
        floating && floating->isVisible()) {
        // A scale of 0 counts as 1. A container of 200 by 100 at scale 1.5 takes 300 by 150.
        const double scale = floating->scale() == 0.0 ? 1.0 : floating->scale();
        const int width = truncated(floating->width() * scale);
        const int height = truncated(floating->height() * scale);
        // The position is not scaled.
        if (width > 0 && height > 0)
            region += QRect(truncated(floating->x()), truncated(floating->y()), width, height);
    }
    // The real region is kept even when it is empty and the mask falls back to one pixel, so that
    // pixel never counts as hovered.
    m_interactive_region = region;
    root->setMask(region.isEmpty() ? QRegion(0, 0, 1, 1) : region);
}

bool WidgetsWindow::hover_fade_enabled() const
{
    const config::ConfigManager *configs = central() ? central()->configs() : nullptr;
    // Without a configuration the fade counts as off.
    return configs && configs->get<bool>(HOVER_FADE_KEY);
}

void WidgetsWindow::update_hover_timer()
{
    // Without hover fade the poll has nothing to do, so the timer sleeps.
    if (m_running && !is_released() && hover_fade_enabled()) {
        // Starting an active timer would restart its interval, so frequent configuration changes
        // could keep delaying the poll.
        if (!m_hover_timer.isActive())
            m_hover_timer.start();
    } else {
        m_hover_timer.stop();
    }
}

void WidgetsWindow::poll_hover()
{
    if (m_interactive_region.isEmpty() || !hover_fade_enabled())
        return;
    QQuickWindow *root = root_window();
    if (!root)
        return;
    // The cursor position is global and the region is in window coordinates, hence the mapping.
    const bool inside = m_interactive_region.contains(root->mapFromGlobal(m_cursor()));
    // The property is written only when the cursor enters or leaves, not on every tick.
    if (inside == m_hovered)
        return;
    m_hovered = inside;
    root->setProperty("mouseHovered", inside);
}

} // namespace velisto
