#pragma once

#include <QString>

#include <type_traits>
#include <utility>

namespace velisto {

// Logs the exception being handled as an error with the stack trace: "Unhandled error in
// <where>: <message>". Only for use inside a catch block.
void report_unhandled_exception(const char *where);

// The boundary where backend work is entered from QML or from a timer. An exception that left
// such a call would cross Qt's event loop, which it must never do: it is reported here and the
// call gives `fallback` (the failure value of the slot) instead. Slots use the same report in a
// function-try-block:
//     bool Manager::save()
//     try { ... } catch (...) { velisto::report_unhandled_exception("Manager.save"); return false; }
template <typename Work, typename Result = std::invoke_result_t<Work>>
    requires(!std::is_void_v<Result>)
Result guarded_call(const char *where, Work &&work, Result fallback)
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        report_unhandled_exception(where);
        return fallback;
    }
}

template <typename Work>
    requires std::is_void_v<std::invoke_result_t<Work>>
void guarded_call(const char *where, Work &&work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        report_unhandled_exception(where);
    }
}

} // namespace velisto
