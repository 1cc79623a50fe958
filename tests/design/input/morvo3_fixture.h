#pragma once

#include "common/morvok.h"
#include "dialogs/form_services.h"
#include "dialogs/scripted_dialogs.h"
#include "input/morvo3.h"
#include "support/blank_renderer.h"
#include "support/format_locale_guard.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvo::test {

// The main input form with scripted dialogs, its program directory a temporary one.
class Morvo3Test : public ::testing::Test {
protected:
    static constexpr Single kScreenWidth = 1280 * 15, kScreenHeight = 720 * 15;

    void writeLanguage(const std::string& file)
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= MorvoK::kLanguageLines; ++i) lines.push_back(file + " " + std::to_string(i));
        writeTextLines(dir / file, lines);
    }

    Morvo3& start()
    {
        form = std::make_unique<Morvo3>(k, services, dir.path(), [this] { ++resultsOpened; });
        display.show(*form);
        return *form;
    }

    // Moves the focus to a neutral control, so the focused one gets its LostFocus.
    void leave(Control& control)
    {
        form->SetFocus(control);
        form->SetFocus(&control == &form->Text3 ? form->Text4 : form->Text3);
    }

    TempDir dir;
    FormatLocaleGuard locale{pointLocale()};
    ScriptedMessageBox messages;
    ScriptedInputBox inputs;
    ScriptedFormDisplay display;
    FixedScreen screen{{kScreenWidth, kScreenHeight}};
    BlankRenderer renderer;
    FormServices services{messages, inputs, display, screen, renderer};
    MorvoK k;
    std::unique_ptr<Morvo3> form;
    int resultsOpened = 0;  // times the results window would have opened
};

}  // namespace morvo::test
