#include "core/platform/single_instance_guard.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace velisto {

QString SingleInstanceGuard::configured_lock_name()
{
    const QString configured = qEnvironmentVariable("VELISTO_LOCK_NAME");
    return configured.isEmpty() ? QString::fromLatin1(DEFAULT_LOCK_NAME) : configured;
}

SingleInstanceGuard::SingleInstanceGuard(const QString &lock_name)
    : m_path(QDir::temp().filePath(lock_name))
    , m_lock(m_path)
{
    // A lock is stale only when its process is gone: an age limit would let a second copy take the
    // lock from a first one that has simply been running for a while.
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

bool SingleInstanceGuard::try_acquire(int timeout_ms)
{
    // QLockFile does not lock twice: a held lock would time out against itself.
    m_lock_acquired = m_lock.isLocked() || m_lock.tryLock(timeout_ms);
    // A holder killed between creating the lock file and writing its process id leaves the file
    // empty, which QLockFile without a stale age counts as held for ever. A live holder writes its
    // id right after creating the file, so one still unreadable a moment later is stale.
    if (!m_lock_acquired && m_lock.error() == QLockFile::LockFailedError && get_lock_info().isNull()) {
        const QDateTime changed = QFileInfo(m_path).lastModified();
        if (changed.isValid() && qAbs(changed.msecsTo(QDateTime::currentDateTime())) > UNREADABLE_LOCK_AGE_MS
            && m_lock.removeStaleLockFile())
            m_lock_acquired = m_lock.tryLock(0);
    }
    return m_lock_acquired;
}

void SingleInstanceGuard::release()
{
    if (!m_lock_acquired)
        return;
    m_lock.unlock();
    m_lock_acquired = false;
}

QVariant SingleInstanceGuard::get_lock_info() const
{
    qint64 pid = 0;
    QString hostname;
    QString appname;
    if (!m_lock.getLockInfo(&pid, &hostname, &appname))
        return {};
    return QVariantMap{{QStringLiteral("pid"), pid},
                       {QStringLiteral("hostname"), hostname},
                       {QStringLiteral("appname"), appname}};
}

} // namespace velisto
