#pragma once

#include "dialogs/form_services.h"
#include "dialogs/scripted_dialogs.h"
#include "support/blank_renderer.h"

namespace morvo::test {

// The forms' services for tests: scripted dialogs, a full-HD screen and a renderer.
template <typename Renderer = BlankRenderer>
struct ScriptedServices {
    ScriptedMessageBox messages;
    ScriptedInputBox inputs;
    ScriptedFormDisplay display;
    FixedScreen screen{{1920 * 15, 1080 * 15}};
    Renderer renderer;
    FormServices forms{messages, inputs, display, screen, renderer};
};

}  // namespace morvo::test
