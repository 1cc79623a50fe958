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
    // Shows the hourglass pointer over the program's windows at once, or the normal pointer
    // again; calls nest. A dialog shown meanwhile has the normal pointer.
    virtual void setBusy(bool busy) = 0;
};

// The hourglass pointer while it lives, the normal pointer again on every way out.
class BusyPointer {
public:
    explicit BusyPointer(FormDisplay& display) : display_(display) { display_.setBusy(true); }
    ~BusyPointer() { display_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    FormDisplay& display_;
};

}  // namespace morvo
