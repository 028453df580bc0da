/*
 * Renders the TessUI controls from QML fixtures and short inline snippets, and judges the
 * screenshots by their pixels. One window is loaded in initTestCase() and shared by the gallery,
 * dialog and menu tests, so each of them sets the theme it needs and the popups are deleted again
 * at the end. The settings page gets a host of its own. Screenshots go to VELISTO_SCREENSHOT_DIR,
 * or to a temporary folder if that is unset.
 */
#include "temp_root.h"
#include "tessui/tessui_theme_manager.h"
#include "tessui/tessui_window.h"
#include "test_registry.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A screenshot with fewer distinct colours than this is blank or unstyled.
constexpr int kMinimumColours = 400;
// How close a pixel must be to the icon colour to count as drawn by the icon.
constexpr int kColourTolerance = 40;
// Share of the probe icon's square that its filled shape covers at least.
constexpr double kMinimumIconCoverage = 0.3;

// Adds up the differences of the three channels and ignores alpha, so the result lies between 0
// and 765. For (10, 20, 30) and (20, 10, 40) it is 30, which still counts as the same colour under
// a tolerance of 40.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The path may point into the fallback folder, so that object has to live as long as the path is
// used.
QString screenshot_folder(const QTemporaryDir &fallback)
{
    const QString wanted = qEnvironmentVariable("VELISTO_SCREENSHOT_DIR");
    const QString folder = wanted.isEmpty() ? fallback.path() : wanted;
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class TstTessUIGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // settings_page_renders_data() calls this one too, so a row added here runs in both tests.
    void gallery_renders_data();
    void gallery_renders();
    void settings_page_renders_data();
    void settings_page_renders();
    void dialog_renders();
    void menu_renders();

private:
    // Usable only between initTestCase() and cleanupTestCase(), as m_host is null outside of them.
    QQuickWindow *window() const { return m_host->root_window(); }
    QImage grab(const QString &name);

    // Supplies the folder for the base addresses of the inline QML, and is destroyed after m_host
    // because it is declared first.
    std::unique_ptr<TempRoot> m_root;
    std::unique_ptr<TessUIWindow> m_host;
    QTemporaryDir m_fallback;
    QString m_folder;
};

void TstTessUIGallery::initTestCase()
{
    m_root = std::make_unique<TempRoot>();
    m_folder = screenshot_folder(m_fallback);
    m_host = std::make_unique<TessUIWindow>(nullptr, false);
    // Set before loading, so the gallery is built in a known theme.
    TessUIWindow::theme_manager()->setTheme(TessUI::Theme::Light);
    QVERIFY(m_host->load(sourcePath(QStringLiteral("tests/gui/fixtures/gallery.qml"))));
    QVERIFY(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

void TstTessUIGallery::cleanupTestCase()
{
    m_host->release();
    m_host.reset();
}

QImage TstTessUIGallery::grab(const QString &name)
{
    // Let bindings, animations and the scene graph settle before reading pixels back.
    QTest::qWait(400);
    QImage image = window()->grabWindow();
    if (!image.isNull()) {
        // A failed save does not fail the test: the picture on disk is for people, while the
        // checks use the returned image.
        const QString file = QDir(m_folder).filePath(name + QStringLiteral(".png"));
        if (image.save(file))
            qInfo("screenshot: %s", qPrintable(file));
    }
    return image;
}

void TstTessUIGallery::gallery_renders_data()
{
    QTest::addColumn<TessUI::Theme>("theme");
    QTest::addColumn<bool>("dark");
    QTest::addRow("light") << TessUI::Theme::Light << false;
    QTest::addRow("dark") << TessUI::Theme::Dark << true;
}

void TstTessUIGallery::gallery_renders()
{
    QFETCH(TessUI::Theme, theme);
    QFETCH(bool, dark);
    m_host->setTheme(theme);
    // The theme is set through the window but read from the shared manager, which shows that the
    // two are connected.
    QCOMPARE(TessUIWindow::theme_manager()->dark(), dark);

    const QImage image = grab(QStringLiteral("tessui-gallery-") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(!image.isNull());
    // The image is measured in device pixels, the items in logical units. At a ratio of 1.5 an
    // icon at x = 20 with a width of 24 covers 36 pixels from x = 30.
    const qreal ratio = image.devicePixelRatio();

    QSet<QRgb> colours;
    // Every second pixel in both directions is enough to count colours and reads only a quarter of
    // the image.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() >= kMinimumColours, qPrintable(QString::number(colours.size())));

    // The window background matches the theme.
    const int lightness = QColor(image.pixel(image.width() - 4, image.height() - 4)).lightness();
    QVERIFY2(dark ? lightness < 80 : lightness > 200, qPrintable(QString::number(lightness)));

    // The probe icon is drawn in its colour.
    auto *probe = window()->findChild<QQuickItem *>(QStringLiteral("probeIcon"));
    QVERIFY(probe);
    const QRgb colour = probe->property("color").value<QColor>().rgb();
    const QRectF area = probe->mapRectToScene(QRectF(0, 0, probe->width(), probe->height()));
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
                       qRound(area.height() * ratio));
    // Must come before the loop, because reading a pixel outside the image is not valid.
    QVERIFY(image.rect().contains(pixels));
    int matching = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Smoothed edges blend into the background and miss the exact colour, hence a
            // tolerance and not equality.
            if (distance(image.pixel(x, y), colour) < kColourTolerance)
                ++matching;
        }
    }
    // For an icon of 24 by 24 pixels, 0.3 * 576 = 172.8, so at least 173 pixels have to match.
    QVERIFY2(matching >= kMinimumIconCoverage * pixels.width() * pixels.height(), qPrintable(QString::number(matching)));

    // Every icon of the grid found its file.
    auto *grid = window()->findChild<QQuickItem *>(QStringLiteral("iconGrid"));
    QVERIFY(grid);
    int icons = 0;
    for (QQuickItem *child : grid->childItems()) {
        // Children without a "valid" property are not icons and are skipped. For the others the
        // failure message names the icon.
        if (child->property("valid").isValid()) {
            QVERIFY2(child->property("valid").toBool(), qPrintable(child->property("name").toString()));
            ++icons;
        }
    }
    // Without this bound an empty grid would pass, since the loop would have nothing to check.
    QVERIFY(icons > 50);
}

void TstTessUIGallery::settings_page_renders_data()
{
    gallery_renders_data();
}

void TstTessUIGallery::settings_page_renders()
{
    QFETCH(TessUI::Theme, theme);
    QFETCH(bool, dark);
    TessUIWindow host(nullptr, false);
    QVERIFY(host.load(sourcePath(QStringLiteral("tests/gui/fixtures/settings_page.qml"))));
    QQuickWindow *page = host.root_window();
    QVERIFY(page);
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Switched after the window is shown, so the page also has to follow a change of theme while
    // it is open.
    host.setTheme(theme);
    QTest::qWait(400);
    const QImage image = page->grabWindow();
    QVERIFY(!image.isNull());
    // Saved here and not through grab(), which reads the shared gallery window.
    image.save(QDir(m_folder).filePath(QStringLiteral("tessui-settings-%1.png").arg(QTest::currentDataTag())));

    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    // Half the gallery's bar, 400 / 2 = 200 colours, is enough for this page.
    QVERIFY2(colours.size() >= kMinimumColours / 2, qPrintable(QString::number(colours.size())));
    const int lightness = QColor(image.pixel(image.width() - 4, image.height() - 4)).lightness();
    QVERIFY2(dark ? lightness < 80 : lightness > 200, qPrintable(QString::number(lightness)));
    host.release();
}

void TstTessUIGallery::dialog_renders()
{
    m_host->setTheme(TessUI::Theme::Dark);
    QQmlComponent component(m_host->engine());
    // The source comes from the string. The URL only gives it a base address inside the test root,
    // so no such file has to exist.
    component.setData(R"(import TessUI
Dialog {
    title: "Discard changes?"
    secondaryText: "Keep editing"
    primaryText: "Discard"
    BodyLabel { width: 360; text: "The schedule has unsaved changes. They are lost when you leave." }
})", QUrl::fromLocalFile(m_root->filePath(QStringLiteral("src/qml/dialog.qml"))));
    QObject *dialog = component.create(m_host->engine()->rootContext());
    QVERIFY2(dialog, qPrintable(component.errorString()));
    // Two different parents are needed: this one ties the dialog's lifetime to the window should a
    // check return early, while the "parent" property below is the visual item it opens in.
    dialog->setParent(window());
    dialog->setProperty("parent", QVariant::fromValue(window()->contentItem()));
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    // A popup reports opened only once its enter transition has finished, so the screenshot shows
    // the final state.
    QTRY_VERIFY(dialog->property("opened").toBool());
    const QImage image = grab(QStringLiteral("tessui-dialog-dark"));
    QVERIFY(!image.isNull());
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    // Deleted at once, without waiting for the exit transition, so that the shared window is clear
    // for the next test.
    delete dialog;
}

void TstTessUIGallery::menu_renders()
{
    m_host->setTheme(TessUI::Theme::Light);
    QQmlComponent component(m_host->engine());
    component.setData(R"(import TessUI
Menu {
    x: 320; y: 120
    MenuItem { text: "Open schedule"; iconName: "ic_fluent_folder_open_20_regular" }
    MenuItem { text: "Import from CSES"; iconName: "ic_fluent_arrow_import_20_regular" }
    MenuSeparator {}
    MenuItem { text: "Show widgets"; checkable: true; checked: true }
    MenuItem { text: "Quit"; iconName: "ic_fluent_power_20_regular"; enabled: false }
})", QUrl::fromLocalFile(m_root->filePath(QStringLiteral("src/qml/menu.qml"))));
    QObject *menu = component.create(m_host->engine()->rootContext());
    QVERIFY2(menu, qPrintable(component.errorString()));
    // As with the dialog, the QObject parent covers the lifetime and the "parent" property the
    // place on screen.
    menu->setParent(window());
    menu->setProperty("parent", QVariant::fromValue(window()->contentItem()));
    QVERIFY(QMetaObject::invokeMethod(menu, "open"));
    QTRY_VERIFY(menu->property("opened").toBool());
    const QImage image = grab(QStringLiteral("tessui-menu-light"));
    QVERIFY(!image.isNull());
    // The menu has four entries and a separator, so it must be higher than 4 * 32 = 128. A menu
    // whose entries collapsed or were not laid out stays below that.
    QVERIFY(menu->property("height").toReal() > 4 * 32);
    QVERIFY(QMetaObject::invokeMethod(menu, "close"));
    delete menu;
}

VELISTO_TEST_CLASS(TstTessUIGallery)
#include "tst_tessui_gallery.moc"
