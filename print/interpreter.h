#pragma once

#include "device/page_output.h"
#include "dialogs/message_box.h"
#include "print/bitmap_file.h"
#include "print/command_reader.h"
#include "print/debug_log.h"
#include "print/drawing_state.h"

#include <optional>
#include <string>
#include <vector>

namespace morvo::print {

enum class OutputKind { Printer, MetafileFile, Clipboard };

// How the drawing of a document ended: whole, or cut short where the next page could not be had
// or where a picture could not be opened, which the interpreter tells.
enum class DrawingEnd { Whole, PageMissing, PictureMissing };

// Every position and size the interpreter hands to a device stays within this many pixels of the
// origin, and fonts within kLargestFontPixels: sums of a few of them, text widths included, stay
// far inside int, whatever the command files say.
inline constexpr int kFarthestPixel = 1 << 22;
inline constexpr int kLargestFontPixels = 1 << 14;

// Whole pixels (truncated) within kFarthestPixel; NaN gives 0.
int clampedPixels(double pixels);
// A sum of device measures brought back within kFarthestPixel.
int clampedSum(long pixels);

// Reads the command files and draws every command onto the pages of the output: positions,
// fonts, wrapping, shapes and bitmaps, the page-fit test and automatic page breaks, explicit
// page control, keep-together blocks, the page header on every further page, and for the
// clipboard the edge-anchored lines deferred until the drawing's extent is known. Whatever goes
// to a new page, a command or a keep-together block, starts with its top one line below the
// page header, on printer pages and metafiles alike.
class Interpreter {
public:
    Interpreter(device::PageOutput& output, DrawingState& state, OutputKind kind, long j_c, LineSource& main,
                LineSource* header, DebugLog& log, MessageBox& notices);

    // Draws the whole document, starting at the usable area's top-left corner where the drawing
    // state left the device.
    DrawingEnd run();

private:
    enum class Input { Main, Header, Deferred };

    device::DeviceContext& dc() { return output_.context(); }
    LineSource& input();
    bool endOfInput();
    void execute(const Command& command);

    // Drawing commands.
    void execute(const Skipped&) {}
    void execute(const MoveDraw& command);
    void execute(const Polyline& command);
    void execute(const Text& command);
    void execute(const Shape& command);
    void execute(const Bitmap& command);
    void execute(const TextAlignment& command);
    void execute(const Charset& command);
    void execute(const BottomReserve& command);
    void execute(const PenColours& command);
    void execute(const FontTable& command);
    // Page control.
    void execute(const NewPage&);
    void execute(const NeedSpace& command);
    void execute(const KeepBegin&);
    void execute(const KeepEnd&);

    // Positions in pixels.
    int pixelsX(double mm) const;
    int pixelsY(double mm) const;
    long pageOffset() const;
    // The pixel y of a Y from the top margin of the header, recorded as the header's height.
    int headerY(double mm);
    int documentY(double mm);
    device::Point topLeft() const;
    int bottomLimit() const;
    void recordPosition();
    void reachX(int x);

    void selectPen(const std::optional<long>& pen);
    void makeFont(const TextFont& font);
    int roomAt(int x) const;
    void drawWrapped(const std::string& text, int startX);
    void drawBitmap(const device::Rect& box, const std::string& path);

    // Page flow.
    bool defers(const Command& command);
    // Clamps the point into the page; true when the command must go to the next page.
    bool overflows(device::Point& point);
    // Extends the keep-together block being measured by a drawing from top to bottom.
    void measure(int top, int bottom);
    // The command whose drawing starts at top goes to the next page.
    void breakPage(int top);
    void startNextPage(int advance);
    // The page offset that brings a drawing starting at top to one line below the page header.
    int advanceBringingUp(int top) const;
    void changePage();
    void restorePageState();
    void needSpace(int needed);
    void endKeepBlock();

    device::PageOutput& output_;
    DrawingState& s_;
    const OutputKind kind_;
    const long j_c_;
    LineSource& main_;
    LineSource* header_;
    DebugLog& log_;
    MessageBox& notices_;

    Input current_ = Input::Main;
    const Command* command_ = nullptr;
    std::size_t commandStart_ = 0;   // position of the command line in the current input
    DrawingEnd end_ = DrawingEnd::Whole;

    // Interpreter state.
    device::Point previous_;
    device::Point recorded_;         // the current position as last queried
    int iy_old = 0;
    int largestX_ = 0;
    long ikl = 1;
    long drawFlag_ = 1;
    double a_ = 5, b_ = 0;
    long fill_ = 0;
    double bitmapWidth_ = 25, bitmapHeight_ = 25;
    // A font made before any text gave its size: 3.5 mm high, the face's own width.
    double Hx = 0, Hy = 3.5, Cosa = 1, Sina = 0;
    long t_bo = 400;
    bool cyrillic_ = false;
    device::TextAlign align_ = device::TextAlign::Left;
    double lastX_ = 0, lastY_ = 0;   // the last X and Y read, kept for unreadable shape fields
    device::FontSpec font_;          // the font in use
    std::string PCARA;
    BitmapFiles bitmaps_;

    // Page flow state.
    long j_max_y = 0;                // grows by a page height at every page: wider than int
    int j_Sto = 0;
    int iy_os = 0;                   // how far down the page header drew during its replay
    int headerHeight_ = 0;           // iy_os of the last replay
    bool measuring_ = false;
    std::size_t blockResume_ = 0;    // main-file position after WYD_KEEP_BEGIN
    std::optional<int> blockTop_;    // extent of the block's drawings on the current page
    int blockBottom_ = 0;
    bool deferralAllowed_ = true;
    std::vector<std::string> deferredLines_;
    LineSource deferred_;
    bool brokePage_ = false;
    std::optional<std::size_t> brokeAt_;  // main-file command that last moved to a new page
};

}  // namespace morvo::print
