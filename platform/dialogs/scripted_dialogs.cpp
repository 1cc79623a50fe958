/*
 * Answers message boxes, input boxes and modal forms from queues of expectations, so a test lists
 * in order what each dialog must show and how the user responds. Each call logs what was shown,
 * then compares it with the front expectation and throws UnexpectedDialog on a mismatch or an
 * empty queue. ScriptedFormDisplay tracks the active form so activation returns to the caller
 * after a modal form.
 */
#include "dialogs/scripted_dialogs.h"

#include "forms/form.h"

namespace morvo {

void ScriptedMessageBox::expect(std::string text, MsgAnswer answer)
{
    expected_.push_back({std::move(text), answer});
}

MsgAnswer ScriptedMessageBox::show(const Message& message)
{
    // The box is logged before the check, so a test can still inspect an unexpected box after the
    // throw.
    shown_.push_back(message);
    if (expected_.empty() || expected_.front().text != message.text)
        throw UnexpectedDialog("unexpected message box: " + message.text);
    const MsgAnswer answer = expected_.front().answer;
    expected_.pop_front();
    return answer;
}

void ScriptedInputBox::expect(std::string prompt, std::optional<std::string> answer)
{
    expected_.push_back({std::move(prompt), std::move(answer)});
}

std::optional<std::string> ScriptedInputBox::ask(const InputRequest& request)
{
    asked_.push_back(request);
    if (expected_.empty() || expected_.front().prompt != request.prompt)
        throw UnexpectedDialog("unexpected input box: " + request.prompt);
    auto answer = expected_.front().answer;
    expected_.pop_front();
    return answer;
}

void ScriptedFormDisplay::expectModal(std::string formName, User user)
{
    expected_.push_back({std::move(formName), std::move(user)});
}

void ScriptedFormDisplay::show(Form& form)
{
    form.Show();
    current_ = &form;
    form.activate();
}

void ScriptedFormDisplay::showModal(Form& form)
{
    shownModal_.push_back(form.Name);
    if (expected_.empty() || expected_.front().formName != form.Name)
        throw UnexpectedDialog("unexpected modal form: " + form.Name);
    const User user = std::move(expected_.front().user);
    expected_.pop_front();
    Form* caller = current_;
    form.Show(true);
    // If showing leaves the form hidden, the user script is not run and the current form stays as
    // it was, although the expectation has already been consumed.
    if (!form.visible()) return;
    current_ = &form;
    form.activate();
    user(form);
    // The script must hide or unload the form; one left visible throws, and the caller is not
    // reactivated.
    if (form.visible()) throw UnexpectedDialog("modal form left open: " + form.Name);
    current_ = caller;
    // The caller is activated only if it is still visible, since the modal form's user may have
    // hidden or unloaded it.
    if (caller && caller->visible()) caller->activate();
}

}  // namespace morvo
