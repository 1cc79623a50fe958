#pragma once

#include <string>

namespace morvo {

// Tells the user something that needs only an OK: the calculation's notices go through it, so
// it runs with or without a window.
class Notices {
public:
    virtual ~Notices() = default;
    virtual void notify(const std::string& text, const std::string& title) = 0;
};

}  // namespace morvo
