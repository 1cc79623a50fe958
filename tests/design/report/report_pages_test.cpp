// The main program's report on paper, rendered by the print utility onto recording pages: each
// case, the maxima, each plate case and the anchor block stay on one page below the header;
// only a print or a metafile save moves the page number on; two copies of the program started
// from one folder keep their files apart.
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "program_work_folder.h"
#include "qt/qt_renderer.h"
#include "report/artwork.h"
#include "report/morvowyn.h"
#include "report/page_description.h"
#include "report/report_blocks.h"
#include "support/format_locale_guard.h"
#include "support/detail_dialog_answers.h"
#include "support/print_utility_in_process.h"
#include "support/recording_utility.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::pageOf;
using test::RecordedPage;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";
using Loads = std::vector<std::array<const char*, 5>>;
const Loads kSixCases = {{{"200", "150", "30", "10", "5"}, {"1500", "20", "10", "0", "0"}, {"300", "200", "50", "0", "0"},
                          {"500", "100", "80", "0", "0"}, {"250", "180", "20", "0", "0"}, {"800", "60", "40", "0", "0"}}};

// One running copy of the main program: its state, input form and results window, with the
// program directory and a work folder of its own.
struct Copy {
    Copy(test::ScriptedServices<QtRenderer>& services, ProgramRunner& utility, test::RealPrintServices& real,
         const fs::path& programDir)
        : s(services),
          results{services.forms, utility, real.metafiles, real.clipboard, real.help, real.system, real.saveFile,
                  real.words},
          work("Morvodes", programDir, {kGeneralDrawingFile, kNoSketchPicture}),
          input(k, services.forms, programDir, [this] { s.display.show(window.get()); }, &work),
          window([this, programDir] {
              return std::make_unique<MorvoWyn>(k, results, input, input.cmbStal, programDir, work.path());
          })
    {
        s.display.show(input);
    }

    // A plate width x 1000 mm with eight M24 bolts under the loads, through the input form.
    void compute(const Loads& loads, const char* width = "1200")
    {
        input.Text3.Text = width;
        input.Text4.Text = "1000";
        if (k.Liczba_srub == 0) {
            addBolts(k, BoltPattern::Four, 500, 400, 24);
            addBolts(k, BoltPattern::Four, 500, 150, 24);
        }
        input.Text9.Text = Lista_srub(k);
        for (std::size_t row = 0; row < loads.size(); ++row) {
            input.Text6[row].Text = loads[row][0];
            input.Text7[row].Text = loads[row][1];
            input.Text8[row].Text = loads[row][2];
            input.Text5[row].Text = loads[row][3];
            input.Text10[row].Text = loads[row][4];
        }
        input.Text1.Text = std::to_string(loads.size());
        s.inputs.expect(kLabelPrompt, "Stopa S-1");
        input.click(input.cmdOblicz);
        ASSERT_TRUE(s.messages.allShown());
    }

    void addPlateCases()
    {
        MorvoWyn& w = window.get();
        test::expectPlateCases(s.display, true);
        w.menuClick(w.mnuDalsze_obl);
        w.menuClick(w.mnuGrub_blachy);
        ASSERT_TRUE(s.display.allShown());
    }

    void addAnchor()
    {
        MorvoWyn& w = window.get();
        test::expectHookedAnchor(s.display, s.inputs, "60");
        w.menuClick(w.mnuDalsze_obl);
        w.menuClick(w.mnuDobor_kotwy);
        ASSERT_TRUE(s.display.allShown());
        ASSERT_TRUE(s.messages.allShown());
    }

    // Back to the input form, which shows the page number it is given when it is painted again.
    void back()
    {
        MorvoWyn& w = window.get();
        w.menuClick(w.mnuPowrot);
        input.paint();
    }

    void command(Menu MorvoWyn::*menu)
    {
        MorvoWyn& w = window.get();
        s.inputs.expect(kLabelPrompt, "Stopa S-1");
        w.menuClick(w.*menu);
        EXPECT_TRUE(s.messages.allShown());
    }

    test::ScriptedServices<QtRenderer>& s;
    ResultsServices results;
    ProgramWorkFolder work;
    MorvoK k;
    Morvo3 input;
    FormInstance<MorvoWyn> window;
};

class ReportPages : public ::testing::Test, protected test::ScriptedServices<QtRenderer> {
protected:
    ReportPages()
    {
        for (const char* file : {"Q17_drk", "Morvoogo2.BMP", "gkrys0.bmp", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp",
                                 "Morvopl.txt"})
            fs::create_symlink(kShipped / file, dir / file);
        for (int image = 1; image <= kPlateCaseDrawings; ++image)
            fs::create_symlink(kShipped / plateCaseDrawingFile(image), dir / plateCaseDrawingFile(image));
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RealPrintServices real{forms};
    test::RecordingUtility utility;
};

TEST_F(ReportPages, EveryBlockOfSixCasesWithPlateCasesAndAnchorStaysOnOnePageBelowTheHeader)
{
    Copy copy(*this, utility, real, dir.path());
    copy.compute(kSixCases);
    copy.addPlateCases();
    copy.addAnchor();
    const MorvoK& k = copy.k;
    const auto& Nagl = copy.window.get().report.Nagl;
    for (Menu MorvoWyn::*output : {&MorvoWyn::mnuZapiszEMF, &MorvoWyn::mnuDrukuj}) {
        copy.command(output);
        const auto pages = test::recordedPages(utility);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(test::drawnIntoTheHeader(pages, Nagl), std::vector<std::string>{});
        for (int n = 1; n <= 6; ++n) {
            const int page = pageOf(pages, caseCaption(k, n));
            ASSERT_GE(page, 0) << n;
            EXPECT_EQ(pageOf(pages, k.Linie_wyn[k.Koniec_wyn[n]]), page) << n;
        }
        // The plate block's title with its first case; each case whole.
        const int title = pageOf(pages, k.Linie_blachy[1]);
        ASSERT_GE(title, 0);
        for (int line = 3; line <= 2 + 4; ++line) EXPECT_EQ(pageOf(pages, k.Linie_blachy[line]), title) << line;
        const int second = pageOf(pages, k.Linie_blachy[7]);
        for (int line = 8; line <= 11; ++line) EXPECT_EQ(pageOf(pages, k.Linie_blachy[line]), second) << line;
        const int anchor = pageOf(pages, k.Linie_dobor[1]);
        ASSERT_GE(anchor, 0);
        for (int line = 2; line <= k.Ile_dobor; ++line) {
            if (!k.Linie_dobor[line].empty()) {
                EXPECT_EQ(pageOf(pages, k.Linie_dobor[line]), anchor) << line;
            }
        }
    }
}

TEST_F(ReportPages, OnlyAPrintOrAMetafileSaveMovesThePageNumberOn)
{
    Copy copy(*this, utility, real, dir.path());
    ASSERT_EQ(copy.k.Strona, 1);
    copy.compute(kSixCases);  // its preview ran
    copy.back();
    EXPECT_EQ(copy.k.Strona, 1);
    copy.compute(kSixCases);
    copy.addPlateCases();
    copy.command(&MorvoWyn::mnuZapiszEMF);
    const auto saved = test::recordedPages(utility);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[2].has("Strona 3"));
    copy.back();
    EXPECT_EQ(copy.k.Strona, 4);
    copy.compute(kSixCases);
    EXPECT_EQ(copy.window.get().StatusBar1.Panels[1].Text, " Strona 4");
    copy.command(&MorvoWyn::mnuZapiszEMF);
    EXPECT_TRUE(test::recordedPages(utility).front().has("Strona 4"));
}

// The pictures a page-description document places.
std::vector<fs::path> placedPictures(const fs::path& document)
{
    const auto lines = readTextLines(document).value();
    std::vector<fs::path> pictures;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with("5,")) pictures.emplace_back(lines[++i]);
    return pictures;
}

TEST_F(ReportPages, TwoCopiesStartedFromOneFolderKeepTheirFilesApart)
{
    Copy first(*this, utility, real, dir.path());
    Copy second(*this, utility, real, dir.path());
    ASSERT_NE(first.work.path(), second.work.path());
    first.compute({kSixCases[0], kSixCases[1]}, "1200");
    second.compute({kSixCases[2]}, "1600");
    first.addAnchor();  // its report is written and previewed again after the second's

    const fs::path plateSketch = first.work.path() / kPlateSketchFileName;
    EXPECT_NE(test::readBytes(plateSketch), test::readBytes(second.work.path() / kPlateSketchFileName));
    const auto pictures = placedPictures(first.work.path() / kDocumentFileName);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        EXPECT_EQ(picture.parent_path(), first.work.path()) << picture;
        EXPECT_TRUE(fs::exists(picture)) << picture;
    }
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), plateSketch), pictures.end());
    EXPECT_EQ(first.window.get().Picture2.Picture.parent_path(), first.work.path());
    EXPECT_EQ(second.window.get().Picture2.Picture.parent_path(), second.work.path());
    for (const char* file : {"W_KK.txt", "W_X.txt", "Morvodes.wyd", "morvorob.bmp"}) EXPECT_FALSE(fs::exists(dir / file)) << file;

    // The second's metafiles move its page number on; the first's stays.
    second.command(&MorvoWyn::mnuZapiszEMF);
    const auto saved = static_cast<Integer>(utility.pages().size());
    second.back();
    first.back();
    EXPECT_EQ(second.k.Strona, 1 + saved);
    EXPECT_EQ(first.k.Strona, 1);
}

}  // namespace
}  // namespace morvo
