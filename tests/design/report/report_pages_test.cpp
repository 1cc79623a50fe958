// The main program's report on paper, rendered by the print utility onto recording pages: every
// line of each case, the maxima, each plate case and the anchor block stays on one page with
// the rest of its block, a blank line after the block before it, and the body of a further page
// starts a line below the header frame; the load table stands in columns; only a print or a
// metafile save moves the page number on; two copies of the program started from one folder
// keep their files apart.
#include "device/qt/qt_fonts.h"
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
#include "support/plate_form_input.h"
#include "support/print_utility_in_process.h"
#include "support/printed_report.h"
#include "support/recording_utility.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";
using Loads = test::PlateLoads;
const Loads kSixCases = {{{"200", "150", "30", "10", "5"}, {"1500", "20", "10", "0", "0"}, {"300", "200", "50", "0", "0"},
                          {"500", "100", "80", "0", "0"}, {"250", "180", "20", "0", "0"}, {"800", "60", "40", "0", "0"}}};

// One running copy of the main program: its state, input form and results window, with the
// program directory and a work folder of its own.
struct Copy {
    Copy(test::ScriptedServices<QtRenderer>& services, ProgramRunner& utility, test::RealPrintServices& real,
         const fs::path& programDir)
        : s(services),
          results{services.forms, utility, real.metafiles, real.help, real.system, real.saveFile,
                  real.words},
          work("Morvodes", programDir, {kGeneralDrawingFile, kNoSketchPicture}),
          input(k, services.forms, programDir, [this] { s.display.show(window.get()); }, &work),
          window([this, programDir] {
              return std::make_unique<MorvoWyn>(k, results, input, input.cmbStal, programDir, work);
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
        test::enterLoads(input, loads);
        s.inputs.expect(kLabelPrompt, "Stopa S-1");
        input.click(input.cmdOblicz);
        ASSERT_TRUE(s.messages.allShown());
    }

    // Cases 1 and 5.1, or every case the dialog allows at once.
    void addPlateCases(bool everyCase = false)
    {
        MorvoWyn& w = window.get();
        if (everyCase) test::expectSevenPlateCases(s.display);
        else test::expectPlateCases(s.display, true);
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

// The blocks of the report from its arrays, each with all its lines (an omega line up to its
// omega): each case, the maxima, the plate block's title with its first case, each further
// plate case, the anchor block.
std::vector<std::vector<std::string>> reportBlocks(const MorvoK& k, const ReportText& report)
{
    std::vector<std::vector<std::string>> blocks;
    int nrOmega = 1;
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        std::vector<std::string> block{caseCaption(k, n)};
        if (!k.Calk_sc[n]) block.insert(block.end(), {report.Opis_AB[n - 1], report.Tytuly[1]});
        forEachResultLine(
            k, n, nrOmega, [&](const std::string& line) { block.push_back(line); },
            [&](const std::string& line, const std::string&) { block.push_back(line); });
        blocks.push_back(block);
    }
    if (k.Liczba_przyp > 1) {
        const auto maxima = maximaLines(report, k);
        blocks.emplace_back(maxima.begin(), maxima.end());
    }
    int line = 2;
    for (int slot = 1; slot <= 8; ++slot) {
        if (k.Blacha_t[slot] <= 0) continue;
        std::vector<std::string> plate;
        if (line == 2) plate.push_back(k.Linie_blachy[1]);
        for (int i = 1; i <= kPlateSlotReports[slot].lines; ++i) plate.push_back(k.Linie_blachy[line + i]);
        blocks.push_back(plate);
        line += kPlateSlotReports[slot].lines;
    }
    if (k.Ile_dobor > 0) blocks.emplace_back(k.Linie_dobor.begin() + 1, k.Linie_dobor.begin() + 1 + k.Ile_dobor);
    return blocks;
}

TEST_F(ReportPages, EveryBlockOfSixCasesWithPlateCasesAndAnchorStaysWholeOnOnePageBelowTheHeader)
{
    Copy copy(*this, utility, real, dir.path());
    copy.compute(kSixCases);
    copy.addPlateCases();
    copy.addAnchor();
    const MorvoK& k = copy.k;
    const ReportText& report = copy.window.get().report;
    for (Menu MorvoWyn::*output : {&MorvoWyn::mnuZapiszEMF, &MorvoWyn::mnuDrukuj}) {
        copy.command(output);
        const auto pages = test::recordedPages(utility);
        ASSERT_GE(pages.size(), 2u);
        EXPECT_EQ(test::drawnIntoTheHeader(pages, report.Nagl), std::vector<std::string>{});
        const auto placement = test::placeBlocks(pages, reportBlocks(k, report));
        EXPECT_EQ(placement.faults, std::vector<std::string>{});
        ASSERT_EQ(placement.blocks.size(), 10u);  // six cases, the maxima, two plate cases, the anchor
        // A blank line of the 4.5 mm pitch between two blocks on one page.
        const double pixelsPerMm = output == &MorvoWyn::mnuDrukuj ? 10.0 : 96 / 25.4;
        for (std::size_t b = 1; b < placement.blocks.size(); ++b) {
            const auto &before = placement.blocks[b - 1], &block = placement.blocks[b];
            if (block.page == before.page) {
                EXPECT_GE(block.top - before.bottom, 4.5 * pixelsPerMm) << "block " << b;
            }
        }
    }
}

// Where page 1 has no room for the first case below the load table (twelve bolts and two cases on
// paper, sixteen bolts and five cases in the metafiles), the results heading goes with the first
// case to the next page.
TEST_F(ReportPages, TheResultsHeadingGoesWithTheFirstCaseToTheNextPage)
{
    struct Design {
        Menu MorvoWyn::*output;
        int boltFours;
        std::size_t cases;
    };
    for (const auto& [output, boltFours, cases] :
         {Design{&MorvoWyn::mnuDrukuj, 3, 2}, Design{&MorvoWyn::mnuZapiszEMF, 4, 5}}) {
        SCOPED_TRACE(std::to_string(boltFours * 4) + " bolts, " + std::to_string(cases) + " cases");
        Copy copy(*this, utility, real, dir.path());
        for (int four = 0; four < boltFours; ++four)
            addBolts(copy.k, BoltPattern::Four, four < 3 ? 500 : 460, std::array{400, 150, 275, 25}[four], 24);
        copy.compute(Loads(kSixCases.begin(), kSixCases.begin() + cases));
        copy.command(output);
        const auto pages = test::recordedPages(utility);
        const int casePage = test::pageOf(pages, caseCaption(copy.k, 1));
        EXPECT_EQ(casePage, 1);
        EXPECT_EQ(test::pageOf(pages, copy.window.get().report.Tytuly[0]), casePage);
        copy.back();
    }
}

// The body of a further page starts a line below the header frame; pictures one above another
// keep clear of each other.
TEST_F(ReportPages, AFurtherPageStartsALineBelowTheHeaderAndPicturesKeepApart)
{
    Copy copy(*this, utility, real, dir.path());
    copy.compute(kSixCases);
    copy.addPlateCases(true);
    copy.addAnchor();
    copy.command(&MorvoWyn::mnuDrukuj);
    const auto pages = test::recordedPages(utility);
    ASSERT_GE(pages.size(), 2u);
    for (int gap : test::bodyGapsBelowTheFrame(pages)) {
        EXPECT_GE(gap, 30);  // 10 pixels to the millimetre
        EXPECT_LE(gap, 60);
    }
    for (const auto& page : pages)
        for (std::size_t i = 0; i < page.pictures.size(); ++i)
            for (std::size_t j = i + 1; j < page.pictures.size(); ++j) {
                const auto &a = page.pictures[i], &b = page.pictures[j];
                const bool side = a.left >= b.right || b.left >= a.right;
                const int apart = std::max(b.top - a.bottom, a.top - b.bottom);
                EXPECT_TRUE(side || apart >= 20) << "pictures at " << a.top << " and " << b.top << " are " << apart
                                                 << " pixels apart";
            }
}

// On paper the load table stands in columns of the proportional face: each heading over its
// column, the values with their units ending within a millimetre of each other.
TEST_F(ReportPages, ThePrintedLoadTableStandsInColumns)
{
    device::QtTextMeasurer face;
    test::RecordingUtility measured("raport.emf", &face);
    Copy copy(*this, measured, real, dir.path());
    copy.compute({{"1500", "-220", "30", "10", "5"}, {"200", "15", "-1200", "0", "0"}, {"40", "5", "0", "150", "1500"}});
    copy.command(&MorvoWyn::mnuDrukuj);
    const auto pages = test::recordedPages(measured);
    ASSERT_FALSE(pages.empty());
    const auto table = test::loadTableColumns(test::drawnWords(pages[0], face), {"N", "M1", "M2", "Vx", "Vy"},
                                              copy.k.Teksty[15]);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->headings.size(), 5u);
    EXPECT_EQ(test::columnFaults(*table, 3, 10.0), std::vector<std::string>{});  // 10 pixels to the millimetre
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
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_TRUE(saved[1].has("Strona 2"));
    copy.back();
    EXPECT_EQ(copy.k.Strona, 3);
    copy.compute(kSixCases);
    EXPECT_EQ(copy.window.get().StatusBar1.Panels[1].Text, " Strona 3");
    copy.command(&MorvoWyn::mnuZapiszEMF);
    EXPECT_TRUE(test::recordedPages(utility).front().has("Strona 3"));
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
