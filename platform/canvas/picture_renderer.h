#pragma once

#include "canvas/bitmap.h"
#include "canvas/canvas.h"
#include "process/work_folder.h"

#include <filesystem>

namespace morvo {

inline constexpr double kTwipsPerPixel = 15;

// Turns what a canvas holds into pixels.
class PictureRenderer {
public:
    virtual ~PictureRenderer() = default;
    virtual RgbImage render(const Canvas& canvas, int width, int height) const = 0;
};

// Saves the canvas at its device size as a BMP file; throws FileWriteError.
void SavePicture(const Canvas& canvas, const std::filesystem::path& file,
                 const PictureRenderer& renderer);
// Saves it so into the work files, kept there as WorkFiles::keep keeps them.
void SavePicture(const Canvas& canvas, const WorkFiles& work, const std::string& name,
                 const PictureRenderer& renderer);

}  // namespace morvo
