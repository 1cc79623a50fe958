#pragma once

#include "common/morvok.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "input/bolt_layout.h"

#include <functional>
#include <optional>

namespace morvo {

// Position and diameter of a new bolt. It stays loaded between uses, so it shows the last
// entries again; its results go to Nowa_fi, Nowa_x and Nowa_y.
class Nowa_Sruba : public Form {
public:
    Nowa_Sruba(MorvoK& k, const FormServices& services);

    Label Label4, Label1, Label2, Label3;
    ComboBox cmbFi;
    TextBox Text1, Text2;
    CommandButton cmdOK;

    void cmdOK_Click();

    // Whether the last showing ended with OK; closing the dialog otherwise adds nothing.
    bool confirmed = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    MorvoK& k;
    const FormServices& s_;
};

// A new diameter for bolt Nr_sruby_zm, or for every bolt when it is -1. A diameter that would
// lay a bolt partly off the plate, or on another, is refused and the dialog stays open.
class Morvofi : public Form {
public:
    // plate gives the plate size typed, when it is one.
    Morvofi(MorvoK& k, const FormServices& services, std::function<std::optional<PlateSize>()> plate);

    Label Label1;
    ComboBox cmbFi;
    CommandButton cmdOK;

    void cmdOK_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    MorvoK& k;
    const FormServices& s_;
    std::function<std::optional<PlateSize>()> plate_;
};

}  // namespace morvo
