#pragma once

#include "screen/screen.h"

namespace morvo {

// The primary screen, in twips.
class QtScreen : public Screen {
public:
    ScreenSize size() const override;
};

}  // namespace morvo
