#pragma once

#include <QAbstractNativeEventFilter>

class TessUIThemeManager;
class TessUIWinEventManager;

// Native messages of a host's windows on Windows: a change of the system's colour setting
// re-reads the theme, and a frame re-created by the window manager is styled again. Messages are
// only observed, never consumed. Hosts install it only on Windows.
class TessUIWinEventFilter : public QAbstractNativeEventFilter
{
public:
    TessUIWinEventFilter(TessUIWinEventManager *manager, TessUIThemeManager *theme_manager);

    bool nativeEventFilter(const QByteArray &event_type, void *message, qintptr *result) override;

private:
    TessUIWinEventManager *m_manager;
    TessUIThemeManager *m_theme_manager;
};
