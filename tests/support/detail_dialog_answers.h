#pragma once

#include "detail/dobor_morvo.h"
#include "detail/grub_bla.h"
#include "dialogs/scripted_dialogs.h"

#include <array>

namespace morvo::test {

// The anchor-selection dialog as a user answers it: the thickness of plate and grout asked
// first, then the hooked anchor taken into the report.
inline void expectHookedAnchor(ScriptedFormDisplay& display, ScriptedInputBox& inputs, const char* thicknessMm)
{
    inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", thicknessMm);
    display.expectModal("Dobor_morvo", [](Form& form) {
        auto& dialog = static_cast<Dobor_morvo&>(form);
        dialog.selectTab(dialog.SSTab1, Dobor_morvo::kHooked);
        dialog.click(dialog.cmdOK);
    });
}

// The plate-thickness dialog as a user answers it: the second plate steel, case 1 (an anchor
// force of 50 kN on a 60 mm arm, 120 mm wide) and, with case51, case 5.1 (40 kN at 100 mm on
// a 300 x 250 mm field), taken into the report.
inline void expectPlateCases(ScriptedFormDisplay& display, bool case51)
{
    display.expectModal("Grub_bla", [case51](Form& form) {
        auto& plate = dynamic_cast<Grub_bla&>(form);
        plate.choose(plate.cmbStalb, 1);
        plate.selectTab(plate.SSTab1, 0);
        plate.edit(plate.Text1[0], "120");
        plate.edit(plate.Text2[0], "60");
        plate.edit(plate.Text3[0], "50");
        plate.click(plate.cmdOblicz1);
        if (case51) {
            plate.selectTab(plate.SSTab1, 2);
            plate.edit(plate.Text1[4], "250");
            plate.edit(plate.Text2[5], "150");
            plate.edit(plate.Text2[6], "100");
            plate.edit(plate.Text3[6], "40");
            plate.click(plate.cmdOblicz51);
        }
        plate.click(plate.cmdOK);
    });
}

// Case 5.1 and case 5.2 on a fragment 250 mm wide with the anchor at a = 150 mm and c = 100 mm
// and a force of 40 kN.
inline void computeAnchoredPlateCases(Grub_bla& plate)
{
    const auto anchored = [&plate](int tab, std::array<TextBox*, 4> fields, CommandButton& compute) {
        plate.selectTab(plate.SSTab1, tab);
        for (std::size_t i = 0; i < fields.size(); ++i) plate.edit(*fields[i], std::array{"250", "150", "100", "40"}[i]);
        plate.click(compute);
    };
    anchored(2, {&plate.Text1[4], &plate.Text2[5], &plate.Text2[6], &plate.Text3[6]}, plate.cmdOblicz51);
    anchored(1, {&plate.Text1[5], &plate.Text2[8], &plate.Text2[7], &plate.Text3[7]}, plate.cmdOblicz52);
}

// Case 2 and cases 3.1, 3.2 and 3.3 on fragments of 300 x 200 mm, under the stresses the dialog
// proposes (case 4 would exclude cases 3).
inline void computePressedPlateCases(Grub_bla& plate)
{
    plate.selectTab(plate.SSTab1, 4);
    plate.click(plate.cmdOblicz2);
    const auto supported = [&plate](int tab, TextBox& length, TextBox& width, CommandButton& compute) {
        plate.selectTab(plate.SSTab1, tab);
        plate.edit(length, "300");
        plate.edit(width, "200");
        plate.click(compute);
    };
    supported(7, plate.Text1[1], plate.Text2[2], plate.cmdOblicz31);
    supported(6, plate.Text1[2], plate.Text2[3], plate.cmdOblicz32);
    supported(5, plate.Text1[3], plate.Text2[4], plate.cmdOblicz33);
}

// The plate-thickness dialog with the second plate steel and every case it allows at once, case
// 1 as the dialog proposes it, taken into the report.
inline void expectSevenPlateCases(ScriptedFormDisplay& display)
{
    display.expectModal("Grub_bla", [](Form& form) {
        auto& plate = dynamic_cast<Grub_bla&>(form);
        plate.choose(plate.cmbStalb, 1);
        plate.selectTab(plate.SSTab1, 0);
        plate.click(plate.cmdOblicz1);
        computeAnchoredPlateCases(plate);
        computePressedPlateCases(plate);
        plate.click(plate.cmdOK);
    });
}

}  // namespace morvo::test
