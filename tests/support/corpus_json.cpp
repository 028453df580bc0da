/*
 * Loads corpus tables for tests, ending the run with path and reason if reading or parsing fails,
 * and makes row names printable.
 */
#include "corpus_json.h"

#include "core/utils/atomic_file.h"
#include "temp_root.h"

#include <QtGlobal>

velisto::json::Json corpusJson(const QString &relative)
{
    const QString path = corpusPath(relative);
    QString error;
    const std::optional<QByteArray> bytes = velisto::files::read_all(path, &error);
    // Parsing is skipped when reading failed, so the read error stays in the message.
    const std::optional<velisto::json::Json> table = bytes ? velisto::json::parse(*bytes, &error) : std::nullopt;
    if (!table)
        qFatal("cannot read the corpus file %s: %s", qPrintable(path), qPrintable(error));
    return *table;
}

QByteArray printableRowName(const QString &text)
{
    QByteArray name = text.toUtf8();
    for (char &c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            c = '?';
    }
    return name;
}
