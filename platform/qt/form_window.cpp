/*
 * Shows a Form as a Qt dialog and turns the user's input into calls on the form. The constructor
 * creates one widget per control, in the form's order, and keeps maps both ways between controls
 * and widgets; menus become actions. Each user action goes through act, which calls the form and
 * then asks the display to refresh everything. refresh copies the form's state onto each widget
 * with its signals blocked, so the copying does not call act again. eventFilter and keyPressEvent
 * handle the keys, wheel turns and clicks that the widgets' own signals do not report.
 */
#include "qt/form_window.h"

#include "canvas/picture_renderer.h"
#include "qt/qt_form_display.h"
#include "qt/qt_renderer.h"
#include "qt/qt_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>

namespace morvo {

namespace {

// Twips are divided by kTwipsPerPixel and rounded to the nearest whole pixel.
int toPixels(Single twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect pixelRect(const Control& control)
{
    return {toPixels(control.Left), toPixels(control.Top), toPixels(control.Width),
            toPixels(control.Height)};
}

// A picture box: its bitmap, then its drawing.
class PictureWidget : public QFrame {
public:
    PictureWidget(const PictureBox& picture, const FormWindow& window, QWidget* parent)
        : QFrame(parent), picture_(picture), window_(window)
    {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        setPalette(colours);
    }

    void refresh()
    {
        // The write time is read at each refresh, so a file rewritten under the same name is
        // loaded again.
        const auto written = writtenAt(picture_.Picture);
        if (picture_.canvas().revision() == shownRevision_ && picture_.Picture == shownPicture_ &&
            written == shownWritten_)
            return;
        // A change in the canvas revision alone only repaints; the file is read again only when
        // its path or write time has changed.
        shownRevision_ = picture_.canvas().revision();
        if (picture_.Picture != shownPicture_ || written != shownWritten_) {
            QImage read(QString::fromStdString(picture_.Picture.string()));
            // A file removed under the picture (by a cleaner of its folder) leaves it as shown.
            if (!read.isNull() || picture_.Picture != shownPicture_) image_ = std::move(read);
            shownPicture_ = picture_.Picture;
            shownWritten_ = written;
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        // Nothing is drawn while the window has no form.
        if (!window_.form()) return;
        QPainter painter(this);
        const QRect area = contentsRect();
        if (!image_.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Stretch scales the bitmap to the frame; otherwise it is drawn at its own size from
            // the top-left corner and clipped by the frame.
            if (picture_.Stretch) painter.drawImage(QRectF(area), image_);
            else painter.drawImage(area.topLeft(), image_);
        }
        // The canvas drawing goes over the bitmap.
        paintCanvas(painter, picture_.canvas(), area);
    }

private:
    const PictureBox& picture_;
    const FormWindow& window_;
    // All bits set, so the first refresh never matches a revision.
    unsigned shownRevision_ = ~0u;
    std::filesystem::path shownPicture_;
    std::filesystem::file_time_type shownWritten_;
    QImage image_;

    // When the picture file was last written: a file written anew under the same name is shown anew.
    static std::filesystem::file_time_type writtenAt(const std::filesystem::path& file)
    {
        std::error_code ignored;
        // An empty path gives the default time. A missing file makes last_write_time report an
        // error and return file_time_type::min(), so a removed file also counts as a change.
        return file.empty() ? std::filesystem::file_time_type() : std::filesystem::last_write_time(file, ignored);
    }
};

void showItems(QComboBox& box, const ListControl& list)
{
    QStringList items;
    for (const auto& item : list.List()) items << QString::fromStdString(item);
    QStringList shown;
    for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
    // Items are replaced only when their texts differ, which leaves the current item alone while
    // nothing has changed.
    if (items != shown) {
        box.clear();
        box.addItems(items);
    }
}

// A tab bar whose captions may span several lines.
class LinesTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        // One line spacing is added for each line break in the caption.
        size.rheight() += static_cast<int>(tabText(index).count('\n')) * fontMetrics().lineSpacing();
        return size;
    }
};

class TabWidget : public QTabWidget {
public:
    explicit TabWidget(QWidget* parent) : QTabWidget(parent) { setTabBar(new LinesTabBar(this)); }
};

// The caption broken at blanks into the given number of lines, the widest as narrow as may be.
QString brokenCaption(const QString& caption, int lines, const QFontMetrics& metrics)
{
    // Only blanks between words are break points. A caption of one word has no gaps, so the loop
    // does not run and the caption comes back unchanged.
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    const auto gaps = static_cast<int>(words.size()) - 1;
    QString best = caption;
    int narrowest = std::numeric_limits<int>::max();
    // Every set of gaps is tried, one bit per gap. Example: "Data of order" has 2 gaps; for 2
    // lines, breaks 01 gives "Data\nof order" and 10 gives "Data of\norder", and the one whose
    // wider line is narrower wins. With fewer gaps than lines - 1, no set matches and the caption
    // is kept.
    for (unsigned breaks = 0; gaps > 0 && breaks < (1u << gaps); ++breaks) {
        if (std::popcount(breaks) != lines - 1) continue;
        QString text, line;
        int widest = 0;
        for (int i = 0; i <= gaps; ++i) {
            line += (line.isEmpty() ? "" : " ") + words[i];
            // A set bit i means a break after word i.
            if (i < gaps && !(breaks & (1u << i))) continue;
            widest = std::max(widest, metrics.horizontalAdvance(line));
            text += (text.isEmpty() ? "" : "\n") + line;
            line.clear();
        }
        // A strictly narrower result is needed, so on a tie the first set found is kept.
        if (widest < narrowest) {
            narrowest = widest;
            best = text;
        }
    }
    return best;
}

// Page captions that do not fit side by side in the control's width go onto two or three lines.
void showCaptions(QTabWidget& view, const std::vector<std::string>& captions)
{
    QStringList texts;
    for (const auto& caption : captions) texts << toQt(caption);
    // The captions last shown are stored on the widget, so captions that have not changed are not
    // laid out again at each refresh.
    if (view.property("captions").toStringList() == texts) return;
    view.setProperty("captions", texts);
    const int count = std::min<int>(view.count(), static_cast<int>(texts.size()));
    // One, two and three lines are tried in turn; if even three lines do not fit, the three-line
    // captions stay.
    for (int lines = 1; lines <= 3; ++lines) {
        for (int i = 0; i < count; ++i)
            view.setTabText(i, lines == 1 ? texts[i] : brokenCaption(texts[i], lines, view.tabBar()->fontMetrics()));
        if (view.tabBar()->sizeHint().width() <= view.width()) return;
    }
}

void setChecked(QRadioButton& button, bool value)
{
    if (button.isChecked() == value) return;
    // An exclusive group does not let its checked button go by itself.
    button.setAutoExclusive(false);
    button.setChecked(value);
    // Exclusive behaviour is restored for the user's later clicks.
    button.setAutoExclusive(true);
}

}  // namespace

FormWindow::FormWindow(Form& form, QtFormDisplay& display, QWidget* parent)
    : QDialog(parent), form_(&form), display_(display), client_(new QWidget(this))
{
    // A form has a fixed size: no maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog takes its size from the client area and the menu bar, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!form.menus().empty()) {
        auto* bar = new QMenuBar(this);
        buildMenus(bar, form.menus());
        layout->setMenuBar(bar);
    }
    client_->setFixedSize(toPixels(form.Geometry.Width), toPixels(form.Geometry.Height));
    layout->addWidget(client_);

    // Tab order follows the form's order of controls, counting only those that can take focus.
    QWidget* previous = nullptr;
    for (Control* control : form.controls()) {
        QWidget* widget = createWidget(*control);
        widgets_[control] = widget;
        controls_[widget] = control;
        if (control->canFocus()) {
            if (previous) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    // Moves the window to the form's designed position, in pixels.
    move(toPixels(form.Geometry.Left), toPixels(form.Geometry.Top));
}

template <typename Action>
void FormWindow::act(Action action)
{
    if (!form_) return;
    action(*form_);
    // Every action is followed by a full refresh, so whatever the form changed shows at once.
    display_.refreshAll();
}

QWidget* FormWindow::parentFor(const Control& control)
{
    if (!control.Container) return client_;
    QWidget* container = widgets_.at(control.Container);
    // Controls inside a tab control are placed on the page widget of their Page index.
    if (auto* tabs = qobject_cast<QTabWidget*>(container)) return tabs->widget(control.Page);
    return container;
}

QWidget* FormWindow::createWidget(Control& control)
{
    QWidget* parent = parentFor(control);
    QWidget* widget = nullptr;
    if (dynamic_cast<Label*>(&control)) {
        widget = new QLabel(parent);
    } else if (auto* box = dynamic_cast<TextBox*>(&control)) {
        if (box->MultiLine) {
            auto* view = new QPlainTextEdit(parent);
            view->setTabChangesFocus(true);
            // QPlainTextEdit has no signal for user edits only, so its text is compared with the
            // form's first.
            connect(view, &QPlainTextEdit::textChanged, this, [this, box, view] {
                if (fromQt(view->toPlainText()) != box->Text)
                    act([&](Form& f) { f.edit(*box, fromQt(view->toPlainText())); });
            });
            widget = view;
        } else {
            auto* view = new QLineEdit(parent);
            // textEdited fires only for the user's edits, not for setText.
            connect(view, &QLineEdit::textEdited, this, [this, box](const QString& text) {
                act([&](Form& f) { f.edit(*box, text.toStdString()); });
            });
            widget = view;
        }
    } else if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        auto* view = new QPushButton(parent);
        // No button becomes the default, so Enter reaches keyPressEvent and the form's enterKey.
        view->setAutoDefault(false);
        connect(view, &QPushButton::clicked, this, [this, button] {
            act([&](Form& f) { f.click(*button); });
        });
        widget = view;
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        auto* view = new QRadioButton(parent);
        // clicked fires only for the user's clicks, not for setChecked during refresh.
        connect(view, &QRadioButton::clicked, this, [this, option] {
            act([&](Form& f) { f.click(*option); });
        });
        widget = view;
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        auto* view = new QCheckBox(parent);
        connect(view, &QCheckBox::clicked, this, [this, check] {
            act([&](Form& f) { f.click(*check); });
        });
        widget = view;
    } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        auto* view = new QComboBox(parent);
        view->setEditable(combo->style == ComboBox::Style::DropdownCombo);
        // Text typed into the field adds no item; the list comes from the form alone.
        view->setInsertPolicy(QComboBox::NoInsert);
        connect(view, &QComboBox::activated, this, [this, combo](int index) {
            act([&](Form& f) { f.choose(*combo, static_cast<Integer>(index)); });
        });
        if (view->lineEdit())
            connect(view->lineEdit(), &QLineEdit::textEdited, this,
                    [this, combo](const QString& text) {
                        act([&](Form& f) { f.edit(*combo, text.toStdString()); });
                    });
        widget = view;
    } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
        auto* view = new QListWidget(parent);
        connect(view, &QListWidget::itemClicked, this, [this, list, view](QListWidgetItem* item) {
            act([&](Form& f) { f.choose(*list, static_cast<Integer>(view->row(item))); });
        });
        widget = view;
    } else if (dynamic_cast<Frame*>(&control)) {
        widget = new QGroupBox(parent);
    } else if (auto* tabs = dynamic_cast<TabControl*>(&control)) {
        auto* view = new TabWidget(parent);
        // The pages are created once here, one per caption the control has at this point.
        for (const auto& caption : tabs->TabCaption) view->addTab(new QWidget, toQt(caption));
        // The tab bar can take focus, is filtered, and maps to the tab control, so controlOf finds
        // the control from the bar.
        view->tabBar()->setFocusPolicy(Qt::StrongFocus);
        view->tabBar()->installEventFilter(this);
        controls_[view->tabBar()] = tabs;
        connect(view, &QTabWidget::currentChanged, this, [this, tabs](int page) {
            // A change to the page the form already has is not reported back to it.
            if (page != tabs->Tab) act([&](Form& f) { f.selectTab(*tabs, static_cast<Integer>(page)); });
        });
        widget = view;
    } else if (auto* picture = dynamic_cast<PictureBox*>(&control)) {
        widget = new PictureWidget(*picture, *this, parent);
        widget->installEventFilter(this);
    } else if (auto* bar = dynamic_cast<VScrollBar*>(&control)) {
        auto* view = new QScrollBar(Qt::Vertical, parent);
        connect(view, &QScrollBar::valueChanged, this, [this, bar](int value) {
            if (value != bar->Value) act([&](Form& f) { f.scroll(*bar, value); });
        });
        widget = view;
    } else if (auto* status = dynamic_cast<StatusBar*>(&control)) {
        auto* view = new QStatusBar(parent);
        view->setSizeGripEnabled(false);
        for (std::size_t i = 0; i < status->Panels.size(); ++i) {
            auto* panel = new QLabel(view);
            panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // The panel's index is stored on it; eventFilter reads it to report panel clicks.
            panel->setProperty("panel", static_cast<int>(i));
            panel->installEventFilter(this);
            const int width = toPixels(status->Panels[i].Width);
            if (width > 0) panel->setFixedWidth(width);
            // A panel with no width given stretches to fill the space left.
            view->addWidget(panel, width > 0 ? 0 : 1);
        }
        widget = view;
    }
    widget->setObjectName(QString::fromStdString(control.Name));
    widget->setGeometry(pixelRect(control));
    widget->setFocusPolicy(control.canFocus() ? Qt::StrongFocus : Qt::NoFocus);
    // Every widget is filtered, so typed keys, wheel turns and double clicks reach eventFilter.
    widget->installEventFilter(this);
    return widget;
}

template <typename MenuOrBar>
void FormWindow::buildMenus(MenuOrBar* menu, const std::vector<Menu*>& entries)
{
    for (Menu* entry : entries) {
        if (entry->children.empty()) {
            QAction* action = menu->addAction(toQt(entry->Caption));
            connect(action, &QAction::triggered, this,
                    [this, entry] { act([&](Form& f) { f.menuClick(*entry); }); });
            actions_[entry] = action;
        } else {
            QMenu* submenu = menu->addMenu(toQt(entry->Caption));
            // The submenu's own action is stored too, so refreshMenus also updates its caption,
            // state and visibility.
            actions_[entry] = submenu->menuAction();
            // Opening a menu is its click: it may set what its entries offer.
            connect(submenu, &QMenu::aboutToShow, this,
                    [this, entry] { act([&](Form& f) { f.menuClick(*entry); }); });
            buildMenus(submenu, entry->children);
        }
    }
}

Control* FormWindow::controlOf(QWidget* widget) const
{
    // Walks up the parents until the window, so a widget inside a control's widget, such as a
    // combo's line edit, maps to that control.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        const auto found = controls_.find(w);
        if (found != controls_.end()) return found->second;
    }
    return nullptr;
}

void FormWindow::refresh()
{
    if (!form_) return;
    setWindowTitle(toQt(form_->Caption));
    for (Control* control : form_->controls()) refreshControl(*control, widgets_.at(control));
    refreshMenus();
    Control* active = form_->ActiveControl();
    // Focus is moved only when the focused widget's control is not the form's active control, so a
    // refresh does not pull focus away needlessly.
    if (active && controlOf(QApplication::focusWidget()) != active) {
        QWidget* widget = widgets_.at(active);
        // A tab control takes focus on its bar.
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) widget = tabs->tabBar();
        if (widget->isVisibleTo(this)) widget->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::refreshControl(Control& control, QWidget* widget)
{
    // Setting values does not fire the signals that would call act again.
    const QSignalBlocker blocker(widget);
    // Geometry and visibility are set only when they differ, which spares Qt needless layout work.
    if (widget->geometry() != pixelRect(control)) widget->setGeometry(pixelRect(control));
    widget->setEnabled(control.Enabled);
    if (widget->isHidden() == control.Visible) widget->setVisible(control.Visible);
    widget->setToolTip(toQt(control.ToolTipText));

    if (auto* label = dynamic_cast<Label*>(&control)) {
        static_cast<QLabel*>(widget)->setText(toQt(label->Caption));
    } else if (auto* box = dynamic_cast<TextBox*>(&control)) {
        const QString text = toQt(box->Text);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->setReadOnly(box->Locked);
            if (line->text() != text) line->setText(text);
        } else if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
            area->setReadOnly(box->Locked);
            if (area->toPlainText() != text) area->setPlainText(text);
        }
    } else if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        static_cast<QPushButton*>(widget)->setText(toQt(button->Caption));
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        auto* view = static_cast<QRadioButton*>(widget);
        view->setText(toQt(option->Caption));
        // Goes through setChecked, which can also uncheck a button in an exclusive group.
        setChecked(*view, option->Value);
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        auto* view = static_cast<QCheckBox*>(widget);
        view->setText(toQt(check->Caption));
        view->setChecked(check->Value != 0);
    } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        auto* view = static_cast<QComboBox*>(widget);
        showItems(*view, *combo);
        view->setCurrentIndex(combo->ListIndex());
        if (!view->isEditable()) view->setPlaceholderText(toQt(combo->Text()));  // shown while none is chosen
        else if (view->currentText() != toQt(combo->Text())) view->setEditText(toQt(combo->Text()));
    } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
        auto* view = static_cast<QListWidget*>(widget);
        QStringList items;
        for (const auto& item : list->List()) items << QString::fromStdString(item);
        // With the same number of items the texts are set in place, which keeps the list's
        // position.
        if (view->count() != items.size()) {
            view->clear();
            view->addItems(items);
        } else {
            for (int i = 0; i < items.size(); ++i) view->item(i)->setText(items[i]);
        }
        view->setCurrentRow(list->ListIndex());
    } else if (auto* frame = dynamic_cast<Frame*>(&control)) {
        static_cast<QGroupBox*>(widget)->setTitle(toQt(frame->Caption));
    } else if (auto* tabs = dynamic_cast<TabControl*>(&control)) {
        auto* view = static_cast<QTabWidget*>(widget);
        showCaptions(*view, tabs->TabCaption);
        for (int i = 0; i < view->count(); ++i)
            view->setTabEnabled(i, i >= static_cast<int>(tabs->TabEnabled.size()) || tabs->TabEnabled[i]);
        view->setCurrentIndex(tabs->Tab);
    } else if (dynamic_cast<PictureBox*>(&control)) {
        static_cast<PictureWidget*>(widget)->refresh();
    } else if (auto* bar = dynamic_cast<VScrollBar*>(&control)) {
        auto* view = static_cast<QScrollBar*>(widget);
        // The maximum is raised to at least Min, so a range is never inverted: Min 10 and Max 5
        // give 10 to 10.
        view->setRange(bar->Min, std::max(bar->Min, bar->Max));
        view->setSingleStep(bar->SmallChange);
        view->setPageStep(bar->LargeChange);
        view->setValue(bar->Value);
    } else if (auto* status = dynamic_cast<StatusBar*>(&control)) {
        const auto panels = widget->findChildren<QLabel*>();
        for (QLabel* panel : panels) {
            // Panels whose index is past the end of Panels keep their text.
            const auto index = static_cast<std::size_t>(panel->property("panel").toInt());
            if (index < status->Panels.size()) panel->setText(toQt(status->Panels[index].Text));
        }
    }
}

void FormWindow::refreshMenus()
{
    for (const auto& [menu, action] : actions_) {
        action->setText(toQt(menu->Caption));
        action->setEnabled(menu->Enabled);
        action->setVisible(menu->Visible);
        // A menu entry is checkable only while it is checked.
        action->setCheckable(menu->Checked);
        action->setChecked(menu->Checked);
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // Qt does not close the window itself; the form's closeBox decides what happens.
    event->ignore();
    act([](Form& f) { f.closeBox(); });
}

void FormWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing the window counts as a paint for the form.
    act([](Form& f) { f.paint(); });
}

void FormWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only a restore from minimized counts as a paint; other state changes do not.
    if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        act([](Form& f) { f.paint(); });
}

QWidget* FormWindow::verticalScrollBar() const
{
    // The first visible, enabled vertical scroll bar found takes the paging keys and wheel turns.
    for (const auto& [control, widget] : widgets_)
        if (dynamic_cast<VScrollBar*>(control) && widget->isVisible() && widget->isEnabled()) return widget;
    return nullptr;
}

// Ctrl+Tab and Ctrl+Shift+Tab from outside the pages: the next or previous page the user may choose.
bool FormWindow::turnPage(bool back)
{
    // Only the first tab control in the form's order is turned.
    const auto tabs = std::find_if(form_->controls().begin(), form_->controls().end(),
                                   [](Control* control) { return dynamic_cast<TabControl*>(control); });
    if (tabs == form_->controls().end()) return false;
    auto* view = qobject_cast<QTabWidget*>(widgets_.at(*tabs));
    const int count = view->count();
    for (int step = 1; step < count; ++step) {
        // Steps around the pages modulo count. Example: with 4 pages on page 3, forward step 1
        // gives 0 and back step 1 gives (3 + 3) % 4 = 2. Disabled pages are skipped; with no other
        // enabled page it returns false and the key is handled as usual.
        const int page = (view->currentIndex() + (back ? count - step : step)) % count;
        if (view->isTabEnabled(page)) {
            view->setCurrentIndex(page);
            return true;
        }
    }
    return false;
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const auto key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return act([](Form& f) { f.enterKey(); });
    if (key == Qt::Key_Escape) return act([](Form& f) { f.escapeKey(); });
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (event->modifiers() & Qt::ControlModifier) &&
        turnPage(key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier)))
        return;
    static const std::set<int> paging = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                         Qt::Key_Home, Qt::Key_End};
    // Up, down, page and home/end keys that reach the dialog go to the scroll bar when there is
    // one, and are handled as usual otherwise.
    QWidget* bar = paging.contains(event->key()) ? verticalScrollBar() : nullptr;
    if (bar) QCoreApplication::sendEvent(bar, event);
    else QDialog::keyPressEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!form_ || !widget) return QDialog::eventFilter(watched, event);
    // A wheel turn over a picture scrolls the scroll bar instead; without one the event is left
    // for the picture.
    if (event->type() == QEvent::Wheel && dynamic_cast<PictureBox*>(controlOf(widget))) {
        QWidget* bar = verticalScrollBar();
        if (bar) QCoreApplication::sendEvent(bar, event);
        return bar != nullptr;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* box = dynamic_cast<TextBox*>(controlOf(widget));
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // One printable character typed into a text box goes to the form first.
        if (box && typed.size() == 1 && typed[0].isPrint()) {
            const char32_t key = typed.toUcs4().value(0);
            char32_t result = 0;
            act([&](Form& f) { result = f.keyPress(*box, key); });
            // The form may keep the character, replace it or refuse it. If it comes back
            // unchanged, the widget inserts it as usual. Zero beeps and drops it. Any other
            // character is inserted in its place, and the original event is consumed: if the form
            // turns 'a' into 'A', 'A' is inserted.
            if (result == key) return false;
            if (result == 0) QApplication::beep();
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                line->insert(QString::fromUcs4(&result, 1));
            else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
                area->insertPlainText(QString::fromUcs4(&result, 1));
            return true;
        }
    }
    const QVariant panel = widget->property("panel");
    if (panel.isValid() && (event->type() == QEvent::MouseButtonPress ||
                            event->type() == QEvent::MouseButtonDblClick)) {
        auto* bar = dynamic_cast<StatusBar*>(controlOf(widget));
        const bool twice = event->type() == QEvent::MouseButtonDblClick;
        if (bar) act([&](Form& f) {
            if (twice) f.panelDblClick(*bar, panel.toInt());
            else f.panelClick(*bar, panel.toInt());
        });
        // Returning false lets the panel handle the click as well.
        return false;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // A double click on any widget that maps to a control is reported to the form as well.
        if (Control* control = controlOf(widget)) act([&](Form& f) { f.dblClick(*control); });
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace morvo
