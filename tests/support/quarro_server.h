#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// tools/quarro-server started for one test on a free loopback port and stopped with the object.
// `arguments` are the program's switches (README, "A market for tests and plugin authors"), for
// example {"--plugins", dir, "--stall-after", "40000"}; every request is logged so a test can see
// what the client sent.
class QuarroServer
{
public:
    explicit QuarroServer(const QStringList &arguments = {});
    ~QuarroServer();
    QuarroServer(const QuarroServer &) = delete;
    QuarroServer &operator=(const QuarroServer &) = delete;

    // Empty when the server did not start (the reason is in `error()`).
    [[nodiscard]] QString base_url() const { return m_base_url; }
    [[nodiscard]] QString error() const { return m_error; }
    // The requests answered so far, oldest first: {"method", "path" (with the raw query), "range"}.
    [[nodiscard]] QList<QJsonObject> requests() const;
    [[nodiscard]] int request_count(const QString &path_prefix) const;

private:
    QProcess m_process;
    QTemporaryDir m_dir;
    QString m_base_url;
    QString m_error;
};

// Path of tools/quarro-server in the checkout.
[[nodiscard]] QString quarro_server_program();
