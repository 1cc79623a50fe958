#pragma once

#include "dialogs/form_display.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace morvo {

class FormWindow;

// Shows forms as Qt windows. After every user action all windows show their forms' state
// again; a form that was hidden or unloaded loses its window.
class QtFormDisplay : public QObject, public FormDisplay {
public:
    QtFormDisplay();
    ~QtFormDisplay() override;

    void show(Form& form) override;
    void showModal(Form& form) override;
    void endProgram() override;
    void setBusy(bool busy) override;

    void refreshAll();

private:
    FormWindow* windowOf(const Form& form) const;
    FormWindow* open(Form& form, QWidget* parent);
    void focusChanged(QWidget* now);

    std::vector<QPointer<FormWindow>> windows_;
    Form* current_ = nullptr;          // the form the user works in
    bool refreshing_ = false;
};

}  // namespace morvo
