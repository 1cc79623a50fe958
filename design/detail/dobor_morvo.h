#pragma once

#include "common/morvok.h"
#include "detail/anchor_catalogue.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "process/work_folder.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvo {

// What the anchor dialog reads from a program's state and where it leaves its block.
struct AnchorChoice {
    // The bolt the anchor is for (its tpg is asked by the dialog) and the steel's list number.
    std::function<AnchorBolt()> bolt;
    std::function<Integer()> Nrstali;
    const std::array<std::string, MorvoK::kLanguageLines + 1>& Teksty;
    std::array<std::string, 11>& Linie_dobor;
    Integer& Ile_dobor;
    Integer& Typ_kotwy;
    std::string title;   // of the thickness box
};

// The choice of the main program: the most loaded bolt of the last calculation.
AnchorChoice mainAnchorChoice(MorvoK& k);

// The anchor for a bolt of the last calculation: a hooked anchor on tab 0, a
// plate anchor on tab 1. OK writes the chosen one as the report's anchor block (Linie_dobor,
// Ile_dobor, Typ_kotwy); opening the dialog empties that block. Loading asks for the thickness
// under the plate; closing that prompt unloads the dialog at once.
class Dobor_morvo : public Form {
public:
    static constexpr int kHooked = 0, kPlate = 1;

    // anchorDrawings is the results window's image list of the three anchor drawings; the
    // anchor sketch is saved into the work files of the report.
    Dobor_morvo(AnchorChoice choice, const FormServices& services, const ImageList& anchorDrawings,
                WorkFiles work);

    TabControl SSTab1;
    std::array<Label, 2> lblNazwa, lblNosnosc, lbldia, lblLd, lblLo, lblLcalk;
    Label lblLh, lblD, lbla, lblt, lblL1;
    PictureBox Picture2, Picture1;
    CommandButton cmdOK, cmdAnuluj;

    void cmdOK_Click();
    void cmdAnuluj_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void layOutTab(int tab);
    std::optional<Integer> askThickness();
    void fillCaptions(Integer d, const AnchorSizes& sizes);
    void chooseTab(Integer d);

    AnchorChoice c_;
    const FormServices& s_;
    const ImageList& imlKotwy_;
    WorkFiles work_;
    Integer d_ = 0;
    Integer tpg_ = 0;
    AnchorSizes sizes_;
};

}  // namespace morvo
