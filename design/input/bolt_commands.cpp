// The bolt commands of the main input form.
#include "input/morvo3.h"

#include "common/messages.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

#include <algorithm>

namespace morvo {

namespace {

constexpr const char* kTitle = kProgramTitle;
constexpr const char* kNoSuchBolt = "Nie ma takiej śruby";

}  // namespace

void Morvo3::cmdDodaj1s_Click() { addBolts(BoltPattern::One, "Podaj współrzędne śruby"); }

void Morvo3::cmdDodaj2x_Click() { addBolts(BoltPattern::PairAboutX, "Podaj współrzędne jednej z 2 śrub"); }

void Morvo3::cmdDodaj2y_Click() { addBolts(BoltPattern::PairAboutY, "Podaj współrzędne jednej z 2 śrub"); }

void Morvo3::cmdDodaj4_Click() { addBolts(BoltPattern::Four, "Podaj współrzędne jednej z 4 śrub"); }

// The dialog's position and diameter set out the bolts of the pattern; a dialog closed
// without OK adds nothing, no command passes twenty bolts and every bolt lies wholly on the
// plate, none on another.
void Morvo3::addBolts(BoltPattern pattern, const std::string& caption)
{
    // The limit is checked before the dialog opens, counting the whole pattern. For example, 18
    // bolts plus the Four pattern gives 22, which is refused.
    if (k.Liczba_srub + boltsOf(pattern) > MorvoK::kMaxBolts) {
        s_.messageBox.show(Message("Nie można dodać tylu śrub: płyta może mieć najwyżej 20 śrub.",
                                   MsgIcon::Critical, std::string(kTitle) + " - Błąd"));
        return;
    }
    Nowa_Sruba& dialog = nowaSruba_.get();
    dialog.Caption = caption;
    // The dialog stays loaded between uses, so its flag from the previous showing is cleared
    // first.
    dialog.confirmed = false;
    s_.display.showModal(dialog);
    if (!dialog.confirmed) return;
    // The check uses the values the dialog has just written to Nowa_x, Nowa_y and Nowa_fi. When
    // the plate fields are not valid sizes, typedPlate gives nothing and only overlap is checked.
    if (const auto refusal = refusalOfAdding(k, typedPlate(), pattern, k.Nowa_x, k.Nowa_y, k.Nowa_fi)) {
        s_.messageBox.show(Message(*refusal, MsgIcon::Critical, kProgramErrorTitle));
        return;
    }
    // The morvo:: qualifier calls the free function that writes the bolt arrays, not this member.
    morvo::addBolts(k, pattern, k.Nowa_x, k.Nowa_y, k.Nowa_fi);
    showBoltList();
    Rysuj_P3();
}

void Morvo3::cmdUsun1s_Click()
{
    const auto number = askBoltNumber("Podaj numer śruby do usunięcia", std::string(kTitle) + " - Usuwanie");
    if (!number) return;
    removeBolt(k, *number);
    showBoltList();
    Rysuj_P3();
}

void Morvo3::cmdUsunws_Click()
{
    const Message question("Czy napewno chcesz usunąć wszystkie śruby?", MsgIcon::None,
                           std::string(kTitle) + " - Usuwanie wszystkich śrub", MsgButtons::YesNo);
    if (s_.messageBox.show(question) == MsgAnswer::No) return;
    removeAllBolts(k);
    // With no bolts the list is empty, so the text is cleared directly.
    Text9.Text.clear();
    Rysuj_P3();
}

void Morvo3::cmdZmien1fi_Click()
{
    const auto number =
        askBoltNumber("Podaj numer śruby do zmiany średnicy", std::string(kTitle) + " - Zmiana średnicy");
    if (!number) return;
    // This tells Morvofi which bolt to change. The value -1, set by the all-bolts command, means
    // every bolt.
    k.Nr_sruby_zm = static_cast<Integer>(*number);
    // The caption names the bolt and its present diameter, for example bolt 3 with M24.
    changeDiameters("Śruba nr " + formatNumber(static_cast<double>(*number), "##") + "   M" +
                    std::to_string(k.Sr_fi[*number]));
}

void Morvo3::cmdZmienwfi_Click()
{
    if (k.Liczba_srub < 1) {
        s_.messageBox.show(
            Message("Nie ma śrub do modyfikacji", MsgIcon::None, std::string(kTitle) + " - Zmiana średnic"));
        return;
    }
    k.Nr_sruby_zm = -1;
    changeDiameters("Podaj nową średnicę śrub:");
}

void Morvo3::changeDiameters(const std::string& caption)
{
    Morvofi& dialog = morvofi_.get();
    dialog.Label1.Caption = caption;
    s_.display.showModal(dialog);
    // The list is rebuilt even when the dialog closed without OK; in that case Sr_fi is unchanged.
    showBoltList();
}

// Asks for the number of an existing bolt; nothing when the user cancels, answers nothing or
// names no bolt (after telling so).
std::optional<int> Morvo3::askBoltNumber(const std::string& prompt, const std::string& title)
{
    // The default answer offered is the bolt count, which is the number of the last bolt.
    const auto answer = s_.inputBox.ask(InputRequest(prompt, title, std::to_string(k.Liczba_srub)));
    if (!answer || answer->empty()) return std::nullopt;
    const auto number = parseNumber(*answer);
    if (!number) {
        s_.messageBox.show(Message(kNotANumber, MsgIcon::Critical, title));
        return std::nullopt;
    }
    // The value is clamped before conversion, so a very large or very negative entry still gives a
    // small integer. For example, 1e9 becomes 21 and -5 becomes -1, and both are then reported as
    // no such bolt.
    const Integer bolt = toInteger(std::clamp(*number, -1.0, MorvoK::kMaxBolts + 1.0));
    if (bolt < 1 || bolt > k.Liczba_srub) {
        s_.messageBox.show(Message(kNoSuchBolt, MsgIcon::None, title));
        return std::nullopt;
    }
    return bolt;
}

void Morvo3::showBoltList() { Text9.Text = Lista_srub(k); }

std::optional<PlateSize> Morvo3::typedPlate() const
{
    const auto length = parseNumber(Text3.Text), width = parseNumber(Text4.Text);
    // Either size outside its range gives no plate.
    if (!length || !width || !kPlateLengthRange.contains(*length) || !kPlateWidthRange.contains(*width))
        return std::nullopt;
    return PlateSize{*length, *width};
}

}  // namespace morvo
