/*
 * Checks the values given for an action against its declared parameter types and emits them to the
 * connected receivers if they fit. A mismatch throws before the signal is emitted, so no receiver
 * sees a bad list.
 */
#include "core/plugin/action_signal.h"

#include "core/plugin/plugin_error.h"

#include <QMetaType>

namespace velisto {

ActionSignal::ActionSignal(const QString &name, const QStringList &parameter_types, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_parameter_types(parameter_types)
{
}

QString ActionSignal::type_list_text(const QStringList &types)
{
    return QLatin1Char('(') + types.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QStringList ActionSignal::canonical_types(const QStringList &types)
{
    QStringList canonical;
    for (const QString &type : types) {
        const QMetaType meta = QMetaType::fromName(type.toUtf8());
        // Aliases collapse to one spelling, so "unsigned int" and "uint" both give "uint" and
        // lists can be compared as text.
        canonical.append(meta.isValid() ? QString::fromLatin1(meta.name()) : type);
    }
    return canonical;
}

void ActionSignal::fire(const QVariantList &arguments)
{
    // The sizes are compared first, which keeps the at(i) below in range.
    bool matches = arguments.size() == m_parameter_types.size();
    for (qsizetype i = 0; matches && i < arguments.size(); ++i) {
        const QMetaType type = QMetaType::fromName(m_parameter_types.at(i).toUtf8());
        // A type name unknown to Qt accepts any value. For known ones canConvert looks at the
        // types and not the content, so the string "abc" passes for "int".
        matches = !type.isValid() || arguments.at(i).canConvert(type);
    }
    if (!matches) {
        QStringList given;
        for (const QVariant &argument : arguments)
            given.append(QString::fromLatin1(argument.metaType().name()));
        throw PluginError(QStringLiteral("Action '%1' takes parameter types %2, not %3.")
                              .arg(m_name, type_list_text(m_parameter_types), type_list_text(given)));
    }
    Q_EMIT triggered(arguments);
}

void ActionSignal::trigger(const QVariantList &arguments)
{
    call_from_javascript(this, [&] { fire(arguments); });
}

} // namespace velisto
