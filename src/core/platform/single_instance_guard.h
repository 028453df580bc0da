#pragma once

#include <QLockFile>
#include <QString>
#include <QVariant>

namespace velisto {

// The lock that keeps one copy of the program per user account and machine: a lock file in the
// system's temporary folder, shared by every installation. A lock left behind by a process that no
// longer runs is taken over, and so is a lock file that has stayed unreadable (its holder killed
// before it wrote its process id) for UNREADABLE_LOCK_AGE_MS.
class SingleInstanceGuard
{
public:
    static constexpr const char *DEFAULT_LOCK_NAME = "Velisto2.lock";
    static constexpr qint64 UNREADABLE_LOCK_AGE_MS = 2000;
    // The lock name in force: VELISTO_LOCK_NAME when set (tests and side-by-side runs), otherwise
    // the default. The program and velisto-cli both use it, so the tool sees the program's lock.
    [[nodiscard]] static QString configured_lock_name();

    explicit SingleInstanceGuard(const QString &lock_name = QString::fromLatin1(DEFAULT_LOCK_NAME));
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // Takes the lock, waiting at most `timeout_ms`; the result is also kept as lock_acquired.
    bool try_acquire(int timeout_ms = 100);
    // Unlocks when the last try_acquire succeeded; harmless otherwise.
    void release();
    // The holder's record: {pid (int), hostname, appname}, or a null QVariant when the lock file
    // cannot be read.
    [[nodiscard]] QVariant get_lock_info() const;

    [[nodiscard]] bool lock_acquired() const { return m_lock_acquired; }
    [[nodiscard]] QString lock_path() const { return m_path; }

private:
    QString m_path;
    QLockFile m_lock;
    bool m_lock_acquired = false;
};

} // namespace velisto
