#pragma once

#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "support/format_locale_guard.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvo::test {

// The ring program's input form with scripted dialogs, its program directory a temporary one
// holding the two Polish language files.
class Morvo3OKTest : public ::testing::Test, protected ScriptedServices<> {
protected:
    void writeLanguage(const std::string& file, int lines)
    {
        std::vector<std::string> texts;
        for (int i = 1; i <= lines; ++i) texts.push_back(file + " " + std::to_string(i));
        writeTextLines(dir / file, texts);
    }

    Morvo3OK& start(bool withLanguage = true)
    {
        if (withLanguage) {
            writeLanguage("Morvopl.txt", MorvoKOK::kLanguageLines);
            writeLanguage("Morvoplok.txt", MorvoKOK::kRingLanguageLines);
        }
        form = std::make_unique<Morvo3OK>(k, forms, dir.path(), [this] { ++resultsOpened; });
        display.show(*form);
        return *form;
    }

    // Moves the focus to a neutral control, so the focused one gets its LostFocus.
    void leave(Control& control)
    {
        form->SetFocus(control);
        form->SetFocus(form->cmdKoniec);
    }

    // The load rows 1.. and the case count, entered and taken.
    void enterLoads(const std::vector<std::array<const char*, 3>>& rows)
    {
        form->selectTab(form->SSTab1, 1);
        form->edit(form->Text1, std::to_string(rows.size()));
        leave(form->Text1);
        form->selectTab(form->SSTab1, 2);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            form->edit(form->Text6[r], rows[r][0]);
            form->edit(form->Text7[r], rows[r][1]);
            form->edit(form->Text5[r], rows[r][2]);
        }
    }

    TempDir dir;
    FormatLocaleGuard locale{pointLocale()};
    MorvoKOK k;
    std::unique_ptr<Morvo3OK> form;
    int resultsOpened = 0;  // times the results window would have opened
};

}  // namespace morvo::test
