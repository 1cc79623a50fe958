#pragma once

#include "runtime/basic_types.h"

namespace morvo {

// Position and size of a form on the screen, in twips.
struct FormGeometry {
    Single Left = 0;
    Single Top = 0;
    Single Width = 0;
    Single Height = 0;
};

}  // namespace morvo
