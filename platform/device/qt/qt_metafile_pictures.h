#pragma once

#include "device/metafile_pictures.h"

namespace morvo::device {

// Replays the metafile with QPainter at the reference screen's resolution.
class QtMetafilePictures : public MetafilePictures {
public:
    std::optional<RgbImage> render(const std::string& metafile) const override;
};

}  // namespace morvo::device
