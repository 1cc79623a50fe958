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

    const QString profile = "-env:UserInstallation=file://" + QString::fromStdString((dir / "profile").string());
    const auto converted = test::runTool(
        "soffice", {profile, "--headless", "--convert-to", "pdf", "--outdir", QString::fromStdString(dir.path().string()),
                    QString::fromStdString((dir / "page.emf").string())},
        240000);
    ASSERT_EQ(converted.exitCode, 0);
    const std::string pdf = (dir / "page.pdf").string();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << converted.output;

    const auto text = test::runTool("pdftotext", {QString::fromStdString(pdf), "-"});
    ASSERT_EQ(text.exitCode, 0);
    for (const char* expected : {"Zażółć gęślą jaźń", "Nośność kotwy: 125.4 kN", "Strona 7"})
        EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
}

}  // namespace
}  // namespace morvo::device
