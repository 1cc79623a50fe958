#pragma once

#include "common/morvok.h"
#include "detail/anchor_catalogue.h"
#include "dialogs/form_services.h"
#include "forms/form.h"

#include <array>
#include <filesystem>

namespace morvo {

// The anchor for the most loaded bolt of the last calculation: a hooked anchor on tab 0, a
// plate anchor on tab 1. OK writes the chosen one as the report's anchor block (Linie_dobor,
// Ile_dobor, Typ_kotwy); opening the dialog empties that block.
class Dobor_morvo : public Form {
public:
    static constexpr int kHooked = 0, kPlate = 1;

    // anchorDrawings is the results window's image list of the three anchor drawings; the
    // anchor sketch is saved in programDir.
    Dobor_morvo(MorvoK& k, const FormServices& services, const ImageList& anchorDrawings,
                std::filesystem::path programDir);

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
    Integer askThickness();
    void fillCaptions(Integer d, const AnchorSizes& sizes);
    void chooseTab(Integer d);

    MorvoK& k;
    const FormServices& s_;
    const ImageList& imlKotwy_;
    std::filesystem::path programDir_;
    Integer d_ = 0;
    Integer tpg_ = 0;
    AnchorSizes sizes_;
};

}  // namespace morvo
