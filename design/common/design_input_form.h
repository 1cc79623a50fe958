#pragma once

#include "forms/form.h"

#include <array>
#include <string>

namespace morvo {

// What the input forms of both design programs share: four pages with the compute and end
// buttons below them, and on the configuration page the project name, the first page, the
// report language, the modular ratio, the bolts carrying the horizontal force and the RTF
// option. Each program lays out the rest, the configuration page's second frame included.
class DesignInputForm : public Form {
public:
    static constexpr int kConfigurationPage = 0, kGeneralPage = 1, kLoadsPage = 2, kBoltsPage = 3;

    TabControl SSTab1;
    CommandButton cmdOblicz, cmdKoniec;

    Label Label11, Label12;
    TextBox txtNaz_proj, txtNr_strony;
    Frame Frame2, Frame4, Frame5, Frame6;
    std::array<OptionButton, 5> Jezyk;
    std::array<OptionButton, 2> Wsp_n;
    std::array<OptionButton, 2> optHsruby;
    std::array<OptionButton, 3> optRTF;

    // The handlers of the shared controls, which the constructor connects.
    virtual void SSTab1_Click() = 0;
    virtual void SSTab1_DblClick() = 0;
    virtual void SSTab1_LostFocus() = 0;
    virtual void Jezyk_Click(int index) = 0;
    virtual void Wsp_n_Click(int index) = 0;
    virtual void optRTF_Click(int index) = 0;
    virtual void cmdOblicz_Click() = 0;
    virtual void cmdKoniec_Click() = 0;
    // Ends the program as the end button does, but tells and asks nothing: the settings are
    // saved when they can be. A signal from the session or a terminal asks for it.
    virtual void endWithoutAsking() = 0;

protected:
    // rtfStyle names the two RTF styles in their captions ("wzoru", "typu").
    DesignInputForm(std::string name, std::string caption, const std::string& rtfStyle);

    // The frame beside the languages, above the modular ratio.
    static Bounds configurationFrameBounds() { return pixels(262, 88, 362, 80); }
    void connectSharedHandlers();
    // Adds the compute and end buttons after the pages, last in the tab order.
    void layOutButtons();
    // The title of the messages about load case n: "Schemat nr n".
    static std::string caseTitle(int n);
};

}  // namespace morvo
