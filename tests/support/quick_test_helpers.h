#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

class QImage;
class QQuickItem;
class QQuickWindow;

// Helpers of the window tests.

// Warnings and errors from QML files of every engine, gathered while the collector is installed.
[[nodiscard]] QStringList &qml_warnings();
void install_qml_warning_collector();
void remove_qml_warning_collector();

// Items made by repeaters and loaders are found through the visual tree only. With
// `visible_only`, only a visible item of that name is taken.
[[nodiscard]] QQuickItem *find_item(QQuickItem *item, const QString &name, bool visible_only = false);

// Why a window screenshot does not look finished (blank or unstyled: fewer distinct colours than
// `minimum_colours`; the wrong mode: a light bottom-left corner in dark mode or a dark one in
// light mode), or the empty string when it looks right.
[[nodiscard]] QString window_look_problem(const QImage &image, bool dark, int minimum_colours = 60);

// The display scale of a test run (VELISTO_WINDOW_SCALE; 1 when unset), for runs at 200 %.
[[nodiscard]] double window_scale_factor();
// Sets QT_SCALE_FACTOR from VELISTO_WINDOW_SCALE; call before the application object exists.
void apply_window_scale();

// After bindings, images and the scene graph have settled: the window's pixels, also saved as
// `<folder>/<name>.png` (`<name>-200.png` in a run at 200 %).
[[nodiscard]] QImage save_window_screenshot(QQuickWindow *window, const QString &folder, const QString &name);
// Distinct colours of every second pixel of every second row: few means blank or unstyled.
[[nodiscard]] int distinct_colours(const QImage &image);

// The rows of a screenshot table: each of the four built-in themes (columns "theme", index into
// default, vl1, win10, material) in each of `modes` ("mode"), light and dark ("dark").
void add_theme_mode_rows(const QStringList &modes);

// Runs test functions of this executable again in a child process at 200 %, writing screenshots
// into `screenshot_folder`. True when they passed; `output` gets the child's report.
bool run_at_200_percent(const QStringList &functions, const QString &screenshot_folder, QByteArray *output);

// The main() of a window test: applies VELISTO_WINDOW_SCALE before the application exists.
template<typename Test, typename Application>
int run_window_test(int argc, char **argv)
{
    apply_window_scale();
    Application app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
