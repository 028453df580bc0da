#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace velisto {

// Unpacks one theme archive into the themes folder, on a thread of its own. The archive passes the
// same size, entry-count and compression-ratio limits as a plugin archive before anything is
// written; nothing is written outside the themes folder. The outcome is one `finished`: on failure
// an English message template of the context "ThemeManager" and its argument, so the receiver can
// log the English text and show the translated one.
class ThemeImportWorker : public QObject
{
    Q_OBJECT

public:
    ThemeImportWorker(QString archive_path, QString themes_dir, QObject *parent = nullptr);

    // The English text of a failure, and the same translated.
    [[nodiscard]] static QString message(const QString &source, const QString &argument);
    [[nodiscard]] static QString translated_message(const QString &source, const QString &argument);

public Q_SLOTS:
    void run();

Q_SIGNALS:
    // `theme_ids`: the ids of the manifests in the archive.
    void finished(bool ok, const QString &message_source, const QString &argument, const QStringList &theme_ids);

private:
    // Empty on success, else the message template; `argument` fills its %1.
    [[nodiscard]] QString import(QString *argument, QStringList *theme_ids) const;

    QString m_archive_path;
    QString m_themes_dir;
};

} // namespace velisto
