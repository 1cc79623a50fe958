#include "canvas/picture_renderer.h"

#include <cmath>

namespace morvo {

void SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                 const PictureRenderer& renderer)
{
    const int width = static_cast<int>(std::lround(canvas.deviceWidth() / kTwipsPerPixel));
    const int height = static_cast<int>(std::lround(canvas.deviceHeight() / kTwipsPerPixel));
    writeBmp(file, renderer.render(canvas, width, height));
}

}  // namespace morvo
