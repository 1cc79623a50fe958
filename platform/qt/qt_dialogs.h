#pragma once

#include "dialogs/input_box.h"
#include "dialogs/message_box.h"

#include <string>

namespace morvo {

// Message and input boxes as Qt dialogs; an empty title shows the program's title.
class QtMessageBox : public MessageBox {
public:
    explicit QtMessageBox(std::string programTitle) : programTitle_(std::move(programTitle)) {}
    MsgAnswer show(const Message& message) override;

private:
    std::string programTitle_;
};

class QtInputBox : public InputBox {
public:
    explicit QtInputBox(std::string programTitle) : programTitle_(std::move(programTitle)) {}
    std::optional<std::string> ask(const InputRequest& request) override;

private:
    std::string programTitle_;
};

}  // namespace morvo
