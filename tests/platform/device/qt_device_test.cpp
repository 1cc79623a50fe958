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
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <functional>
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

// Draws the same through the backend onto each surface, as the preview and the printer draw.
void paintOn(std::initializer_list<QPaintDevice*> surfaces, const std::function<void(PainterDevice&)>& draw)
{
    for (QPaintDevice* surface : surfaces) {
        QPainter painter(surface);
        QtTextMeasurer measurer;
        PainterDevice device(painter, referenceScreen(), measurer);
        draw(device);
    }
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
    paintOn({&page}, [&](PainterDevice& device) { device.stretchDib({0, 0, 100, 100}, dib); });
    const auto darkest = [&](bool across) {
        int value = 255;
        for (int i = 40; i < 60; ++i)
            value = std::min(value, qGray(across ? page.pixel(20, i) : page.pixel(i, 20)));
        return value;
    };
    EXPECT_LT(darkest(true), 220);   // the horizontal line, crossed going down
    EXPECT_LT(darkest(false), 220);  // the vertical one
}

// A page that keeps what the painter hands its engine, as a printer's or a picture's engine
// would get it.
class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override { lines.emplace_back(points, points + count); }
    void drawEllipse(const QRectF& box) override { ellipses.push_back(box); }
    void drawPath(const QPainterPath& path) override { paths.push_back(path.boundingRect()); }
    void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
    void drawImage(const QRectF& target, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        images.push_back({target, image.size()});
    }

    std::vector<std::vector<QPointF>> lines;
    std::vector<QRectF> ellipses, paths;
    int texts = 0;
    std::vector<std::pair<QRectF, QSize>> images;
};

class RecordedPage final : public QPaintDevice {
public:
    RecordedPage(int width, int height) : width_(width), height_(height) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        case PdmDepth: return 32;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    int width_, height_;
};

// A bitmap whose left half is red and right half blue, one row high.
Dib redThenBlue(int width)
{
    RgbImage picture(width, 1);
    for (int x = 0; x < width; ++x) picture.at(x, 0) = x < width / 2 ? Rgb{255, 0, 0} : Rgb{0, 0, 255};
    const std::string file = encodeBmp(picture);
    return {file.substr(14, 40), file.substr(54), width, 1};
}

constexpr int kFar = 1 << 22;

// Qt's rasteriser walks every row a shape spans, seen or not: a line or an ellipse running far off
// the page reaches the painter cut to where the pen can ink the page, 4 + 2 pixels around it.
TEST(PainterDevice, ShapesRunningFarOffThePageReachThePainterCutToIt)
{
    RecordedPage sheet(4800, 600);
    paintOn({&sheet}, [](PainterDevice& page) {
        page.selectPen({4, 0});
        const std::vector<Point> down{{300, 300}, {300, kFar}};
        page.polyline(down);
        page.ellipse({-kFar, 200, kFar, 2 * kFar + 200});  // its top crosses the page
        page.ellipse({100, 100, 4000, 500});
    });

    const RecordingEngine& drawn = sheet.engine;
    ASSERT_EQ(drawn.lines.size(), 1u);
    EXPECT_EQ(drawn.lines[0], (std::vector<QPointF>{{300, 300}, {300, 606}}));
    ASSERT_EQ(drawn.paths.size(), 1u);
    EXPECT_TRUE(QRectF(-10, -10, 4820, 620).contains(drawn.paths[0]));  // the cut, give or take a pixel
    EXPECT_GT(drawn.paths[0].width(), 4800);                             // the ellipse's part across the page
    // An ellipse on the page goes to the painter as it stands.
    EXPECT_EQ(drawn.ellipses, std::vector<QRectF>{QRectF(100, 100, 3900, 400)});
}

// The picture is averaged down from the part of it on the page, or sampled down where that part
// is wider than a bitmap the print utility reads; its halves meet at x = 500 either way.
TEST(PainterDevice, APictureFarWiderThanThePageShowsThePartOnItInPlace)
{
    const Dib dib = redThenBlue(600'000);
    struct Case {
        const char* what;
        int width;  // the box; it starts so that its middle stands at x = 500
    };
    for (const Case& c : {Case{"averaged", 1 << 19}, Case{"sampled", 20'000}}) {
        SCOPED_TRACE(c.what);
        QImage page(1000, 10, QImage::Format_RGB32);
        page.fill(Qt::white);
        RecordedPage sheet(1000, 10);
        paintOn({&page, &sheet},
                [&](PainterDevice& device) { device.stretchDib({500 - c.width / 2, 0, 500 + c.width / 2, 10}, dib); });
        EXPECT_EQ(page.pixelColor(495, 5), QColor(Qt::red));
        EXPECT_EQ(page.pixelColor(505, 5), QColor(Qt::blue));
        ASSERT_EQ(sheet.engine.images.size(), 1u);
        const auto [target, size] = sheet.engine.images[0];
        EXPECT_LE(size.width(), 1003);  // the page's pixels, and those its edges cut
        EXPECT_TRUE(target.contains(QRectF(0, 0, 1000, 10)));
        EXPECT_LT(target.width(), 1010);
    }
}

// A font a pixel high and 1,024 wide: its glyphs go to the painter as outlines, which Qt fills
// along the whole run; a font of the reports' own proportions goes as text.
TEST(PainterDevice, TextStretchedFarAcrossIsDrawnAsOutlines)
{
    FontSpec flat = font("Arial CE", -1);
    flat.width = 1024;
    const std::string text = "WAW";
    QImage page(5000, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    RecordedPage sheet(5000, 60);
    int width = 0;
    paintOn({&page, &sheet}, [&](PainterDevice& device) {
        device.setTransparentBackground();
        device.selectFont(flat);
        device.moveTo({10, 30});
        device.textOut(text);
        width = device.currentPosition().x - 10;
        device.selectFont(font("Arial CE", -16));
        device.textOut(text);
    });
    EXPECT_EQ(sheet.engine.paths.size(), text.size());
    EXPECT_EQ(sheet.engine.texts, static_cast<int>(text.size()));
    ASSERT_GT(width, 3000);
    ASSERT_LT(width, 4900);
    EXPECT_TRUE(inkIn(page, QRect(10, 28, 200, 3)));                // the first glyph
    EXPECT_TRUE(inkIn(page, QRect(10 + width - 1000, 28, 900, 3)));  // the last one
    EXPECT_FALSE(inkIn(page, QRect(0, 0, 10 + width, 25)));          // nothing above the flat line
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
