// The pictures and the help page shipped beside the programs.
#include "canvas/picture_renderer.h"
#include "support/tools/run_tool.h"
#include "qt/qt_help_viewer.h"
#include "qt/qt_renderer.h"
#include "input/load_sketches.h"
#include "report/artwork.h"
#include "radial/ring_report.h"
#include "radial/ring_report_sketches.h"
#include "report/report_blocks.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace morvo {
namespace {

// The shipped pictures and help pages are read from this directory, whose path the build supplies.
const std::filesystem::path kProgramDir = MORVO_PROGRAM_DIR;

// Reads size bytes starting at at as an unsigned little-endian number. The loop runs from the last
// byte down, so the first byte ends lowest: bytes 36 00 00 00 give 54. The caller has to make sure
// the bytes are there.
std::uint32_t little(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The width and height at which the report places the picture; only their ratio is checked against
// the pixels.
struct ShippedPicture {
    std::string name;
    double widthMm, heightMm;
};

// Finds the drawing code that produces the named file and runs it; the first match returns. A name
// that matches nothing leaves the canvas empty, so its saved picture cannot equal the shipped one.
void drawShipped(Canvas& canvas, const std::string& name)
{
    if (name == kGeneralDrawingFile) return drawGeneralDrawing(canvas);
    for (const AnchorKind kind : kAnchorKinds)
        if (anchorDrawingFile(kind) == name) return drawAnchor(canvas, kind);
    for (int image = 1; image <= kPlateCaseDrawings; ++image)
        if (plateCaseDrawingFile(image) == name) return drawPlateCase(canvas, image);
    if (name == kNoSketchPicture) return drawWholePlateCompressed(canvas);
    if (name == kRingForcesFile) return drawRingForces(canvas);
    if (name == kWholeRingPicture) return drawWholeRingCompressed(canvas);
}

TEST(ShippedPictures, AreTrueColourBitmapsInTheProportionsTheReportPlaces)
{
    const ShippedPicture shipped[] = {{"Morvoogo2.BMP", 52.9, 34.7},
                                      {"Kotwa1.bmp", 91.5, 29.0},
                                      {"Kotwa2.bmp", 91.5, 29.0},
                                      {"Kotwa3.bmp", 91.5, 29.0},
                                      {"Grbla1.bmp", 32.3, 35.5},
                                      {"Grbla2.bmp", 32.3, 29.3},
                                      {"Grbla3.bmp", 33.7, 22.3},
                                      {"Grbla4.bmp", 33.7, 22.3},
                                      {"Grbla5.bmp", 33.7, 22.3},
                                      {"Grbla6.bmp", 33.7, 22.3},
                                      {"Grbla7.bmp", 33.7, 22.3},
                                      {"gkrys0.bmp", 41.1, 27.9},
                                      {"Sily.bmp", 59.5, 76.3},
                                      {"gkrysOK.bmp", 26.4, 26.4}};
    test::TempDir dir;
    for (const ShippedPicture& picture : shipped) {
        SCOPED_TRACE(picture.name);
        const std::filesystem::path file = kProgramDir / picture.name;
        const std::string bytes = test::readBytes(file);
        // 14 bytes of file header plus 40 of information header are needed before any field below
        // can be read.
        ASSERT_GE(bytes.size(), 54u);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(little(bytes, 14, 4), 40u);  // information header
        EXPECT_EQ(little(bytes, 28, 2), 24u);  // bits per pixel
        EXPECT_EQ(little(bytes, 30, 4), 0u);   // not compressed
        // Width at offset 18 and height at offset 22, both read as unsigned.
        const auto width = little(bytes, 18, 4), height = little(bytes, 22, 4);
        // The pixel ratio must be within 0.5% of the placed ratio. For Kotwa1, 91.5 / 29.0 is
        // about 3.155, so the tolerance is about 0.016.
        EXPECT_NEAR(static_cast<double>(width) / height, picture.widthMm / picture.heightMm,
                    0.005 * picture.widthMm / picture.heightMm);
        // The system's file tool must also recognise the bytes as a Windows bitmap.
        const auto file_ = test::runTool("file", {QString::fromStdString(file.string())});
        EXPECT_NE(file_.output.find("PC bitmap, Windows 3.x format"), std::string::npos)
            << file_.output;

        // Not blank: a fair share of the pixels is drawn.
        const std::size_t offset = little(bytes, 10, 4), row = (width * 3 + 3) / 4 * 4;
        // The file must end exactly after its pixel rows, so the loop below cannot read past the
        // end.
        ASSERT_EQ(bytes.size(), offset + row * height);
        std::size_t drawn = 0;
        for (std::size_t y = 0; y < height; ++y)
            for (std::size_t x = 0; x < width; ++x) {
                const std::size_t at = offset + y * row + x * 3;
                // A pixel counts as drawn unless all three of its bytes are FF, that is, white.
                drawn += bytes.compare(at, 3, "\xff\xff\xff") != 0;
            }
        // More than one pixel in 50 must be drawn.
        EXPECT_GT(drawn, width * height / 50);

        // The shipped file is what the drawing in code gives now: a changed drawing is shipped anew.
        Canvas canvas;
        drawShipped(canvas, picture.name);
        SavePicture(canvas, dir / picture.name, QtRenderer());
        EXPECT_EQ(test::readBytes(dir / picture.name), bytes);
    }
}

// The statics tool shows its sketches at their own size.
TEST(ShippedPictures, SketchesOfTheStaticsToolHaveTheirPixelSize)
{
    // The column sketch has its own size, and each of the kLoadSketches load sketches must be
    // exactly 110 by 194 pixels.
    std::vector<std::pair<std::string, QSize>> shipped = {
        {kColumnSketchFile, QSize(kColumnSketchWidth, kColumnSketchHeight)}};
    for (int sketch = 1; sketch <= kLoadSketches; ++sketch)
        shipped.emplace_back(loadSketchFile(sketch), QSize(110, 194));
    for (const auto& [name, size] : shipped) {
        SCOPED_TRACE(name);
        const QImage image(QString::fromStdString((kProgramDir / name).string()));
        ASSERT_EQ(image.size(), size);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) drawn += image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(drawn, image.width() * image.height() / 20);
    }
}

// Each program's page, the ring program's of its own, opens at its results window.
class ShippedHelpPage : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ShippedHelpPage, OpensAtTheResultsWindowSectionForContext100)
{
    // Each parameter pairs a page file with the document title that page must have.
    const auto [page, title] = GetParam();
    QtHelpViewer viewer;
    // Context 100 is the one the test expects to open at the results-window section.
    viewer.show(kProgramDir / page, 100);
    QTextBrowser* browser = nullptr;
    // The viewer's browser is found among the visible top-level windows; if more than one holds a
    // browser, the last one wins.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = window->isVisible() ? window->findChild<QTextBrowser*>() : nullptr) browser = found;
    ASSERT_NE(browser, nullptr);
    // Lets pending events run so that the page is loaded and scrolled before it is measured.
    QApplication::processEvents();
    EXPECT_EQ(browser->documentTitle().toStdString(), title);
    // Scrolled on to the section: its heading in the view's upper half (or the top, for a page
    // whose end comes sooner).
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    // Walks the document block by block to the first one whose text is exactly the section
    // heading; the test fails if no such block exists.
    QTextBlock heading = browser->document()->begin();
    while (heading.isValid() && heading.text() != "Okno wyników") heading = heading.next();
    ASSERT_TRUE(heading.isValid());
    // cursorRect is in viewport coordinates, so a top from zero up to half the viewport height
    // puts the heading in the upper half of the view.
    const int headingTop = browser->cursorRect(QTextCursor(heading)).top();
    EXPECT_GE(headingTop, 0);
    EXPECT_LT(headingTop, browser->viewport()->height() / 2);
    // Closing every window keeps the next parameter's search for a visible browser from finding
    // this one.
    for (QWidget* window : QApplication::topLevelWidgets()) window->close();
}

INSTANTIATE_TEST_SUITE_P(Programs, ShippedHelpPage,
                         ::testing::Values(std::pair{"Morvo.html", "Morvo – pomoc"},
                                           std::pair{"Morvorad.html", "Morvo – płyta pierścieniowa – pomoc"}));

}  // namespace
}  // namespace morvo
