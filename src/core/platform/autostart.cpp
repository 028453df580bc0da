/*
 * Turns starting with the user's session on and off through a single registry value, and tells
 * whether that value is in place. make_autostart picks the implementation at compile time, so
 * callers only see the Autostart interface. The registry version caches no state of its own:
 * set_enabled writes or removes the value, then answers with is_enabled, which opens the key again
 * and compares what is stored there.
 */
#include "core/platform/autostart.h"

#include <QDir>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace velisto::platform {

namespace {

// Progress of the start entry goes to the console: it is a shell matter, not the program's log.
void console(const QString &line)
{
    QTextStream(stdout) << line << Qt::endl;
}

#ifdef Q_OS_WIN

const QString RUN_KEY = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");

class RegistryAutostart final : public Autostart
{
public:
    // The path is converted once, here, because the same string is both written and later
    // compared: C:/Apps/v.exe is kept as C:\Apps\v.exe.
    RegistryAutostart(QString name, QString executable)
        : m_name(std::move(name))
        , m_executable(QDir::toNativeSeparators(std::move(executable)))
    {
    }

    [[nodiscard]] bool supported() const override { return true; }

    bool set_enabled(bool enabled) override
    {
        QSettings run(RUN_KEY, QSettings::NativeFormat);
        if (enabled)
            run.setValue(m_name, m_executable);
        else
            run.remove(m_name); // a missing value is no error
        // The status is read after the sync, so that an error from the write or from the flush
        // shows up.
        run.sync();
        if (run.status() != QSettings::NoError) {
            console((enabled ? QStringLiteral("Failed to enable autostart: ") : QStringLiteral("Failed to disable autostart: "))
                    + QStringLiteral("the registry refused the change"));
            return is_enabled();
        }
        console(m_name + (enabled ? QStringLiteral(" autostart enabled") : QStringLiteral(" autostart disabled")));
        // The answer is the state read back from the registry, not the success of the write: after
        // a disable that worked it is false.
        return is_enabled();
    }

    [[nodiscard]] bool is_enabled() const override
    {
        const QSettings run(RUN_KEY, QSettings::NativeFormat);
        if (run.status() != QSettings::NoError) {
            console(QStringLiteral("Failed to check autostart status: the registry key cannot be read"));
            return false;
        }
        const QVariant value = run.value(m_name);
        // The match is exact. A value of the same name that holds another path, say D:\Old\v.exe
        // while this copy runs from C:\Apps\v.exe, counts as not enabled.
        return value.typeId() == QMetaType::QString && value.toString() == m_executable;
    }

private:
    QString m_name;
    QString m_executable;
};

#endif

class UnsupportedAutostart final : public Autostart
{
public:
    [[nodiscard]] bool supported() const override { return false; }
    bool set_enabled(bool) override
    {
        console(QStringLiteral("Autostart is only supported on Windows"));
        return false;
    }
    [[nodiscard]] bool is_enabled() const override { return false; }
};

} // namespace

std::unique_ptr<Autostart> make_autostart([[maybe_unused]] const QString &name,
                                          [[maybe_unused]] const QString &executable)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistryAutostart>(name, executable);
#else
    return std::make_unique<UnsupportedAutostart>();
#endif
}

} // namespace velisto::platform
