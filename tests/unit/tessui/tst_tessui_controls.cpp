/*
 * Loads QML fixtures into real windows and drives them with synthetic mouse clicks, then reads the
 * outcome back through item properties. Most tests share one window, opened in `initTestCase`, so
 * a state left by one test is what the next one finds. The frameless window has a host of its own,
 * since its test ends by closing it. Items are reached through properties of the root window or by
 * searching for their text.
 */
#include "temp_root.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QQuickItem>
#include <QTest>

namespace {

// The fixture exposes its items as properties of the root. A name that is missing or holds
// something else gives null, which callers use without a further check.
QQuickItem *item(QObject *root, const char *name)
{
    return root->property(name).value<QQuickItem *>();
}

// Clicks the middle of the item unless a point in its own coordinates is given. (0, 0) counts as
// not given, so the exact top left corner cannot be asked for.
void click(QQuickWindow *window, QQuickItem *target, QPointF at = {})
{
    const QPointF local = at.isNull() ? QPointF(target->width() / 2, target->height() / 2) : at;
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, target->mapToScene(local).toPoint());
}

// The first visible item under `root` whose `text` property is `text`.
QQuickItem *find_text(QQuickItem *root, const QString &text, const char *type)
{
    // Depth first: a child is tested before its own children, and `root` itself is not tested.
    // `inherits` looks at the C++ base class, so a control defined in QML on top of a Qt Quick
    // Controls type is still found.
    for (QQuickItem *child : root->childItems()) {
        if (child->isVisible() && child->inherits(type) && child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = find_text(child, text, type))
            return found;
    }
    return nullptr;
}

} // namespace

class TstTessUIControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void buttons_and_toggles_respond_to_clicks();
    void navigation_selects_main_and_footer_entries();
    void info_bar_closes();
    void dialog_buttons_report_the_choice_data();
    void dialog_buttons_report_the_choice();
    void icon_names_resolve_to_bundled_files();
    void frameless_window_has_its_own_title_bar();

private:
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<TessUIWindow> m_host;
    // Belongs to `m_host` and is valid only until the host is reset.
    QQuickWindow *m_window = nullptr;
};

void TstTessUIControls::initTestCase()
{
    m_root = std::make_unique<TempRoot>();
    m_host = std::make_unique<TessUIWindow>(nullptr, false);
    QVERIFY(m_host->load(sourcePath(QStringLiteral("tests/unit/tessui/fixtures/controls.qml"))));
    m_window = m_host->root_window();
    QVERIFY(m_window);
    // Clicks need a window that is on screen. A failure here keeps the test functions from running
    // at all.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TstTessUIControls::cleanupTestCase()
{
    // The host is released before it is destroyed, the same order as in the frameless test.
    m_host->release();
    m_host.reset();
}

void TstTessUIControls::buttons_and_toggles_respond_to_clicks()
{
    QQuickItem *toggle = item(m_window, "toggle");
    QQuickItem *check = item(m_window, "check");
    QVERIFY(!toggle->property("checked").toBool());
    click(m_window, toggle);
    QVERIFY(toggle->property("checked").toBool());
    // The second click proves that it toggles both ways, and leaves the shared window as it was.
    click(m_window, toggle);
    QVERIFY(!toggle->property("checked").toBool());

    click(m_window, check);
    QCOMPARE(check->property("checkState").toInt(), int(Qt::Checked));

    click(m_window, item(m_window, "accent"));
    // The fixture's counter must be exactly 1, so no other test may click this button earlier.
    QCOMPARE(m_window->property("accentClicks").toInt(), 1);
}

// Expects the initial index 0, so nothing may select another entry before. The three entries share
// one numbering: "Two" is 1 and the footer's "Settings" is 2.
void TstTessUIControls::navigation_selects_main_and_footer_entries()
{
    QQuickItem *navigation = item(m_window, "navigation");
    QCOMPARE(navigation->property("count").toInt(), 3);
    QCOMPARE(navigation->property("currentIndex").toInt(), 0);

    QQuickItem *two = find_text(navigation, QStringLiteral("Two"), "QQuickItemDelegate");
    QVERIFY(two);
    click(m_window, two);
    QCOMPARE(navigation->property("currentIndex").toInt(), 1);
    QVERIFY(two->property("selected").toBool());

    // Footer entries count after the main ones.
    QQuickItem *settings = find_text(navigation, QStringLiteral("Settings"), "QQuickItemDelegate");
    QVERIFY(settings);
    click(m_window, settings);
    QCOMPARE(navigation->property("currentIndex").toInt(), 2);
    QVERIFY(!two->property("selected").toBool());
}

void TstTessUIControls::info_bar_closes()
{
    QQuickItem *info = item(m_window, "info");
    QVERIFY(info->isVisible());
    QQuickItem *close = nullptr;
    // The close button is recognised by its icon name. The loop does not stop at a match, so the
    // last one found is used.
    for (QQuickItem *candidate : info->findChildren<QQuickItem *>()) {
        if (candidate->inherits("QQuickButton") && candidate->property("iconName").toString().contains("dismiss"))
            close = candidate;
    }
    QVERIFY(close);
    click(m_window, close);
    // Checked without waiting, so the bar has to disappear during the click itself.
    QVERIFY(!info->isVisible());
}

void TstTessUIControls::dialog_buttons_report_the_choice_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("primary accepts") << QStringLiteral("OK") << 1;
    QTest::addRow("close rejects") << QStringLiteral("Cancel") << 0;
    QTest::addRow("secondary reports") << QStringLiteral("Other") << 2;
}

void TstTessUIControls::dialog_buttons_report_the_choice()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QObject *dialog = m_window->property("dialog").value<QObject *>();
    QVERIFY(dialog);
    // -1 is none of the expected results 0, 1 and 2, so a value left by the previous row cannot
    // pass for this one.
    m_window->setProperty("dialogResult", -1);
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    // `opened` turns true once the opening transition has finished; a click before that could miss
    // the moving button.
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The search starts at the parent of the content item, so that buttons placed beside the
    // content are reached too.
    auto *dialog_item = dialog->property("contentItem").value<QQuickItem *>()->parentItem();
    QQuickItem *target = find_text(dialog_item, button, "QQuickButton");
    QVERIFY2(target, qPrintable(button));
    click(m_window, target);
    QCOMPARE(m_window->property("dialogResult").toInt(), result);
    // The result is there at once, but a closing transition may keep the dialog visible for a
    // while. Waiting for it lets the next row open a closed dialog.
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// Both icons must end up with a complete file name, and `valid` is checked separately because a
// well-formed name alone does not show that the icon can be used.
void TstTessUIControls::icon_names_resolve_to_bundled_files()
{
    QQuickItem *short_icon = item(m_window, "shortIcon");
    QCOMPARE(short_icon->property("fileName").toString(), QStringLiteral("ic_fluent_book_20_filled"));
    QVERIFY(short_icon->property("valid").toBool());
    QQuickItem *full_icon = item(m_window, "fullIcon");
    QCOMPARE(full_icon->property("fileName").toString(), QStringLiteral("ic_fluent_settings_20_regular"));
    QVERIFY(full_icon->property("valid").toBool());
}

void TstTessUIControls::frameless_window_has_its_own_title_bar()
{
    TessUIWindow host(nullptr, false);
    QVERIFY(host.load(sourcePath(QStringLiteral("tests/unit/tessui/fixtures/frameless.qml"))));
    QQuickWindow *window = host.root_window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->flags().testFlag(Qt::FramelessWindowHint));
    // Off Windows 11 there is no material behind the window: the host says so to the QML.
    QCOMPARE(window->property("backdropEffect").toInt(), int(host.effective_backdrop_effect()));
    // Without a material behind it the window must be fully opaque; a translucent colour is
    // accepted only when an effect is active.
    QVERIFY(window->color().alpha() == 255 || host.effective_backdrop_effect() != TessUI::BackdropEffect::None);

    auto *bar = window->property("titleBar").value<QQuickItem *>();
    QVERIFY(bar);
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->property("title").toString(), QStringLiteral("Frameless"));

    QQuickItem *close = nullptr;
    for (QQuickItem *candidate : bar->findChildren<QQuickItem *>()) {
        // Items without a `closeButton` property return an invalid variant, which reads as false,
        // so they are passed over.
        if (candidate->property("closeButton").toBool())
            close = candidate;
    }
    QVERIFY(close);
    click(window, close);
    // Hiding may take a few turns of the event loop, hence the wait; the host is released only
    // after it.
    QTRY_VERIFY(!window->isVisible());
    host.release();
}

VELISTO_TEST_CLASS(TstTessUIControls)
#include "tst_tessui_controls.moc"
