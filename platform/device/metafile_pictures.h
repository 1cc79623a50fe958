#pragma once

#include "canvas/bitmap.h"

#include <optional>
#include <string>

namespace morvo::device {

// Turns an enhanced metafile into a picture, one pixel per device unit, on white.
class MetafilePictures {
public:
    virtual ~MetafilePictures() = default;
    // Nothing when the bytes are not a metafile or the picture would be too large.
    virtual std::optional<RgbImage> render(const std::string& metafile) const = 0;
};

}  // namespace morvo::device
