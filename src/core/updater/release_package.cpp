/*
 * Checks a downloaded archive against its published digest, unpacks it and writes the batch script
 * that copies the result over the installation. The functions share no state, so the caller must
 * keep the order: verify_digest, then extract_release, then the script, since extract_release does
 * not look at the digest. Failures leave these steps as exceptions thrown by fail, while
 * file_sha256 returns an empty text and the reason.
 */
#include "core/updater/release_package.h"

#include "core/utils/archive_names.h"
#include "core/utils/atomic_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace velisto::updater {

namespace {

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

bool is_ascii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A path as a quoted argument of a batch file line: `%` would start a variable there.
QString batch_quoted(const QString &path)
{
    // On Windows C:/a%b becomes "C:\a%%b", which cmd reads back as a single percent sign.
    QString native = QDir::toNativeSeparators(path);
    native.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + native + QLatin1Char('"');
}

} // namespace

// The updater also passes archive_size to the download as its max_bytes.
archive::Limits release_limits()
{
    archive::Limits limits;
    limits.archive_size = qint64{1} << 30;
    limits.extracted_size = quint64{1} << 30;
    limits.entry_count = 100000;
    return limits;
}

QString file_sha256(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    // Even an empty file gives 64 digits, so an empty result can only mean a failure;
    // verify_digest relies on that.
    return QString::fromLatin1(hash.result().toHex());
}

void verify_digest(const QString &archive_path, const QString &expected)
{
    const QString published = expected.trimmed().toLower();
    if (published.isEmpty())
        fail(QStringLiteral("The release has no published SHA-256 digest."));
    QString error;
    const QString actual = file_sha256(archive_path, &error);
    if (actual.isEmpty())
        fail(QStringLiteral("Cannot read the downloaded archive: ") + error);
    if (actual != published)
        fail(QStringLiteral("The downloaded archive does not match its published SHA-256 digest."));
}

void extract_release(const QString &archive_path, const QString &target)
{
    const archive::Limits limits = release_limits();
    archive::CheckResult check;
    // A failed open and a failed check both end up in `check`. All this comes before the target is
    // touched, so a refused archive leaves the folder as it was.
    const std::unique_ptr<archive::ZipArchive> zip = archive::ZipArchive::open(archive_path, limits, &check);
    if (zip)
        check = zip->check(limits, archive::RequireEntries | archive::RefuseSymlinks);
    if (!check.ok())
        fail(archive::describe(check));

    // Files left from an earlier run would otherwise be copied over the installation together with
    // the new ones.
    QDir folder(target);
    if (folder.exists() && !folder.removeRecursively())
        fail(QStringLiteral("Cannot empty the folder ") + QDir::toNativeSeparators(target));
    if (!QDir().mkpath(target))
        fail(QStringLiteral("Cannot create the folder ") + QDir::toNativeSeparators(target));
    for (const archive::Entry &entry : zip->entries()) {
        // Cleaning can leave nothing of a name, and such an entry has no file to write.
        const QString relative = archive::cleaned_name(entry.name);
        if (relative.isEmpty())
            continue;
        QString error;
        if (!zip->extract(entry, target, relative, &error))
            fail(error);
    }
}

QStringList handover_script_lines(const QString &extracted, const QString &installation, const QString &executable_name)
{
    const QString executable = QDir(installation).filePath(executable_name);
    QStringList lines{QStringLiteral("@echo off")};
    // cmd reads a script in the console's code page; a path beyond ASCII (a user name in the
    // temporary folder's path) needs the UTF-8 page the script is written in.
    if (!is_ascii(extracted) || !is_ascii(installation))
        lines << QStringLiteral("chcp 65001 >nul");
    // The two-argument arg() fills both places in one pass, so a %1 inside the first path is not
    // taken for a place to fill. The empty quotes after start are the window title; without them
    // the quoted program path would be taken for it.
    lines << QStringLiteral("timeout /t 2 /nobreak >nul") << QStringLiteral("echo Updating files...")
          << QStringLiteral("xcopy /E /Y /Q %1 %2").arg(batch_quoted(extracted), batch_quoted(installation))
          << QStringLiteral("echo Done. Restarting...")
          << QStringLiteral("start \"\" %1 --update-done").arg(batch_quoted(executable));
    return lines;
}

void write_handover_script(const QString &path, const QStringList &lines)
{
    QString error;
    if (!files::write_atomic(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &error))
        fail(QStringLiteral("Cannot write the install script: ") + error);
}

} // namespace velisto::updater
