#pragma once

#include "dialogs/help_viewer.h"

#include <vector>

namespace morvo {

// Keeps the help requests instead of showing them, for tests.
class ScriptedHelpViewer : public HelpViewer {
public:
    struct Request {
        std::filesystem::path file;
        int context = 0;
        friend bool operator==(const Request&, const Request&) = default;
    };

    void show(const std::filesystem::path& file, int context) override
    {
        shown_.push_back({file, context});
    }
    const std::vector<Request>& shown() const { return shown_; }

private:
    std::vector<Request> shown_;
};

}  // namespace morvo
