#pragma once

#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <vector>

namespace morvo::device {

// What of a drawing falls inside an area: Qt's rasteriser walks every row a shape spans, seen or
// not, and averages a picture down whole, so the painter is handed only these parts.

// The whole pixels of a picture of the given size, drawn into box, that fall inside area.
QRect pixelsInside(QSize picture, const QRectF& box, const QRectF& area);

// Where those pixels of the picture land in box: box itself for the whole picture.
QRectF boxOf(const QRect& pixels, QSize picture, const QRectF& box);

// The stretches of an open line that run inside area, each an open line of its own.
std::vector<QPolygonF> stretchesInside(const QPolygon& line, const QRectF& area);

}  // namespace morvo::device
