#pragma once

#include <QString>

// What the updater needs of the operating system to install a release: whether this system
// installs updates at all (Windows only), starting the hand-over script, and ending the process at
// once. Tests answer with a fake, so the download and install paths run on any system.
namespace velisto::platform {

class UpdateHandover
{
public:
    virtual ~UpdateHandover() = default;

    // Downloads and installs are offered on Windows only.
    [[nodiscard]] virtual bool supports_install() const = 0;
    // Starts `cmd /c <script>` without a console window and without inherited handles; false with
    // the reason in `error` when it could not be started.
    [[nodiscard]] virtual bool start_script(const QString &script, QString *error) = 0;
    // Ends the process at once with exit code 0: no event loop, no shutdown sequence.
    virtual void exit_now() = 0;
};

// The running system's.
class SystemUpdateHandover final : public UpdateHandover
{
public:
    [[nodiscard]] bool supports_install() const override;
    [[nodiscard]] bool start_script(const QString &script, QString *error) override;
    void exit_now() override;
};

} // namespace velisto::platform
