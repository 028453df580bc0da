/*
 * Helpers for tests that show QML windows: they collect QML warnings, judge and save screenshots,
 * find items and repeat tests at double scale. Warnings pass through a message handler into one
 * shared list, which the installer and remover of that handler do not clear. The scale travels in
 * an environment variable that run_at_200_percent() sets for a child process and that the scale
 * functions read there.
 */
#include "quick_test_helpers.h"

#include "test_registry.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QSet>
#include <QProcess>
#include <QQuickItem>
#include <QtGlobal>

namespace {

QtMessageHandler previous_handler = nullptr;

void collect_messages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only messages above info level that mention a .qml file are kept; all messages still go on
    // to the previous handler.
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QLatin1String(".qml")))
        qml_warnings().append(message);
    if (previous_handler)
        previous_handler(type, context, message);
}

} // namespace

QStringList &qml_warnings()
{
    // One list for the whole process, returned by reference so that callers can also empty it.
    static QStringList warnings;
    return warnings;
}

// Pair each call with remove_qml_warning_collector(). A second installation in between would store
// collect_messages as its own previous handler, and the next message would recurse without end.
void install_qml_warning_collector()
{
    previous_handler = qInstallMessageHandler(collect_messages);
}

QString window_look_problem(const QImage &image, bool dark, int minimum_colours)
{
    if (image.isNull())
        return QStringLiteral("no image");
    const int colours = distinct_colours(image);
    if (colours < minimum_colours)
        return QStringLiteral("only %1 colours").arg(colours);
    // Samples near the bottom left corner, where an image 400 pixels high is read at row 397.
    const int lightness = QColor(image.pixel(2, image.height() - 3)).lightness();
    // Dark needs a lightness below 80 and light one above 200, so 120 fails in both modes.
    if (dark ? lightness >= 80 : lightness <= 200)
        return QStringLiteral("corner lightness %1 in %2 mode").arg(lightness).arg(dark ? "dark" : "light");
    return {};
}

void remove_qml_warning_collector()
{
    qInstallMessageHandler(previous_handler);
    previous_handler = nullptr;
}

// Searches depth first along the visual tree, testing an item before its children, and returns the
// first match. The starting item must not be null.
QQuickItem *find_item(QQuickItem *item, const QString &name, bool visible_only)
{
    if (item->objectName() == name && (!visible_only || item->isVisible()))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = find_item(child, name, visible_only))
            return found;
    }
    return nullptr;
}

double window_scale_factor()
{
    const QByteArray scale = qgetenv("VELISTO_WINDOW_SCALE");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// Qt reads QT_SCALE_FACTOR while the GUI application starts, so this must run before that object
// is created.
void apply_window_scale()
{
    const QByteArray scale = qgetenv("VELISTO_WINDOW_SCALE");
    if (!scale.isEmpty())
        qputenv("QT_SCALE_FACTOR", scale);
}

// Runs this same executable again for the given functions and waits up to four minutes. The output
// pointer must not be null; it is filled even when the run fails.
bool run_at_200_percent(const QStringList &functions, const QString &screenshot_folder, QByteArray *output)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELISTO_WINDOW_SCALE"), QStringLiteral("2"));
    environment.insert(QStringLiteral("VELISTO_SCREENSHOT_DIR"), screenshot_folder);
    child.setProcessEnvironment(environment);
    // The child's error output appears directly in this run's, while its standard output is held
    // for the caller.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), velisto::test::rerun_arguments(functions));
    const bool finished = child.waitForFinished(240000);
    *output = child.readAllStandardOutput();
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

void add_theme_mode_rows(const QStringList &modes)
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("dark");
    const char *names[] = {"default", "vl1", "win10", "material"};
    // The row holds the index into names, so their order matters. Two modes give 4 x 2 x 2 = 16
    // rows.
    for (int theme = 0; theme < 4; ++theme) {
        for (const QString &mode : modes) {
            for (const bool dark : {false, true})
                QTest::addRow("%s-%s-%s", names[theme], qPrintable(mode), dark ? "dark" : "light") << theme << mode << dark;
        }
    }
}

QImage save_window_screenshot(QQuickWindow *window, const QString &folder, const QString &name)
{
    // Keeps the event loop running, so pending loading and animation can advance before the grab.
    QTest::qWait(350);
    QImage image = window->grabWindow();
    if (!image.isNull()) {
        // Keeps a run at double scale from overwriting the normal picture: "main.png" and
        // "main-200.png".
        const QString suffix = window_scale_factor() > 1.0 ? QStringLiteral("-200") : QString();
        const QString file = QDir(folder).filePath(name + suffix + QStringLiteral(".png"));
        if (image.save(file))
            qInfo("screenshot: %s", qPrintable(file));
    }
    return image;
}

// Looks at every second pixel in both directions, a quarter of the image, so the result is a lower
// bound on the real number of colours.
int distinct_colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}
