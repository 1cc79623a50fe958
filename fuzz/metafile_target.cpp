// The metafile reader as the preview meets it: a metafile from the clipboard or a file, drawn
// into a picture when it reads.
#include "device/qt/qt_metafile_pictures.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"

namespace morvo::fuzz {

int metafile(const std::uint8_t* data, std::size_t size)
{
    ensureGuiApplication();
    const auto picture = device::QtMetafilePictures().render(std::string(reinterpret_cast<const char*>(data), size));
    require(!picture || picture->pixels.size() == static_cast<std::size_t>(picture->width) * picture->height,
            "picture holds its pixels");
    return 0;
}

}  // namespace morvo::fuzz
