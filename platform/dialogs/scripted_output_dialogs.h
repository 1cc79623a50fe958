/*
 * Save-file and print dialogs that return the answer given at construction on every call. They
 * record each save request and count print prompts so that tests can check them afterward.
 */
#pragma once

#include "dialogs/print_dialog.h"
#include "dialogs/save_file_dialog.h"

#include <optional>
#include <string>
#include <vector>

namespace morvo {

// Save-file and print dialogs that give a set answer, for tests; they keep what they were asked.
class ScriptedSaveFileDialog : public SaveFileDialog {
public:
    explicit ScriptedSaveFileDialog(std::optional<std::string> answer) : answer_(std::move(answer)) {}
    std::optional<std::string> ask(const SaveFileRequest& request) override
    {
        asked_.push_back(request);
        // Every call returns the same answer, and asked_ keeps every request in call order,
        // duplicates included.
        return answer_;
    }
    const std::vector<SaveFileRequest>& asked() const { return asked_; }

private:
    std::optional<std::string> answer_;
    std::vector<SaveFileRequest> asked_;
};

class ScriptedPrintDialog : public PrintDialog {
public:
    explicit ScriptedPrintDialog(PrintDialogAnswer answer) : answer_(std::move(answer)) {}
    PrintDialogAnswer ask() override
    {
        // shown() counts calls to ask, not distinct prompts.
        ++shown_;
        return answer_;
    }
    int shown() const { return shown_; }

private:
    PrintDialogAnswer answer_;
    int shown_ = 0;
};

}  // namespace morvo
