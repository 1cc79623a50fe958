// The ring report on paper, rendered by the print utility onto recording pages: each case, the
// maxima and the anchor block stay on one page, and nothing is drawn into the page header.
#include "dialogs/scripted_help_viewer.h"
#include "forms/form_instance.h"
#include "qt/qt_renderer.h"
#include "radial/morvo3ok.h"
#include "radial/morvowynok.h"
#include "ring_form_input.h"
#include "support/format_locale_guard.h"
#include "support/detail_dialog_answers.h"
#include "support/print_utility_in_process.h"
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
    test::RecordingUtility utility;
    ResultsServices services{forms, utility, real.metafiles, real.clipboard, real.help, real.system, real.saveFile,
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

    for (const auto& pages : printedPages()) {
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(test::drawnIntoTheHeader(pages, w.report.Nagl), std::vector<std::string>{});
        const int anchorPage = pageOf(pages, k.Linie_dobor[1]);
        ASSERT_GE(anchorPage, 0);
        for (int i = 2; i <= k.Ile_dobor; ++i) {
            if (!k.Linie_dobor[i].empty()) {
                EXPECT_EQ(pageOf(pages, k.Linie_dobor[i]), anchorPage) << k.Linie_dobor[i];
            }
        }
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
    MorvoWynOK& w = window.get();
    for (const auto& pages : printedPages()) {
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(test::drawnIntoTheHeader(pages, w.report.Nagl), std::vector<std::string>{});
        for (int n = 1; n <= 6; ++n) {
            const int page = pageOf(pages, ringCaseCaption(k, n));
            ASSERT_GE(page, 0) << n;
            EXPECT_EQ(pageOf(pages, w.report.Wyn_sruba[n]), page) << n;
            EXPECT_EQ(pageOf(pages, w.report.Wyn_beton[n]), page) << n;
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

}  // namespace
}  // namespace morvo
