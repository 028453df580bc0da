/*
 * Creates, shows and destroys the program's secondary windows, each known by a string id. A
 * request goes through open() to ensure(), which returns the live window or runs the id's factory,
 * and the root window is then shown. Closing takes two steps: release() moves the window from
 * m_live to m_awaiting_release and hides it, and a zero timer then leads to finish_release() and
 * release_now(). Both lists hold guarded pointers, so an entry can outlast its object.
 * release_all() empties both lists in one go, without waiting for the timers.
 */
#include "core/windows/app_window_manager.h"

#include "core/utils/guarded_call.h"
#include "core/utils/logger.h"
#include "core/windows/debugger_window.h"
#include "core/windows/managed_window.h"
#include "core/windows/plugin_quarro.h"
#include "core/windows/settings.h"
#include "core/windows/theme_load_error_dialog.h"
#include "core/windows/tutorial.h"
#include "core/windows/window_central.h"

#include <QQuickWindow>
#include <QTimer>

#include <exception>

namespace {

// These ids are the keys of m_factories, m_live and the message table, so a lookup works only when
// all three use the same constant.
const QString SETTINGS = QStringLiteral("settings");
const QString EDITOR = QStringLiteral("editor");
const QString PLUGIN_QUARRO = QStringLiteral("plugin_quarro");
const QString WHATSNEW = QStringLiteral("whatsnew");
const QString CLASS_SWAP = QStringLiteral("class_swap");
const QString CLASS_SWAP_RESTORE = QStringLiteral("class_swap_restore");
const QString SINGLE_INSTANCE = QStringLiteral("single_instance");
const QString THEME_LOAD_ERROR = QStringLiteral("theme_load_error");
const QString TUTORIAL = QStringLiteral("tutorial");
const QString DEBUGGER = QStringLiteral("debugger");

// The theme-load error dialog is looked for this many more times after the first check.
constexpr int kThemeDialogAttempts = 10;
// With ten further checks 50 ms apart, the last one falls about 500 ms after the first.
constexpr int kThemeDialogPollMs = 50;

} // namespace

AppWindowManager::AppWindowManager(WindowCentral *central, QObject *parent)
    : QObject(parent)
    , m_central(central)
{
    install_default_factories();
}

AppWindowManager::~AppWindowManager() = default;

// The list is written out rather than read from m_factories, so an id added through set_factory()
// does not appear here.
QStringList AppWindowManager::window_ids()
{
    return {SETTINGS, EDITOR, PLUGIN_QUARRO, WHATSNEW, CLASS_SWAP, CLASS_SWAP_RESTORE,
            SINGLE_INSTANCE, THEME_LOAD_ERROR, TUTORIAL, DEBUGGER};
}

QString AppWindowManager::not_initialized_message(const QString &id)
{
    static const QHash<QString, QString> messages{
        {SETTINGS, QStringLiteral("Settings window not initialized correctly.")},
        {EDITOR, QStringLiteral("Editor window not initialized correctly.")},
        {PLUGIN_QUARRO, QStringLiteral("Plugin quarro window not initialized correctly.")},
        {WHATSNEW, QStringLiteral("WhatsNew window not initialized correctly.")},
        {CLASS_SWAP, QStringLiteral("ClassSwap window not initialized correctly.")},
        {CLASS_SWAP_RESTORE, QStringLiteral("ClassSwap restore dialog window not initialized correctly.")},
        {SINGLE_INSTANCE, QStringLiteral("Single Instance Dialog not initialized correctly.")},
        {THEME_LOAD_ERROR, QStringLiteral("Theme load error dialog window not initialized correctly.")},
        {TUTORIAL, QStringLiteral("Tutorial window not initialized correctly.")},
        {DEBUGGER, QStringLiteral("Debugger window not initialized correctly.")},
    };
    // An id outside the table gets the generic text: `foo` gives "Window 'foo' not initialized
    // correctly."
    return messages.value(id, QStringLiteral("Window '%1' not initialized correctly.").arg(id));
}

void AppWindowManager::install_default_factories()
{
    WindowCentral *central = m_central;
    m_factories.insert(SETTINGS, [this, central]() -> TessUIWindow * {
        auto *settings = new Settings(central, this);
        // Being part of the factory, this runs once for each window created and before open()
        // shows it.
        settings->apply_backdrop_workaround();
        return settings;
    });
    // The windows that only load their file.
    const auto plain = [this, central](const QString &qml_file) {
        // The path is captured by value, because the factory runs long after this function has
        // returned.
        return [this, central, qml_file]() -> TessUIWindow * { return new ManagedWindow(central, qml_file, this); };
    };
    m_factories.insert(EDITOR, plain(QStringLiteral("Windows/Editor.qml")));
    m_factories.insert(PLUGIN_QUARRO, [this, central] { return new PluginQuarro(central, this); });
    m_factories.insert(WHATSNEW, [this, central]() -> TessUIWindow * {
        // Without a central object the name is still defined in the context, with a null value.
        return new ManagedWindow(central, QStringLiteral("Windows/WhatsNew.qml"), this,
                                 {{QStringLiteral("UtilsBackend"), central ? central->utils_backend() : nullptr}});
    });
    m_factories.insert(CLASS_SWAP, plain(QStringLiteral("Components/dialogs/ClassSwapDialog.qml")));
    m_factories.insert(CLASS_SWAP_RESTORE, plain(QStringLiteral("Components/dialogs/ClassSwapRestoreDialog.qml")));
    m_factories.insert(SINGLE_INSTANCE, plain(QStringLiteral("Components/dialogs/CheckSingleInstanceDialog.qml")));
    m_factories.insert(THEME_LOAD_ERROR, [this, central] { return new ThemeLoadErrorDialog(central, this); });
    m_factories.insert(TUTORIAL, [this, central] { return new Tutorial(central, this); });
    m_factories.insert(DEBUGGER, [this, central]() -> TessUIWindow * {
        auto *debugger = new DebuggerWindow(central, this);
        // The signal can come from the debugger's own QML; release() postpones the destruction, so
        // that handler can finish first.
        connect(debugger, &DebuggerWindow::closeRequested, this, &AppWindowManager::close_debugger);
        return debugger;
    });
}

void AppWindowManager::set_factory(const QString &id, Factory factory)
{
    // A window that is already live stays as it is; the new factory counts from the next creation.
    m_factories.insert(id, std::move(factory));
}

TessUIWindow *AppWindowManager::window(const QString &id) const
{
    // The result is also null when the entry is still listed but its object has been deleted.
    for (const auto &[live_id, window] : m_live) {
        if (live_id == id)
            return window;
    }
    return nullptr;
}

QStringList AppWindowManager::live_ids() const
{
    QStringList ids;
    // An id whose object was deleted elsewhere is still listed until ensure() replaces the entry
    // or a release removes it.
    for (const auto &entry : m_live)
        ids.append(entry.first);
    return ids;
}

TessUIWindow *AppWindowManager::ensure(const QString &id)
{
    for (const auto &[live_id, window] : m_live) {
        // An entry with a null pointer does not count as live, so the search falls through to the
        // factory.
        if (live_id == id && window)
            return window;
    }
    const auto factory = m_factories.constFind(id);
    if (factory == m_factories.cend() || !*factory) {
        velisto::log::error(QStringLiteral("Window '%1' is not registered.").arg(id));
        return nullptr;
    }
    // Windows are opened from QML and timers: a failing constructor must not cross the event loop.
    TessUIWindow *created = velisto::guarded_call("AppWindowManager.ensure", [&factory] { return (*factory)(); },
                                                  static_cast<TessUIWindow *>(nullptr));
    if (!created)
        return nullptr;
    // A factory may return a window with another parent or none; reparenting makes the manager its
    // owner.
    if (created->parent() != this)
        created->setParent(this);
    // A live entry whose object went away (deleted by its owner) is replaced.
    std::erase_if(m_live, [&id](const auto &entry) { return entry.first == id; });
    // Appending after the erase keeps one entry per id and the creation order: a rebuilt settings
    // window comes after an editor opened before it.
    m_live.emplace_back(id, created);
    return created;
}

void AppWindowManager::open(const QString &id)
{
    TessUIWindow *host = ensure(id);
    if (!host)
        return;
    // A window without a root stays in m_live, so the next open() checks the same object again
    // instead of building another.
    if (QQuickWindow *root = host->root_window()) {
        root->show();
        root->raise();
        root->requestActivate();
        return;
    }
    velisto::log::error(not_initialized_message(id));
}

void AppWindowManager::release(const QString &id)
{
    const auto found = std::find_if(m_live.begin(), m_live.end(), [&id](const auto &entry) { return entry.first == id; });
    if (found == m_live.end())
        return;
    QPointer<TessUIWindow> host = found->second;
    // The entry goes first, so window() no longer finds the id, and an open() before the timer
    // fires builds a new window beside the one being closed.
    m_live.erase(found);
    if (!host)
        return;
    if (QQuickWindow *root = host->root_window())
        root->hide();
    // Listing the window here lets release_all() reach it before the timer fires. The timer has
    // the manager as its context, so it does not fire once the manager is gone.
    m_awaiting_release.append(host);
    // Never destroyed inside the call that closes it: the call may come from the window's own QML.
    QTimer::singleShot(0, this, [this, host] {
        if (host)
            finish_release(host);
    });
}

void AppWindowManager::finish_release(TessUIWindow *window)
{
    // The list decides who releases the window: if release_all() took it first, the index is -1
    // and the late timer does nothing.
    const qsizetype index = m_awaiting_release.indexOf(window);
    if (index < 0)
        return;
    m_awaiting_release.removeAt(index);
    release_now(window);
}

void AppWindowManager::release_now(TessUIWindow *window)
{
    // A std::exception ends here, so deleteLater() is still reached and release_all() goes on to
    // its remaining windows.
    try {
        window->release();
    } catch (const std::exception &error) {
        velisto::log::error(QStringLiteral("Failed to release managed window %1: %2")
                                .arg(QString::fromLatin1(window->metaObject()->className()), QString::fromUtf8(error.what())),
                            true);
    }
    window->deleteLater();
}

void AppWindowManager::release_all()
{
    QList<QPointer<TessUIWindow>> pending;
    for (const auto &entry : m_live)
        pending.append(entry.second);
    pending.append(m_awaiting_release);
    // Both lists are emptied before the first release() runs, so timers still queued find nothing
    // to do in finish_release().
    m_live.clear();
    m_awaiting_release.clear();

    QList<TessUIWindow *> seen;
    for (const QPointer<TessUIWindow> &window : pending) {
        // The pointer is tested at its own turn, because releasing one window may delete another
        // that comes later in the list.
        if (!window || seen.contains(window.data()))
            continue;
        seen.append(window);
        release_now(window);
    }
}

void AppWindowManager::open_settings() { open(SETTINGS); }
void AppWindowManager::close_settings() { release(SETTINGS); }

void AppWindowManager::open_editor()
{
    // Without a central object there is nothing to ask, and the editor opens directly.
    if (m_central && m_central->has_today_class_swaps()) {
        velisto::log::warning(QStringLiteral("Blocked opening editor because temporary class swaps exist today"));
        open_class_swap_restore();
        return;
    }
    open(EDITOR);
}

void AppWindowManager::close_editor() { release(EDITOR); }
void AppWindowManager::open_plugin_quarro() { open(PLUGIN_QUARRO); }
void AppWindowManager::close_plugin_quarro() { release(PLUGIN_QUARRO); }
void AppWindowManager::open_whatsnew() { open(WHATSNEW); }
void AppWindowManager::close_whatsnew() { release(WHATSNEW); }
void AppWindowManager::open_single_instance_dialog() { open(SINGLE_INSTANCE); }
void AppWindowManager::open_class_swap() { open(CLASS_SWAP); }
void AppWindowManager::close_class_swap() { release(CLASS_SWAP); }
void AppWindowManager::open_class_swap_restore() { open(CLASS_SWAP_RESTORE); }
void AppWindowManager::close_class_swap_restore() { release(CLASS_SWAP_RESTORE); }
void AppWindowManager::open_tutorial() { open(TUTORIAL); }
void AppWindowManager::open_debugger() { open(DEBUGGER); }
void AppWindowManager::close_debugger() { release(DEBUGGER); }
void AppWindowManager::close_theme_load_error() { release(THEME_LOAD_ERROR); }

void AppWindowManager::classSwapRestoreContinue()
{
    // Continue answers false and Discard answers true. The answer is passed on before the dialog
    // is closed, and the dialog closes even without a central object.
    if (m_central)
        m_central->resolve_class_swap_restore(false);
    close_class_swap_restore();
}

void AppWindowManager::classSwapRestoreDiscard()
{
    if (m_central)
        m_central->resolve_class_swap_restore(true);
    close_class_swap_restore();
}

void AppWindowManager::open_theme_load_error(const QString &failed_theme_id, bool recovered)
{
    TessUIWindow *host = ensure(THEME_LOAD_ERROR);
    if (!host)
        return;
    // The cast fails when set_factory() has installed another window type; such a window gets no
    // details but is still polled and shown.
    if (auto *dialog = qobject_cast<ThemeLoadErrorDialog *>(host)) {
        dialog->set_error_details(failed_theme_id, recovered);
        dialog->show_when_ready();
    }
    poll_theme_load_error(host, kThemeDialogAttempts);
}

// Checks once and, while there is no root window, queues itself with one attempt less. Starting
// from 10, it checks at once, after 50 ms with 9 left, and after about 500 ms with 0 left, where
// it logs the error and stops. The comparison with window() also ends a poll whose dialog was
// closed and opened again as a new object.
void AppWindowManager::poll_theme_load_error(QPointer<TessUIWindow> dialog, int attempts_left)
{
    // Closed (or replaced) meanwhile: nothing is left to show.
    if (!dialog || window(THEME_LOAD_ERROR) != dialog)
        return;
    if (dialog->root_window()) {
        // ensure() inside open() returns this same dialog, since it was just found to be the live
        // one.
        open(THEME_LOAD_ERROR);
        velisto::log::info(QStringLiteral("Theme load error dialog opened"));
        return;
    }
    if (attempts_left <= 0) {
        velisto::log::error(QStringLiteral("Theme load error dialog root window was not created"));
        return;
    }
    QTimer::singleShot(kThemeDialogPollMs, this,
                       [this, dialog, attempts_left] { poll_theme_load_error(dialog, attempts_left - 1); });
}
