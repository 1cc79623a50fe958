#pragma once

#include "canvas/canvas.h"
#include "runtime/basic_types.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvo {

// Models of the standard controls. Positions and sizes are in twips, relative to the control's
// container (the form, a frame or a page of a tab control). Changing a property from code never
// runs an event handler; only the user's actions do (see Form).
class Control {
public:
    virtual ~Control() = default;

    // Whether the control can hold the keyboard focus.
    virtual bool canFocus() const { return true; }

    std::string Name;                 // "Text6(2)" for an element of a control array
    Single Left = 0, Top = 0, Width = 0, Height = 0;
    bool Enabled = true;
    bool Visible = true;
    std::string ToolTipText;

    // The container: nullptr for the form itself; Page is the page of a tab control.
    Control* Container = nullptr;
    int Page = -1;

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
};

class Label : public Control {
public:
    bool canFocus() const override { return false; }
    std::string Caption;              // lines separated by CR LF
};

class TextBox : public Control {
public:
    std::string Text;
    bool MultiLine = false;
    bool Locked = false;              // the user cannot edit the text

    std::function<void()> Change;
    // Sees every typed character; setting the key to 0 drops it.
    std::function<void(char32_t& KeyAscii)> KeyPress;
};

class CommandButton : public Control {
public:
    std::string Caption;              // "&" marks the access key
    // Enter presses it unless another button has the focus; one on a tab page answers for the
    // controls of its page only.
    bool Default = false;
    bool Cancel = false;              // Esc presses it
};

// Option buttons in one container form one group: selecting one clears the others.
class OptionButton : public Control {
public:
    std::string Caption;
    bool Value = false;
};

class CheckBox : public Control {
public:
    std::string Caption;
    Integer Value = 0;                // 0 unchecked, 1 checked
};

// A list of texts with one selected entry (-1 none).
class ListControl : public Control {
public:
    const std::vector<std::string>& List() const { return items_; }
    Integer ListCount() const { return static_cast<Integer>(items_.size()); }
    Integer ListIndex() const { return index_; }
    void AddItem(const std::string& item) { items_.push_back(item); }
    // Removes the entry; the selection is cleared.
    void RemoveItem(Integer index);
    void Clear();
    virtual void setListIndex(Integer index);

private:
    std::vector<std::string> items_;
    Integer index_ = -1;
};

class ListBox : public ListControl {};

// A list with a text field. Setting the text selects the entry that equals it, if any.
class ComboBox : public ListControl {
public:
    enum class Style { DropdownCombo, DropdownList };
    Style style = Style::DropdownCombo;

    const std::string& Text() const { return text_; }
    void setText(const std::string& text);
    void setListIndex(Integer index) override;

private:
    std::string text_;
};

class Frame : public Control {
public:
    bool canFocus() const override { return false; }
    std::string Caption;
};

// Pages of controls with captions; Tab is the page shown (0-based). The user cannot choose a
// page whose TabEnabled entry is false; a page without an entry is enabled.
class TabControl : public Control {
public:
    std::vector<std::string> TabCaption;
    std::vector<bool> TabEnabled;
    Integer Tab = 0;
};

// A drawing surface; Picture names a bitmap file shown under the drawing, at its own size or,
// with Stretch, scaled to the box.
class PictureBox : public Control {
public:
    bool Stretch = false;
    bool canFocus() const override { return false; }
    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    void resize(Single width, Single height);

    std::filesystem::path Picture;

private:
    Canvas canvas_;
};

// A vertical scroll bar; Value runs from Min to Max.
class VScrollBar : public Control {
public:
    Long Value = 0, Min = 0, Max = 0;
    Long SmallChange = 1, LargeChange = 1;
    std::function<void()> Change;
};

class StatusBar : public Control {
public:
    struct Panel {
        std::string Text;
        Single Width = 0;             // twips; 0 takes the rest of the bar
    };
    bool canFocus() const override { return false; }

    std::vector<Panel> Panels;
    std::function<void(int panel)> PanelClick;
    std::function<void(int panel)> PanelDblClick;
};

// A menu entry; entries with children open a submenu.
class Menu {
public:
    std::string Name;
    std::string Caption;
    bool Enabled = true;
    bool Visible = true;
    bool Checked = false;
    std::vector<Menu*> children;
    std::function<void()> Click;
};

// Pictures kept for other controls, addressed from 1.
class ImageList {
public:
    void add(const std::filesystem::path& picture) { images_.push_back(picture); }
    Integer count() const { return static_cast<Integer>(images_.size()); }
    const std::filesystem::path& ListImages(Integer index) const;

private:
    std::vector<std::filesystem::path> images_;
};

}  // namespace morvo
