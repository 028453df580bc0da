/*
 * Converts all the theme's fields anew on each call.
 */
#include "core/themes/theme_meta.h"

#include "core/utils/json_variant.h"

namespace velisto {

QVariantMap ThemeMeta::to_variant() const
{
    return json::to_variant_map(m_fields);
}

} // namespace velisto
