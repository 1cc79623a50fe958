#pragma once

#include "dialogs/form_display.h"
#include "dialogs/input_box.h"
#include "dialogs/message_box.h"

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvo {

// Dialogs that answer from a script, for tests. A dialog the script does not expect throws
// UnexpectedDialog, which fails the test that caused it.
class UnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedMessageBox : public MessageBox {
public:
    // The next box must show this text; it gets this answer.
    void expect(std::string text, MsgAnswer answer = MsgAnswer::OK);
    MsgAnswer show(const Message& message) override;

    const std::vector<Message>& shown() const { return shown_; }
    bool allShown() const { return expected_.empty(); }

private:
    struct Expected {
        std::string text;
        MsgAnswer answer;
    };
    std::deque<Expected> expected_;
    std::vector<Message> shown_;
};

class ScriptedInputBox : public InputBox {
public:
    // The next input box must ask this prompt; it gets this answer (nothing = cancel).
    void expect(std::string prompt, std::optional<std::string> answer);
    std::optional<std::string> ask(const InputRequest& request) override;

    const std::vector<InputRequest>& asked() const { return asked_; }
    bool allAsked() const { return expected_.empty(); }

private:
    struct Expected {
        std::string prompt;
        std::optional<std::string> answer;
    };
    std::deque<Expected> expected_;
    std::vector<InputRequest> asked_;
};

// Shows forms without windows. A modal form gets activated, then the script's user acts on it
// and must leave it hidden or unloaded; the form the user came from is then activated again.
class ScriptedFormDisplay : public FormDisplay {
public:
    using User = std::function<void(Form&)>;

    // The next modal form must be the one named; the user acts on it.
    void expectModal(std::string formName, User user);

    void show(Form& form) override;
    void showModal(Form& form) override;
    void endProgram() override { ended_ = true; }
    void setBusy(bool busy) override { busy_ += busy ? 1 : -1; }
    // How many busy pointers are shown now.
    int busy() const { return busy_; }

    const std::vector<std::string>& shownModal() const { return shownModal_; }
    bool allShown() const { return expected_.empty(); }
    bool ended() const { return ended_; }

private:
    struct Expected {
        std::string formName;
        User user;
    };
    std::deque<Expected> expected_;
    std::vector<std::string> shownModal_;
    Form* current_ = nullptr;          // the form the user works in
    bool ended_ = false;
    int busy_ = 0;
};

}  // namespace morvo
