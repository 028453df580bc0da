#pragma once

#include <QString>

#include <memory>

// Starting the program with the user's session. Only Windows has it (a value under the current
// user's Run key); elsewhere nothing is written and every answer is false.
namespace velisto::platform {

class Autostart
{
public:
    virtual ~Autostart() = default;

    [[nodiscard]] virtual bool supported() const = 0;
    // Writes or removes the start entry; false when that failed or is not supported.
    virtual bool set_enabled(bool enabled) = 0;
    // The entry exists and starts this very executable.
    [[nodiscard]] virtual bool is_enabled() const = 0;
};

// The Run key on Windows (value `name`, data the executable path, no quotes); the console-only
// stand-in elsewhere.
[[nodiscard]] std::unique_ptr<Autostart> make_autostart(const QString &name, const QString &executable);

} // namespace velisto::platform
