/*
 * Checks DirectOutput, which writes a report's lines both to a paged text printer and to a second
 * canvas, picture2. The tests cover where a page ends and the next header is printed, Greek
 * letters in the Symbol font, the font and place presets, and numbers above 1 in red. The printer
 * records its drawings per page at 10 pixels a millimetre, so positions are checked in pixels
 * while CurrentX and CurrentY stay in millimetres. picture2 is checked through the last text shape
 * it records. A one-case report, a point-decimal locale and a fixed export time keep the output
 * the same on every run.
 */
#include "export_fixture.h"
#include "report/direct_output.h"
#include "support/format_locale_guard.h"
#include "support/paged_output.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

using device::Drawing;

// An A4 printer of 10 pixels a millimetre; the recording font cells are as high as the font.
constexpr device::DeviceCaps kPrinter{0, 0, 210, 297, 2100, 2970, 254, 254, -1};

class DirectOutputTest : public ::testing::Test {
protected:
    DirectOutputTest() { picture2.setSize(12000, 2400); }

    // A negative page means the last page; the last drawing on a page is the text printed last.
    const Drawing& lastText(int page = -1) const
    {
        const auto& drawings = (page < 0 ? *output.pages.back() : *output.pages.at(page)).drawings();
        return drawings.back();
    }
    const TextShape& lastPictureText() const { return std::get<TextShape>(picture2.drawing().back().figure); }

    test::FormatLocaleGuard locale{test::pointLocale()};
    test::ReportFixture report = test::oneCaseReport();
    test::PagedOutput output{kPrinter};
    device::TextPrinter printer{output};
    Canvas picture2;
    DirectOutput direct{report.k, report.report, printer, picture2, test::exportTime()};
};

TEST_F(DirectOutputTest, APageEndsAt255WithTheHeaderOnTheNextPage)
{
    // At 254 the page goes on, so nothing is printed and no page is added; 255 starts a new page.
    Integer y = 254, x = 15;
    direct.Koniec_strony(y, x);
    EXPECT_EQ(output.pages.size(), 1u);
    EXPECT_TRUE(output.pages[0]->drawings().empty());

    y = 255;
    direct.Koniec_strony_gb(y, x);
    ASSERT_EQ(output.pages.size(), 2u);
    const auto& header = output.pages[1]->drawings();
    ASSERT_EQ(header.size(), 8u);
    EXPECT_EQ(header[0].text, "Zakotwienie słupów");
    EXPECT_EQ(header[5].text, "12/12/26     09:07" + std::string(120, ' ') + "Strona 13");
    EXPECT_EQ(header[7].text, "");
    // 10 pt is 35 pixels at 254 pixels an inch: lines 3.5 mm apart from 10 mm down, at 15 mm.
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(header[i].points.at(0).x, 150);
        EXPECT_EQ(header[i].points.at(0).y, 100 + 35 * static_cast<int>(i) + 28) << i;
        EXPECT_EQ(header[i].font.height, -35);
    }
    EXPECT_EQ(y, 38);  // 10 mm and eight lines
    // The printed page is 13 while k.Strona stays 12, and Nagl[6] keeps only its label without a
    // number.
    EXPECT_EQ(direct.page(), 13);
    EXPECT_EQ(report.k.Strona, 12);
    EXPECT_EQ(report.report.Nagl[6], "Strona ");
}

TEST_F(DirectOutputTest, GreekTextIsPrintedInTheSymbolFontALittleLower)
{
    report.k.Jezyk = 0;
    printer.FontName = "Arial";
    printer.CurrentX = 20;
    printer.CurrentY = 40.6;
    direct.Tekst_LG_druk("G", "w");
    EXPECT_EQ(lastText().text, "w");
    EXPECT_EQ(lastText().font.face, "Symbol");
    EXPECT_EQ(lastText().points.at(0), (device::Point{200, 420 + 28}));  // 2 mm below line 40
    // The printer's line is floored from 40.6 to 40, and the font is left as Arial CE, not the
    // Arial it had before.
    EXPECT_EQ(printer.CurrentY, 40);
    EXPECT_EQ(printer.FontName, "Arial CE");
    EXPECT_NEAR(printer.CurrentX, 22.1, 1e-9);  // past one character of 21 pixels

    direct.Tekst_LG_druk("L", "u");
    EXPECT_EQ(lastText().text, "u");
    EXPECT_EQ(lastText().font.face, "Arial CE");
    const auto drawn = output.pages.back()->drawings().size();
    direct.Tekst_LG_druk("X", "v");
    // A code other than "G" or "L" prints nothing.
    EXPECT_EQ(output.pages.back()->drawings().size(), drawn);

    picture2.font.name = "Arial";
    picture2.CurrentY = 100.5;
    direct.Tekst_LG_P2("G", "w");
    EXPECT_EQ(lastPictureText().font.name, "Symbol");
    // On picture2 the letter goes 4 units below the line floored from 100.5, and the font goes
    // back to Arial.
    EXPECT_EQ(lastPictureText().at.y, 104);
    EXPECT_EQ(picture2.font.name, "Arial");
    EXPECT_EQ(picture2.CurrentY, 100);
    EXPECT_GT(picture2.CurrentX, 0);
    direct.Przesun_P2();
    // Przesun_P2 moves picture2 down one unit.
    EXPECT_EQ(picture2.CurrentY, 101);
}

TEST_F(DirectOutputTest, PresetsSetThePlaceAndTheFont)
{
    printer.FontSize = 12;
    printer.FontBold = true;
    direct.Czcionka_druk(33);
    EXPECT_EQ(printer.CurrentX, 33);
    EXPECT_EQ(printer.FontSize, 9);
    EXPECT_FALSE(printer.FontBold);

    picture2.font = {"Arial", 12, true};
    direct.Odstep_P2(44);
    EXPECT_EQ(picture2.CurrentX, 44);
    EXPECT_EQ(picture2.font, (Font{"Arial", 8, false}));
}

TEST_F(DirectOutputTest, NumbersAboveOneArePrintedInRed)
{
    constexpr device::Colour kRed = 0x0000FF;
    direct.Liczba_kolor(30, "ω = ", 1.125f);
    // Two decimals, and since 1.125 is above 1 it is printed red.
    EXPECT_EQ(lastText().text, "1.13");
    EXPECT_EQ(lastText().textColour, kRed);
    direct.Liczba_kolor(30, "ω = ", 0.5f);
    EXPECT_EQ(lastText().text, "0.50");
    EXPECT_EQ(lastText().textColour, 0u);
    // The fore colour goes back to black after a coloured number.
    EXPECT_EQ(printer.ForeColor, 0u);

    direct.Liczba_kolor_P2(600, "ω = ", 2.0f);
    EXPECT_EQ(lastPictureText().text, "2.00");
    EXPECT_EQ(lastPictureText().color, QBColor(12));
    EXPECT_EQ(picture2.ForeColor, QBColor(0));

    std::string line = "Wyniki: ";
    // OstT appends the label, the value to two decimals and three blanks.
    DirectOutput::OstT(line, "w = ", 0.456f);
    EXPECT_EQ(line, "Wyniki: w = 0.46   ");
}

}  // namespace
}  // namespace morvo
