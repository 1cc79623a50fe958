/*
 * Carries out the handlers both input forms share, each writing into the state variable the caller
 * passes by reference. Typed numbers are checked against a FieldRange before they are taken. Work
 * that belongs to one program, such as rereading the language files or opening the modular-ratio
 * dialog, comes in as a callback.
 */
#include "common/input_handlers.h"

#include "common/input_ranges.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

#include <algorithm>
#include <cmath>

namespace morvo {

void cmbStal_LostFocus(const ComboBox& cmbStal, Integer& Nrstali)
{
    // ListIndex below 0 means nothing is chosen and leaves Nrstali as it was; list position 0
    // becomes steel 1.
    if (cmbStal.ListIndex() >= 0) Nrstali = static_cast<Integer>(cmbStal.ListIndex() + 1);
}

void Jezyk_Click(int index, Integer& Jezyk, Integer Jezyk_wczytany, const std::function<void()>& Czytaj_jezyk)
{
    Jezyk = static_cast<Integer>(index);
    // Rereads only when the choice differs from the loaded language, so clicking the loaded
    // language reads nothing.
    if (index != Jezyk_wczytany) Czytaj_jezyk();
}

void optRTF_Click(int index, Integer& Tryb_RTF) { Tryb_RTF = static_cast<Integer>(index); }

std::optional<double> acceptedNumber(std::string_view text, const FieldRange& range, MessageBox& messages,
                                     const std::string& title)
{
    const auto value = parseNumber(text);
    // Infinite or NaN parse results are refused as not a number, before the range is checked.
    if (!value || !std::isfinite(*value)) {
        messages.show(Message(kNotANumber, MsgIcon::Critical, title));
        return std::nullopt;
    }
    if (!range.contains(*value)) {
        messages.show(Message(range.message(), MsgIcon::Critical, title));
        return std::nullopt;
    }
    return value;
}

void Wsp_n_Click(int index, Integer& Tryb_n, const std::function<void()>& Ustaw_n_obliczone,
                 const std::function<void()>& Okno_wsp_n)
{
    // Compares before Tryb_n is set, so a click on the mode already held neither computes nor
    // asks.
    if (index != Tryb_n) {
        if (index == 0) Ustaw_n_obliczone();
        else Okno_wsp_n();
    }
    Tryb_n = static_cast<Integer>(index);
}

bool takeCaseCount(TextBox& Text1, Integer& Liczba_przyp, MessageBox& messages, MsgIcon icon)
{
    const auto typed = parseNumber(Text1.Text);
    // Only numbers from -0.5 up to 32767.5 reach toInteger; e.g. 9 is held as 6 and the field is
    // rewritten to 6.
    if (typed && *typed > -0.5 && *typed < 32767.5) {
        const Integer count = toInteger(*typed);
        Liczba_przyp = std::min<Integer>(count, static_cast<Integer>(kCaseCountRange.high));
        if (count > Liczba_przyp) Text1.Text = std::to_string(Liczba_przyp);
        return true;
    }
    messages.show(Message(typed ? kCaseCountRange.message() : std::string(kNotANumber), icon));
    Text1.Text = std::to_string(Liczba_przyp);
    return false;
}

}  // namespace morvo
