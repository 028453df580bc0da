/*
 * Drives the schedule editor and the class-swap window of a full AppCentral by finding controls by
 * object name, setting their properties and emitting their signals. Results are then checked in
 * the managers, the live runtime and the saved files. All test slots share one application,
 * started in week 1 with the Test schedule. The slots build on each other: swaps are discarded
 * before the editor can open, and the term entered there is what the keyboard and closing tests
 * work on. Screenshots are checked for content and theme, and two self-contained slots are
 * repeated at 200 % scale.
 */
#include "core/central/app_central.h"
#include "core/schedule/class_swap_manager.h"
#include "core/schedule/schedule_editor.h"
#include "core/schedule/schedule_manager.h"
#include "core/schedule/schedule_parser.h"
#include "core/utils/clock.h"
#include "core/utils/id.h"
#include "core/windows/app_window_manager.h"
#include "quick_test_helpers.h"
#include "running_clock.h"
#include "fake_platform.h"
#include "schedule_fixture.h"
#include "temp_root.h"
#include "test_registry.h"

#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using velisto::AppCentral;
using velisto::AppCentralOptions;

namespace {

// A missing name or an empty map gives an empty string, so a comparison made while no lesson runs
// fails with a readable value.
QString subject_name(const QVariantMap &subject)
{
    return subject.value(QStringLiteral("name")).toString();
}

} // namespace

// The schedule editor and the class-swap window of the running program, driven through their
// controls: a whole term entered and saved, and today's lessons swapped and replaced.
class TstScheduleWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these slots in the order declared here, and that order matters. The swap test
    // needs the Test schedule, which editor_enters_a_term replaces with "Term 2026". The two slots
    // after that one expect its days, entries and override to be there.
    void initTestCase();
    void cleanupTestCase();
    void class_swaps_change_the_current_lesson();
    void editor_enters_a_term();
    void editor_is_keyboard_reachable();
    void editor_asks_before_closing_with_changes();
    void editor_imports_and_exports();
    void windows_render_at_200_percent();

private:
    // Gives null when the window does not come up. The swap test counts on that for the editor, so
    // callers check the result themselves.
    [[nodiscard]] QQuickWindow *open(const QString &id);
    [[nodiscard]] QQuickItem *item(QQuickWindow *window, const QString &name) const;
    // Popups (dialogs, menus) are objects, not items of the window's tree.
    [[nodiscard]] QObject *object(QQuickWindow *window, const QString &name) const;
    // This and the other void helpers use QVERIFY, which by default returns from the helper alone.
    // The failure is recorded, but the calling test goes on with its next step.
    void accept_dialog(QQuickWindow *window, const QString &name);
    void click(QQuickWindow *window, const QString &name);
    // A key press as the user makes it: shortcuts reach only the active window, which other
    // windows on the same display may have taken.
    void press(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void choose_file_action(QQuickWindow *window, const QString &action);
    // Takes any object, popup or item, because it looks the name up through object().
    void set(QQuickWindow *window, const QString &name, const char *property, const QVariant &value);
    // `dimmed`: a modal dialog is open, so the window behind it is dimmed.
    void shoot(QQuickWindow *window, const QString &name, bool dimmed = false);
    // Adds an entry of the type at `type` in the type list and gives it a subject and a title.
    void add_entry(QQuickWindow *window, int type, int subject, const QString &title);
    [[nodiscard]] QString current_subject() const;

    // The clock and the data folder are made before AppCentral and released after it, so the
    // program has both from startup to shutdown.
    std::unique_ptr<RunningClock> m_clock;
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<AppCentral> m_central;
    // AppCentral holds plain pointers to these two fakes, so it has to be gone before they are.
    // cleanupTestCase resets it while they still exist.
    FakeFileDialogs m_dialogs;
    FakeDesktopServices m_desktop;
    // Takes the screenshots when no folder is asked for, and is deleted together with the test
    // object.
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TstScheduleWindows::initTestCase()
{
    // Comes first so that warnings raised while the program starts are collected too.
    install_qml_warning_collector();
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    // The 200 % run is handed the folder of the first run.
    const bool child = window_scale_factor() > 1.0;
    // With VELISTO_SCREENSHOT_DIR=/tmp/shots the first run writes to /tmp/shots/schedule-windows.
    // The 200 % run receives that longer path in the same variable and takes it unchanged; adding
    // the subfolder again would nest a second schedule-windows inside it.
    m_folder = wanted.isEmpty() ? m_fallback.path()
               : child         ? wanted
                               : QDir(wanted).filePath(QStringLiteral("schedule-windows"));
    QDir().mkpath(m_folder);

    // Monday 08:15 of week 1 (Mathematics runs), going on in real time.
    m_clock = std::make_unique<RunningClock>(ScheduleFixture::monday());
    m_root = std::make_unique<TempRoot>();
    QByteArray schedule = ScheduleFixture::SCHEDULE;
    schedule.replace("ic_fluent_math_20_regular", "ic_fluent_calculator_20_regular");
    // Both files have to exist before AppCentral runs, since it picks its schedule at startup. The
    // current_schedule value below is this file's name without the ending.
    QVERIFY(m_root->write(QStringLiteral("configs/schedules/Test.json"), schedule));
    QVERIFY(m_root->write(QStringLiteral("configs/configs.json"), R"({
        "app": {"tutorial_completed": true, "no_logs": true},
        "locale": {"language": "en_US"},
        "schedule": {"current_schedule": "Test"}})"));
    AppCentralOptions options;
    // The 200 % run starts its own AppCentral while this one is still alive. A generated lock name
    // keeps the two from meeting on one lock, and keeps both apart from a Velisto the user has
    // running.
    options.lock_name = velisto::generate_id(QStringLiteral("tst_schedule_windows")) + QStringLiteral(".lock");
    // With the fakes in place no real file dialog blocks the run and no file manager opens. The
    // test sets the answers beforehand and reads the opened addresses afterwards.
    options.schedule_dialogs = &m_dialogs;
    options.schedule_desktop = &m_desktop;
    m_central = std::make_unique<AppCentral>(qobject_cast<QApplication *>(QCoreApplication::instance()), options);
    m_central->run();
    QCOMPARE(m_central->state(), velisto::StartupState::RUNNING);
    // The runtime may need some turns of the event loop before it knows the lesson, hence the
    // waiting comparison. The tests start only once the lesson is there.
    QTRY_COMPARE(current_subject(), QStringLiteral("Mathematics"));
}

void TstScheduleWindows::cleanupTestCase()
{
    // The program goes first, while its folder and clock still exist. The warnings are checked
    // after that, so those raised during shutdown count as well.
    m_central.reset();
    m_root.reset();
    m_clock.reset();
    QVERIFY2(qml_warnings().isEmpty(), qPrintable(qml_warnings().join(QLatin1Char('\n'))));
    remove_qml_warning_collector();
}

QQuickWindow *TstScheduleWindows::open(const QString &id)
{
    AppWindowManager *windows = m_central->window_manager();
    // The editor has its own entry point, which can put the restore question up in its place when
    // today has swaps. In that case there is no window under the id "editor" and the function
    // returns null.
    if (id == QLatin1String("editor"))
        windows->open_editor();
    else
        windows->open(id);
    TessUIWindow *host = windows->window(id);
    if (!host || !host->root_window() || !QTest::qWaitForWindowExposed(host->root_window()))
        return nullptr;
    // The window has been exposed by now, so it can be grabbed and can take focus.
    return host->root_window();
}

QQuickItem *TstScheduleWindows::item(QQuickWindow *window, const QString &name) const
{
    // Two trees are searched. findChild follows QObject parents, but delegates made by a Repeater
    // or a list view often hang only in the visual tree, so the rows and entry blocks need the
    // second search from the content item.
    if (auto *found = window->findChild<QQuickItem *>(name))
        return found;
    return find_item(window->contentItem(), name, true);
}

QObject *TstScheduleWindows::object(QQuickWindow *window, const QString &name) const
{
    // Asks for any QObject first, because a dialog or menu is no QQuickItem and item() would miss
    // it.
    if (QObject *found = window->findChild<QObject *>(name))
        return found;
    return find_item(window->contentItem(), name, true);
}

void TstScheduleWindows::accept_dialog(QQuickWindow *window, const QString &name)
{
    QObject *dialog = object(window, name);
    QVERIFY2(dialog, qPrintable(name));
    // A popup is "opened" only when its enter transition is over, and stays visible until its exit
    // transition ends. Waiting at both ends keeps the next step from running against a dialog that
    // is still moving or still covers the window.
    QTRY_VERIFY2(dialog->property("opened").toBool(), qPrintable(name));
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_VERIFY2(!dialog->property("visible").toBool(), qPrintable(name + dialog->property("opened").toString()));
}

void TstScheduleWindows::click(QQuickWindow *window, const QString &name)
{
    QQuickItem *button = item(window, name);
    QVERIFY2(button, qPrintable(name));
    // Emitting the signal directly would work on a disabled button too, so the enabled state is
    // checked here to keep the test to what a user can do.
    QVERIFY2(button->isEnabled(), qPrintable(name + QStringLiteral(" is disabled")));
    // No mouse position is involved, so buttons scrolled out of view work too. Handlers connected
    // directly have finished when this returns, which is why many callers compare results straight
    // away.
    QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
}

void TstScheduleWindows::press(QQuickWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    window->raise();
    window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, key, modifiers);
}

void TstScheduleWindows::set(QQuickWindow *window, const QString &name, const char *property, const QVariant &value)
{
    QObject *target = object(window, name);
    QVERIFY2(target, qPrintable(name));
    // setProperty returns false for a property the object does not declare, so a misspelt name
    // fails here. Setting a value does not send signals that stand for user input, such as
    // activated or textEdited; callers emit those themselves where they are needed.
    QVERIFY(target->setProperty(property, value));
}

void TstScheduleWindows::shoot(QQuickWindow *window, const QString &name, bool dimmed)
{
    // Let bindings, animations and the scene graph settle before reading pixels back.
    QTest::qWait(350);
    const QImage image = window->grabWindow();
    QVERIFY(!image.isNull());
    // The suffix keeps the 200 % images from overwriting those of the first run, as both go to the
    // same folder.
    const QString suffix = window_scale_factor() > 1.0 ? QStringLiteral("-200") : QString();
    const QString file = QDir(m_folder).filePath(name + suffix + QStringLiteral(".png"));
    QVERIFY2(image.save(file), qPrintable(file));
    qInfo("screenshot: %s", qPrintable(file));
    // Every second pixel in both directions is sampled, about a quarter of the image. A window
    // that stayed blank or lost its content has only a handful of colours and falls short of 60.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 60, qPrintable(QString::number(colours.size())));
    const bool dark = TessUIWindow::theme_manager()->dark();
    // A pixel near the bottom left corner stands for the window background, with lightness from 0
    // to 255. A light window reading 180 passes only with `dimmed` set, where the bound is 150
    // instead of 200. Dimming only darkens, so the dark theme keeps its bound of 80.
    const int lightness = QColor(image.pixel(2, image.height() - 3)).lightness();
    QVERIFY2(dark ? lightness < 80 : lightness > (dimmed ? 150 : 200), qPrintable(QString::number(lightness)));
}

QString TstScheduleWindows::current_subject() const
{
    // Reads the live runtime rather than a manager, so a match shows that a change got all the way
    // through to what the program displays.
    return subject_name(m_central->runtime()->property("currentSubject").toMap());
}

void TstScheduleWindows::class_swaps_change_the_current_lesson()
{
    QQuickWindow *window = open(QStringLiteral("class_swap"));
    QVERIFY(window);
    QQuickItem *lessons = item(window, QStringLiteral("lessonList"));
    QVERIFY(lessons);
    // Monday, week 1: Mathematics (running now), Physics, Chemistry.
    QTRY_COMPARE(lessons->property("count").toInt(), 3);

    // Swap the running lesson with the last one: Chemistry runs now.
    click(window, QStringLiteral("lesson0"));
    click(window, QStringLiteral("lesson2"));
    click(window, QStringLiteral("swapButton"));
    QCOMPARE(current_subject(), QStringLiteral("Chemistry"));

    // Replace it with Biology.
    click(window, QStringLiteral("lesson0"));
    QQuickItem *subjects = item(window, QStringLiteral("replaceSubjectBox"));
    QVERIFY(subjects);
    // Biology is index 3 in this box, filled from the Test schedule. In the editor's entry form,
    // with the default subjects of a new schedule, it is 8.
    QVERIFY(subjects->setProperty("currentIndex", 3));
    click(window, QStringLiteral("replaceButton"));
    QCOMPARE(current_subject(), QStringLiteral("Biology"));
    // One record for the swap, although it changed two lessons, and one for the replacement.
    QCOMPARE(m_central->class_swap_manager()->getSwapRecords().size(), 2);
    QTRY_COMPARE(item(window, QStringLiteral("recordList"))->property("count").toInt(), 2);

    // At work: one lesson chosen, ready to be swapped or replaced.
    click(window, QStringLiteral("lesson1"));
    for (const bool dark : {false, true}) {
        TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
        shoot(window, dark ? QStringLiteral("class-swap-dark") : QStringLiteral("class-swap-light"));
    }
    // The second click takes the choice back, and with no lesson chosen there is nothing to
    // replace.
    click(window, QStringLiteral("lesson1"));
    QVERIFY(!item(window, QStringLiteral("replaceButton"))->isEnabled());

    // While today has swaps the editor stays closed and the restore question comes instead.
    QVERIFY(!open(QStringLiteral("editor")));
    QVERIFY(m_central->window_manager()->window(QStringLiteral("class_swap_restore")));
    m_central->window_manager()->close_class_swap_restore();

    // Back to the regular timetable.
    click(window, QStringLiteral("discardSwapsButton"));
    accept_dialog(window, QStringLiteral("discardSwapsDialog"));
    QCOMPARE(current_subject(), QStringLiteral("Mathematics"));
    QVERIFY(!m_central->class_swap_manager()->hasTodaySwaps());
    m_central->window_manager()->close_class_swap();
    // Gives the event loop time to finish closing the window before the next test opens another.
    QTest::qWait(50);
}

// The subject choices of the entry form: "No subject", then the default subjects in their order.
enum SubjectChoice { NoSubject = 0, Chinese = 1, Maths = 2, English = 3, Physics = 6, Chemistry = 7, Biology = 8, Music = 10 };

// The add button creates the entry and leaves it chosen, so the form fields set next belong to it
// and the apply button stores them. `type` is 0 for a lesson, 1 for a break and 2 for an activity.
// No times are passed in: the editor lets the new entry follow the last one of the day.
void TstScheduleWindows::add_entry(QQuickWindow *window, int type, int subject, const QString &title)
{
    set(window, QStringLiteral("newEntryType"), "currentIndex", type);
    click(window, QStringLiteral("addEntryButton"));
    set(window, QStringLiteral("entrySubjectBox"), "currentIndex", subject);
    set(window, QStringLiteral("entryTitleField"), "text", title);
    click(window, QStringLiteral("applyEntryButton"));
}

void TstScheduleWindows::editor_enters_a_term()
{
    QQuickWindow *window = open(QStringLiteral("editor"));
    QVERIFY(window);
    velisto::ScheduleManager *manager = m_central->schedule_manager();
    velisto::ScheduleEditor *editor = m_central->schedule_editor();

    // A new schedule from the schedule menu becomes the one in use.
    click(window, QStringLiteral("scheduleMenuButton"));
    // Menu entries may exist only once the menu has opened, so the item is waited for before it is
    // clicked.
    QTRY_VERIFY(item(window, QStringLiteral("newScheduleItem")));
    click(window, QStringLiteral("newScheduleItem"));
    QObject *names = object(window, QStringLiteral("scheduleNameDialog"));
    QTRY_VERIFY(names->property("opened").toBool());
    set(window, QStringLiteral("scheduleNameField"), "text", QStringLiteral("Term 2026"));
    accept_dialog(window, QStringLiteral("scheduleNameDialog"));
    QCOMPARE(manager->currentScheduleName(), QStringLiteral("Term 2026"));
    QCOMPARE(editor->filename().toString(), QStringLiteral("Term 2026"));

    // The term: from Monday 31 August, two weeks a cycle.
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 0);
    set(window, QStringLiteral("termPage"), "startDate", QStringLiteral("2026-08-31"));
    set(window, QStringLiteral("termPage"), "cycle", 2);
    // The page holds the values as a draft; they reach the editor with this click, which the next
    // line checks.
    click(window, QStringLiteral("applyTermButton"));
    QCOMPARE(editor->getStartDate(), QStringLiteral("2026-08-31"));

    // A subject of its own, with an icon and a colour.
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 1);
    click(window, QStringLiteral("addSubjectButton"));
    QTRY_VERIFY(object(window, QStringLiteral("subjectDialog"))->property("opened").toBool());
    set(window, QStringLiteral("subjectNameField"), "text", QStringLiteral("Drama"));
    set(window, QStringLiteral("subjectShortField"), "text", QStringLiteral("Dra"));
    set(window, QStringLiteral("subjectDialog"), "icon", QStringLiteral("ic_fluent_people_team_20_regular"));
    set(window, QStringLiteral("subjectColorField"), "text", QStringLiteral("#673AB7"));
    // Qt sends textEdited for typing but not for text set from code, so it is emitted by hand to
    // let the dialog take the colour in.
    QVERIFY(QMetaObject::invokeMethod(object(window, QStringLiteral("subjectColorField")), "textEdited"));
    for (const bool dark : {false, true}) {
        TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
        shoot(window, dark ? QStringLiteral("editor-subject-dark") : QStringLiteral("editor-subject-light"), true);
    }
    accept_dialog(window, QStringLiteral("subjectDialog"));
    // A new subject goes to the end of the list. Behind "No subject" and the 20 default subjects
    // that makes it choice 21 in the entry form, the bare number in the Wednesday row below.
    const QVariantMap drama = editor->subjects().constLast().toMap();
    QCOMPARE(drama.value(QStringLiteral("name")).toString(), QStringLiteral("Drama"));
    QCOMPARE(drama.value(QStringLiteral("simplifiedName")).toString(), QStringLiteral("Dra"));
    QCOMPARE(drama.value(QStringLiteral("color")).toString(), QStringLiteral("#673AB7"));

    // Five days of four lessons with a break after the second.
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 2);
    const int lessons[5][4] = {{Maths, English, Physics, Chinese},
                               {Chinese, Maths, Chemistry, Biology},
                               {English, Physics, Maths, 21},
                               {Biology, Chinese, English, Maths},
                               {Maths, Chemistry, Music, English}};
    for (const auto &day : lessons) {
        // The new day becomes the chosen one, so the entries that follow go into it. Each takes
        // the next weekday, from 1 for Monday to 5 for Friday.
        click(window, QStringLiteral("addDayButton"));
        add_entry(window, 0, day[0], {});
        add_entry(window, 0, day[1], {});
        add_entry(window, 1, NoSubject, {});
        // This call also puts the type list back from break to lesson, and Ctrl+N below depends on
        // that.
        add_entry(window, 0, day[2], {});
        // Ctrl+N adds the next one of the chosen type.
        press(window, Qt::Key_N, Qt::ControlModifier);
        set(window, QStringLiteral("entrySubjectBox"), "currentIndex", day[3]);
        click(window, QStringLiteral("applyEntryButton"));
    }
    // This reference and `friday` are used only up to the next edit, since an edit may replace the
    // lists behind them. Later checks ask the editor again.
    const velisto::ScheduleData &entered = editor->schedule();
    QCOMPARE(entered.days.size(), 5);
    for (int weekday = 0; weekday < 5; ++weekday) {
        QCOMPARE(entered.days[weekday].dayOfWeek, (QList<qint64>{weekday + 1}));
        QCOMPARE(entered.days[weekday].entries.size(), 5);
    }
    const velisto::Timeline &friday = entered.days[4];
    // Lessons last 40 minutes and the break 10, each starting where the last one ended: 08:00,
    // 08:40, break 09:20 to 09:30, then 09:30 and 10:10, which ends at 10:50.
    QCOMPARE(friday.entries[0].startTime, QStringLiteral("08:00"));
    QCOMPARE(friday.entries[2].type, velisto::EntryType::Break);
    QCOMPARE(friday.entries[2].startTime, QStringLiteral("09:20"));
    QCOMPARE(friday.entries[2].endTime, QStringLiteral("09:30"));
    QCOMPARE(friday.entries[4].endTime, QStringLiteral("10:50"));
    QCOMPARE(friday.entries[4].subjectId.value_or(QString()), QStringLiteral("english"));
    QCOMPARE(entered.days[2].entries[4].subjectId, drama.value(QStringLiteral("id")).toString());

    // A time typed with one digit goes in zero-padded, so the day stays in time order.
    click(window, QStringLiteral("dayRow0"));
    // The fifth entry is Chinese at 10:10. Kept as "7:05" it would sort as text behind "10:10"; as
    // "07:05" it moves to the front, so it is entry 0 from here on.
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock4")), "clicked"));
    set(window, QStringLiteral("entryStartField"), "text", QStringLiteral("7:05"));
    set(window, QStringLiteral("entryEndField"), "text", QStringLiteral("7:45"));
    click(window, QStringLiteral("applyEntryButton"));
    QCOMPARE(editor->schedule().days[0].entries[0].startTime, QStringLiteral("07:05"));
    QCOMPARE(editor->schedule().days[0].entries[0].subjectId.value_or(QString()), QStringLiteral("chinese"));

    // A range that ends before it starts is refused, and the window says why.
    set(window, QStringLiteral("entryEndField"), "text", QStringLiteral("06:30"));
    // The entry is still chosen after the move, so this tries 07:05 to 06:30 on it. The stored end
    // stays 07:45.
    click(window, QStringLiteral("applyEntryButton"));
    QQuickItem *refusal = item(window, QStringLiteral("refusalBar"));
    QTRY_VERIFY(refusal && refusal->isVisible());
    QVERIFY2(refusal->property("message").toString().contains(QLatin1String("06:30")),
             qPrintable(refusal->property("message").toString()));
    QCOMPARE(editor->schedule().days[0].entries[0].endTime, QStringLiteral("07:45"));

    // Week 2 has Music instead of Mathematics in Monday's second lesson.
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock1")), "clicked"));
    set(window, QStringLiteral("overrideWeekBox"), "currentIndex", 1);
    set(window, QStringLiteral("overrideSubjectBox"), "currentIndex", Music);
    // The week box counts from 0, so index 1 is week 2. The override leaves the entry itself
    // alone: going back to index 0 shows Mathematics again.
    click(window, QStringLiteral("setOverrideButton"));
    QQuickItem *effective = item(window, QStringLiteral("effectiveLesson"));
    QTRY_COMPARE(effective->property("message").toString(), QStringLiteral("Music"));
    set(window, QStringLiteral("overrideWeekBox"), "currentIndex", 0);
    QTRY_COMPARE(effective->property("message").toString(), QStringLiteral("Mathematics"));

    // Wednesday differs in week 2: the day serves week 1, a copy of it week 2 with Music first.
    click(window, QStringLiteral("dayRow2"));
    set(window, QStringLiteral("weeksMode"), "currentIndex", 1);
    // Changing currentIndex from code does not send activated, so the page would not notice the
    // new mode without this call.
    QVERIFY(QMetaObject::invokeMethod(object(window, QStringLiteral("weeksMode")), "activated", Q_ARG(int, 1)));
    QCOMPARE(editor->schedule().days[2].weeks, velisto::WeekSelection::list({1}));
    // The copy is added at the end as day 5 and becomes the chosen day, so the week list and the
    // subject set next change the copy and leave day 2 as it was. Both are Wednesdays, kept apart
    // by weeks 1 and 2.
    click(window, QStringLiteral("duplicateDayButton"));
    QCOMPARE(editor->schedule().days.size(), 6);
    set(window, QStringLiteral("weekListField"), "text", QStringLiteral("2"));
    QVERIFY(QMetaObject::invokeMethod(object(window, QStringLiteral("weekListField")), "editingFinished"));
    QCOMPARE(editor->schedule().days[5].weeks, velisto::WeekSelection::list({2}));
    QCOMPARE(editor->schedule().days[5].dayOfWeek, (QList<qint64>{3}));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock0")), "clicked"));
    set(window, QStringLiteral("entrySubjectBox"), "currentIndex", Music);
    click(window, QStringLiteral("applyEntryButton"));
    QCOMPARE(editor->schedule().days[5].entries[0].subjectId.value_or(QString()), QStringLiteral("music"));
    QCOMPARE(editor->schedule().days[2].entries[0].subjectId.value_or(QString()), QStringLiteral("english"));

    // A dated exam day: no day of the week, one date.
    click(window, QStringLiteral("addDayButton"));
    set(window, QStringLiteral("weekday5"), "checked", false);
    // Unticking the box from code does not send toggled. Once the page has handled it the day has
    // no weekday left, and only the date places it.
    QVERIFY(QMetaObject::invokeMethod(object(window, QStringLiteral("weekday5")), "toggled"));
    set(window, QStringLiteral("dayDateField"), "text", QStringLiteral("2026-10-15"));
    QVERIFY(QMetaObject::invokeMethod(object(window, QStringLiteral("dayDateField")), "editingFinished"));
    // The title stays empty for now; it is filled in right before saving, to have a fresh edit at
    // that moment.
    add_entry(window, 2, Maths, {});

    for (const bool dark : {false, true}) {
        TessUIWindow::theme_manager()->setTheme(dark ? TessUI::Theme::Dark : TessUI::Theme::Light);
        // The row and block are chosen anew for each theme, since the exam day was the chosen one
        // before the first round.
        click(window, QStringLiteral("dayRow0"));
        QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock1")), "clicked"));
        // Week 2 shows the lesson's override.
        set(window, QStringLiteral("overrideWeekBox"), "currentIndex", 1);
        QTRY_COMPARE(item(window, QStringLiteral("effectiveLesson"))->property("message").toString(), QStringLiteral("Music"));
        shoot(window, dark ? QStringLiteral("editor-days-dark") : QStringLiteral("editor-days-light"));
    }
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 0);
    // The loop above ended on the dark theme, which this picture relies on. The light theme set
    // next stays on for the later tests, including the read-only picture.
    shoot(window, QStringLiteral("editor-term-dark"));
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);

    // The exam's title goes in just before Ctrl+S: the save still has it, although the push to
    // the runtime had not happened yet.
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 2);
    click(window, QStringLiteral("dayRow6"));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock0")), "clicked"));
    set(window, QStringLiteral("entryTitleField"), "text", QStringLiteral("Mathematics exam"));
    click(window, QStringLiteral("applyEntryButton"));
    // The edit is in the editor but has not reached the manager yet. Saving has to push it first,
    // otherwise the file would lack the title.
    QVERIFY(editor->push_pending());
    QVERIFY(editor->dirty());
    press(window, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!editor->push_pending());
    QCOMPARE(manager->schedule(), editor->schedule());
    QVERIFY(!editor->dirty());
    // A separate parser reads the file from disk, so the checks below do not depend on what the
    // program holds in memory.
    velisto::ScheduleParser parser(manager->schedule_path());
    const auto saved = parser.load();
    QVERIFY(saved);
    QCOMPARE(*saved, editor->schedule());
    QCOMPARE(saved->meta.startDate, QStringLiteral("2026-08-31"));
    QCOMPARE(saved->meta.maxWeekCycle, 2);
    QCOMPARE(saved->subjects.size(), 21);
    // Five weekdays, the week 2 copy of Wednesday and the exam day. The 21 subjects above are the
    // 20 defaults and Drama.
    QCOMPARE(saved->days.size(), 7);
    QCOMPARE(saved->days[5].weeks, velisto::WeekSelection::list({2}));
    QCOMPARE(saved->days[6].date.value_or(QString()), QStringLiteral("2026-10-15"));
    QVERIFY(!saved->days[6].dayOfWeek);
    QCOMPARE(saved->days[6].entries.size(), 1);
    QCOMPARE(saved->days[6].entries[0].type, velisto::EntryType::Activity);
    QCOMPARE(saved->days[6].entries[0].title.value_or(QString()), QStringLiteral("Mathematics exam"));
    QCOMPARE(saved->overrides.size(), 1);
    // An override points to its lesson by entry id, so it stays with Mathematics whatever place or
    // time that entry has in the day.
    QCOMPARE(saved->overrides[0].entryId, saved->days[0].entries[1].id);
    QCOMPARE(saved->overrides[0].weeks, velisto::WeekSelection::list({2}));
    QCOMPARE(saved->overrides[0].subjectId.value_or(QString()), QStringLiteral("music"));

    // The live runtime has the term: 7 September is a Monday of week 2, so Music runs at 08:15.
    QTRY_COMPARE(current_subject(), QStringLiteral("Music"));
}

void TstScheduleWindows::editor_is_keyboard_reachable()
{
    QQuickWindow *window = open(QStringLiteral("editor"));
    QVERIFY(window);
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 2);
    click(window, QStringLiteral("dayRow0"));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock0")), "clicked"));
    // Goes through press() once to make the window active; the plain key clicks after it count on
    // that.
    press(window, Qt::Key_Tab);

    // Tab walks through the schedule bar, the day list and settings, the time axis and the entry form.
    QSet<QString> reached;
    // Sixty presses leave room to get round the whole page. Names are gathered in a set, so
    // neither the tab order nor a second visit matters, only that each control is reached.
    for (int presses = 0; presses < 60; ++presses) {
        QTest::keyClick(window, Qt::Key_Tab);
        if (QQuickItem *focused = window->activeFocusItem())
            reached.insert(focused->objectName());
    }
    // The day list hands its focus to the chosen day's row.
    for (const char *name : {"scheduleBox", "scheduleMenuButton", "dayRow0", "weekday1", "weeksMode", "dayDateField",
                             "addEntryButton", "entryAxis", "entryStartField", "entrySubjectBox", "applyEntryButton",
                             "overrideWeekBox", "overrideSubjectBox"}) {
        QVERIFY2(reached.contains(QLatin1String(name)), qPrintable(QLatin1String(name) + QLatin1String(" not in ") + QStringList(reached.values()).join(u',')));
    }

    // Up and Down walk the entries of the day on the time axis.
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock0")), "clicked"));
    // Entries are compared by id because the page keeps its choice that way.
    const QString first = m_central->schedule_editor()->schedule().days[0].entries[0].id;
    QCOMPARE(item(window, QStringLiteral("daysPage"))->property("entryId").toString(), first);
    QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(item(window, QStringLiteral("daysPage"))->property("entryId").toString(),
             m_central->schedule_editor()->schedule().days[0].entries[1].id);
}

void TstScheduleWindows::editor_asks_before_closing_with_changes()
{
    QQuickWindow *window = open(QStringLiteral("editor"));
    QVERIFY(window);
    velisto::ScheduleEditor *editor = m_central->schedule_editor();
    set(window, QStringLiteral("editorNavigation"), "currentIndex", 2);

    // A read-only schedule: the window says so and offers no edits.
    m_central->schedule_manager()->set_readonly(true);
    QQuickItem *readonly = item(window, QStringLiteral("readonlyBar"));
    QTRY_VERIFY(readonly && readonly->isVisible());
    QVERIFY(!item(window, QStringLiteral("addDayButton"))->isEnabled());
    shoot(window, QStringLiteral("editor-readonly-light"));
    // Has to be lifted again before the steps below, which edit the schedule.
    m_central->schedule_manager()->set_readonly(false);
    QTRY_VERIFY(!readonly->isVisible());
    QVERIFY(item(window, QStringLiteral("addDayButton"))->isEnabled());

    click(window, QStringLiteral("dayRow0"));
    QVERIFY(QMetaObject::invokeMethod(item(window, QStringLiteral("entryBlock0")), "clicked"));
    // Delete removes the chosen entry.
    press(window, Qt::Key_Delete);
    // Only the editor's copy has lost the entry, going from five to four; the file still holds all
    // five.
    QCOMPARE(editor->schedule().days[0].entries.size(), 4);
    QVERIFY(editor->dirty());

    // Switching to another schedule asks first; cancelling keeps everything as it is.
    QObject *prompt = object(window, QStringLiteral("unsavedDialog"));
    QVERIFY(prompt);
    QQuickItem *schedules = item(window, QStringLiteral("scheduleBox"));
    const int other = schedules->property("model").toStringList().indexOf(QStringLiteral("Test"));
    QVERIFY(other >= 0);
    // Emits what the box sends when the user picks a row. The prompt steps in before the switch,
    // so the manager still names "Term 2026" after the cancel.
    QVERIFY(QMetaObject::invokeMethod(schedules, "activated", Q_ARG(int, other)));
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(QMetaObject::invokeMethod(prompt, "reject"));
    QTRY_VERIFY(!prompt->property("visible").toBool());
    QCOMPARE(m_central->schedule_manager()->currentScheduleName(), QStringLiteral("Term 2026"));
    QVERIFY(editor->dirty());

    // Closing asks first; not saving goes back to the file and closes.
    window->close();
    // The close request was held back: the prompt is up and the window is still registered. It
    // goes only after the answer below.
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(m_central->window_manager()->window(QStringLiteral("editor")));
    QVERIFY(QMetaObject::invokeMethod(prompt, "secondaryClicked"));
    QTRY_VERIFY(!m_central->window_manager()->window(QStringLiteral("editor")));
    QVERIFY(!editor->dirty());
    // Five entries again: the deleted one is back, and the editor has no open changes left.
    QCOMPARE(m_central->schedule_manager()->schedule().days[0].entries.size(), 5);
}

// Runs a file action of the schedule menu.
void TstScheduleWindows::choose_file_action(QQuickWindow *window, const QString &action)
{
    click(window, QStringLiteral("scheduleMenuButton"));
    // Waits for the entry, as the menu may create it only while opening.
    QTRY_VERIFY(item(window, action));
    click(window, action);
}

void TstScheduleWindows::editor_imports_and_exports()
{
    QQuickWindow *window = open(QStringLiteral("editor"));
    QVERIFY(window);
    velisto::ScheduleManager *manager = m_central->schedule_manager();
    // The files go into a folder of their own, apart from the schedules, so it takes a real import
    // to bring them into the program.
    QVERIFY(m_root->write(QStringLiteral("import/week.yaml"), R"(version: 1
subjects:
  - name: Mathematics
schedules:
  - name: Monday
    enable_day: 1
    weeks: all
    classes:
      - subject: Mathematics
        start_time: "08:00:00"
        end_time: "08:45:00"
)"));
    QVERIFY(m_root->write(QStringLiteral("import/old.json"), R"({"part": {"0": [8, 0]}, "part_name": {"0": "AM"},
        "timeline": {"default": [[0, "0", 1, 40], [1, "0", 1, 10], [0, "0", 2, 40]]},
        "schedule": {"0": ["Chinese", "Maths"]}})"));
    const QDir root(m_root->path());

    // Imports make the imported schedule the one in use, and the editor shows it.
    m_dialogs.answers = {root.filePath(QStringLiteral("import/week.yaml"))};
    choose_file_action(window, QStringLiteral("importCsesItem"));
    // The name is the file's base name plus the format, so week.yaml becomes "week - CSES". The
    // import may end after the click has returned, hence the wait.
    QTRY_COMPARE(manager->currentScheduleName(), QStringLiteral("week - CSES"));
    QCOMPARE(m_central->schedule_editor()->days().size(), 1);
    m_dialogs.answers = {root.filePath(QStringLiteral("import/old.json"))};
    choose_file_action(window, QStringLiteral("importVl1Item"));
    QTRY_COMPARE(manager->currentScheduleName(), QStringLiteral("old - VL1"));
    QCOMPARE(m_central->schedule_editor()->days().size(), 1);

    // Exports write the stored schedule where the dialog says.
    const QString cses = root.filePath(QStringLiteral("export/old.yaml"));
    const QString vl2 = root.filePath(QStringLiteral("export/old.json"));
    // The target folder has to exist before the export writes into it.
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("export"))));
    m_dialogs.answers = {cses};
    choose_file_action(window, QStringLiteral("exportCsesItem"));
    QTRY_VERIFY(QFile::exists(cses));
    m_dialogs.answers = {vl2};
    choose_file_action(window, QStringLiteral("exportVl2Item"));
    QTRY_VERIFY(QFile::exists(vl2));
    velisto::ScheduleParser exported(vl2);
    // A file that fails to load turns into an empty schedule here. That cannot equal the stored
    // one, which has a day, so the comparison fails instead of reading a missing value.
    QCOMPARE(exported.load().value_or(velisto::ScheduleData()), manager->schedule());

    // A Velisto 2 file imports as it is; a cancelled dialog changes nothing and says so.
    m_dialogs.answers = {vl2};
    // Reads back the file just exported. This format adds nothing to the name, so "old" stands
    // next to "old - VL1".
    choose_file_action(window, QStringLiteral("importVl2Item"));
    QTRY_COMPARE(manager->currentScheduleName(), QStringLiteral("old"));
    // With no answers left the fake dialog behaves as if it had been cancelled.
    m_dialogs.answers.clear();
    choose_file_action(window, QStringLiteral("importVl2Item"));
    QTRY_COMPARE(item(window, QStringLiteral("statusBar"))->property("title").toString(), QStringLiteral("Nothing changed"));
    QCOMPARE(manager->currentScheduleName(), QStringLiteral("old"));

    // The schedules folder opens through the desktop.
    choose_file_action(window, QStringLiteral("openFolderItem"));
    // The fake only records the address, so one entry means one request and no file manager
    // starts.
    QCOMPARE(m_desktop.opened.size(), 1);
    QCOMPARE(m_desktop.opened.constLast().toLocalFile(), manager->schedules_dir());
    m_central->window_manager()->close_editor();
}

void TstScheduleWindows::windows_render_at_200_percent()
{
    if (window_scale_factor() > 1.0)
        QSKIP("this is the 200 % run");
    QByteArray output;
    // Only these two slots are repeated, because both take pictures and neither needs a slot left
    // out here. They run in this order, as the first needs the Test schedule that the second
    // replaces. The child's output serves as the failure message.
    QVERIFY2(run_at_200_percent({QStringLiteral("class_swaps_change_the_current_lesson"),
                                 QStringLiteral("editor_enters_a_term")},
                                m_folder, &output),
             output.constData());
}

namespace {

int run_schedule_windows(int argc, char **argv)
{
    // Runs under QApplication rather than QGuiApplication, because initTestCase casts the
    // application instance to that type and passes it to AppCentral.
    return run_window_test<TstScheduleWindows, QApplication>(argc, argv);
}

} // namespace

VELISTO_TEST_MAIN(TstScheduleWindows, run_schedule_windows)

#include "tst_schedule_windows.moc"
