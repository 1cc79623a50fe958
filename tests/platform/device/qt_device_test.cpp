#include "device/emf/emf_reader.h"
#include "device/emf/emf_writer.h"
#include "device/printer/printer_output.h"
#include "device/qt/painter_device.h"
#include "device/qt/qt_fonts.h"
#include "device/qt/qt_metafile_pictures.h"
#include "canvas/bitmap.h"
#include "support/file_size_limit.h"
#include "support/tools/run_tool.h"
#include "support/temp_dir.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <regex>

namespace morvo::device {
namespace {

const std::string kPolish = "Zażółć gęślą jaźń";

FontSpec font(const char* face, int height)
{
    FontSpec wanted;
    wanted.face = face;
    wanted.height = height;
    wanted.charset = kCharsetCentralEuropean;
    return wanted;
}

TEST(QtFonts, FacesResolveToTheLiberationFamilies)
{
    EXPECT_EQ(QFontInfo(resolveFont(font("Courier New CE", -20)).font).family(), "Liberation Mono");
    EXPECT_EQ(QFontInfo(resolveFont(font("Times New Roman CE", -20)).font).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(resolveFont(font("Arial CE", -20)).font).family(), "Liberation Sans");
}

TEST(QtFonts, MeasuresInPixelsOfTheAskedSize)
{
    QtTextMeasurer measurer;
    const auto mono = measurer.advances(font("Courier New CE", -20), u"iiWW");
    EXPECT_EQ(mono, std::vector<int>(4, 12));  // Liberation Mono: 0.6 em
    const FontMetrics metrics = measurer.metrics(font("Courier New CE", -20));
    EXPECT_GE(metrics.cellHeight(), 20);
    EXPECT_LE(metrics.cellHeight(), 26);

    FontSpec cell = font("Courier New CE", 23);  // a positive height is the cell height
    EXPECT_NEAR(measurer.metrics(cell).cellHeight(), 23, 1);

    FontSpec narrow = font("Courier New CE", -20);
    narrow.width = 6;  // half the face's own width
    EXPECT_EQ(measurer.advances(narrow, u"ab"), std::vector<int>(2, 6));

    const auto greek = measurer.advances(font("Symbol", -20), u"w");
    const auto omega = measurer.advances(font("Times New Roman CE", -20), u"ω");
    EXPECT_EQ(greek, omega);
}

// The pixels a metafile gives when it is replayed onto a white picture.
QImage replayed(const std::string& bytes)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtTextMeasurer measurer;
    PainterDevice device(painter, referenceScreen(), measurer);
    const auto document = readEmf(bytes);
    EXPECT_TRUE(document);
    if (document) replayEmf(*document, device);
    painter.end();
    return image;
}

bool inkIn(const QImage& image, QRect box)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

TEST(PainterDevice, ReplaysOurMetafilesOntoAPicture)
{
    QtTextMeasurer measurer;
    EmfWriter emf(measurer);
    emf.selectPen({3, packRgb(0, 0, 255)});
    std::vector<Point> line{{20, 150}, {380, 150}};
    emf.polyline(line);
    emf.selectFont(font("Arial CE", -24));
    emf.setTextColour(0);
    emf.setTransparentBackground();
    emf.moveTo({20, 60});
    emf.textOut(kPolish);
    emf.selectBrush(Brush::Hollow);
    emf.rectangle({300, 20, 380, 60});

    const QImage image = replayed(emf.bytes());
    EXPECT_EQ(image.pixelColor(200, 150), QColor(255, 0, 0));
    EXPECT_TRUE(inkIn(image, QRect(20, 40, 180, 25)));         // the text above its baseline
    EXPECT_FALSE(inkIn(image, QRect(20, 75, 360, 60)));        // nothing between text and line
    EXPECT_EQ(image.pixelColor(340, 40), QColor(Qt::white));  // a hollow rectangle
    EXPECT_TRUE(inkIn(image, QRect(299, 19, 3, 42)));
}

// The preview's picture: a long report is tall, never also wide.
TEST(QtMetafilePictures, APictureLargerThanSixtyPagesIsRefused)
{
    const auto pictureOf = [](Rect box) {
        QtTextMeasurer measurer;
        EmfWriter emf(measurer);
        emf.selectBrush(Brush::Hollow);
        emf.rectangle(box);
        return QtMetafilePictures().render(emf.bytes());
    };
    const auto page = pictureOf({0, 0, 794, 1123});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->width, 795);
    EXPECT_FALSE(pictureOf({0, 0, 1999, 69999}));
}

// A picture drawn at a quarter of its size keeps its one-pixel lines.
TEST(PainterDevice, APictureDrawnSmallerKeepsItsThinLines)
{
    RgbImage drawing(400, 400);
    for (int i = 0; i < 400; ++i) drawing.at(i, 200) = drawing.at(200, i) = {0, 0, 0};
    const std::string file = encodeBmp(drawing);
    const Dib dib{file.substr(14, 40), file.substr(54), 400, 400};

    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QtTextMeasurer measurer;
        PainterDevice(painter, referenceScreen(), measurer).stretchDib({0, 0, 100, 100}, dib);
    }
    const auto darkest = [&](bool across) {
        int value = 255;
        for (int i = 40; i < 60; ++i)
            value = std::min(value, qGray(across ? page.pixel(20, i) : page.pixel(i, 20)));
        return value;
    };
    EXPECT_LT(darkest(true), 220);   // the horizontal line, crossed going down
    EXPECT_LT(darkest(false), 220);  // the vertical one
}

TEST(PrinterOutput, PrintsWithoutADisplayIntoAPdfFile)
{
    test::TempDir dir;
    const std::string pdf = (dir / "report.pdf").string();
    PrinterOutput printer({"", pdf, Orientation::Portrait, 1, false}, dir.path());
    const DeviceCaps caps = printer.caps();
    EXPECT_EQ(caps.logPixelsX, 1200);
    EXPECT_GT(caps.pixelsX, 8000);
    EXPECT_EQ(caps.colours, -1);

    ASSERT_GT(printer.startDocument("Morvodes.wyd"), 0);
    DeviceContext& page = printer.context();
    page.selectFont(font("Courier New CE", -120));
    page.setTransparentBackground();
    page.moveTo({600, 600});
    page.textOut(kPolish);
    page.selectPen({24, 0});
    std::vector<Point> line{{600, 700}, {6000, 700}};
    page.polyline(line);
    ASSERT_TRUE(printer.nextPage());
    printer.context().moveTo({600, 600});
    printer.context().textOut("Strona 2");
    ASSERT_TRUE(printer.endDocument());

    const auto info = test::runTool("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_EQ(info.exitCode, 0);
    EXPECT_TRUE(std::regex_search(info.output, std::regex("Pages: +2\n"))) << info.output;
    const auto text = test::runTool("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_NE(text.output.find(kPolish), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("Strona 2"), std::string::npos) << text.output;
}

// A PDF cut short, or with bytes lost on the way as a write that failed leaves it, is told from
// a whole one.
TEST(PrinterOutput, APdfWrittenWholeIsToldFromOneCutOrWithBytesLost)
{
    test::TempDir dir;
    const std::string pdf = (dir / "report.pdf").string();
    PrinterOutput printer({"", pdf, Orientation::Portrait, 1, false}, dir.path());
    ASSERT_GT(printer.startDocument("Morvodes.wyd"), 0);
    printer.context().textOut(kPolish);
    ASSERT_TRUE(printer.endDocument());
    const std::string whole = test::readBytes(pdf);
    EXPECT_TRUE(wholePdf(whole));
    const std::size_t half = whole.size() / 2;
    for (const std::string& damaged :
         {std::string(), whole.substr(0, half), whole.substr(0, whole.size() - 8), whole.substr(0, half) + whole.substr(half + 512)})
        EXPECT_FALSE(wholePdf(damaged)) << damaged.size() << " of " << whole.size() << " bytes";
}

// A print to a PDF file that does not fit, as on a disk that fills, is told with the file and
// leaves nothing cut at its path: no file where none stood, and a file that stood stays whole.
TEST(PrinterOutput, APdfFileCutByAFullDiskIsToldAndLeavesWhatStoodAtItsPath)
{
    test::TempDir dir;
    for (const bool stood : {false, true}) {
        SCOPED_TRACE(stood ? "a file stood there" : "no file stood there");
        const std::filesystem::path pdf = dir / (stood ? "before.pdf" : "new.pdf");
        if (stood) test::writeBytes(pdf, "the report printed before");
        PrinterOutput printer({"", pdf.string(), Orientation::Portrait, 1, false}, dir.path());
        ASSERT_GT(printer.startDocument("Morvodes.wyd"), 0);
        printer.context().textOut(kPolish);
        {
            const test::FileSizeLimit full(512);
            EXPECT_FALSE(printer.endDocument());
        }
        EXPECT_EQ(printer.refusal(), "Nie udało się zapisać całego wydruku w „" + pdf.string() +
                                         "” (brak miejsca na dysku?) – nic nie zostało wydrukowane.");
    }
    EXPECT_EQ(test::filesIn(dir.path()), (std::map<std::string, std::string>{{"before.pdf", "the report printed before"}}));
}

// The job's margins are measured from the sheet's edges: on A4, with 1 inch on the left and half
// an inch on the right, 210 - 25.4 - 12.7 = 171.9 mm remain between them.
TEST(PrinterOutput, TheUsableWidthOfAnA4SheetIsWhatItsMarginsLeave)
{
    test::TempDir dir;
    PrinterOutput printer({"", (dir / "a4.pdf").string(), Orientation::Portrait, 1, false}, dir.path());
    const DeviceCaps caps = printer.caps();
    const double pixelsPerMm = caps.logPixelsX / 25.4;
    const int sheet = caps.pixelsX + 2 * caps.physicalOffsetX;
    EXPECT_NEAR(sheet / pixelsPerMm, 210, 0.05);
    const int left = caps.logPixelsX - caps.physicalOffsetX, right = caps.logPixelsX / 2 - caps.physicalOffsetX;
    EXPECT_NEAR((caps.pixelsX - left - right) / pixelsPerMm, 171.9, 0.05);
}

TEST(PrinterOutput, AFileThatCannotBeMadeRefusesTheDocument)
{
    PrinterOutput printer({"", "/nonexistent-folder/report.pdf", Orientation::Landscape, 1, false}, "/nonexistent-folder");
    EXPECT_LE(printer.startDocument("Morvodes.wyd"), 0);
    EXPECT_FALSE(printer.nextPage());
    EXPECT_FALSE(printer.endDocument());
}

}  // namespace
}  // namespace morvo::device
