#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's lighttpd (installed by scripts/install-deps) serving `document_root` on a free loopback
// port from a private configuration, stopped with the object: a web server nobody here wrote, for
// checking downloads and range requests against. Its access log names each answer's status.
class LighttpdServer
{
public:
    explicit LighttpdServer(const QString &document_root);
    ~LighttpdServer();
    LighttpdServer(const LighttpdServer &) = delete;
    LighttpdServer &operator=(const LighttpdServer &) = delete;

    // Empty when the server did not start (the reason is in `error()`).
    [[nodiscard]] QString base_url() const { return m_base_url; }
    [[nodiscard]] QString error() const { return m_error; }
    // The access log so far: one line per answer, in lighttpd's common format.
    [[nodiscard]] QStringList access_log() const;

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    QString m_base_url;
    QString m_error;
};
