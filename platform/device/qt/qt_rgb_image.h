/*
 * Copies a Qt image's red, green and blue channels into an RgbImage and drops any alpha.
 */
#pragma once

#include "canvas/bitmap.h"

#include <QImage>

#include <cstdint>

namespace morvo {

// The pixels of a true-colour Qt image as an RgbImage.
inline RgbImage toRgbImage(const QImage& image)
{
    // Converting to RGB32 first means each scanline holds one QRgb per pixel, whatever the source
    // format, so the row cast below reads whole pixels.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    RgbImage picture(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            picture.at(x, y) = {static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                                static_cast<std::uint8_t>(qBlue(row[x]))};
    }
    return picture;
}

}  // namespace morvo
