#pragma once

#include "canvas/picture_renderer.h"

#include <QRectF>

class QPainter;

namespace morvo {

// Draws what the canvas holds into the target rectangle of the painter.
void paintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target);

class QtRenderer : public PictureRenderer {
public:
    RgbImage render(const Canvas& canvas, int width, int height) const override;
};

}  // namespace morvo
