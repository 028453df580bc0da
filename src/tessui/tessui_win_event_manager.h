#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWindow>

// The windows of one host whose native messages the host's event filter handles.
class TessUIWinEventManager : public QObject
{
    Q_OBJECT

public:
    explicit TessUIWinEventManager(QObject *parent = nullptr);

    // Replaces the managed windows; an empty list stops all handling.
    void set_windows(const QList<QWindow *> &windows);
    [[nodiscard]] QList<QWindow *> windows() const;
    // The managed window with this native handle, or null.
    [[nodiscard]] QWindow *find(WId handle) const;

Q_SIGNALS:
    void windowsChanged();

private:
    QList<QPointer<QWindow>> m_windows;
};
