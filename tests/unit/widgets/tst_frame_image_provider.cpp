/*
 * Checks the pixels, sizes and scale that FrameImageProvider gives for "card?" ids, whose
 * parameters arrive as a query string. Most tests go through card_image, which asks a fresh
 * provider, so no state passes between them. The unknown-id test calls the provider itself, since
 * the helper always puts "card?" in front.
 */
#include "core/utils/log_capture.h"
#include "core/widgets/frame_image_provider.h"

#include <QImage>
#include <QtTest>

using velisto::FrameImageProvider;

namespace {

// The invalid QSize() passed as the requested size leaves the dimensions to the parameters. The
// size reported through the out-parameter is kept apart from the image so that a test can compare
// the two.
QImage card_image(const QString &parameters, QSize *size = nullptr)
{
    FrameImageProvider provider;
    QSize reported;
    const QImage image = provider.requestImage(QStringLiteral("card?") + parameters, &reported, QSize());
    if (size)
        *size = reported;
    return image;
}

} // namespace

class TestFrameImageProvider : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void draws_the_card_as_a_nine_patch()
    {
        // A 10 px radius in an 8 px margin: corners of 18 px and a two-pixel middle.
        QSize size;
        const QImage image = card_image(
            QStringLiteral("radius=10&margin=8&blur=6&offset=2&shadow=80000000&surface=ffffff&stroke=0000ff&stroke_width=1"),
            &size);
        QCOMPARE(FrameImageProvider::border_size(10, 8), 18);
        // Two 18 px borders plus the two-pixel middle: 2 * 18 + 2 = 38.
        QCOMPARE(image.size(), QSize(38, 38));
        QCOMPARE(size, image.size());
        QCOMPARE(image.pixelColor(19, 19), QColor(Qt::white));
        // Row 8 is the first one inside the 8 px margin, so the 1 px stroke fills it.
        QCOMPARE(image.pixelColor(19, 8), QColor(Qt::blue));
        // Beyond the blur's reach from the rounded corner nothing is drawn.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        // The shadow falls: below the card it is darker than at the same distance above it.
        const int above = image.pixelColor(19, 5).alpha();
        // The card covers rows 8 to 29, so rows 5 and 32 both lie three pixels outside it.
        const int below = image.pixelColor(19, 32).alpha();
        QVERIFY2(below > above && above > 0, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    }

    void see_through_surface_shows_no_shadow()
    {
        const QImage image = card_image(QStringLiteral("radius=6&margin=6&shadow=000000&surface=80ffffff"));
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        // An opaque black shadow under the half-transparent white would raise alpha well above 128
        // and darken red. The tolerance of one allows for rounding.
        QVERIFY2(qAbs(centre.alpha() - 128) <= 1, qPrintable(centre.name(QColor::HexArgb)));
        QCOMPARE(centre.red(), 255);
    }

    // Qt Test runs this first, then device_pixels once per row; column names and types must match
    // its QFETCH lines.
    void device_pixels_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("at 200 %") << QStringLiteral("radius=10&margin=8&dpr=2") << QSize(76, 76) << 2.0;
        // 38 logical pixels * 1.5 = 57.
        QTest::newRow("at 150 %") << QStringLiteral("radius=10&margin=8&dpr=1.5") << QSize(57, 57) << 1.5;
        // Sizes from a theme are kept to a small texture whatever they say.
        QTest::newRow("huge") << QStringLiteral("radius=1e9&margin=100000&dpr=100") << QSize(1032, 1032) << 4.0;
        // Borders of zero leave just the two-pixel middle.
        QTest::newRow("negative") << QStringLiteral("radius=-4&margin=-3&dpr=-1") << QSize(2, 2) << 1.0;
        QTest::newRow("not numbers") << QStringLiteral("radius=nan&margin=x&blur=inf&dpr=") << QSize(2, 2) << 1.0;
    }

    void device_pixels()
    {
        QFETCH(QString, parameters);
        QFETCH(QSize, pixels);
        QFETCH(qreal, ratio);
        const QImage image = card_image(parameters);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), ratio);
    }

    void unknown_images_are_empty()
    {
        // Must exist before the request to catch its warning.
        velisto::log::LogCapture capture;
        FrameImageProvider provider;
        QSize size;
        const QImage image = provider.requestImage(QStringLiteral("banner?radius=4"), &size, QSize());
        QCOMPARE(size, QSize(1, 1));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QVERIFY(capture.contains(QStringLiteral("Unknown frame image: banner?radius=4")));
    }
};

#include "test_registry.h"
VELISTO_TEST_CLASS(TestFrameImageProvider)
#include "tst_frame_image_provider.moc"
