#pragma once

#include "common/input_ranges.h"
#include "dialogs/message_box.h"
#include "forms/controls.h"
#include "runtime/basic_types.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvo {

// The anchor steel list of the input forms, positions 1..7: six catalogue grades, then the
// user's own steel, which only the main program offers.
inline constexpr std::array<const char*, 7> kAnchorSteels = {
    "St0S", "St3SX,St3SY,St3S,St3V,St3W", "St4VX,St4VY,St4V,St4W", "18G2,18G2A", "18G2AV", "50B",
    "inna stal"};
inline constexpr int kCatalogueSteels = 6;

// Handlers both input forms share.

// The steel list lost the focus: a chosen entry's position becomes Nrstali.
void cmbStal_LostFocus(const ComboBox& cmbStal, Integer& Nrstali);

// A language option: Jezyk becomes its index, and the language files are read again when it
// differs from the language loaded.
void Jezyk_Click(int index, Integer& Jezyk, Integer Jezyk_wczytany, const std::function<void()>& Czytaj_jezyk);

// A modular-ratio option: choosing the other way computes n or asks the user for it; Tryb_n
// becomes its index.
void Wsp_n_Click(int index, Integer& Tryb_n, const std::function<void()>& Ustaw_n_obliczone,
                 const std::function<void()>& Okno_wsp_n);

// An RTF option: Tryb_RTF becomes its index.
void optRTF_Click(int index, Integer& Tryb_RTF);

// The case-count field: a whole number from 0 up becomes Liczba_przyp, above 6 taken as 6 and
// shown so. Any other text is refused with a message, the field's range when it is a number,
// and the field shows the count held. False when refused.
bool takeCaseCount(TextBox& Text1, Integer& Liczba_przyp, MessageBox& messages, MsgIcon icon);

// The number a typed text gives when it lies in the range. Otherwise the user is told, in a box
// with the title given, that the text is not a number or the range, and nothing is given.
std::optional<double> acceptedNumber(std::string_view text, const FieldRange& range, MessageBox& messages,
                                     const std::string& title);

}  // namespace morvo
