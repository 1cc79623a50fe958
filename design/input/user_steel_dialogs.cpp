/*
 * Two dialogs for user-defined steel grades share a template that lays out a name field and Fields
 * number fields with their captions and tips. Form_Load fills the fields from the grade stored in
 * k. cmdOK_Click reads and checks every value, and only then stores the grade and the design
 * values derived from it. k.Stal_anul is set at the start of OK and on Anuluj and is cleared only
 * when a grade is stored, so it tells whether the dialog ended with a new grade.
 */
#include "input/user_steel_dialogs.h"

#include "common/input_ranges.h"

#include "common/messages.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

#include <cmath>
#include <tuple>

namespace morvo {

namespace {

constexpr const char* kTitle = "Błąd w opisie stali użytkownika";


// Inclusive bounds for a diameter or thickness limit, applied after rounding down: 119.9 floors to
// 119 and passes, while 8.5 floors to 8 and fails.
bool inLimitRange(double value) { return value >= 9 && value <= 119; }

}  // namespace

template <int Fields>
UserSteelDialog<Fields>::UserSteelDialog(const std::string& name, const std::string& caption, MorvoK& state,
                                         const FormServices& services, const std::array<Field, Fields>& fields)
    : Form(name), k(state), s_(services)
{
    Caption = caption;
    Geometry.Width = pixels(0, 0, 460, 0).width;
    // Each number field adds 32 pixels of height.
    Geometry.Height = pixels(0, 0, 0, 96 + 32 * Fields).height;
    add(lblNazwa, "lblNazwa", pixels(16, 18, 240, 20)).Caption = "Nazwa materiału";
    add(Text1, "Text1", pixels(260, 14, 180, 24));
    add(lblJednostka, "lblJednostka", pixels(350, 54, 60, 20)).Caption = "N/mm2";
    for (int i = 0; i < Fields; ++i) {
        const int top = 50 + 32 * i;
        add(lblPole[i], indexed("lblPole", i), pixels(16, top + 4, 240, 20)).Caption = fields[i].caption;
        add(Text2[i], indexed("Text2", i), pixels(260, top, 80, 24)).ToolTipText = fields[i].tip;
        // Text2_KeyPress needs no instance, so the lambda captures nothing and every field shares
        // the same filter.
        Text2[i].KeyPress = [](char32_t& key) { Text2_KeyPress(key); };
    }
    const int buttonsTop = 58 + 32 * Fields;
    add(cmdOK, "cmdOK", pixels(236, buttonsTop, 100, 28)).Caption = "Kontynuacja..";
    add(cmdCancel, "cmdCancel", pixels(344, buttonsTop, 100, 28)).Caption = "&Anuluj";
    cmdCancel.ToolTipText = "Powrót do poprzedniego okna";
    cmdOK.Default = true;
    cmdCancel.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

template <int Fields>
void UserSteelDialog<Fields>::Text2_KeyPress(char32_t& KeyAscii)
{
    const bool digit = KeyAscii >= U'0' && KeyAscii <= U'9';
    // A key set to 0 is dropped, so only digits, signs and both decimal separators reach the
    // field.
    if (!digit && KeyAscii != U'-' && KeyAscii != U'+' && KeyAscii != U'.' && KeyAscii != U',') KeyAscii = 0;
}

template <int Fields>
void UserSteelDialog<Fields>::cmdCancel_Click()
{
    k.Stal_anul = true;
    Hide();
    Unload();
}

template <int Fields>
std::optional<double> UserSteelDialog<Fields>::number(int field)
{
    const auto value = parseNumber(Text2[field].Text);
    // The 3.0e38 bound keeps the later casts to Single in range. The message is shown here, so
    // callers just return.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > 3.0e38) {
        s_.messageBox.show(Message(kNotANumber));
        return std::nullopt;
    }
    return value;
}

template <int Fields>
void UserSteelDialog<Fields>::refuse(const std::string& text, Control* focus)
{
    s_.messageBox.show(Message(text, MsgIcon::None, kTitle));
    // Without a control, the focus stays where it is.
    if (focus) SetFocus(*focus);
}

// The members are defined in this file, so both sizes in use are instantiated here.
template class UserSteelDialog<4>;
template class UserSteelDialog<2>;

KGM8::KGM8(MorvoK& state, const FormServices& services)
    : UserSteelDialog("KGM8", "Stal użytkownika (kotwy)", state, services,
                      {{{"Wytrzymałość obliczeniowa", ""},
                        {"max. średnica dla tych parametrów =", "Re<Rm"},
                        {"Wytrzymałość na rozciąganie", "Wytrzymałość na rozciąganie"},
                        {"Granica plastyczności", "Granica plastyczności"}}})
{
}

void KGM8::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    Text1.Text = k.Su_nazwa;
    Text2[0].Text = numberText(k.Su_fd);
    // The diameter limit is a whole number and is shown without decimals.
    Text2[1].Text = std::to_string(k.Su_fimax);
    Text2[2].Text = numberText(k.Su_Rm);
    Text2[3].Text = numberText(k.Su_Re);
}

// The grade is checked whole before any of it is stored, so a refused entry never replaces
// the grade confirmed earlier.
void KGM8::cmdOK_Click()
{
    // Marked cancelled first, so every refused or failed check leaves it set.
    k.Stal_anul = true;
    const std::string name = Text1.Text;
    const auto fd = number(0);
    if (!fd) return;
    if (name.empty()) return refuse("Podaj nazwę materiału");
    const auto limit = number(1);
    if (!limit) return;
    // Only the whole part counts: 24.7 gives 24.
    const double fiMax = std::floor(*limit);
    if (!inLimitRange(fiMax)) return refuse("Nieoczekiwana max. średnica", &Text2[1]);
    // The limit may not be smaller than k.Fi_max.
    if (fiMax < k.Fi_max) return refuse("Conajmniej jedna śruba jest grubsza!", &Text2[1]);
    const auto Re = number(3);
    // Rm is read only when Re is a number, so one bad entry gives one message.
    const auto Rm = Re ? number(2) : std::nullopt;
    if (!Re || !Rm) return;
    if (*fd == 0 || *Re == 0 || *Rm == 0) return refuse("Musisz wypełnic wszystkie pola", &Text1);
    // The grade needs fd < Re <= Rm: 300, 355 and 490 pass, while 360, 355 and 490 do not.
    if (!(*fd < *Re && *Re <= *Rm)) return refuse("Nieprawidłowe parametry materiału", &Text2[0]);
    // Each value is checked against its own range, and the focus goes to the field of the first
    // one out of range.
    for (const auto& [value, range, field] :
         {std::tuple{*fd, kDesignStrengthRange, 0}, {*Rm, kTensileStrengthRange, 2}, {*Re, kYieldStrengthRange, 3}})
        if (!range.contains(value)) return refuse(range.message(), &Text2[field]);

    k.Su_nazwa = name;
    k.Su_fd = k.Stal_fd = static_cast<Single>(*fd);
    k.Su_fimax = static_cast<Integer>(fiMax);
    k.Su_Re = static_cast<Single>(*Re);
    k.Su_Rm = static_cast<Single>(*Rm);
    // Derived strengths: Re 355 and Rm 490 give 301.75 and 220.5.
    k.Stal_ft = 0.85f * k.Su_Re;
    k.Stal_fv = 0.45f * k.Su_Rm;
    k.Stal_anul = false;
    k.Su_jest = true;
    Hide();
    Unload();
}

KGM8b::KGM8b(MorvoK& state, const FormServices& services)
    : UserSteelDialog("KGM8b", "Stal użytkownika (blacha)", state, services,
                      {{{"Wtrzymałość obliczeniowa", ""}, {"max. grubość dla tej wytrzymałości =", "Re<Rm"}}})
{
}

void KGM8b::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    Text1.Text = k.Sb_nazwa;
    Text2[0].Text = numberText(k.Sb_fd);
    Text2[1].Text = std::to_string(k.Sb_tmax);
}

void KGM8b::cmdOK_Click()
{
    // As for bolts, the dialog counts as cancelled until the grade is stored.
    k.Stal_anul = true;
    const std::string name = Text1.Text;
    const auto fd = number(0);
    if (!fd) return;
    if (name.empty()) return refuse("Podaj nazwę materiału", &Text1);
    const auto limit = number(1);
    if (!limit) return;
    const double tMax = std::floor(*limit);
    if (!inLimitRange(tMax)) return refuse("Nieoczekiwana max. grubość", &Text2[1]);
    if (*fd == 0) return refuse("Musisz określić fd", &Text2[0]);
    if (!kDesignStrengthRange.contains(*fd)) return refuse(kDesignStrengthRange.message(), &Text2[0]);

    k.Sb_nazwa = name;
    k.Sb_fd = k.Blacha_fd = static_cast<Single>(*fd);
    // The accepted thickness also becomes the plate limit in use.
    k.Sb_tmax = k.Blacha_tmax = static_cast<Integer>(tMax);
    k.Stal_anul = false;
    k.Sb_jest = true;
    Hide();
    Unload();
}

}  // namespace morvo
