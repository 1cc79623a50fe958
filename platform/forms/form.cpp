/*
 * Runs a form's lifecycle and turns the user's actions into calls of its handlers. Each entry
 * point first checks usable(), which walks the control's chain of containers. It then moves the
 * focus through SetFocus, updates the control's state and only then runs the handler. Enter and
 * Esc pick buttons by scanning controls_ in registration order. active_ is the focus state shared
 * by these methods and is written only by SetFocus.
 */
#include "forms/form.h"

#include "canvas/picture_renderer.h"

#include <algorithm>

namespace morvo {

Bounds pixels(int left, int top, int width, int height)
{
    constexpr auto kTwips = static_cast<Single>(kTwipsPerPixel);
    return {left * kTwips, top * kTwips, width * kTwips, height * kTwips};
}

std::string indexed(const std::string& array, int index)
{
    return array + "(" + std::to_string(index) + ")";
}

Form::Form(std::string name) : Name(std::move(name)) {}

void Form::Load()
{
    // A repeated Load does nothing, so Form_Load runs once per load; unloaded_ is cleared because
    // the instance is in use again.
    if (loaded_) return;
    loaded_ = true;
    unloaded_ = false;
    Form_Load();
}

// Form_Load may end the form at once; it is then not shown.
void Form::Show(bool modal)
{
    Load();
    if (!loaded_) return;
    visible_ = true;
    modal_ = modal;
}

void Form::Hide() { visible_ = false; }

void Form::Unload()
{
    if (!loaded_) return;
    // Form_Unload runs while the form still counts as loaded and visible.
    Form_Unload();
    loaded_ = false;
    visible_ = false;
    unloaded_ = true;
}

void Form::activate() { Form_Activate(); }

void Form::paint() { Form_Paint(); }

void Form::closeBox()
{
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (!cancel) Unload();
}

void Form::enterKey()
{
    // A usable focused button is pressed even if it is not the default, and a multi-line box keeps
    // Enter, so no default button fires.
    if (auto* focused = dynamic_cast<CommandButton*>(active_); focused && usable(*focused)) return click(*focused);
    if (auto* box = dynamic_cast<TextBox*>(active_); box && box->MultiLine) return;
    if (CommandButton* accept = defaultButton()) click(*accept);
}

void Form::escapeKey()
{
    // Without a usable cancel button only a modal form closes; a modeless form ignores Esc.
    if (CommandButton* cancel = button(&CommandButton::Cancel)) click(*cancel);
    else if (modal_) closeBox();
}

namespace {

// The page of a tab control a control stands on; a tab control stands on the page it shows.
struct PagePlace {
    const Control* tabs = nullptr;
    int page = -1;
    bool operator==(const PagePlace&) const = default;
};

PagePlace placeOf(const Control* control)
{
    if (const auto* tabs = dynamic_cast<const TabControl*>(control)) return {tabs, tabs->Tab};
    // Walks outward from the control, and the first control sitting directly on a tab control's
    // page decides; a control inside a frame on a page shares the frame's page.
    for (const Control* c = control; c; c = c->Container)
        if (c->Page >= 0 && dynamic_cast<const TabControl*>(c->Container)) return {c->Container, c->Page};
    return {};
}

}  // namespace

CommandButton* Form::defaultButton() const
{
    const PagePlace here = placeOf(active_);
    CommandButton* outsidePages = nullptr;
    for (Control* control : controls_) {
        auto* found = dynamic_cast<CommandButton*>(control);
        if (!found || !found->Default || !usable(*found)) continue;
        const PagePlace place = placeOf(found);
        // Example: with focus on page 1, the first default button on page 1 wins; otherwise the
        // first one on no page is chosen, and default buttons on other pages never are.
        if (place == here) return found;
        if (!place.tabs && !outsidePages) outsidePages = found;
    }
    return outsidePages;
}

CommandButton* Form::button(bool CommandButton::*property) const
{
    for (Control* control : controls_) {
        auto* found = dynamic_cast<CommandButton*>(control);
        // controls_ is in tab order, so when several buttons have the property, the first one
        // registered wins.
        if (found && found->*property && usable(*found)) return found;
    }
    return nullptr;
}

void Form::click(Control& control)
{
    if (!usable(control)) return;
    // Focus moves before any state change, so the previous control's LostFocus runs before Click.
    if (control.canFocus()) SetFocus(control);
    if (auto* option = dynamic_cast<OptionButton*>(&control)) select(*option);
    // The box toggles before Click, so the handler sees the new value; any nonzero value becomes
    // 0.
    if (auto* check = dynamic_cast<CheckBox*>(&control)) check->Value = check->Value ? 0 : 1;
    if (control.Click) control.Click();
}

void Form::dblClick(Control& control)
{
    if (!usable(control)) return;
    if (control.canFocus()) SetFocus(control);
    if (control.DblClick) control.DblClick();
}

void Form::choose(ListControl& list, Integer index)
{
    if (!usable(list)) return;
    SetFocus(list);
    // An out-of-range index throws after the focus has already moved, and Click then does not run.
    list.setListIndex(index);
    if (list.Click) list.Click();
}

void Form::selectTab(TabControl& tabs, Integer page)
{
    if (!usable(tabs)) return;
    // Only a page with a false TabEnabled entry is refused; any other number, including one past
    // the end of TabEnabled, is taken.
    if (page >= 0 && page < static_cast<Integer>(tabs.TabEnabled.size()) && !tabs.TabEnabled[page]) return;
    SetFocus(tabs);
    tabs.Tab = page;
    if (tabs.Click) tabs.Click();
}

void Form::edit(TextBox& box, const std::string& text)
{
    if (!usable(box) || box.Locked) return;
    SetFocus(box);
    box.Text = text;
    if (box.Change) box.Change();
}

void Form::edit(ComboBox& box, const std::string& text)
{
    // Only a DropdownCombo takes typed text; setText may select an entry, and no Change or Click
    // handler runs.
    if (!usable(box) || box.style != ComboBox::Style::DropdownCombo) return;
    SetFocus(box);
    box.setText(text);
}

char32_t Form::keyPress(TextBox& box, char32_t key)
{
    if (!usable(box)) return 0;
    if (box.KeyPress) box.KeyPress(key);
    return key;
}

void Form::menuClick(Menu& menu)
{
    // Menus skip usable(): only the entry's own Enabled and Visible are checked, not those of its
    // parent menus.
    if (menu.Enabled && menu.Visible && menu.Click) menu.Click();
}

void Form::scroll(VScrollBar& bar, Long value)
{
    if (!usable(bar)) return;
    // The value is clamped into [Min, max(Min, Max)], so a Max below Min pins it to Min; Change
    // runs even when the value stays the same.
    bar.Value = std::clamp(value, bar.Min, std::max(bar.Min, bar.Max));
    if (bar.Change) bar.Change();
}

void Form::panelClick(StatusBar& bar, int panel)
{
    if (usable(bar) && bar.PanelClick) bar.PanelClick(panel);
}

void Form::panelDblClick(StatusBar& bar, int panel)
{
    if (usable(bar) && bar.PanelDblClick) bar.PanelDblClick(panel);
}

void Form::SetFocus(Control& control)
{
    if (active_ == &control || !usable(control) || !control.canFocus()) return;
    Control* previous = active_;
    active_ = &control;
    if (previous && previous->LostFocus) previous->LostFocus();
    // LostFocus may move the focus elsewhere, and GotFocus then runs only if this control still
    // holds it.
    if (active_ == &control && control.GotFocus) control.GotFocus();
}

void Form::select(OptionButton& option)
{
    for (Control* control : controls_) {
        auto* other = dynamic_cast<OptionButton*>(control);
        // A group is the options sharing both Container and Page, so options in different frames
        // or on different pages are independent.
        if (other && other->Container == option.Container && other->Page == option.Page)
            other->Value = false;
    }
    option.Value = true;
}

Menu& Form::addMenu(Menu& menu, const std::string& name, Menu* parent)
{
    menu.Name = name;
    // Only pointers are stored, so each Menu must outlive the form.
    if (parent) parent->children.push_back(&menu);
    else menus_.push_back(&menu);
    return menu;
}

// A control takes the user's actions when it and every container around it are enabled and
// visible, and the tab page it sits on is the one shown.
bool Form::usable(const Control& control) const
{
    // Example: a box in a frame placed on page 2 is unusable while the tab control shows page 1,
    // even if the box and the frame are enabled and visible.
    for (const Control* c = &control; c; c = c->Container) {
        if (!c->Enabled || !c->Visible) return false;
        if (c->Container && c->Page >= 0) {
            const auto* tabs = dynamic_cast<const TabControl*>(c->Container);
            if (tabs && tabs->Tab != c->Page) return false;
        }
    }
    return true;
}

}  // namespace morvo
