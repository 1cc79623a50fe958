#pragma once

#include "common/morvok.h"
#include "dialogs/form_services.h"
#include "forms/form.h"

#include <array>
#include <optional>
#include <string>

namespace morvo {

// A steel grade of the user's own: a name and strength values. OK stores the grade only when it
// is valid; Stal_anul tells the caller whether it was confirmed.
template <int Fields>
class UserSteelDialog : public Form {
public:
    Label lblNazwa, lblFd, lblJednostka;
    TextBox Text1;
    std::array<TextBox, Fields> Text2;
    std::array<Label, Fields> lblPole;
    CommandButton cmdOK, cmdCancel;

    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();
    // Value fields take digits, signs and decimal separators only.
    static void Text2_KeyPress(char32_t& KeyAscii);

protected:
    struct Field {
        const char* caption;
        const char* tip;
    };
    // The name, the value fields and the buttons, in this tab order.
    UserSteelDialog(const std::string& name, const std::string& caption, MorvoK& k,
                    const FormServices& services, const std::array<Field, Fields>& fields);

    void Form_Activate() override { SetFocus(Text1); }

    // The number in a value field; nothing after telling the user it is not one.
    std::optional<double> number(int field);
    // A refused entry: the message, then the focus where the user should correct it.
    void refuse(const std::string& text, Control* focus = nullptr);

    MorvoK& k;
    const FormServices& s_;
};

// The user's anchor steel: name, fd, the largest bolt it applies to, Rm and Re.
class KGM8 : public UserSteelDialog<4> {
public:
    KGM8(MorvoK& k, const FormServices& services);
    void cmdOK_Click() override;

protected:
    void Form_Load() override;
};

// The user's plate steel: name, fd and the largest plate thickness it applies to.
class KGM8b : public UserSteelDialog<2> {
public:
    KGM8b(MorvoK& k, const FormServices& services);
    void cmdOK_Click() override;

protected:
    void Form_Load() override;
};

}  // namespace morvo
