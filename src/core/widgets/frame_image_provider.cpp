/*
 * Renders a rounded card with shadow, outline and highlight into an image whose parameters come
 * from the query part of the image id. requestImage() parses the id into a CardStyle with each
 * number held within limits, and draw_card() paints from it, back to front. border_size() fixes
 * the unstretched border and also the size of the drawn image, so both have to use the same
 * formula.
 */
#include "core/widgets/frame_image_provider.h"

#include "core/utils/logger.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velisto {

namespace {

// Beyond this the image is no longer a small shared texture; no theme needs anything near it.
constexpr qreal max_part = 64;

// Lengths are in device-independent pixels and become image pixels only through dpr. A colour left
// transparent switches its layer off.
struct CardStyle
{
    qreal radius = 0;
    int margin = 0;
    qreal blur = 0;
    qreal offset = 0;
    QColor shadow = Qt::transparent;
    QColor surface = Qt::transparent;
    QColor stroke = Qt::transparent;
    QColor highlight = Qt::transparent;
    qreal stroke_width = 0;
    qreal dpr = 1;
};

// Eight digits start with the alpha: "80ff0000" is a half-transparent red. Missing or malformed
// digits give transparent, so that layer is not seen.
QColor hex_color(const QString &digits)
{
    if (digits.isEmpty())
        return Qt::transparent;
    const QColor color(QLatin1Char('#') + digits);
    return color.isValid() ? color : QColor(Qt::transparent);
}

qreal bounded(const QUrlQuery &query, const QString &key, qreal low, qreal high, qreal fallback)
{
    bool ok = false;
    const qreal value = query.queryItemValue(key).toDouble(&ok);
    return ok && std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

CardStyle parse_style(const QString &id)
{
    const QUrlQuery query(id.section(QLatin1Char('?'), 1));
    CardStyle style;
    style.radius = bounded(query, QStringLiteral("radius"), 0, max_part, 0);
    style.margin = qRound(bounded(query, QStringLiteral("margin"), 0, max_part, 0));
    // The margin has to be parsed first, since it bounds blur and offset: with a margin of 12,
    // blur lies in 0 to 12 and defaults to 6, and offset lies in -12 to 12.
    style.blur = bounded(query, QStringLiteral("blur"), 0, style.margin, style.margin / 2.0);
    style.offset = bounded(query, QStringLiteral("offset"), -style.margin, style.margin, 0);
    style.shadow = hex_color(query.queryItemValue(QStringLiteral("shadow")));
    style.surface = hex_color(query.queryItemValue(QStringLiteral("surface")));
    style.stroke = hex_color(query.queryItemValue(QStringLiteral("stroke")));
    style.highlight = hex_color(query.queryItemValue(QStringLiteral("highlight")));
    style.stroke_width = bounded(query, QStringLiteral("stroke_width"), 0, max_part, 0);
    style.dpr = bounded(query, QStringLiteral("dpr"), 1, 4, 1);
    return style;
}

QPainterPath rounded(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    // Callers pass a radius reduced by their inset, which can fall below zero; that gives square
    // corners.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, r, r);
    return path;
}

// Three box blurs of the alpha channel come close to a Gaussian of the same reach.
void blur_alpha(QImage &image, int reach)
{
    if (reach < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    // Three rounds each spread the shape by `box` pixels: a reach of 12 gives a box of 4, a window
    // of 9 samples and a total spread of 12.
    const int box = std::max(1, reach / 3);
    std::vector<int> line(static_cast<size_t>(std::max(width, height)));
    auto pass = [&](int count, int length, auto &&at) {
        for (int i = 0; i < count; ++i) {
            // The line is copied first because the results overwrite the pixels that later windows
            // still have to read.
            for (int j = 0; j < length; ++j)
                line[static_cast<size_t>(j)] = at(i, j);
            int sum = 0;
            for (int j = -box; j <= box; ++j)
                sum += j >= 0 && j < length ? line[static_cast<size_t>(j)] : 0;
            for (int j = 0; j < length; ++j) {
                at(i, j) = sum / (2 * box + 1);
                const int out = j - box;
                const int in = j + box + 1;
                sum += (in < length ? line[static_cast<size_t>(in)] : 0) - (out >= 0 ? line[static_cast<size_t>(out)] : 0);
            }
        }
    };
    uchar *bits = image.bits();
    // Rows of an 8-bit image may be padded, so a row starts at y * stride, not y * width.
    const qsizetype stride = image.bytesPerLine();
    for (int round = 0; round < 3; ++round) {
        pass(height, width, [&](int y, int x) -> uchar & { return bits[y * stride + x]; });
        pass(width, height, [&](int x, int y) -> uchar & { return bits[y * stride + x]; });
    }
}

QImage draw_card(const CardStyle &style)
{
    // The two extra pixels are the middle that a BorderImage stretches. Radius 12 and margin 8
    // give an edge of 20, an image of 42 and a card of 26 pixels; at a dpr of 1.5 the image has 63
    // pixels a side.
    const int edge = FrameImageProvider::border_size(style.radius, style.margin);
    const QSizeF logical(2 * edge + 2, 2 * edge + 2);
    const QSize pixels(qCeil(logical.width() * style.dpr), qCeil(logical.height() * style.dpr));
    const QRectF card(style.margin, style.margin, logical.width() - 2 * style.margin,
                      logical.height() - 2 * style.margin);
    const QPainterPath card_path = rounded(card, style.radius);

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (style.shadow.alpha() > 0) {
        QImage mask(pixels, QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter painter(&mask);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(style.dpr, style.dpr);
            // The mask carries the shadow's own alpha, so the tint below is filled opaque and gets
            // its transparency from the blurred mask alone.
            painter.fillPath(card_path.translated(0, style.offset), QColor(0, 0, 0, style.shadow.alpha()));
        }
        blur_alpha(mask, qRound(style.blur * style.dpr));
        QPainter painter(&image);
        QImage tinted(pixels, QImage::Format_ARGB32_Premultiplied);
        tinted.fill(QColor(style.shadow.red(), style.shadow.green(), style.shadow.blue()));
        tinted.setAlphaChannel(mask);
        painter.drawImage(0, 0, tinted);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(style.dpr, style.dpr);
    // The shadow lies only outside the card, so a see-through surface does not darken.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(card_path, Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillPath(card_path, style.surface);
    if (style.stroke_width > 0 && style.stroke.alpha() > 0) {
        // A pen paints half its width on either side of the path. Moving the path in by that half
        // keeps the outline inside the card: a width of 2 puts it 1 pixel in, and a radius of 12
        // becomes 11.
        const qreal half = style.stroke_width / 2;
        painter.strokePath(rounded(card.adjusted(half, half, -half, -half), style.radius - half),
                           QPen(style.stroke, style.stroke_width));
    }
    if (style.highlight.alpha() > 0) {
        // The one-pixel highlight touches the inner side of the outline: with a stroke width of 1
        // its path lies at 1.5 and covers 1 to 2.
        const qreal inset = style.stroke_width + 0.5;
        painter.strokePath(rounded(card.adjusted(inset, inset, -inset, -inset), style.radius - inset),
                           QPen(style.highlight, 1));
    }
    painter.end();
    // Set only after painting: a painter on an image that already has the ratio would apply it on
    // top of the explicit scale.
    image.setDevicePixelRatio(style.dpr);
    return image;
}

} // namespace

FrameImageProvider::FrameImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

int FrameImageProvider::border_size(qreal radius, int margin)
{
    // A fractional radius is rounded up so that the whole curve stays in the unstretched corner:
    // radius 10.5 and margin 8 give 19.
    return margin + static_cast<int>(std::ceil(std::max(0.0, radius)));
}

QImage FrameImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    if (!id.startsWith(QLatin1String("card?")) && id != QLatin1String("card")) {
        log::warning(QStringLiteral("Unknown frame image: %1").arg(id));
        if (size)
            *size = QSize(1, 1);
        QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }
    // The requested size is ignored, and `size` reports image pixels, with dpr already applied.
    const QImage image = draw_card(parse_style(id));
    if (size)
        *size = image.size();
    return image;
}

} // namespace velisto
