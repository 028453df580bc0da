#pragma once

#include "core/plugin/base_api.h"

#include <QPointer>

namespace velisto {

class ThemeManager;

// The current theme and its changes.
class ThemeAPI : public BaseAPI
{
    Q_OBJECT

public:
    using BaseAPI::BaseAPI;

    // The theme manager this API follows (AppCentral hands it over once it exists).
    void set_theme_manager(ThemeManager *manager);

    // The current theme id; empty without a theme manager.
    Q_INVOKABLE QString current() const;

Q_SIGNALS:
    void changed(const QString &theme_id);

private:
    QPointer<ThemeManager> m_manager;
};

} // namespace velisto
