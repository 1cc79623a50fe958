// The ring report on paper, rendered by the print utility onto recording pages: every line of
// each case (its omega and shear lines too), the maxima and the anchor block stays on one page
// with the rest of its block, a blank line after the block before it; nothing is drawn into the
// page header and the body of a further page starts a line below it; the load table stands in
// columns.
#include "device/qt/qt_fonts.h"
#include "dialogs/scripted_help_viewer.h"
#include "forms/form_instance.h"
#include "qt/qt_renderer.h"
#include "radial/morvo3ok.h"
#include "radial/morvowynok.h"
#include "ring_form_input.h"
#include "support/format_locale_guard.h"
#include "support/detail_dialog_answers.h"
#include "support/print_utility_in_process.h"
#include "support/printed_report.h"
#include "support/recording_utility.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::pageOf;
using test::RecordedPage;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";

class RingPages : public ::testing::Test, protected test::ScriptedServices<QtRenderer> {
protected:
    RingPages()
    {
        for (const char* file : {"Sily.bmp", "gkrysOK.bmp", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp", "Morvopl.txt",
                                 "Morvoplok.txt"})
            fs::create_symlink(kShipped / file, dir / file);
    }

    // A ring of 600 / 300 mm with eight 30 mm bolts of St3S on 450 mm, loaded by the cases given
    // as N [kN], M [kNm] and V [kN].
    void compute(const test::RingLoads& loads)
    {
        input = std::make_unique<Morvo3OK>(k, forms, dir.path(), [this] { display.show(window.get()); });
        display.show(*input);
        test::enterRing(*input, loads, 4);  // 30 mm
        inputs.expect(kLabelPrompt, "Stopa P-1");
        input->click(input->cmdOblicz);
        ASSERT_TRUE(messages.allShown());
        ASSERT_TRUE(inputs.allAsked());
    }

    // The blocks of the report, each with all its lines (the omega line up to its omega): each
    // case, the maxima, the anchor block.
    std::vector<std::vector<std::string>> reportBlocks()
    {
        const RingReport& report = window.get().report;
        std::vector<std::vector<std::string>> blocks;
        for (int n = 1; n <= k.Liczba_przyp; ++n) {
            std::vector<std::string> block{ringCaseCaption(k, n)};
            if (k.hasTensionBolts(n)) block.push_back(report.Wyn_os[n]);
            block.insert(block.end(), {report.Wyn_sruba[n], report.Wyn_beton[n]});
            if (report.Wyn_omega[n] != " ") block.push_back(report.Wyn_omega[n]);
            block.push_back(k.Linie_V[n]);
            blocks.push_back(block);
        }
        if (k.Liczba_przyp > 1) {
            const auto maxima = ringMaximaLines(report, k);
            blocks.emplace_back(maxima.begin(), maxima.end());
        }
        if (k.Ile_dobor > 0) blocks.emplace_back(k.Linie_dobor.begin() + 1, k.Linie_dobor.begin() + 1 + k.Ile_dobor);
        return blocks;
    }

    // Nothing drawn into the header, every line of every block found, each block whole on one
    // page with a blank line after the block before it there.
    void expectBlocksWhole(const std::vector<RecordedPage>& pages, double pixelsPerMm)
    {
        EXPECT_EQ(test::drawnIntoTheHeader(pages, window.get().report.Nagl), std::vector<std::string>{});
        const auto placement = test::placeBlocks(pages, reportBlocks());
        EXPECT_EQ(placement.faults, std::vector<std::string>{});
        for (std::size_t b = 1; b < placement.blocks.size(); ++b) {
            const auto &before = placement.blocks[b - 1], &block = placement.blocks[b];
            if (block.page == before.page) {
                EXPECT_GE(block.top - before.bottom, 4.5 * pixelsPerMm) << "block " << b;
            }
        }
    }

    // The report saved as metafiles, then printed: the pages of each.
    std::vector<std::vector<RecordedPage>> printedPages()
    {
        std::vector<std::vector<RecordedPage>> outputs;
        MorvoWynOK& w = window.get();
        for (Menu* command : {&w.mnuZapiszEMF, &w.mnuDrukuj}) {
            inputs.expect(kLabelPrompt, "Stopa P-1");
            w.menuClick(*command);
            EXPECT_TRUE(messages.allShown());
            outputs.push_back(test::recordedPages(utility));
        }
        return outputs;
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RealPrintServices real{forms};
    device::QtTextMeasurer face;  // the pages measure their texts in the faces they are drawn in
    test::RecordingUtility utility{"raport.emf", &face};
    ResultsServices services{forms, utility, real.metafiles, real.help, real.system, real.saveFile,
                             real.words};
    MorvoKOK k;
    std::unique_ptr<Morvo3OK> input;
    FormInstance<MorvoWynOK> window{[this] { return std::make_unique<MorvoWynOK>(k, services, *input, dir.path()); }};
};

TEST_F(RingPages, TheAnchorBlockStaysWithItsDrawingBelowTheHeaderOfPageTwo)
{
    compute({{"500", "300", "40"}, {"200", "350", "60"}});
    MorvoWynOK& w = window.get();
    test::expectHookedAnchor(display, inputs, "80");
    w.menuClick(w.mnuDobor_kotwy);
    ASSERT_TRUE(display.allShown());
    ASSERT_NE(k.Linie_dobor[1].find("F-30-1900"), std::string::npos) << k.Linie_dobor[1];

    const auto outputs = printedPages();
    for (std::size_t output = 0; output < outputs.size(); ++output) {
        const auto& pages = outputs[output];
        ASSERT_GE(pages.size(), 2u);
        expectBlocksWhole(pages, output == 0 ? 96 / 25.4 : 10.0);
        const int anchorPage = pageOf(pages, k.Linie_dobor[1]);
        ASSERT_GE(anchorPage, 0);
        // Its drawing beside lines 2 to 6 on that page too.
        const auto& texts = pages[anchorPage].texts;
        const auto title = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == k.Linie_dobor[1]; });
        const auto& pictures = pages[anchorPage].pictures;
        EXPECT_TRUE(std::any_of(pictures.begin(), pictures.end(), [&](const auto& p) { return p.top > title->baseline; }));
    }
}

TEST_F(RingPages, EachOfSixCasesStaysOnOnePage)
{
    compute({{"1000", "50", "10"}, {"200", "350", "60"}, {"300", "250", "120"}, {"400", "320", "50"},
             {"250", "280", "20"}, {"600", "200", "10"}});
    const auto outputs = printedPages();
    for (std::size_t output = 0; output < outputs.size(); ++output) {
        const auto& pages = outputs[output];
        ASSERT_GE(pages.size(), 2u);
        expectBlocksWhole(pages, output == 0 ? 96 / 25.4 : 10.0);
        if (output == 1) {
            for (int gap : test::bodyGapsBelowTheFrame(pages)) {
                EXPECT_GE(gap, 30);  // a line below the frame, at 10 pixels to the millimetre
                EXPECT_LE(gap, 60);
            }
        }
        // Each case with tension bolts has its sketch, the rightmost of the pictures, on its
        // caption's page.
        int sketchLeft = 0;
        for (const auto& page : pages)
            for (const auto& picture : page.pictures) sketchLeft = std::max(sketchLeft, picture.left);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            long captions = 0;
            for (int n = 1; n <= 6; ++n)
                captions += k.hasTensionBolts(n) && pageOf(pages, ringCaseCaption(k, n)) == static_cast<int>(p);
            const auto& pictures = pages[p].pictures;
            EXPECT_EQ(std::count_if(pictures.begin(), pictures.end(), [&](const auto& r) { return r.left == sketchLeft; }),
                      captions)
                << "page " << p + 1;
        }
    }
}

// On paper the load table stands in columns of the proportional face: each heading over its
// column, the values with their units ending within a millimetre of each other.
TEST_F(RingPages, ThePrintedLoadTableStandsInColumns)
{
    compute({{"1500", "-220", "30"}, {"200", "15", "150"}, {"40", "1200", "5"}});
    MorvoWynOK& w = window.get();
    inputs.expect(kLabelPrompt, "Stopa P-1");
    w.menuClick(w.mnuDrukuj);
    const auto pages = test::recordedPages(utility);
    ASSERT_FALSE(pages.empty());
    const auto table = test::loadTableColumns(test::drawnWords(pages[0], face), {"N", "M1", "Vx"}, k.Teksty[15]);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->headings.size(), 3u);
    EXPECT_EQ(test::columnFaults(*table, 3, 10.0), std::vector<std::string>{});  // 10 pixels to the millimetre
}

}  // namespace
}  // namespace morvo
