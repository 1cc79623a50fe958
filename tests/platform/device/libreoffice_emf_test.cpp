// LibreOffice opens the metafiles we write. One conversion only: soffice is slow to start.
#include "device/emf/emf_writer.h"
#include "device/qt/qt_fonts.h"
#include "support/tools/run_tool.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo::device {
namespace {

TEST(LibreOffice, ConvertsOurMetafileAndShowsItsTexts)
{
    test::TempDir dir;
    // A measurer over real installed fonts is used, not the fixed-pitch one, so the text records
    // carry real advances.
    QtTextMeasurer measurer;
    EmfWriter emf(measurer);
    emf.selectPen({2, 0});
    std::vector<Point> frame{{10, 10}, {700, 10}, {700, 300}, {10, 300}, {10, 10}};
    emf.polyline(frame);
    emf.setTextColour(0);
    emf.setTransparentBackground();
    FontSpec arial{-24, 0, 0, 0, 700, false, false, false, kCharsetCentralEuropean, "Arial CE"};
    emf.selectFont(arial);
    emf.moveTo({40, 80});
    emf.textOut("Zażółć gęślą jaźń");
    FontSpec courier{-18, 0, 0, 0, 400, false, true, false, kCharsetCentralEuropean, "Courier New CE"};
    emf.selectFont(courier);
    emf.moveTo({40, 160});
    emf.textOut("Nośność kotwy: 125.4 kN");
    emf.setTextAlign(TextAlign::Right);
    emf.moveTo({680, 260});
    emf.textOut("Strona 7");
    emf.selectBrush(Brush::Hollow);
    emf.ellipse({500, 100, 650, 200});
    test::writeBytes(dir / "page.emf", emf.bytes());

    // The metafile is converted once, and the extracted text is searched for each of the three
    // strings, including the Polish letters and the right-aligned page label. The whole text is
    // shown on a failure.
    const std::string text = test::libreOfficeText(dir / "page.emf");
    for (const char* expected : {"Zażółć gęślą jaźń", "Nośność kotwy: 125.4 kN", "Strona 7"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

}  // namespace
}  // namespace morvo::device
