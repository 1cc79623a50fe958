#include "print/interpreter.h"

#include "print/fixed_columns.h"

#include <cmath>

namespace morvo::print {

Interpreter::Interpreter(device::PageOutput& output, DrawingState& state, OutputKind kind, long j_c,
                         LineSource& main, LineSource* header, DebugLog& log, MessageBox& notices)
    : output_(output), s_(state), kind_(kind), j_c_(j_c), main_(main), header_(header), log_(log),
      notices_(notices), font_(state.initialFont), PCARA("1" + std::string(27, ' '))
{
    previous_ = recorded_ = topLeft();
}

DrawingEnd Interpreter::run()
{
    main_.rewind();
    while (end_ == DrawingEnd::Whole) {
        LineSource& source = input();
        commandStart_ = source.position();
        const auto command = readCommand(source);
        if (!command) {
            if (!endOfInput()) break;
            continue;
        }
        execute(*command);
    }
    return end_;
}

LineSource& Interpreter::input()
{
    switch (current_) {
    case Input::Header: return *header_;
    case Input::Deferred: return deferred_;
    case Input::Main: break;
    }
    return main_;
}

// What follows the end of the current input; false when the document is done.
bool Interpreter::endOfInput()
{
    switch (current_) {
    case Input::Header:
        header_->rewind();
        current_ = Input::Main;
        j_max_y -= iy_os;
        log_.line("j_max_y(po korekcie) iy_os=" + rightAligned(long{j_max_y}, 8) + rightAligned(long{iy_os}, 8));
        headerHeight_ = iy_os;
        iy_os = 0;
        return true;
    case Input::Deferred: return false;
    case Input::Main: break;
    }
    if (measuring_) {  // a keep-together block without its end
        endKeepBlock();
        return true;
    }
    if (deferralAllowed_ && !deferredLines_.empty()) {
        s_.line_width = largestX_ - s_.initial_x;
        s_.max_y = s_.line_height + iy_old + j_Sto;
        deferralAllowed_ = false;
        deferred_ = LineSource(std::move(deferredLines_));
        current_ = Input::Deferred;
        return true;
    }
    return false;
}

void Interpreter::execute(const Command& command)
{
    if (log_.enabled()) log_.line(" buff=" + padded(command.line, 80) + "\"");
    if (defers(command)) return;
    const bool fromMain = current_ == Input::Main;
    command_ = &command;
    brokePage_ = false;
    std::visit([this](const auto& body) { execute(body); }, command.body);
    if (fromMain && !brokePage_ && !measuring_) brokeAt_.reset();
}

// In clipboard output the lines anchored to the right or bottom edge wait until the drawing's
// extent is known.
bool Interpreter::defers(const Command& command)
{
    if (kind_ != OutputKind::Clipboard || !deferralAllowed_) return false;
    bool edge = command.number == WYD_EDGE_MOVE_DRAW;
    if (const auto* text = std::get_if<Text>(&command.body))
        edge = text->x.base == Coordinate::Base::FarEdge || text->y.base == Coordinate::Base::FarEdge;
    if (!edge) return false;
    const LineSource& source = input();
    deferredLines_.push_back(command.line);
    for (std::size_t i = 1; i < command.lineCount; ++i) deferredLines_.push_back(source.line(commandStart_ + i));
    return true;
}

int Interpreter::bottomLimit() const { return s_.initial_y + s_.max_y - j_Sto; }

bool Interpreter::overflows(device::Point& point)
{
    if (measuring_ || kind_ == OutputKind::Clipboard) return false;
    const int right = s_.initial_x + s_.line_width;
    if (point.x < s_.initial_x) point.x = s_.initial_x;
    if (point.x > right) point.x = right;
    if (point.y < s_.initial_y) point.y = s_.initial_y;
    if (current_ != Input::Main || point.y <= bottomLimit()) return false;
    if (brokeAt_ == commandStart_) {  // it did not fit on a fresh page either: it stays here
        log_.line(" bez postepu, rysowane na biezacej stronie");
        return false;
    }
    return true;
}

void Interpreter::measure(int top, int bottom)
{
    if (!measuring_ || current_ != Input::Main) return;
    blockTop_ = std::min(blockTop_.value_or(top), top);
    blockBottom_ = std::max(blockBottom_, bottom);
}

// The command that did not fit is read again on the next page, after its header.
void Interpreter::breakPage(int top)
{
    main_.stepBack(main_.position() - commandStart_);
    brokeAt_ = commandStart_;
    brokePage_ = true;
    startNextPage(advanceBringingUp(top));
    changePage();
}

// The header replay then moves the main file's lines down by the header's height.
int Interpreter::advanceBringingUp(int top) const { return std::max(0, top - s_.initial_y - s_.line_height); }

void Interpreter::startNextPage(int advance)
{
    j_max_y += advance;
    log_.line(" nowy j_max_y=" + rightAligned(long{j_max_y}, 8));
    if (s_.pageCounter >= 0 && header_) current_ = Input::Header;
}

void Interpreter::changePage()
{
    if (kind_ == OutputKind::Clipboard) return;
    if (kind_ == OutputKind::Printer) log_.line(" zmiana strony");
    if (!output_.nextPage()) {
        end_ = DrawingEnd::PageMissing;
        return;
    }
    restorePageState();
}

// A new page starts with what the document had in use: pen, text colour, font, brush and
// alignment; the previous point and the current position are the top-left corner.
void Interpreter::restorePageState()
{
    device::DeviceContext& context = dc();
    context.selectPen(s_.pen(s_.currentPen));
    context.setTextColour(s_.HCOL[s_.currentPen]);
    context.selectFont(font_);
    context.selectBrush(fill_ >= 1 ? device::Brush::Hollow : device::Brush::White);
    context.setTextAlign(align_);
    previous_ = recorded_ = topLeft();
    context.moveTo(previous_);
    PCARA = "1" + std::string(27, ' ');
}

void Interpreter::execute(const NewPage&)
{
    if (kind_ == OutputKind::Clipboard || measuring_) return;
    log_.line("iy_old,j_max_y,iy_os" + rightAligned(long{iy_old}, 8) + rightAligned(long{j_max_y}, 8) +
              rightAligned(long{iy_os}, 8));
    startNextPage(iy_old - s_.initial_y);
    changePage();
}

void Interpreter::execute(const NeedSpace& command)
{
    if (measuring_) return;
    needSpace(pixelsY(command.mm));
}

void Interpreter::needSpace(int needed)
{
    recordPosition();
    if (needed + recorded_.y <= bottomLimit()) return;
    log_.line(" Wysokosc niezbedna wszedl bo" + rightAligned(long{needed + recorded_.y}, 8) +
              rightAligned(long{bottomLimit()}, 8));
    if (kind_ == OutputKind::Clipboard) return;
    startNextPage(recorded_.y - s_.initial_y + 2 * s_.line_height);
    changePage();
}

void Interpreter::execute(const KeepBegin&)
{
    if (current_ != Input::Main || kind_ == OutputKind::Clipboard || measuring_) return;
    blockResume_ = main_.position();
    blockTop_.reset();
    blockBottom_ = 0;
    measuring_ = true;
    log_.line(" iy_old,j_max_y" + rightAligned(long{iy_old}, 8) + rightAligned(long{j_max_y}, 8));
}

void Interpreter::execute(const KeepEnd&)
{
    if (measuring_ && current_ == Input::Main) endKeepBlock();
}

// The block is read again and drawn; when it does not fit below the current position, on the
// next page with its top one line below the header. A block taller than a page under its
// header breaks where it stands.
void Interpreter::endKeepBlock()
{
    const int height = blockTop_ ? blockBottom_ - *blockTop_ : 0;
    log_.line(" l_roz_dc,h_max,j_max_y" + rightAligned(static_cast<long>(main_.position() - blockResume_), 8) +
              rightAligned(long{height}, 8) + rightAligned(long{j_max_y}, 8));
    main_.stepBack(main_.position() - blockResume_);
    measuring_ = false;
    const int room = bottomLimit() - s_.initial_y - headerHeight_ - s_.line_height;
    if (!blockTop_ || blockBottom_ <= bottomLimit() || height > room) return;
    log_.line(" Wysokosc niezbedna wszedl bo" + rightAligned(long{blockBottom_}, 8) + rightAligned(long{bottomLimit()}, 8));
    startNextPage(advanceBringingUp(*blockTop_));
    changePage();
}

}  // namespace morvo::print
