#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A loopback HTTP/1.1 server in the test's own event loop with a fixed answer per path: enough
// for the asynchronous market requests of the windows (status, body, answers held back until
// released). Paths without an answer get 404. Every connection is closed after its answer.
class CannedHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray content_type = "application/json";
        // Held answers wait for release_held(), so a test can act while a request is in flight.
        bool hold = false;
    };

    explicit CannedHttpServer(QObject *parent = nullptr);

    // http://127.0.0.1:<port>, without trailing slash.
    [[nodiscard]] QString url() const;
    // The answer to a path (without the query); replaces an earlier one.
    void answer(const QString &path, const Answer &answer);
    // Request targets (path and query) in the order they arrived.
    [[nodiscard]] const QStringList &requests() const { return m_requests; }
    [[nodiscard]] int held_count() const { return static_cast<int>(m_held.size()); }
    void release_held();

private:
    void read_request(QTcpSocket *socket);
    static void send(QTcpSocket *socket, const Answer &answer);

    QTcpServer m_server;
    QMap<QString, Answer> m_answers;
    QStringList m_requests;
    QList<std::pair<QPointer<QTcpSocket>, Answer>> m_held;
};
