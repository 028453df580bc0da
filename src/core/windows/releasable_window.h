#pragma once

#include "core/windows/window_central.h"
#include "tessui/tessui_window.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>

// The base of every program window: a window host with its own QML engine, the standard QML
// context of the central object, retranslation on language changes, and a release that undoes
// everything the host registered (event filter, styled handles, root window, engine).
class ReleasableWindow : public TessUIWindow
{
    Q_OBJECT

public:
    explicit ReleasableWindow(WindowCentral *central, QObject *parent = nullptr);
    ~ReleasableWindow() override;

    // Loads a QML file and records the native handles of the windows it created.
    bool load(const QString &path);
    bool load(const QUrl &url);

    // Hides and discards the windows, forgets their handles, and schedules the engine's deletion.
    // Only the first call does anything.
    void release() override;
    [[nodiscard]] bool is_released() const { return m_released; }
    [[nodiscard]] bool is_retranslate_connected() const { return static_cast<bool>(m_retranslate); }
    [[nodiscard]] const QList<WId> &handles() const { return m_handles; }
    [[nodiscard]] WindowCentral *central() const { return m_central; }

    // Absolute path of a file of the program's own QML folder (src/qml/Velisto).
    [[nodiscard]] static QString program_qml(const QString &relative);

private:
    void record_handles();

    QPointer<WindowCentral> m_central;
    QMetaObject::Connection m_retranslate;
    bool m_released = false;
    QList<WId> m_handles;
};
