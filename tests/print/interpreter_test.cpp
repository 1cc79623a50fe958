// The interpreter on recorded pages with fixed font metrics: at 254 dots per inch a millimetre
// is 10 pixels, and with no margins the usable area starts at (0, 0).
#include "print/interpreter.h"

#include "bitmap_files.h"
#include "device/recording/recording_device.h"
#include "support/paged_output.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

using device::Drawing;
using device::Point;

constexpr device::DeviceCaps kA4{0, 0, 210, 297, 2100, 2970, 254, 254, -1};
// A page 100 mm high: max_y is 1000 less the 4-pixel line of the 1-point initial font.
constexpr device::DeviceCaps kShortPage{0, 0, 210, 100, 2100, 1000, 254, 254, -1};
constexpr int kLimit = 996;

using morvo::test::PagedOutput;

class Notices : public MessageBox {
public:
    MsgAnswer show(const Message& message) override
    {
        shown.push_back(message.title + ": " + message.text);
        return MsgAnswer::OK;
    }
    std::vector<std::string> shown;
};

struct Job {
    Job(std::vector<std::string> main, std::optional<std::vector<std::string>> header = std::nullopt,
        OutputKind kind = OutputKind::MetafileFile, device::DeviceCaps caps = kA4, long nr_s = 1)
        : main(std::move(main)), header(std::move(header)), kind(kind), caps(caps), nr_s(nr_s)
    {
    }
    std::vector<std::string> main;
    std::optional<std::vector<std::string>> header;
    OutputKind kind;
    device::DeviceCaps caps;
    long nr_s;
};

struct ShownText {
    std::string text;
    Point at;
    friend bool operator==(const ShownText&, const ShownText&) = default;
};

void PrintTo(const ShownText& t, std::ostream* os) { *os << '"' << t.text << "\" at " << t.at.x << "," << t.at.y; }

class InterpreterTest : public ::testing::Test {
protected:
    // Runs the job; false when the drawing was cut short.
    bool render(const Job& job)
    {
        output_ = std::make_unique<PagedOutput>(job.caps);
        state_ = prepareDrawingState(job.caps, job.kind == OutputKind::Clipboard, {0, 0, 0}, job.nr_s, -2);
        applyDrawingState(state_, output_->context());
        LineSource main(job.main);
        std::optional<LineSource> header;
        if (job.header) header = LineSource(*job.header);
        Interpreter interpreter(*output_, state_, job.kind, -2, main, header ? &*header : nullptr, log_, notices_);
        return interpreter.run() == DrawingEnd::Whole;
    }

    std::size_t pageCount() const { return output_->pages.size(); }
    const std::vector<Drawing>& drawings(std::size_t page = 0) const { return output_->pages.at(page)->drawings(); }

    std::vector<const Drawing*> drawn(Drawing::Kind kind, std::size_t page = 0) const
    {
        std::vector<const Drawing*> out;
        for (const auto& d : drawings(page))
            if (d.kind == kind) out.push_back(&d);
        return out;
    }

    std::vector<ShownText> texts(std::size_t page = 0) const
    {
        std::vector<ShownText> out;
        for (const Drawing* d : drawn(Drawing::Kind::Text, page)) out.push_back({d->text, d->points.at(0)});
        return out;
    }

    std::vector<std::string> words(std::size_t page) const
    {
        std::vector<std::string> out;
        for (const auto& t : texts(page)) out.push_back(t.text);
        return out;
    }

    std::unique_ptr<PagedOutput> output_;
    DrawingState state_;
    morvo::test::TempDir dir_;
    DebugLog log_{dir_.path()};
    Notices notices_;
};

// ----- positions, texts and fonts

TEST_F(InterpreterTest, LinesAndTheStartOfTexts)
{
    ASSERT_TRUE(render({{"1,10,10,0", "1,50,10,1", "3,,20,1,,3.5", "A", "1,60,30,0", "1,70,30,1", "3", "B"}}));
    const auto lines = drawn(Drawing::Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{100, 100}, {500, 100}}));  // 40 mm
    // X blank: the current position's x, which the line did not move.
    // X and Y blank: where the device's position stands, here after the last move.
    EXPECT_EQ(texts(), (std::vector<ShownText>{{"A", {100, 200}}, {"B", {600, 300}}}));
}

TEST_F(InterpreterTest, TheOmegaGroupStandsRightAfterItsCaption)
{
    // Each character of a 3.2 mm font (height 32 pixels) is 19 pixels wide.
    ASSERT_TRUE(render({{"3,7.0,193.0,1,,3.2,1.,0.,0,0,0,400,5", "wymagany", "3,,,1,,3.2,1.,0.,0,0,0,400,2", "w",
                         "3,,@1,1,,3.2,1.,0.,0,0,0,400,5", "u", "3,,@-1,1,,3.2,1.,0.,0,0,0,400,5", " = 1.13"}}));
    EXPECT_EQ(texts(), (std::vector<ShownText>{{"wymagany", {70, 1930}},
                                               {"w", {70 + 8 * 19, 1930}},
                                               {"u", {70 + 9 * 19, 1940}},
                                               {" = 1.13", {70 + 10 * 19, 1930}}}));
    const auto shown = drawn(Drawing::Kind::Text);
    EXPECT_EQ(shown[0]->font.face, "Arial CE");
    EXPECT_EQ(shown[1]->font.face, "Symbol");
    EXPECT_EQ(shown[1]->font.height, -32);
    EXPECT_EQ(shown[1]->font.charset, device::kCharsetCentralEuropean);
}

TEST_F(InterpreterTest, Wrapping)
{
    // 10 mm wide characters: 100 pixels, 21 on the 2100-pixel line; the line height is 100.
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    ASSERT_TRUE(render({{"3,0,10,1,10,10", text,            // inside a word
                         "3,205,50,1", "KLM",               // no room left: all on the next line
                         "3,0,100,1,300,10", "XYZ"}}));     // wider than the line: one per line
    EXPECT_EQ(texts(), (std::vector<ShownText>{{text.substr(0, 21), {0, 100}},
                                               {text.substr(21), {0, 200}},
                                               {"KLM", {0, 600}},
                                               {"X", {0, 1100}},
                                               {"Y", {0, 1200}},
                                               {"Z", {0, 1300}}}));
}

// A right-aligned text ends where it is placed: its room is back to the left margin, so one near
// the right edge stands whole; a centred one has the lesser side twice.
TEST_F(InterpreterTest, AnAlignedTextWrapsByTheRoomOnItsOwnSide)
{
    ASSERT_TRUE(render({{"7,1", "3,200,10,1,10,10", "ABCDEFGHIJ", "7,2", "3,190,30,1", "ABCDEFGH"}}));
    EXPECT_EQ(texts(), (std::vector<ShownText>{{"ABCDEFGHIJ", {2000, 100}},
                                               {"ABCD", {1900, 300}},
                                               {"EFGH", {0, 400}}}));
}

TEST_F(InterpreterTest, FontsAreMadeOnlyWhenTheirColumnsChange)
{
    ASSERT_TRUE(render({{"3,10,10,1,,3.5,1,0,0,0,0,400", "a", "8,1", "3,10,20,1,,3.5,1,0,0,0,0,400", "b",
                         "3,10,30,1,,3.5,1,0,0,0,0,700", "c", "3,10,40", "d", "3,10,50,1,,4,0,1,0,0,0,,3", "e"}}));
    const auto shown = drawn(Drawing::Kind::Text);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0]->font.charset, device::kCharsetCentralEuropean);
    EXPECT_EQ(shown[1]->font.charset, device::kCharsetCentralEuropean);  // reused: made before the change
    EXPECT_EQ(shown[2]->font.charset, device::kCharsetCyrillic);
    EXPECT_EQ(shown[2]->font.weight, 700);
    EXPECT_EQ(shown[3]->font, shown[2]->font);  // font columns blank: the font in use
    EXPECT_EQ(shown[0]->font.face, "Courier New CE");
    EXPECT_EQ(shown[4]->font.face, "Times New Roman CE");
    EXPECT_EQ(shown[4]->font.height, -40);
    EXPECT_EQ(shown[4]->font.weight, 700);  // kept
    EXPECT_EQ(shown[4]->font.escapement, 900);
}

TEST_F(InterpreterTest, PageNumberTexts)
{
    ASSERT_TRUE(render({{"13,10,10", "Strona 1", "13,10,20", "bez numeru", "13,10,30", "Strona 1"}, {}, OutputKind::MetafileFile,
                        kA4, 9999}));
    EXPECT_EQ(words(0), (std::vector<std::string>{"Strona 9999", "bez numeru", "Strona 10000"}));
    EXPECT_EQ(state_.pageCounter, 10001);
}

TEST_F(InterpreterTest, AlignmentAndPens)
{
    ASSERT_TRUE(render({{"7,2", "3,10,10,3", "a", "11,3", "000000FF", "0000FF00", "00FF0000", "1,10,10,0,5",
                         "1,20,20,1", "1,30,30,1,2", "7,9", "3,10,40", "b"}}));
    const auto shown = drawn(Drawing::Kind::Text);
    EXPECT_EQ(shown[0]->align, device::TextAlign::Centre);
    EXPECT_EQ(shown[0]->textColour, device::packRgb(0, 187, 0));
    const auto lines = drawn(Drawing::Kind::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->pen.colour, 0x0000FFu);  // pen 5 is beyond the three pens: pen 1 stays
    EXPECT_EQ(lines[1]->pen.colour, 0x00FF00u);
    EXPECT_EQ(shown[1]->align, device::TextAlign::Left);
    EXPECT_EQ(shown[1]->textColour, 0x00FF00u);
}

// ----- shapes, polylines and bitmaps

TEST_F(InterpreterTest, Shapes)
{
    ASSERT_TRUE(render({{"6,100,100,1,20", "4,50,50,,10", "4,50,150,,,,1"}}));
    const auto rectangles = drawn(Drawing::Kind::Rectangle);
    const auto ellipses = drawn(Drawing::Kind::Ellipse);
    ASSERT_EQ(rectangles.size(), 1u);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(rectangles[0]->box, (device::Rect{900, 900, 1100, 1100}));  // a 20 mm square
    EXPECT_EQ(ellipses[0]->box, (device::Rect{400, 300, 600, 700}));      // b kept the square's 20 mm
    EXPECT_EQ(ellipses[0]->brush, device::Brush::White);
    EXPECT_EQ(ellipses[1]->brush, device::Brush::Hollow);
}

TEST_F(InterpreterTest, PolylinesAreNotLimitedTo100Points)
{
    std::vector<std::string> main{"2,150,4"};
    for (int i = 0; i < 150; ++i) main.push_back(std::to_string(i) + ", 10");
    ASSERT_TRUE(render({main}));
    const auto lines = drawn(Drawing::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]->points.size(), 150u);
    EXPECT_EQ(lines[0]->points.back(), (Point{1490, 100}));
    EXPECT_EQ(lines[0]->pen.colour, device::packRgb(0, 0, 255));
}

TEST_F(InterpreterTest, Bitmaps)
{
    morvo::test::writeBytes(dir_ / "short.bmp", test::bitmapBytes(40));
    morvo::test::writeBytes(dir_ / "long.bmp", test::bitmapBytes(108));
    morvo::test::writeBytes(dir_ / "core.bmp", test::bitmapBytes(12));
    const std::string path = dir_.path().string() + "/";
    ASSERT_TRUE(render({{"5,10,10,20,10", path + "short.bmp", "5,200,30", path + "long.bmp  ", "5,10,60",
                         path + "core.bmp", "3,10,120", "dalej"}}));
    const auto bitmaps = drawn(Drawing::Kind::Bitmap);
    ASSERT_EQ(bitmaps.size(), 2u);
    EXPECT_EQ(bitmaps[0]->box, (device::Rect{100, 100, 300, 200}));
    EXPECT_EQ(bitmaps[1]->box, (device::Rect{2000, 300, 2200, 400}));  // a metafile takes it where it is
    EXPECT_EQ(notices_.shown, (std::vector<std::string>{"DIB information header: Cannot read DIB header"}));
    EXPECT_EQ(words(0), (std::vector<std::string>{"dalej"}));

    ASSERT_TRUE(render({{"5,200,30,20,10", path + "short.bmp"}, {}, OutputKind::Printer}));
    EXPECT_EQ(drawn(Drawing::Kind::Bitmap)[0]->box, (device::Rect{1900, 300, 2100, 400}));  // moved left
}

// ----- page flow

std::vector<std::string> lines(int fromMm, int toMm, const char* word = "Linia")
{
    std::vector<std::string> out;
    for (int y = fromMm; y <= toMm; y += 10) {
        out.push_back("3,0," + std::to_string(y) + ",1,,3.5");
        out.push_back(std::string(word) + " " + std::to_string(y));
    }
    return out;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kHeader{"13,150,5,1,,3.5", "Strona 1", "3,0,20", " "};

TEST_F(InterpreterTest, TheHeaderIsReplayedOnEveryNewPageWithItsNumber)
{
    ASSERT_TRUE(render({kHeader + lines(30, 220), kHeader, OutputKind::MetafileFile, kShortPage, 5}));
    ASSERT_EQ(pageCount(), 3u);
    EXPECT_EQ(words(0).front(), "Strona 5");
    EXPECT_EQ(words(0).back(), "Linia 90");
    // Page 2: header, then the line that did not fit with its top (a line height of 35 pixels
    // above its baseline) one line below the header's 20 mm.
    EXPECT_EQ(texts(1)[0], (ShownText{"Strona 6", {1500, 50}}));
    EXPECT_EQ(texts(1)[2], (ShownText{"Linia 100", {0, 200 + 2 * 35}}));
    EXPECT_EQ(words(1).back(), "Linia 170");
    EXPECT_EQ(words(2).front(), "Strona 7");
    EXPECT_EQ(words(2).back(), "Linia 220");
    EXPECT_EQ(state_.pageCounter, 8);
}

TEST_F(InterpreterTest, PrinterPagesAreLaidOutLikeMetafiles)
{
    ASSERT_TRUE(render({lines(30, 110), kHeader, OutputKind::MetafileFile, kShortPage}));
    const auto metafilePage = texts(1);
    ASSERT_TRUE(render({lines(30, 110), kHeader, OutputKind::Printer, kShortPage}));
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(texts(1), metafilePage);
    EXPECT_EQ(texts(1)[2], (ShownText{"Linia 100", {0, 270}}));
    EXPECT_EQ(texts(1)[3], (ShownText{"Linia 110", {0, 370}}));
}

// The ring report's header: a frame 30 mm high whose last text stands at 28 mm.
const std::vector<std::string> kFramedHeader{"14,0.,30.,0", "14,177.,30.,1", "3,3.,28.0,1,,3.5", "Stopa", "3,3.,8.", " "};

TEST_F(InterpreterTest, WhatGoesToTheNextPageStartsALineBelowTheHeaderFrame)
{
    morvo::test::writeBytes(dir_ / "sketch.bmp", test::bitmapBytes());
    const std::string sketch = (dir_ / "sketch.bmp").string();
    for (const OutputKind kind : {OutputKind::MetafileFile, OutputKind::Printer}) {
        // A picture 30 mm high that would end 5 mm below the page's limit goes whole to page 2.
        ASSERT_TRUE(render({lines(30, 60) + std::vector<std::string>{"5,80,70,86.8,30.5", sketch, "3,6,80", "obok"},
                            kFramedHeader, kind, kShortPage}));
        ASSERT_EQ(pageCount(), 2u);
        EXPECT_TRUE(drawn(Drawing::Kind::Bitmap, 0).empty());
        const auto pictures = drawn(Drawing::Kind::Bitmap, 1);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->box.top, 300 + 35);  // one line below the frame's 30 mm
        EXPECT_EQ(pictures[0]->box.bottom, 300 + 35 + 305);
        EXPECT_EQ(texts(1).back(), (ShownText{"obok", {60, 300 + 35 + 100}}));
    }
}

TEST_F(InterpreterTest, ANewPageReestablishesPenColourAndFont)
{
    ASSERT_TRUE(render({{"1,10,10,0,3", "3,10,20,,,5", "a", "10", "1,20,20,1", "3,10,40", "b"}}));
    ASSERT_EQ(pageCount(), 2u);
    const auto line = drawn(Drawing::Kind::Polyline, 1);
    const auto text = drawn(Drawing::Kind::Text, 1);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->pen, state_.pen(3));
    EXPECT_EQ(line[0]->points[0], (Point{0, 0}));  // the previous point: the page's top-left corner
    EXPECT_EQ(text[0]->font.height, -50);
    EXPECT_EQ(text[0]->textColour, device::packRgb(0, 187, 0));
}

TEST_F(InterpreterTest, APageNumberMovedToTheNextPageIsCountedOnce)
{
    ASSERT_TRUE(render({{"3,0,95", "x", "13,0,105", "Strona 1"}, {}, OutputKind::MetafileFile, kShortPage}));
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(words(1), (std::vector<std::string>{"Strona 1"}));
    EXPECT_EQ(state_.pageCounter, 2);
}

TEST_F(InterpreterTest, KeepBlocks)
{
    const std::vector<std::string> head{"3,0,5", "Kopf", "3,0,20", " "};
    const auto block = [](int from, int to) { return std::vector<std::string>{"16"} + lines(from, to, "Blok") + std::vector<std::string>{"17"}; };

    ASSERT_TRUE(render({lines(30, 50) + block(60, 70) + lines(80, 80), head, OutputKind::MetafileFile, kShortPage}));
    EXPECT_EQ(pageCount(), 1u);
    EXPECT_EQ(words(0), (std::vector<std::string>{"Linia 30", "Linia 40", "Linia 50", "Blok 60", "Blok 70", "Linia 80"}));

    ASSERT_TRUE(render({lines(30, 80) + block(90, 110) + lines(120, 120, "Po"), head, OutputKind::MetafileFile, kShortPage}));
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(words(0).back(), "Linia 80");
    // The block's top, a line height above its first baseline, comes one line below the header.
    EXPECT_EQ(texts(1), (std::vector<ShownText>{{"Kopf", {0, 50}},
                                                {" ", {0, 200}},
                                                {"Blok 90", {0, 270}},
                                                {"Blok 100", {0, 370}},
                                                {"Blok 110", {0, 470}},
                                                {"Po 120", {0, 570}}}));
}

TEST_F(InterpreterTest, AKeepBlockIsMeasuredByItsPicturesToo)
{
    morvo::test::writeBytes(dir_ / "sketch.bmp", test::bitmapBytes());
    const auto block = std::vector<std::string>{"16", "3,6,75", "Kotwa", "5,80,70,86.8,30.5", (dir_ / "sketch.bmp").string(),
                                                "3,6,80", "Linia", "17"};
    // Its texts would fit above the limit, its picture's bottom would not.
    ASSERT_TRUE(render({lines(30, 40) + block, kFramedHeader, OutputKind::MetafileFile, kShortPage}));
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(words(0), (std::vector<std::string>{"Linia 30", "Linia 40"}));
    EXPECT_EQ(words(1), (std::vector<std::string>{"Stopa", " ", "Kotwa", "Linia"}));
    // Its top, the picture's, one line below the frame; the texts keep their places beside it.
    EXPECT_EQ(drawn(Drawing::Kind::Bitmap, 1)[0]->box.top, 300 + 35);
    EXPECT_EQ(texts(1)[2], (ShownText{"Kotwa", {60, 300 + 35 + 50}}));

    // A block taller than a page is not moved: it breaks where it stands.
    ASSERT_TRUE(render({lines(30, 40) + std::vector<std::string>{"16"} + lines(50, 150, "Blok") +
                            std::vector<std::string>{"17"},
                        kFramedHeader, OutputKind::MetafileFile, kShortPage}));
    EXPECT_EQ(words(0).back(), "Blok 90");

    // Nor is one that a page holds, but not below its header: 735 pixels where a page has 661
    // below the frame and a line.
    ASSERT_TRUE(render({lines(30, 110) + std::vector<std::string>{"16"} + lines(120, 190, "Blok") +
                            std::vector<std::string>{"17"},
                        kFramedHeader, OutputKind::MetafileFile, kShortPage}));
    ASSERT_GE(pageCount(), 2u);
    EXPECT_EQ(words(1), (std::vector<std::string>{"Stopa", " ", "Linia 100", "Linia 110", "Blok 120", "Blok 130",
                                                  "Blok 140", "Blok 150", "Blok 160"}));
}

TEST_F(InterpreterTest, KeepBlocksWithoutEndOrWithPageControlInside)
{
    ASSERT_TRUE(render({std::vector<std::string>{"16"} + lines(30, 40)}));  // no end: drawn all the same
    EXPECT_EQ(words(0), (std::vector<std::string>{"Linia 30", "Linia 40"}));

    ASSERT_TRUE(render({std::vector<std::string>{"16", "3,0,30", "a", "15,500", "3,0,40", "b", "17"}}));
    ASSERT_EQ(pageCount(), 2u);  // the need-space counts once, when the block is drawn
    EXPECT_EQ(words(0), (std::vector<std::string>{"a"}));
    EXPECT_EQ(words(1), (std::vector<std::string>{"b"}));

    ASSERT_TRUE(render({std::vector<std::string>{"16", "3,0,30", "a", "16", "3,0,40", "b", "17", "3,0,50", "c"}}));
    EXPECT_EQ(pageCount(), 1u);
    EXPECT_EQ(words(0), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(InterpreterTest, ACommandThatCannotFitOnAnyPageIsDrawnOnTheFreshPage)
{
    morvo::test::writeBytes(dir_ / "tall.bmp", test::bitmapBytes());
    ASSERT_TRUE(render({{"3,0,30", "a", "5,0,30,10,200", (dir_ / "tall.bmp").string(), "3,0,50", "b"},
                        {},
                        OutputKind::Printer,
                        kShortPage}));
    ASSERT_EQ(pageCount(), 2u);
    EXPECT_EQ(drawn(Drawing::Kind::Bitmap, 1).size(), 1u);

    // A header taller than the page: each line overflows once, then stays where it is.
    ASSERT_TRUE(render({lines(30, 120), std::vector<std::string>{"3,0,150", "Kopf"}, OutputKind::MetafileFile, kShortPage}));
    EXPECT_EQ(pageCount(), 4u);
    EXPECT_EQ(words(3), (std::vector<std::string>{"Kopf", "Linia 120"}));
}

TEST_F(InterpreterTest, NewPageAndNeedSpace)
{
    ASSERT_TRUE(render({{"3,0,30", "a", "10", "3,0,40", "b", "15,50", "3,0,50", "c", "15,100", "3,0,60", "d"},
                        {},
                        OutputKind::MetafileFile,
                        kShortPage}));
    ASSERT_EQ(pageCount(), 3u);
    EXPECT_EQ(words(1), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(texts(2), (std::vector<ShownText>{{"d", {0, 600 - 300 - (200 + 2 * 4)}}}));
}

TEST_F(InterpreterTest, AFailedPageEndsTheDocument)
{
    Job job({"3,0,30", "a", "10", "3,0,40", "b"});
    output_ = std::make_unique<PagedOutput>(job.caps);
    output_->pageLimit = 1;
    state_ = prepareDrawingState(job.caps, false, {0, 0, 0}, 1, -2);
    applyDrawingState(state_, output_->context());
    LineSource main(job.main);
    EXPECT_EQ(Interpreter(*output_, state_, job.kind, -2, main, nullptr, log_, notices_).run(), DrawingEnd::PageMissing);
}

// ----- clipboard output: one picture, edge-anchored lines drawn last

TEST_F(InterpreterTest, TheClipboardDefersEdgeAnchoredLines)
{
    // 12 pixels per millimetre; the 1-point initial font is 4 pixels high, 2 wide a character.
    ASSERT_TRUE(render({{"14,$-10,$-5,1", "3,$-3,$-2", "Prawy", "3,10,20", "Tekst", "10", "15,900", "3,,@5", "Dol"},
                        kHeader,
                        OutputKind::Clipboard,
                        kShortPage}));
    ASSERT_EQ(pageCount(), 1u);
    const int right = 130 + 3 * 2;  // where "Dol" ended
    const int bottom = 4 + 300;     // one line below the last Y drawn
    EXPECT_EQ(texts(), (std::vector<ShownText>{{"Tekst", {120, 240}},
                                               {"Dol", {130, 300}},
                                               {"Prawy", {right - 36, bottom - 24}}}));
    const auto line = drawn(Drawing::Kind::Polyline);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->points[1], (Point{right - 120, bottom - 60}));
}

// On the clipboard nothing is clamped to a page: positions and sizes far beyond any device stop
// at its farthest pixel, fonts at the largest font.
TEST_F(InterpreterTest, NumbersBeyondAnyDeviceStopAtItsFarthestPixel)
{
    ASSERT_TRUE(render(Job({"1,0,0,0", "1,1e300,-1e300,1", "4,0,0,1,1e300", "3,1,1,1,1e300,1e300", "W",
                            "3,0,@1e300,1,3,3", "W"},
                           std::nullopt, OutputKind::Clipboard)));
    const auto lines = drawn(Drawing::Kind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points.at(1), (Point{kFarthestPixel, -kFarthestPixel}));
    const auto ellipses = drawn(Drawing::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0]->box, (device::Rect{-kFarthestPixel, -kFarthestPixel, kFarthestPixel, kFarthestPixel}));
    const auto shown = drawn(Drawing::Kind::Text);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->font.height, -kLargestFontPixels);
    EXPECT_EQ(shown[0]->font.width, kLargestFontPixels);
    EXPECT_EQ(shown[1]->points.at(0), (Point{0, kFarthestPixel}));
}

}  // namespace
}  // namespace morvo::print
