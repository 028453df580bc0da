/*
 * Serves setting changes over a local socket, driven by Qt signals, so nothing is answered until
 * the event loop runs. from_environment creates the hook and starts listening, each new connection
 * goes to serve, and serve writes back what answer gives for every complete line.
 */
#include "core/central/config_test_hook.h"

#include "core/utils/json_variant.h"
#include "core/utils/logger.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>

namespace velisto {

std::unique_ptr<ConfigTestHook> ConfigTestHook::from_environment(QQmlEngine *engine)
{
    const QString path = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    if (path.isEmpty())
        return nullptr;
    auto hook = std::make_unique<ConfigTestHook>(engine);
    if (!hook->listen(path))
        return nullptr;
    log::warning(QStringLiteral("Configuration test hook listening at %1").arg(path));
    return hook;
}

ConfigTestHook::ConfigTestHook(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_server(new QLocalServer(this))
{
    // Has to be set before listen(), which applies the access rights when it creates the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // Empties the queue of pending connections, so clients that arrived together are all
        // served.
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

ConfigTestHook::~ConfigTestHook() = default;

bool ConfigTestHook::listen(const QString &socket_path)
{
    // The path belongs to the test that named it; a socket file left by a killed run is in the way.
    QLocalServer::removeServer(socket_path);
    if (m_server->listen(socket_path))
        return true;
    log::error(QStringLiteral("Configuration test hook cannot listen at %1: %2").arg(socket_path, m_server->errorString()));
    return false;
}

void ConfigTestHook::serve(QLocalSocket *socket)
{
    // The server owns the socket as its parent; without this, closed connections would pile up
    // until the server is destroyed.
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // One readyRead may bring several lines or part of one. An unfinished line stays buffered
        // until its line break arrives, which chopped(1) then cuts off.
        while (socket->canReadLine())
            socket->write(answer(socket->readLine().chopped(1)) + '\n');
        socket->flush();
    });
}

QByteArray ConfigTestHook::answer(const QByteArray &request) const
{
    const qsizetype tab = request.indexOf('\t');
    // For "a.b", a tab and 5, tab is 3, the key is "a.b" and the value 5. A request without a tab
    // is never parsed and gets "false".
    const auto value = tab < 0 ? std::nullopt : json::parse(request.mid(tab + 1));
    if (!m_engine || !value)
        return "false";
    // A child context keeps key and value out of the root context, and they vanish when the call
    // returns.
    QQmlContext context(m_engine->rootContext());
    context.setContextProperty(QStringLiteral("key"), QString::fromUtf8(request.left(tab)));
    context.setContextProperty(QStringLiteral("value"), json::to_variant(*value));
    QQmlExpression expression(&context, nullptr, QStringLiteral("Configs.set(key, value)"));
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        log::warning(QStringLiteral("Configuration test hook: %1").arg(expression.error().toString()));
    // A failed evaluation yields an invalid QVariant, which toBool() turns into false.
    return result.toBool() ? "true" : "false";
}

} // namespace velisto
