#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QQmlEngine;

namespace velisto {

// Lets the crash tests change settings in a running program the way its QML does. Only when
// VELISTO_TEST_CONFIG_SOCKET names a socket path does the program listen there, for the user's own
// processes only. Each line received, a dotted key, a tab and a JSON value, is evaluated as the fixed
// expression `Configs.set(key, value)` in the widgets window's QML context and answered with a line
// "true" or "false" (the result of the call). Nothing else can be asked.
class ConfigTestHook : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ENVIRONMENT_VARIABLE = "VELISTO_TEST_CONFIG_SOCKET";

    // Null unless the variable is set; logs and gives null when the socket cannot be opened.
    [[nodiscard]] static std::unique_ptr<ConfigTestHook> from_environment(QQmlEngine *engine);

    ConfigTestHook(QQmlEngine *engine, QObject *parent = nullptr);
    ~ConfigTestHook() override;

    bool listen(const QString &socket_path);
    // Evaluates one request line; the answer without its line break.
    [[nodiscard]] QByteArray answer(const QByteArray &request) const;

private:
    void serve(QLocalSocket *socket);

    QPointer<QQmlEngine> m_engine;
    QLocalServer *m_server;
};

} // namespace velisto
