#pragma once

#include <filesystem>

namespace morvo {

// Shows a help page. The page marks the topic of help context N with the anchor "context-N";
// a context without such an anchor shows the page from its top.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // A relative file is taken from the current directory.
    virtual void show(const std::filesystem::path& file, int context) = 0;
};

inline constexpr const char* kHelpContextAnchorPrefix = "context-";

}  // namespace morvo
