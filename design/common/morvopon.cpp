/*
 * Shows the modular-ratio dialog with three buttons: the recommended n = 6, the n computed from
 * the caller's Eb, and a value the user types. The chosen value is written through whichever of
 * the two pointers the public constructor set, Single or Double. It is then shown in the caller's
 * text box before the dialog hides and unloads. Form_Load fills in the computed value, so the
 * texts follow Eb as it is at load time.
 */
#include "common/morvopon.h"

#include "common/input_handlers.h"
#include "common/input_ranges.h"
#include "common/modular_ratio.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

namespace morvo {

namespace {

constexpr Double kRecommendedRatio = 6;

}  // namespace

MorvoPon::MorvoPon(const FormServices& services, Single& n_Eb, const Single& Eb, TextBox& target)
    : MorvoPon(services, &n_Eb, nullptr, Eb, target)
{
}

MorvoPon::MorvoPon(const FormServices& services, Double& n_Eb, const Single& Eb, TextBox& target)
    : MorvoPon(services, nullptr, &n_Eb, Eb, target)
{
}

// The public constructors pass exactly one non-null pointer; every later use tests nSingle_ first
// and otherwise goes through nDouble_.
MorvoPon::MorvoPon(const FormServices& services, Single* nSingle, Double* nDouble, const Single& Eb,
                   TextBox& target)
    : Form("MorvoPon"), s_(services), nSingle_(nSingle), nDouble_(nDouble), Eb_(Eb), target_(target)
{
    Caption = "Stosunek współczynników sprężystości n=E/Eb";
    Geometry.Width = pixels(0, 0, 400, 0).width;
    Geometry.Height = pixels(0, 0, 0, 132).height;
    add(Label1, "Label1", pixels(16, 12, 368, 64)).Caption = "PN-85/B-03215 p. 5.5.1.";
    // The middle caption stays empty until Form_Load puts the computed n there.
    const std::array<const char*, 3> captions = {"n=6", "", "Inna wartość"};
    for (int i = 0; i < 3; ++i) {
        add(cmdn[i], indexed("cmdn", i), pixels(16 + 126 * i, 88, 116, 30)).Caption = captions[i];
        // Each button captures its own index, so all three share cmdn_Click.
        cmdn[i].Click = [this, i] { cmdn_Click(i); };
    }
}

void MorvoPon::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    const std::string computed = asText(roundedModularRatio(Eb_));
    Label1.Caption = "PN zaleca przyjmowanie współczynnika n = 6\r\nDla podanej marki betonu n = " +
                     computed + "\r\nPodaj wartość wspólczynnika";
    cmdn[1].Caption = computed;
}

void MorvoPon::Form_Activate() { SetFocus(cmdn[0]); }

void MorvoPon::cmdn_Click(int index)
{
    std::optional<Double> chosen;
    switch (index) {
    case 0: chosen = kRecommendedRatio; break;
    case 1: chosen = roundedModularRatio(Eb_); break;
    default: chosen = askOwnValue(); break;
    }
    // Nothing chosen means the typed value was refused; the dialog stays open for another choice.
    if (!chosen) return;
    if (nSingle_) {
        *nSingle_ = static_cast<Single>(*chosen);
        target_.Text = formatNumber(*nSingle_, "###.##");
    } else {
        *nDouble_ = *chosen;
        target_.Text = formatNumber(*nDouble_, "###.##");
    }
    Hide();
    Unload();
}

std::optional<Double> MorvoPon::askOwnValue()
{
    const Double current = nSingle_ ? *nSingle_ : *nDouble_;
    const auto answer = s_.inputBox.ask(InputRequest("Podaj stosunek współczynników sztywności n=E/Eb",
                                                     "Stosunek współczynników sztywności",
                                                     asText(current)));
    // No answer, or an empty one, takes the recommended n = 6.
    if (!answer || answer->empty()) return kRecommendedRatio;
    // A value that is not a number or lies outside 1..50 is refused with a message and nothing is
    // returned.
    const auto value = acceptedNumber(*answer, kModularRatioRange, s_.messageBox, {});
    if (!value) return std::nullopt;
    return held(*value);
}

// Rounds to single precision when the caller holds n as Single, so the value returned equals the
// value stored.
Double MorvoPon::held(Double value) const { return nSingle_ ? static_cast<Single>(value) : value; }

std::string MorvoPon::asText(Double value) const
{
    return nSingle_ ? numberText(static_cast<Single>(value)) : numberText(value);
}

}  // namespace morvo
