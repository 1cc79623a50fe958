#pragma once

#include "detail/dobor_morvo.h"
#include "detail/grub_bla.h"
#include "dialogs/scripted_dialogs.h"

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

}  // namespace morvo::test
