#pragma once

#include <QQuickImageProvider>

namespace velisto {

// Draws a widget's card (soft shadow, rounded surface, outline and inner highlight) once, as a
// nine-patch image for a BorderImage: "image://velisto-frame/card?radius=…&margin=…&…". A scene of
// rounded Rectangles costs thousands of anti-aliased triangles on every frame, which a software
// OpenGL renders on each tick of the clock; the image costs nine textured quads.
//
// Parameters, all optional: radius and margin (the shadow's room around the card) in device-
// independent pixels, blur and offset (the shadow's softness and its drop), colours as hex digits
// without '#' (rrggbb or aarrggbb): shadow, surface, stroke and highlight, stroke_width, dpr (the
// window's device pixel ratio). The image measures 2 × (margin + ceil(radius)) + 2 in each direction;
// `border_size` is the border a BorderImage gives it.
class FrameImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char *NAME = "velisto-frame";

    FrameImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requested_size) override;

    [[nodiscard]] static int border_size(qreal radius, int margin);
};

} // namespace velisto
