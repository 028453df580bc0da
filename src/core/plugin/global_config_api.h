#pragma once

#include "core/plugin/base_api.h"

#include <QStringList>
#include <QVariant>

namespace velisto {

// The whole configuration with full read and write access; writes pass the same type checks and
// locks as every other write.
class GlobalConfigAPI : public BaseAPI
{
    Q_OBJECT
    Q_PROPERTY(QObject *configs READ configs CONSTANT)
    Q_PROPERTY(QStringList locked_keys READ locked_keys)

public:
    using BaseAPI::BaseAPI;

    [[nodiscard]] QObject *configs() const;
    // Sorted.
    [[nodiscard]] QStringList locked_keys() const;

    Q_INVOKABLE bool is_locked(const QString &key) const;
    // `keys`: one dotted key, or a list of them.
    Q_INVOKABLE void lock(const QVariant &keys);
    Q_INVOKABLE void unlock(const QVariant &keys);

    [[nodiscard]] static QStringList key_set(const QVariant &keys);
};

} // namespace velisto
