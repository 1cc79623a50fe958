#pragma once

#include "dialogs/form_services.h"
#include "forms/form.h"

#include <array>

namespace morvo {

// The modular-ratio dialog: n = 6, n computed from the concrete, or a value the user gives.
// The chosen n goes to n_Eb and, formatted, to the caller's field. The main program holds n
// in single precision, the ring program in double precision.
class MorvoPon : public Form {
public:
    MorvoPon(const FormServices& services, Single& n_Eb, const Single& Eb, TextBox& target);
    MorvoPon(const FormServices& services, Double& n_Eb, const Single& Eb, TextBox& target);

    Label Label1;
    std::array<CommandButton, 3> cmdn;

    void cmdn_Click(int index);

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    MorvoPon(const FormServices& services, Single* nSingle, Double* nDouble, const Single& Eb,
             TextBox& target);

    // The value typed for "Inna wartość"; nothing after a message when it is unusable.
    std::optional<Double> askOwnValue();
    // A value as the caller holds it, and its shortest text.
    Double held(Double value) const;
    std::string asText(Double value) const;

    const FormServices& s_;
    Single* nSingle_;
    Double* nDouble_;
    const Single& Eb_;
    TextBox& target_;
};

}  // namespace morvo
