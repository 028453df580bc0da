/*
 * Hands QML direct access to the nested field list.
 */
#include "core/plugin/settings_field.h"

namespace velisto {

QQmlListProperty<SettingsField> SettingsField::fields()
{
    return {this, &m_fields};
}

} // namespace velisto
