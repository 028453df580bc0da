/*
 * Runs a real lighttpd process for the lifetime of one object. The constructor finds the program,
 * writes a configuration into a temporary folder, starts the server and waits until it accepts
 * connections. Success sets the base URL; each failure path leaves it empty and fills the error
 * text instead, so callers must check before using the server.
 */
#include "lighttpd_server.h"

#include "cli_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Listening on port 0 makes the system pick a free port. The probe closes on return, which
// releases the port for lighttpd; 0 means that listening failed.
quint16 free_port()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

QString lighttpd_program()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("lighttpd"));
    // The sbin folders are often not on an ordinary user's PATH, so they are searched separately.
    return found.isEmpty()
               ? QStandardPaths::findExecutable(QStringLiteral("lighttpd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : found;
}

} // namespace

LighttpdServer::LighttpdServer(const QString &document_root)
{
    const QString program = lighttpd_program();
    if (program.isEmpty()) {
        m_error = QStringLiteral("lighttpd is not installed (scripts/install-deps installs it)");
        return;
    }
    const quint16 port = free_port();
    const QString config = QStringLiteral(R"(server.document-root = "%1"
server.bind = "127.0.0.1"
server.port = %2
server.errorlog = "%3/error.log"
server.modules = ("mod_accesslog")
accesslog.filename = "%3/access.log"
mimetype.assign = (".vlplugin" => "application/zip", ".json" => "application/json", "" => "application/octet-stream")
)")
                               .arg(document_root)
                               .arg(port)
                               .arg(m_dir.path());
    QFile file(m_dir.filePath(QStringLiteral("lighttpd.conf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0) {
        m_error = file.errorString();
        return;
    }
    // Flushes the configuration to disk before lighttpd reads it.
    file.close();
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    // -D keeps lighttpd in the foreground, so m_process stays the server itself and can be stopped
    // later.
    m_process.start(program, {QStringLiteral("-D"), QStringLiteral("-f"), file.fileName()});
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return;
    }
    const QDeadlineTimer deadline(10000);
    // A started process may not be listening yet, so connections are tried until one succeeds. The
    // loop ends early if lighttpd exits, for example over a bad configuration.
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            m_base_url = QStringLiteral("http://127.0.0.1:%1").arg(port);
            return;
        }
        QThread::msleep(50);
    }
    m_error = QStringLiteral("lighttpd did not start: ") + QString::fromUtf8(m_process.readAll());
}

LighttpdServer::~LighttpdServer()
{
    // Runs before the members are destroyed, so the server is stopped before its temporary folder
    // is removed.
    stop_program(m_process);
}

QStringList LighttpdServer::access_log() const
{
    QFile file(m_dir.filePath(QStringLiteral("access.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
