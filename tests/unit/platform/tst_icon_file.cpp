/*
 * Reads image files from the images directory as icons and checks that each image in a file
 * becomes one available size. A file that is absent has to give an icon with no sizes that is also
 * null.
 */
#include "core/directories/paths.h"
#include "core/platform/icon_file.h"
#include "temp_root.h"
#include "test_registry.h"

#include <QtTest>

class TestIconFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_every_image_data();
    void reads_every_image();
};

void TestIconFile::reads_every_image_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addRow("png") << "logo.png" << QList<QSize>{{256, 256}};
    // The Windows icon holds six sizes; each becomes a pixmap of the icon.
    QTest::addRow("ico") << "logo.ico"
                         << QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QTest::addRow("missing") << "absent.png" << QList<QSize>{};
}

void TestIconFile::reads_every_image()
{
    QFETCH(QString, name);
    QFETCH(QList<QSize>, sizes);
    TempRoot root;
    const QIcon icon = velisto::platform::read_icon_file(velisto::paths::under(velisto::paths::IMAGES_PATH, name));
    QList<QSize> read = icon.availableSizes();
    // The data rows list sizes by rising width, so the sizes are sorted the same way and the order
    // of availableSizes does not matter.
    std::sort(read.begin(), read.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(read, sizes);
    QCOMPARE(icon.isNull(), sizes.isEmpty());
}

VELISTO_TEST_CLASS(TestIconFile)

#include "tst_icon_file.moc"
