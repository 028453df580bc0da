#pragma once

#include "core/windows/releasable_window.h"

#include <QOperatingSystemVersion>

// The settings window (Windows/Settings.qml). The window object is in its own context as
// `Settings`.
class Settings : public ReleasableWindow
{
    Q_OBJECT

public:
    explicit Settings(WindowCentral *central, QObject *parent = nullptr);

    // Windows 10 (builds below 22000) draws the settings window's backdrop badly, so there it
    // gets none; every other system keeps the host's default.
    [[nodiscard]] static bool needs_plain_backdrop(const QOperatingSystemVersion &system);
    // Applies that rule for the system the program runs on.
    void apply_backdrop_workaround(const QOperatingSystemVersion &system = QOperatingSystemVersion::current());
};
