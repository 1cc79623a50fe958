#pragma once

#include "runtime/basic_types.h"

namespace morvo {

// Screen measures in twips (1/1440 inch; 15 twips per pixel at 96 pixels per inch).
struct ScreenSize {
    Single width = 0;
    Single height = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize size() const = 0;
};

class FixedScreen : public Screen {
public:
    explicit FixedScreen(ScreenSize size) : size_(size) {}
    ScreenSize size() const override { return size_; }

private:
    ScreenSize size_;
};

}  // namespace morvo
