/*
 * Starts the market server as a child process, learns its address from the first line it prints
 * and later reads its request log from a temporary folder. If that line is not an http address,
 * the base URL stays empty and the error output becomes the reason.
 */
#include "quarro_server.h"

#include "cli_run.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

QString quarro_server_program()
{
    return QStringLiteral(VELISTO_SOURCE_DIR "/tools/quarro-server");
}

QuarroServer::QuarroServer(const QStringList &arguments)
{
    QStringList all = arguments;
    all << QStringLiteral("--port") << QStringLiteral("0") << QStringLiteral("--request-log")
        << m_dir.filePath(QStringLiteral("requests.jsonl"));
    // Keeps error output out of the stream whose first line is taken as the address.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(quarro_server_program(), all);
    if (!m_process.waitForStarted(10000)) {
        m_error = m_process.errorString();
        return;
    }
    const QDeadlineTimer deadline(15000);
    // Waits for a complete line, not just some bytes, and gives up at the deadline or when the
    // process ends.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(100);
    const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
    if (line.startsWith(QLatin1String("http://")))
        m_base_url = line;
    else
        m_error = QString::fromUtf8(m_process.readAllStandardError()).trimmed();
}

QuarroServer::~QuarroServer()
{
    stop_program(m_process);
}

// Reads the whole log again on each call, so later calls include newer requests; without a log
// file the list is empty.
QList<QJsonObject> QuarroServer::requests() const
{
    QList<QJsonObject> result;
    QFile file(m_dir.filePath(QStringLiteral("requests.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return result;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            result.append(QJsonDocument::fromJson(line).object());
    }
    return result;
}

// The logged path includes the query, so the prefix "/plugins" also counts "/plugins?page=2".
int QuarroServer::request_count(const QString &path_prefix) const
{
    int count = 0;
    for (const QJsonObject &request : requests())
        count += request.value(QStringLiteral("path")).toString().startsWith(path_prefix) ? 1 : 0;
    return count;
}
