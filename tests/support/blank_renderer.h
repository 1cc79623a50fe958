#pragma once

#include "canvas/picture_renderer.h"

namespace morvo::test {

// Renders every canvas as a white picture of the asked size, for tests without Qt.
class BlankRenderer : public PictureRenderer {
public:
    RgbImage render(const Canvas&, int width, int height) const override { return RgbImage(width, height); }
};

}  // namespace morvo::test
