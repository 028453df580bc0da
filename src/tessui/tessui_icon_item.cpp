/*
 * Renders an SVG into a square off-screen image, recolours it and draws it centred in the item.
 * The setters store the new value, emit their change signal and call update(), which schedules a
 * later paint(). The renderer that setSource() loads is the one paint() uses, so a source that
 * fails to load leaves the item blank.
 */
#include "tessui/tessui_icon_item.h"

#include "core/utils/logger.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>

TessUIIconItem::TessUIIconItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TessUIIconItem::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    // The old validity is read before load(), because valid() asks the renderer and load()
    // replaces its contents.
    const bool was_valid = valid();
    m_source = source;
    const QString file = source.isLocalFile() ? source.toLocalFile() : source.toString();
    if (file.isEmpty()) {
        m_renderer.load(QByteArray());
    } else if (!m_renderer.load(file)) {
        velisto::log::warning(QStringLiteral("TessUI icon not found or unreadable: ") + file);
    }
    Q_EMIT sourceChanged();
    if (valid() != was_valid)
        Q_EMIT validChanged();
    update();
}

void TessUIIconItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    update();
}

void TessUIIconItem::paint(QPainter *painter)
{
    if (!m_renderer.isValid() || width() <= 0 || height() <= 0)
        return;
    // Square, centred, crisp at the window's pixel density.
    const qreal side = qMin(width(), height());
    // At ratio 1.5 a 24 by 16 item gets a 24 pixel image, drawn 16 units wide at x offset 4.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const int pixels = qMax(1, qRound(side * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter shape(&image);
        shape.setRenderHint(QPainter::Antialiasing);
        m_renderer.render(&shape, QRectF(0, 0, pixels, pixels));
        // SourceIn keeps the alpha already in the image and replaces its colour, so the fill
        // reaches just the icon's shape and its antialiased edges stay soft.
        shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shape.fillRect(image.rect(), m_color);
    }
    image.setDevicePixelRatio(ratio);
    const QPointF origin((width() - side) / 2, (height() - side) / 2);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(origin, QSizeF(side, side)), image);
}
