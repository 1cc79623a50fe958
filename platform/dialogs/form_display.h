#pragma once

namespace morvo {

class Form;

// Shows forms to the user.
class FormDisplay {
public:
    virtual ~FormDisplay() = default;
    // Loads and shows the form and returns at once.
    virtual void show(Form& form) = 0;
    // Loads and shows the form and returns when it is hidden or unloaded.
    virtual void showModal(Form& form) = 0;
    // Ends the program once the running handler returns.
    virtual void endProgram() = 0;
};

}  // namespace morvo
