#pragma once

#include "core/plugin/base_api.h"

#include <QPointer>

namespace velisto {

class ThemeSource;

// The current theme and its changes, as the theme manager announces them.
class ThemeAPI : public BaseAPI
{
    Q_OBJECT

public:
    // Follows the application's theme source when it has one.
    explicit ThemeAPI(PluginAPI &api, QObject *parent = nullptr);

    // The theme manager (as its ThemeSource face) that this API follows from now on.
    void set_theme_source(ThemeSource *source);

    // The current theme id; empty without a theme manager.
    Q_INVOKABLE QString current() const;

Q_SIGNALS:
    void changed(const QString &theme_id);

private:
    QPointer<ThemeSource> m_source;
};

} // namespace velisto
