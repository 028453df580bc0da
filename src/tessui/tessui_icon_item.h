#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QSvgRenderer>
#include <QUrl>

// Draws a single-colour SVG icon in any colour: the icon's shape is rendered and then filled with
// `color`, so one file serves every theme and state. Works on every scene graph backend (no
// shaders), which keeps icons visible under the software renderer too.
class TessUIIconItem : public QQuickPaintedItem
{
    Q_OBJECT
    /// The SVG file (a local file URL).
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    /// The colour the icon is drawn in.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Whether `source` was read as a valid SVG.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)

public:
    explicit TessUIIconItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] bool valid() const { return m_renderer.isValid(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void validChanged();

private:
    QUrl m_source;
    QColor m_color = Qt::black;
    QSvgRenderer m_renderer;
};
