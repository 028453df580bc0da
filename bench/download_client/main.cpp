// One plugin download through PluginDownloader, for bench/download: prints the seconds it took and
// the process's peak resident memory in KiB as JSON.

#include "core/plugin/plugin_downloader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: bench_download_client URL DESTINATION\n";
        return 2;
    }
    QFile::remove(args.at(2));
    velisto::plugin::PluginDownloader downloader(QUrl(args.at(1)), args.at(2));
    QElapsedTimer timer;
    timer.start();
    try {
        downloader.download();
    } catch (const std::exception &error) {
        QTextStream(stderr) << error.what() << '\n';
        return 1;
    }
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    out << "{\"seconds\": " << seconds << ", \"peak_kib\": " << usage.ru_maxrss << "}\n";
    return 0;
}
