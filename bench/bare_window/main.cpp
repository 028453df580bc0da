// The yardstick of bench/desktop: the smallest Qt Quick program that shows a window the way the
// widgets window does (QML read from disk, a clock, a few controls), so start-up time, memory and
// idle CPU of the real program can be compared with what Qt itself costs.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(BARE_WINDOW_QML);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl::fromLocalFile(file));
    return app.exec();
}
