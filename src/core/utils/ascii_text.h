#pragma once

#include <QChar>

namespace velisto {

// Lower case for ASCII letters only: version texts ignore letter case without Unicode case folding.
[[nodiscard]] inline QChar ascii_lower(QChar c)
{
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

} // namespace velisto
