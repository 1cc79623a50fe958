// The drawing commands of the interpreter: lines, polylines, texts, shapes, bitmaps and the
// settings that later drawing uses.
#include "print/bitmap_file.h"
#include "print/fixed_columns.h"
#include "print/interpreter.h"
#include "print/text_layout.h"

#include "device/text_run.h"

#include <algorithm>
#include <cmath>

namespace morvo::print {

namespace {

// Only a Y with a base other than Current moves iy_old and is measured in a keep-together block.
bool given(const Coordinate& c) { return c.base != Coordinate::Base::Current; }
// Page numbering is applied only to texts that hold at least one ASCII digit.
bool hasDigit(const std::string& text) { return text.find_first_of("0123456789") != std::string::npos; }

}  // namespace

// NaN gives 0. Other values are clamped to ±kFarthestPixel before truncating toward zero, so the
// int cast stays defined even for infinite products; 12.9 gives 12 and -12.9 gives -12.
int clampedPixels(double pixels)
{
    if (std::isnan(pixels)) return 0;
    return static_cast<int>(std::trunc(std::clamp(pixels, -double{kFarthestPixel}, double{kFarthestPixel})));
}

// Callers add int parts in long, so a margin plus a far offset cannot overflow before the clamp.
int clampedSum(long pixels) { return static_cast<int>(std::clamp<long>(pixels, -kFarthestPixel, kFarthestPixel)); }

// Example: 10 mm at 11.81 px/mm gives 118 pixels.
int Interpreter::pixelsX(double mm) const { return clampedPixels(mm * s_.pixelsPerMmX); }
int Interpreter::pixelsY(double mm) const { return clampedPixels(mm * s_.pixelsPerMmY); }
// Only main-file Ys are shifted up by j_max_y, which grows at every page break. Header and
// deferred lines are placed from the top margin unshifted.
long Interpreter::pageOffset() const { return current_ == Input::Main ? j_max_y : 0; }
device::Point Interpreter::topLeft() const { return {s_.initial_x, s_.initial_y}; }

// A document Y of the main command file, or a Y from the top margin of any other input.
int Interpreter::documentY(double mm) { return clampedSum(long{s_.initial_y} + pixelsY(mm) - pageOffset()); }

// While the header is being read, iy_os keeps the lowest offset the header reaches. endOfInput
// later subtracts it from j_max_y and keeps it as the header's height.
int Interpreter::headerY(double mm)
{
    const int y = pixelsY(mm);
    if (current_ == Input::Header) iy_os = std::max(iy_os, y);
    return clampedSum(long{s_.initial_y} + y);
}

// recorded_ is the base of Current and Relative text coordinates, and each recorded X can widen
// largestX_.
void Interpreter::recordPosition()
{
    recorded_ = dc().currentPosition();
    reachX(recorded_.x);
}

// largestX_ only grows. In clipboard output, endOfInput sets line_width from it before the
// deferred edge-anchored lines are replayed.
void Interpreter::reachX(int x) { largestX_ = std::max(largestX_, x); }

// The pen field: a number from 1 to the number of pens other than the current pen selects it.
void Interpreter::selectPen(const std::optional<long>& pen)
{
    if (pen) ikl = *pen;
    if (measuring_ || ikl < 1 || ikl > s_.penCount || ikl == s_.currentPen) return;
    s_.currentPen = static_cast<int>(ikl);
    dc().selectPen(s_.pen(s_.currentPen));
    dc().setTextColour(s_.HCOL[s_.currentPen]);
}

// A FarEdge X adds line_width, so it counts from the right end of the usable width. Example:
// initial_x 59, line_width 2000 and -10 mm at 11.8 px/mm give 59 - 118 + 2000 = 1941.
void Interpreter::execute(const MoveDraw& command)
{
    if (command.drawFlag) drawFlag_ = *command.drawFlag;
    selectPen(command.pen);
    const bool fromRight = command.x.base == Coordinate::Base::FarEdge;
    const bool fromBottom = command.y.base == Coordinate::Base::FarEdge;
    // The last X and Y in mm are kept for Shape and Bitmap commands that leave theirs blank.
    lastX_ = command.x.mm;
    lastY_ = command.y.mm;
    device::Point point{clampedSum(long{s_.initial_x} + pixelsX(command.x.mm) + (fromRight ? s_.line_width : 0)), 0};
    // An edge-anchored Y counts from the bottom of the page in hand, like a text's.
    if (fromBottom) point.y = clampedSum(long{s_.initial_y} + pixelsY(command.y.mm) + s_.max_y);
    else point.y = current_ == Input::Header ? headerY(command.y.mm) : documentY(command.y.mm);
    iy_old = point.y;
    // Measuring comes before the measuring_ return, so a keep-together block records its extent
    // without drawing.
    measure(point.y, point.y);
    if (measuring_) return;
    // overflows may clamp the point to the margins. A point below the bottom limit breaks the
    // page, and this command is read again there.
    if (overflows(point)) return breakPage(point.y);
    // A positive draw flag, which stays until the next command changes it, draws a line from the
    // previous point; otherwise the pen only moves.
    if (drawFlag_ > 0) {
        const device::Point line[] = {previous_, point};
        dc().polyline(line);
        reachX(point.x);
    } else {
        dc().moveTo(point);
    }
    previous_ = point;
    recordPosition();
}

// Every point is clamped to the margins by overflows, and iy_old keeps the lowest Y of them. The
// whole polyline is measured from its top to its bottom point, and a page break uses its top.
void Interpreter::execute(const Polyline& command)
{
    selectPen(command.pen);
    if (command.count <= 0 || !command.drawable) return;
    std::vector<device::Point> points;
    points.reserve(command.points.size());
    bool overflow = false;
    for (const PointMm& mm : command.points) {
        device::Point point{clampedSum(long{s_.initial_x} + pixelsX(mm.x)), documentY(mm.y)};
        iy_old = std::max(iy_old, point.y);
        overflow = overflows(point);
        points.push_back(point);
        reachX(point.x);
    }
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.y < b.y; });
    measure(top->y, bottom->y);
    if (measuring_) return;
    if (overflow) return breakPage(top->y);
    dc().polyline(points);
    recordPosition();
    // The next command's previous point is the polyline's first point, not its last.
    previous_ = points.front();
}

// With atPreviousPoint set, the coordinate fields are ignored and the text starts at previous_.
// Otherwise each axis is resolved by its base: Current takes recorded_, Relative offsets
// recorded_, FarEdge counts from the right end of the usable width or from the bottom, and Margin
// counts from the top-left margin.
void Interpreter::execute(const Text& command)
{
    selectPen(command.pen);
    device::Point point = previous_;
    if (!command.atPreviousPoint) {
        switch (command.x.base) {
        case Coordinate::Base::Current: point.x = recorded_.x; break;
        case Coordinate::Base::Relative: point.x = clampedSum(long{recorded_.x} + pixelsX(command.x.mm)); break;
        case Coordinate::Base::FarEdge:
            point.x = clampedSum(long{s_.initial_x} + s_.line_width + pixelsX(command.x.mm));
            break;
        case Coordinate::Base::Margin: point.x = clampedSum(long{s_.initial_x} + pixelsX(command.x.mm)); break;
        }
        switch (command.y.base) {
        case Coordinate::Base::Current: point.y = recorded_.y; break;
        case Coordinate::Base::Relative: point.y = clampedSum(long{recorded_.y} + pixelsY(command.y.mm)); break;
        case Coordinate::Base::FarEdge:
            point.y = clampedSum(long{s_.initial_y} + s_.max_y + pixelsY(command.y.mm));
            break;
        case Coordinate::Base::Margin: point.y = documentY(command.y.mm); break;
        }
        if (given(command.y)) {
            iy_old = point.y;
            // The text's box is taken as one line high, ending at its Y.
            measure(point.y - s_.line_height, point.y);
        }
        // A header text placed from the margin adds its unshifted Y to the header's height.
        if (current_ == Input::Header && command.y.base == Coordinate::Base::Margin)
            iy_os = std::max(iy_os, pixelsY(command.y.mm));
    }
    if (measuring_) return;
    // Overflowing, the text goes whole to the next page: its font, number and lines there.
    if (overflows(point)) return breakPage(point.y - s_.line_height);
    previous_ = point;
    if (!command.atPreviousPoint) dc().moveTo(point);
    makeFont(command.font);
    std::string text = command.text;
    // numberedPageText runs only while the counter is 1 or more. The counter then rises until it
    // reaches kLargestPageNumber and stays there.
    if (command.pageNumber && s_.pageCounter >= 1 && hasDigit(text)) {
        text = numberedPageText(text, s_.pageCounter);
        if (s_.pageCounter < kLargestPageNumber) ++s_.pageCounter;
    }
    // With X and Y both blank the text goes on where the device's position stands.
    drawWrapped(text, command.atPreviousPoint ? dc().currentPosition().x : point.x);
}

// A blank font field, or columns equal to those of the last font with the face kept, leaves the
// font as it is. restorePageState resets PCARA on each page, so a page's first such text remakes
// the font. Size, angle and weight fields are sticky: a blank one keeps the last value.
void Interpreter::makeFont(const TextFont& font)
{
    if (font.blank23to51) return;
    if (font.columns23to50 == PCARA && font.face.kind == FaceChoice::Kind::Keep) return;
    if (font.hx) Hx = *font.hx;
    if (font.hy) Hy = *font.hy;
    if (font.cosa) Cosa = *font.cosa;
    if (font.sina) Sina = *font.sina;
    if (font.weight) t_bo = *font.weight;
    // A table entry above fontCount leaves the face unchanged.
    if (font.face.kind == FaceChoice::Kind::TableEntry && font.face.entry <= s_.fontCount) {
        s_.currentFont = font.face.entry;
        s_.WFont = s_.WFONT_TAB[s_.currentFont];
    } else if (font.face.kind == FaceChoice::Kind::Name) {
        s_.WFont = font.face.name;
    }

    device::FontSpec made;
    // With j_c_ above 80 the job's initial font size is used, whatever Hx and Hy hold.
    if (j_c_ > 80) {
        made.height = s_.initialFont.height;
        made.width = s_.initialFont.width;
    } else {
        made.height = -std::clamp(pixelsY(Hy), -kLargestFontPixels, kLargestFontPixels);
        made.width = std::clamp(pixelsX(Hx), -kLargestFontPixels, kLargestFontPixels);
    }
    made.escapement = made.orientation = escapementOf(Cosa, Sina);
    made.weight = static_cast<int>(t_bo);
    made.italic = font.italic;
    made.underline = font.underline;
    made.strikeOut = font.strikeOut;
    made.charset = cyrillic_ ? device::kCharsetCyrillic : device::kCharsetCentralEuropean;
    // The face name is cut to 32 UTF-16 units.
    made.face = toUtf8(toUtf16(s_.WFont).substr(0, 32));
    font_ = made;
    dc().selectFont(font_);
    PCARA = font.columns23to50;
    // Later line breaks, page breaks and keep-together measures use this new line height.
    s_.line_height = dc().textExtent("Ay").cy;
}

// The room for a text that starts at x: up to the right end of the usable width; a right-aligned
// text ends at x and has the room back to the left margin, a centred one the lesser of both
// sides twice.
int Interpreter::roomAt(int x) const
{
    const int left = x - s_.initial_x, right = s_.initial_x + s_.line_width - x;
    switch (align_) {
    case device::TextAlign::Right: return left;
    case device::TextAlign::Centre: return 2 * std::min(left, right);
    case device::TextAlign::Left: break;
    }
    return right;
}

// Writes the text from its start, going on at the left margin one line lower wherever the
// room ends, inside words too.
void Interpreter::drawWrapped(const std::string& text, int startX)
{
    std::u16string rest = toUtf16(text);
    int space = roomAt(startX);
    bool fullWidth = false;
    while (true) {
        const std::string remaining = toUtf8(rest);
        const std::size_t n = std::min(segmentLength(dc().fitCount(remaining, space), fullWidth), rest.size());
        dc().setTransparentBackground();
        // When the whole rest fits, the string already converted is written again rather than
        // converting a substring.
        if (n > 0) dc().textOut(n == rest.size() ? remaining : toUtf8(rest.substr(0, n)));
        recordPosition();
        rest.erase(0, n);
        if (rest.empty()) return;
        recorded_ = {s_.initial_x, recorded_.y + s_.line_height};
        dc().moveTo(recorded_);
        space = s_.line_width;
        fullWidth = true;
    }
}

// a_ and b_ are sticky. A rectangle's a and b are full sides, halved by factor; an ellipse's are
// radii. A b of 0 or less reuses a. Example: a rectangle with a = 10 mm at 11.8 px/mm gives ra =
// 59.
void Interpreter::execute(const Shape& command)
{
    if (command.x) lastX_ = *command.x;
    if (command.y) lastY_ = *command.y;
    selectPen(command.pen);
    device::Point centre{clampedSum(long{s_.initial_x} + pixelsX(lastX_)), documentY(lastY_)};
    iy_old = centre.y;
    if (command.a) a_ = *command.a;
    if (command.b) b_ = *command.b;
    const double factor = command.ellipse ? 1.0 : 0.5;
    const int ra = clampedPixels(a_ * s_.pixelsPerMmX * factor);
    const int rb = b_ > 0 ? clampedPixels(b_ * s_.pixelsPerMmY * factor) : ra;
    measure(centre.y - rb, centre.y + rb);
    if (measuring_) return;
    if (overflows(centre)) return breakPage(centre.y - rb);
    previous_ = centre;
    // From here on b_ equals a_, so later shapes with b left blank keep it.
    if (b_ <= 0) b_ = a_;
    device::Point first{centre.x - ra, centre.y - rb};
    device::Point second{centre.x + ra, centre.y + rb};
    reachX(first.x);
    reachX(second.x);
    // Both corners are clamped to the margins by overflows, so a box reaching past the side
    // margins is drawn cut to them. reachX above still saw the unclamped corners.
    const bool overflow = overflows(first);
    if (overflows(second) || overflow) return breakPage(centre.y - rb);
    // The brush changes only when a new fill value is given: 1 or more selects a hollow brush,
    // less selects a white one.
    if (command.fill && *command.fill != fill_) {
        fill_ = *command.fill;
        dc().selectBrush(fill_ >= 1 ? device::Brush::Hollow : device::Brush::White);
    }
    const device::Rect box{first.x, first.y, second.x, second.y};
    if (command.ellipse) dc().ellipse(box);
    else dc().rectangle(box);
}

// X, Y, width and height are sticky in mm, like a shape's position.
void Interpreter::execute(const Bitmap& command)
{
    if (command.x) lastX_ = *command.x;
    if (command.y) lastY_ = *command.y;
    if (command.width) bitmapWidth_ = *command.width;
    if (command.height) bitmapHeight_ = *command.height;
    device::Point corner{clampedSum(long{s_.initial_x} + pixelsX(lastX_)), documentY(lastY_)};
    iy_old = corner.y;
    const int w = pixelsX(bitmapWidth_);
    const int h = pixelsY(bitmapHeight_);
    measure(corner.y, corner.y + h);
    if (measuring_) return;
    reachX(corner.x + w);
    // A picture goes to the next page whole, on every paged output.
    device::Point bottom{corner.x, corner.y + h};
    if (overflows(bottom)) return breakPage(corner.y);
    // On a printer the picture moves left so that its right edge stays within the usable width.
    if (kind_ == OutputKind::Printer) corner.x = std::min(bottom.x, s_.initial_x + s_.line_width - w);
    previous_ = corner;
    drawBitmap({corner.x, corner.y, corner.x + w, corner.y + h}, command.path);
}

// A bitmap file that cannot be opened ends the drawing with a notice naming it: the document is
// not whole without it. One that opens but cannot be used is skipped with a notice, and the job
// goes on.
void Interpreter::drawBitmap(const device::Rect& box, const std::string& path)
{
    // bitmaps_.read returns either an UnusableBitmap or the picture. An unusable file that opened
    // is skipped with a notice. One that did not open sets end_, which stops run's loop.
    log_.line(" Bitmapa Name=" + path);
    const auto read = bitmaps_.read(path);
    if (const auto* unusable = std::get_if<UnusableBitmap>(&read)) {
        log_.line("i_ret=       0 " + unusable->reason);
        if (unusable->opened) {
            notices_.show(Message("Cannot read DIB header", MsgIcon::None, "DIB information header"));
            return;
        }
        notices_.show(Message("Nie można odczytać pliku „" + path + "”: plik nie istnieje albo nie wolno go odczytać.",
                              MsgIcon::Critical, "Q17_drk"));
        end_ = DrawingEnd::PictureMissing;
        return;
    }
    dc().stretchDib(box, *std::get<std::shared_ptr<const device::Dib>>(read));
    log_.line("i_ret=       1");
}

// While a block is being measured the alignment is ignored; it takes effect when the block is read
// again. 1 is right, 2 centre, any other value left.
void Interpreter::execute(const TextAlignment& command)
{
    if (measuring_) return;
    align_ = command.value == 1 ? device::TextAlign::Right
             : command.value == 2 ? device::TextAlign::Centre
                                  : device::TextAlign::Left;
    dc().setTextAlign(align_);
}

void Interpreter::execute(const Charset& command)
{
    // The charset is used by the next font made: 1 gives Cyrillic, anything else Central European.
    if (!measuring_) cyrillic_ = command.value == 1;
}

void Interpreter::execute(const BottomReserve& command)
{
    if (measuring_) return;
    // j_Sto lifts the bottom limit (initial_y + max_y - j_Sto) used by page breaks and NeedSpace.
    j_Sto = pixelsY(command.mm);
    log_.line("j_sto=" + padded(command_->line, 20) + rightAligned(command.mm, 10, 2) + rightAligned(long{j_Sto}, 8));
}

// Pens made anew; a count outside the table or a colour list cut short changes nothing.
void Interpreter::execute(const PenColours& command)
{
    // Only a complete list with a count from 1 to kMaxPens replaces pens 1 to count. Pen 1 is then
    // selected.
    if (measuring_ || !command.complete || command.count < 1 || command.count > static_cast<long>(kMaxPens)) return;
    s_.penCount = static_cast<int>(command.count);
    for (int i = 1; i <= s_.penCount; ++i) s_.HCOL[i] = command.colours[i - 1];
    s_.currentPen = 1;
    dc().selectPen(s_.pen(1));
    dc().setTextColour(s_.HCOL[1]);
}

void Interpreter::execute(const FontTable& command)
{
    if (measuring_ || !command.complete || command.count < 1 ||
        command.count > static_cast<long>(kMaxFontTableEntries))
        return;
    // The current font becomes entry 1, but the device font changes only when the next text makes
    // a font.
    s_.fontCount = static_cast<int>(command.count);
    for (int i = 1; i <= s_.fontCount; ++i) s_.WFONT_TAB[i] = command.faces[i - 1];
    s_.currentFont = 1;
    s_.WFont = s_.WFONT_TAB[1];
}

}  // namespace morvo::print
