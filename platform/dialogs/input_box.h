#pragma once

#include <optional>
#include <string>

namespace morvo {

struct InputRequest {
    explicit InputRequest(std::string prompt, std::string title = {}, std::string defaultText = {})
        : prompt(std::move(prompt)), title(std::move(title)), defaultText(std::move(defaultText))
    {
    }

    std::string prompt;
    std::string title;                // empty: the program's title
    std::string defaultText;
    // Upper left corner on the screen in twips; centred on the asking window when absent.
    std::optional<double> left, top;
};

class InputBox {
public:
    virtual ~InputBox() = default;
    // The text the user confirmed, possibly empty; nothing when the user cancelled.
    virtual std::optional<std::string> ask(const InputRequest& request) = 0;
};

}  // namespace morvo
