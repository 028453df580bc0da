#pragma once

#include <QString>

#include <exception>

namespace velisto {

// The message of a caught exception: what() of a std::exception, "unknown error" for anything else.
[[nodiscard]] QString exception_text(const std::exception_ptr &error);

} // namespace velisto
