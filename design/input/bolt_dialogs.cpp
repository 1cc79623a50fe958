/*
 * Two modal dialogs that write bolt data into the shared MorvoK state. Nowa_Sruba takes a diameter
 * and x, y in whole millimetres and stores them in Nowa_fi, Nowa_x and Nowa_y. It sets confirmed
 * before hiding, and the caller reads them once the modal showing returns. Morvofi takes one
 * diameter, checks it against the layout for bolt Nr_sruby_zm (set by the caller beforehand), and
 * writes Sr_fi only when the check passes. Both refuse OK while no diameter is selected.
 */
#include "input/bolt_dialogs.h"

#include "calc/design_values.h"
#include "common/messages.h"
#include "common/shared_procedures.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

#include <optional>
#include <string>

namespace morvo {

namespace {

constexpr const char* kNoDiameter = "Musisz okreslic średnicę śruby";
constexpr const char* kErrorTitle = kProgramErrorTitle;

// The diameters a list offers, from the smallest given.
void fillDiameters(ComboBox& list, Integer smallest)
{
    list.Clear();
    // Only sizes at least as large as smallest are listed, in the order kBoltSizes holds them.
    for (const auto& size : kBoltSizes)
        if (size.diameter >= smallest) list.AddItem(std::to_string(size.diameter));
}

// ListIndex must not be negative here; both OK handlers check this before calling.
Integer selectedDiameter(const ComboBox& list) { return textToInteger(list.List()[list.ListIndex()]); }

// The typed text as a whole number of millimetres, rounded.
std::optional<Integer> wholeMillimetres(const std::string& text)
{
    try {
        // Text that is not a number raises RuntimeError, which becomes no value so the handler can
        // report it.
        return textToInteger(text);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

}  // namespace

Nowa_Sruba::Nowa_Sruba(MorvoK& state, const FormServices& services)
    : Form("Nowa_Sruba"), k(state), s_(services)
{
    Caption = "Podaj współrzedne nowej śruby";
    Geometry.Width = pixels(0, 0, 340, 0).width;
    Geometry.Height = pixels(0, 0, 0, 124).height;
    add(Label4, "Label4", pixels(16, 18, 150, 20)).Caption = "Średnica śruby [mm]:";
    add(cmbFi, "cmbFi", pixels(170, 14, 80, 24)).style = ComboBox::Style::DropdownList;
    add(Label1, "Label1", pixels(16, 54, 24, 20)).Caption = "x=";
    add(Text1, "Text1", pixels(42, 50, 70, 24));
    add(Label2, "Label2", pixels(116, 54, 90, 20)).Caption = " mm      y=";
    add(Text2, "Text2", pixels(208, 50, 70, 24));
    add(Label3, "Label3", pixels(282, 54, 40, 20)).Caption = "mm";
    add(cmdOK, "cmdOK", pixels(230, 86, 94, 28)).Caption = "&O&K";
    cmdOK.Default = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void Nowa_Sruba::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    fillDiameters(cmbFi, kBoltSizes.front().diameter);
    // Sr_x holds a tenth of the millimetre position, so it is multiplied by 10 and Int'ed back for
    // display; for example, 35.0 shows as 350.
    Text1.Text = std::to_string(static_cast<long>(Int(k.Sr_x[1] * 10.0f)));
    Text2.Text = std::to_string(static_cast<long>(Int(k.Sr_y[1] * 10.0f)));
}

void Nowa_Sruba::Form_Activate() { SetFocus(Text1); }

void Nowa_Sruba::cmdOK_Click()
{
    if (cmbFi.ListIndex() < 0) {
        s_.messageBox.show(Message(kNoDiameter, MsgIcon::Critical, kErrorTitle));
        return;
    }
    const auto x = wholeMillimetres(Text1.Text);
    const auto y = wholeMillimetres(Text2.Text);
    if (!x || !y) {
        s_.messageBox.show(Message(kNotANumber, MsgIcon::Critical, kErrorTitle));
        // Focus goes to the field that failed: if x parsed, the bad field is y.
        SetFocus(x ? Text2 : Text1);
        return;
    }
    k.Nowa_fi = selectedDiameter(cmbFi);
    k.Nowa_x = *x;
    k.Nowa_y = *y;
    // The flag is set before Hide, so the caller sees it as soon as the modal showing ends.
    confirmed = true;
    Hide();
}

Morvofi::Morvofi(MorvoK& state, const FormServices& services, std::function<std::optional<PlateSize>()> plate)
    : Form("Morvofi"), k(state), s_(services), plate_(std::move(plate))
{
    Caption = "Zmiana średnicy";
    Geometry.Width = pixels(0, 0, 300, 0).width;
    Geometry.Height = pixels(0, 0, 0, 124).height;
    add(Label1, "Label1", pixels(16, 14, 268, 20));
    add(cmbFi, "cmbFi", pixels(16, 44, 90, 24)).style = ComboBox::Style::DropdownList;
    cmbFi.ToolTipText = "Wskaż nową średnicę";
    add(cmdOK, "cmdOK", pixels(190, 84, 94, 28)).Caption = "O&K";
    cmdOK.ToolTipText = "Akceptacja i dalsze obliczenia";
    cmdOK.Default = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
}

void Morvofi::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // This list offers only diameters of 16 and up. Nowa_Sruba starts from the first size in
    // kBoltSizes instead.
    fillDiameters(cmbFi, 16);
}

void Morvofi::Form_Activate() { SetFocus(cmbFi); }

void Morvofi::cmdOK_Click()
{
    if (cmbFi.ListIndex() < 0) {
        s_.messageBox.show(Message(kNoDiameter, MsgIcon::Critical, kErrorTitle));
        return;
    }
    const Integer diameter = selectedDiameter(cmbFi);
    // plate_ is called at OK time, so the check uses whatever plate size is typed at that moment.
    if (const auto refusal = refusalOfDiameterChange(k, plate_(), k.Nr_sruby_zm, diameter)) {
        s_.messageBox.show(Message(*refusal, MsgIcon::Critical, kErrorTitle));
        return;
    }
    if (k.Nr_sruby_zm < 0) {
        for (int i = 1; i <= k.Liczba_srub; ++i) k.Sr_fi[i] = diameter;
    } else {
        k.Sr_fi[k.Nr_sruby_zm] = diameter;
    }
    Hide();
    // This dialog is unloaded after OK, while Nowa_Sruba only hides. A refused diameter returns
    // above, which keeps the dialog open.
    Unload();
}

}  // namespace morvo
