#pragma once

#include "canvas/picture_renderer.h"
#include "dialogs/form_display.h"
#include "dialogs/input_box.h"
#include "dialogs/message_box.h"
#include "screen/screen.h"

namespace morvo {

// What the forms use of the desktop.
struct FormServices {
    MessageBox& messageBox;
    InputBox& inputBox;
    FormDisplay& display;
    const Screen& screen;
    const PictureRenderer& renderer;
};

}  // namespace morvo
