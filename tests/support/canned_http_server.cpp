/*
 * Each connection's bytes are gathered until the request header is complete, then the path is
 * looked up and its answer is either sent at once or parked until release_held(). All of this runs
 * in signal handlers, so the test must keep its event loop running.
 */
#include "canned_http_server.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

CannedHttpServer::CannedHttpServer(QObject *parent)
    : QObject(parent)
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One newConnection signal may stand for several waiting clients, so the queue is emptied.
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read_request(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString CannedHttpServer::url() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void CannedHttpServer::answer(const QString &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

void CannedHttpServer::release_held()
{
    // The list is emptied before sending, so each held answer goes out once.
    const auto held = std::exchange(m_held, {});
    for (const auto &[socket, answer] : held) {
        // The pointer is null when the client hung up and its socket was deleted meanwhile.
        if (socket)
            send(socket, answer);
    }
}

void CannedHttpServer::read_request(QTcpSocket *socket)
{
    // A request can arrive in pieces; the socket keeps what came so far.
    QByteArray buffer = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", buffer);
    // The blank line ends the header. Later data, such as a body, is ignored once "answered" is
    // set.
    if (!buffer.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QList<QByteArray> request_line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const QString target = request_line.size() >= 2 ? QString::fromUtf8(request_line.at(1)) : QString();
    m_requests.append(target);
    // "/list?page=2" is recorded whole but looked up as "/list".
    const QString path = QUrl(target).path(QUrl::FullyEncoded);
    const auto found = m_answers.constFind(path);
    const Answer answer = found != m_answers.constEnd()
        ? *found
        : Answer { 404, QByteArrayLiteral(R"({"ok": false, "error": "Not found"})"), "application/json", false };
    if (answer.hold) {
        m_held.append({ QPointer<QTcpSocket>(socket), answer });
        return;
    }
    send(socket, answer);
}

void CannedHttpServer::send(QTcpSocket *socket, const Answer &answer)
{
    const QByteArray reason = answer.status < 400 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Failure");
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason + "\r\n";
    response += "Content-Type: " + answer.content_type + "\r\n";
    response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    response += "Connection: close\r\n\r\n";
    response += answer.body;
    socket->write(response);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
}
