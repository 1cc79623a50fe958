/*
 * Saves a canvas as a BMP, either to a file or into the work files, by rendering it at its device
 * size converted from twips to pixels.
 */
#include "canvas/picture_renderer.h"

#include <cmath>

namespace morvo {

namespace {

RgbImage atDeviceSize(const Canvas& canvas, const PictureRenderer& renderer)
{
    // At 15 twips a pixel, rounded: a 9000-twip width gives 600 pixels.
    const int width = static_cast<int>(std::lround(canvas.deviceWidth() / kTwipsPerPixel));
    const int height = static_cast<int>(std::lround(canvas.deviceHeight() / kTwipsPerPixel));
    return renderer.render(canvas, width, height);
}

}  // namespace

void SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                 const PictureRenderer& renderer)
{
    writeBmp(file, atDeviceSize(canvas, renderer));
}

void SavePicture(const Canvas& canvas, const WorkFiles& work, const std::string& name,
                 const PictureRenderer& renderer)
{
    work.keep(name, encodeBmp(atDeviceSize(canvas, renderer)));
}

}  // namespace morvo
