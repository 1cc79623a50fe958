#include "common/morvopon.h"

#include "common/input_ranges.h"
#include "common/messages.h"
#include "common/modular_ratio.h"
#include "common/shared_procedures.h"
#include "format/format_locale.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

namespace morvo {

namespace {

constexpr Single kRecommendedRatio = 6;

std::string asText(Single value) { return numberText(value, formatLocale().decimalSeparator); }

}  // namespace

MorvoPon::MorvoPon(const FormServices& services, Single& n_Eb, const Single& Eb, TextBox& target)
    : Form("MorvoPon"), s_(services), n_Eb_(n_Eb), Eb_(Eb), target_(target)
{
    Caption = "Stosunek współczynników sprężystości n=E/Eb";
    Geometry.Width = pixels(0, 0, 400, 0).width;
    Geometry.Height = pixels(0, 0, 0, 132).height;
    add(Label1, "Label1", pixels(16, 12, 368, 64)).Caption = "PN-85/B-03215 p. 5.5.1.";
    const std::array<const char*, 3> captions = {"n=6", "", "Inna wartość"};
    for (int i = 0; i < 3; ++i) {
        add(cmdn[i], indexed("cmdn", i), pixels(16 + 126 * i, 88, 116, 30)).Caption = captions[i];
        cmdn[i].Click = [this, i] { cmdn_Click(i); };
    }
}

void MorvoPon::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    const std::string computed = asText(computedModularRatio(Eb_));
    Label1.Caption = "PN zaleca przyjmowanie współczynnika n = 6\r\nDla podanej marki betonu n = " +
                     computed + "\r\nPodaj wartość wspólczynnika";
    cmdn[1].Caption = computed;
}

void MorvoPon::Form_Activate() { SetFocus(cmdn[0]); }

void MorvoPon::cmdn_Click(int index)
{
    std::optional<Single> chosen;
    switch (index) {
    case 0: chosen = kRecommendedRatio; break;
    case 1: chosen = computedModularRatio(Eb_); break;
    default: chosen = askOwnValue(); break;
    }
    if (!chosen) return;
    n_Eb_ = *chosen;
    target_.Text = formatNumber(n_Eb_, "###.##");
    Hide();
    Unload();
}

std::optional<Single> MorvoPon::askOwnValue()
{
    const auto answer = s_.inputBox.ask(InputRequest("Podaj stosunek współczynników sztywności n=E/Eb",
                                                     "Stosunek współczynników sztywności",
                                                     asText(n_Eb_)));
    if (!answer || answer->empty()) return kRecommendedRatio;
    const auto value = parseNumber(*answer);
    if (!value || !kModularRatioRange.contains(*value)) {
        s_.messageBox.show(Message(value ? kModularRatioRange.message() : kNotANumber, MsgIcon::Critical));
        return std::nullopt;
    }
    return static_cast<Single>(*value);
}

}  // namespace morvo
