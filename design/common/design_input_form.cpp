/*
 * Builds the tabbed design input window: its size, the four tabs, and the configuration page. That
 * page holds the project name, the first page number, the results language, the choice of modular
 * ratio, the horizontal force transfer and the RTF output option. It then connects the shared
 * event handlers. The compute and exit buttons are added separately by layOutButtons.
 */
#include "common/design_input_form.h"

#include "format/number_format.h"

#include <utility>

namespace morvo {

DesignInputForm::DesignInputForm(std::string name, std::string caption, const std::string& rtfStyle)
    : Form(std::move(name))
{
    Caption = std::move(caption);
    // Only the width and height of these pixel rectangles are used.
    Geometry.Width = pixels(0, 0, 660, 0).width;
    Geometry.Height = pixels(0, 0, 0, 482).height;
    add(SSTab1, "SSTab1", pixels(8, 8, 644, 426)).TabCaption = {
        "Konfiguracja", "Dane ogólne", "Obciążenia", "Śruby (kotwy)"};

    // The configuration controls are placed on SSTab1 under page index kConfigurationPage.
    Control* page = &SSTab1;
    const int p = kConfigurationPage;
    add(Label11, "Label11", pixels(16, 20, 220, 20), page, p).Caption = "Nazwa projektu";
    add(txtNaz_proj, "txtNaz_proj", pixels(240, 16, 384, 24), page, p);
    add(Label12, "Label12", pixels(16, 52, 220, 20), page, p).Caption =
        "Numer pierwszej strony obliczeń";
    add(txtNr_strony, "txtNr_strony", pixels(240, 48, 70, 24), page, p);

    add(Frame2, "Frame2", pixels(16, 88, 230, 166), page, p).Caption = "Język wyników";
    const std::array<const char*, 5> languages = {"Polski", "Polski bez ogonków", "Angielski",
                                                  "Francuski", "Niemiecki"};
    // The five language options are stacked 26 px apart inside Frame2.
    for (int i = 0; i < 5; ++i)
        add(Jezyk[i], indexed("Jezyk", i), pixels(14, 26 + 26 * i, 200, 22), &Frame2).Caption =
            languages[i];

    add(Frame4, "Frame4", pixels(262, 174, 362, 80), page, p).Caption = "Współczynnik n=Es/Ebet";
    add(Wsp_n[0], "Wsp_n(0)", pixels(14, 26, 330, 22), &Frame4).Caption = "Obliczony przez program";
    add(Wsp_n[1], "Wsp_n(1)", pixels(14, 50, 330, 22), &Frame4).Caption =
        "Podany przez użytkownika";

    add(Frame5, "Frame5", pixels(16, 266, 230, 80), page, p).Caption = "Przenoszenie sił poziomych";
    add(optHsruby[0], "optHsruby(0)", pixels(14, 26, 210, 22), &Frame5).Caption =
        "przez wszystkie kotwy";
    add(optHsruby[1], "optHsruby(1)", pixels(14, 50, 210, 22), &Frame5).Caption =
        "przez kotwy strefy ściskanej";

    add(Frame6, "Frame6", pixels(262, 266, 362, 106), page, p).Caption =
        "Opcja wyników w formacie RTF";
    // rtfStyle is inserted into both generating options; the first option generates nothing.
    const std::array<std::string, 3> rtf = {"Nie potrzebuję wyników w formacie *.RTF",
                                            "Generacja wyników " + rtfStyle + " A (np. dla MS Word)",
                                            "Generacja wyników " + rtfStyle + " B (np. dla Star Office)"};
    for (int i = 0; i < 3; ++i)
        add(optRTF[i], indexed("optRTF", i), pixels(14, 26 + 24 * i, 340, 22), &Frame6).Caption =
            rtf[i];
    // Runs after every control has been added. The lambdas capture this, so they act on this form
    // object.
    connectSharedHandlers();
}

// The case number is formatted with the "###" pattern.
std::string DesignInputForm::caseTitle(int n) { return "Schemat nr " + formatNumber(static_cast<double>(n), "###"); }

void DesignInputForm::connectSharedHandlers()
{
    SSTab1.Click = [this] { SSTab1_Click(); };
    SSTab1.DblClick = [this] { SSTab1_DblClick(); };
    SSTab1.LostFocus = [this] { SSTab1_LostFocus(); };
    // i is captured by value, so each option passes its own index.
    for (int i = 0; i < 5; ++i) Jezyk[i].Click = [this, i] { Jezyk_Click(i); };
    for (int i = 0; i < 2; ++i) Wsp_n[i].Click = [this, i] { Wsp_n_Click(i); };
    for (int i = 0; i < 3; ++i) optRTF[i].Click = [this, i] { optRTF_Click(i); };
    cmdOblicz.Click = [this] { cmdOblicz_Click(); };
    cmdKoniec.Click = [this] { cmdKoniec_Click(); };
}

// The buttons sit at y = 444, below the tab, which ends at 8 + 426 = 434; their Click handlers
// were connected in the constructor.
void DesignInputForm::layOutButtons()
{
    add(cmdOblicz, "cmdOblicz", pixels(436, 444, 104, 30)).Caption = "&Oblicz";
    cmdOblicz.ToolTipText = "Obliczenie sił i naprężeń";
    add(cmdKoniec, "cmdKoniec", pixels(548, 444, 104, 30)).Caption = "&Koniec";
    cmdKoniec.ToolTipText = "Koniec pracy z programem";
}

}  // namespace morvo
