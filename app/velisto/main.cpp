#include "core/central/app_central.h"
#include "core/central/wait_for_pid.h"
#include "core/utils/logger.h"
#include "version.h"

#include <QApplication>

#include <cstdlib>
#include <exception>
#include <vector>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Before the application object exists, so a predecessor has let go of files, lock and plugins.
    const QStringList remaining = velisto::startup::handle_wait_for_pid(arguments);

    // The application keeps references to argc and argv: both must outlive it. The original
    // vector is kept when nothing was removed (on Windows Qt then reads the wide command line).
    int count = argc;
    char **values = argv;
    std::vector<QByteArray> storage;
    std::vector<char *> pointers;
    if (remaining.size() != arguments.size()) {
        for (const QString &argument : remaining)
            storage.push_back(argument.toLocal8Bit());
        for (QByteArray &argument : storage)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        count = static_cast<int>(storage.size());
        values = pointers.data();
    }

    QApplication app(count, values);
    QApplication::setApplicationName(QStringLiteral("Velisto"));
    QApplication::setApplicationVersion(QString::fromLatin1(velisto::version::APP_VERSION));
    // The program lives in the tray: closing its last window does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    int status = EXIT_FAILURE;
    try {
        velisto::AppCentral central(&app);
        central.run();
        status = app.exec();
    } catch (const std::exception &error) {
        velisto::log::error(QStringLiteral("Velisto could not start: %1").arg(QString::fromUtf8(error.what())));
    }
    velisto::log::flush();
    return status;
}
