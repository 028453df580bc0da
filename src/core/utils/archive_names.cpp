/*
 * Turns archive member names into relative paths and resolves them to targets under the extraction
 * folder. The functions work on the slash-normalised form, so both separators are treated alike.
 * is_unsafe_name only judges a name, cleaned_name and collapsed_name rewrite it, and output_path
 * makes the final containment test on resolved paths.
 */
#include "core/utils/archive_names.h"

#include "core/directories/paths.h"

#include <QStringList>
#include <QStringTokenizer>

namespace velisto::archive {

namespace {

// A letter and a colon at the very start: `C:` and `C:docs` match, `ab:c` does not.
bool is_drive_designator(const QString &component)
{
    return component.size() >= 2 && component.at(1) == QLatin1Char(':') && component.at(0).isLetter();
}

// A colon anywhere in a component counts, so `a/b:c` matches too. Only the Windows branches call
// this, hence maybe_unused.
[[maybe_unused]] bool has_drive_component(const QString &name)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.contains(QLatin1Char(':')))
            return true;
    }
    return false;
}

// The slash is added before the prefix test so that root `/out` does not accept `/outside/x`. A
// path equal to the root does not count as inside.
bool inside(const QString &root, const QString &path)
{
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

} // namespace

QString normalized_name(const QString &name)
{
    QString result = name;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

bool is_unsafe_name(const QString &name)
{
    if (name.isEmpty() || name.contains(QChar(0)))
        return true;
    const QString normal = normalized_name(name);
    if (normal.startsWith(QLatin1Char('/')))
        return true;
    // Tokenised in place: archives list up to ten thousand names.
    for (const QStringView part : qTokenize(normal, QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return true;
    }
#ifdef Q_OS_WIN
    if (has_drive_component(normal))
        return true;
#endif
    return false;
}

QString cleaned_name(const QString &name)
{
    const QString normal = normalized_name(name);
    // For `C:\..\a\\b\` the parts are `C:`, `..`, `a`, an empty one, `b` and an empty one; the
    // result is `a/b/`.
    QStringList parts = normal.split(QLatin1Char('/'));
    if (!parts.isEmpty() && is_drive_designator(parts.first()))
        parts.first() = parts.first().mid(2);
    QStringList kept;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        kept.append(part);
    }
    if (kept.isEmpty())
        return {};
    QString result = kept.join(QLatin1Char('/'));
    if (normal.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString collapsed_name(const QString &name)
{
    const QString normal = normalized_name(name);
    QStringList kept;
    for (const QString &part : normal.split(QLatin1Char('/'))) {
        if (!part.isEmpty() && part != QLatin1String("."))
            kept.append(part);
    }
    QString result = kept.join(QLatin1Char('/'));
    if (!result.isEmpty() && normal.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result;
}

QString output_path(const QString &root, const QString &relative)
{
    if (relative.isEmpty() || relative.contains(QChar(0)))
        return {};
#ifdef Q_OS_WIN
    if (has_drive_component(normalized_name(relative)))
        return {};
#endif
    // The root is resolved first so that both sides of the prefix test have the same form.
    const QString base = paths::resolved(root);
    const QString target = paths::resolved(base + QLatin1Char('/') + normalized_name(relative));
    return inside(base, target) ? target : QString();
}

} // namespace velisto::archive
