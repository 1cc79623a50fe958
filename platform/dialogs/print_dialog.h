#pragma once

#include "device/printer/printer_choice.h"

namespace morvo {

struct PrintDialogAnswer {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    device::PrinterChoice choice;  // when chosen
};

// The print dialog: printer, copies, orientation; no page range and no selection.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual PrintDialogAnswer ask() = 0;
};

}  // namespace morvo
