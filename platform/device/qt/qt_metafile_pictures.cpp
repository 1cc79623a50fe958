/*
 * Turns a metafile into an RGB picture: it parses the records, sizes a white canvas from the
 * header bounds, and replays the records through a QPainter-backed device that measures text with
 * Qt's font engine.
 */
#include "device/qt/qt_metafile_pictures.h"

#include "device/emf/emf_reader.h"
#include "device/qt/painter_device.h"
#include "device/qt/qt_fonts.h"
#include "device/qt/qt_rgb_image.h"

#include <QImage>
#include <QPainter>

namespace morvo::device {

namespace {

// About sixty report pages at the reference resolution, each at most a landscape page wide.
constexpr int kLargestSide = 70000;
constexpr long long kLargestPixels = 1200LL * kLargestSide;

}  // namespace

std::optional<RgbImage> QtMetafilePictures::render(const std::string& metafile) const
{
    const auto document = readEmf(metafile);
    if (!document) return std::nullopt;
    const Rect bounds = document->header.bounds;
    // The bounds are inclusive, so a right edge of 99 gives 100 pixels. The checks below reject
    // empty or negative bounds and anything beyond the side or area limits before any QImage is
    // allocated.
    const int width = bounds.right + 1, height = bounds.bottom + 1;
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide ||
        static_cast<long long>(width) * height > kLargestPixels)
        return std::nullopt;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        QtTextMeasurer measurer;
        PainterDevice device(painter, referenceScreen(), measurer);
        replayEmf(*document, device);
    }
    return toRgbImage(image);
}

}  // namespace morvo::device
