#pragma once

#include <string>

namespace morvo {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgAnswer { OK, Cancel, Abort, Retry, Ignore, Yes, No };

// A message box; an empty title shows the program's title.
struct Message {
    explicit Message(std::string text, MsgIcon icon = MsgIcon::None, std::string title = {},
                     MsgButtons buttons = MsgButtons::OK)
        : text(std::move(text)), title(std::move(title)), icon(icon), buttons(buttons)
    {
    }

    std::string text;                 // lines separated by CR LF
    std::string title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
};

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box and waits for the user's answer.
    virtual MsgAnswer show(const Message& message) = 0;
};

}  // namespace morvo
