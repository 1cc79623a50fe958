#pragma once

#include "forms/controls.h"
#include "forms/form_geometry.h"

#include <string>
#include <type_traits>
#include <vector>

namespace morvo {

// Position and size of a control in twips.
struct Bounds {
    Single left = 0, top = 0, width = 0, height = 0;
};

// Bounds given in pixels of the reference screen (15 twips each).
Bounds pixels(int left, int top, int width, int height);

// "Text6(2)": the name of element 2 of the control array Text6.
std::string indexed(const std::string& array, int index);

// A form: its controls in tab order, its menus, its lifecycle and the entry points through
// which the user's actions reach its handlers. A window (or a test) calls the entry points;
// the handlers see the same order of events either way: the focus moves, the control that
// loses it gets LostFocus, and only then the clicked control gets its Click.
class Form {
public:
    explicit Form(std::string name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string Name;
    std::string Caption;
    FormGeometry Geometry;            // Width and Height are the inner area

    // Lifecycle. Load runs Form_Load once per load; Hide keeps the state; Unload ends this
    // instance (FormInstance makes a new one on the next use).
    void Load();
    // Marks the form shown, as a dialog when modal; a FormDisplay shows it.
    void Show(bool modal = false);
    void Hide();
    void Unload();
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool unloaded() const { return unloaded_; }
    bool modal() const { return modal_; }

    const std::vector<Control*>& controls() const { return controls_; }
    const std::vector<Menu*>& menus() const { return menus_; }
    Control* ActiveControl() const { return active_; }

    // The user's actions.
    void activate();
    void paint();
    void closeBox();                  // Form_QueryUnload may cancel; otherwise unloads
    // Enter presses the button with the focus, else the default button of the focused control's
    // tab page, else a default button outside the pages; in a multi-line box it starts a line.
    // Esc presses the cancel button; a dialog without one closes as by its close box.
    void enterKey();
    void escapeKey();
    void click(Control& control);
    void dblClick(Control& control);
    void choose(ListControl& list, Integer index);
    void selectTab(TabControl& tabs, Integer page);
    void edit(TextBox& box, const std::string& text);
    void edit(ComboBox& box, const std::string& text);
    // The key after the KeyPress handler; 0 when it dropped the key.
    char32_t keyPress(TextBox& box, char32_t key);
    void menuClick(Menu& menu);
    void scroll(VScrollBar& bar, Long value);
    void panelClick(StatusBar& bar, int panel);
    void panelDblClick(StatusBar& bar, int panel);

    // From code: moves the focus (LostFocus of the previous control, GotFocus of the new one);
    // a disabled or hidden control does not take it.
    void SetFocus(Control& control);
    // Selects the option and clears the others of its group; runs no handler.
    void select(OptionButton& option);

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Paint() {}
    virtual void Form_QueryUnload(bool& Cancel) { (void)Cancel; }
    virtual void Form_Unload() {}

    // Registers a control; the order of registration is the tab order.
    template <typename C>
    C& add(C& control, const std::string& name, Bounds bounds, Control* container = nullptr,
           int page = -1)
    {
        control.Name = name;
        control.Container = container;
        control.Page = page;
        control.Left = bounds.left;
        control.Top = bounds.top;
        control.Width = bounds.width;
        control.Height = bounds.height;
        if constexpr (std::is_base_of_v<PictureBox, C>) control.resize(bounds.width, bounds.height);
        controls_.push_back(&control);
        return control;
    }
    // A menu of the menu bar (parent nullptr) or an entry of a menu.
    Menu& addMenu(Menu& menu, const std::string& name, Menu* parent = nullptr);

private:
    bool usable(const Control& control) const;
    // The usable button that has the property (Default or Cancel), if any.
    CommandButton* button(bool CommandButton::*property) const;
    CommandButton* defaultButton() const;

    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
    Control* active_ = nullptr;
    bool loaded_ = false;
    bool visible_ = false;
    bool unloaded_ = false;
    bool modal_ = false;
};

}  // namespace morvo
