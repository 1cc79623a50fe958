#pragma once

#include "dialogs/message_box.h"

namespace morvo::print {

// The utility's notices: a message box when there is a display to show it on; without one
// (the design programs start the utility hidden) the notice goes to standard error, so that
// no run waits for an answer nobody can give.
class NoticeBox : public MessageBox {
public:
    MsgAnswer show(const Message& message) override;
};

}  // namespace morvo::print
