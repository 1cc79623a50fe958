// The main road with the real print utility and no display: a design is computed through the
// form models, the results window shows its preview, prints it and saves it as metafiles.
#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/scripted_dialogs.h"
#include "dialogs/scripted_output_dialogs.h"
#include "dialogs/scripted_help_viewer.h"
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "print/print_job.h"
#include "print/system_outputs.h"
#include "report/artwork.h"
#include "report/morvowyn.h"
#include "support/format_locale_guard.h"
#include "support/plate_form_input.h"
#include "support/detail_dialog_answers.h"
#include "support/environment_guard.h"
#include "support/print_utility_in_process.h"
#include "support/private_cups.h"
#include "support/tools/missing_tool.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"
#include "support/tools/run_tool.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::inkedRows;
using test::pixelsOf;
using test::UtilityWithScriptedDialogs;

const fs::path kShipped = MORVO_PROGRAM_DIR;

// Each test gets a fresh temporary directory holding links to the shipped files, a point-decimal
// number format, the real print services and a results window. The window's factory dereferences
// input, so nothing may call window.get() before compute() has created input.
class EndToEnd : public ::testing::Test, protected test::ScriptedServices<QtRenderer> {
protected:
    EndToEnd()
    {
        // The forms get dir.path() as their directory, so each shipped picture, text and help page
        // they open by name must be found there; a link is enough and needs no copy.
        for (const char* file : {"Q17_drk", "Morvoogo2.BMP", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp",
                                 "Morvopl.txt", "Morvo.html"})
            fs::create_symlink(kShipped / file, dir / file);
        // Plate-case drawings are numbered from 1 to kPlateCaseDrawings and linked under the names
        // plateCaseDrawingFile gives, for the plate-block test.
        for (int image = 1; image <= kPlateCaseDrawings; ++image)
            fs::create_symlink(kShipped / plateCaseDrawingFile(image), dir / plateCaseDrawingFile(image));
    }

    // Two load cases on a 1200 x 1000 mm plate with eight M24 bolts, through the input form.
    void compute()
    {
        // The callback shows the results window through display. Building that window reads
        // *input, so input must be assigned before the calculation runs.
        input = std::make_unique<Morvo3>(k, forms, dir.path(), [this] { display.show(window.get()); });
        display.show(*input);
        input->Text3.Text = "1200";
        input->Text4.Text = "1000";
        // Two groups of four bolts of size 24 give the eight bolts. Lista_srub(k) then turns the
        // bolts added to k into the text placed in Text9.
        addBolts(k, BoltPattern::Four, 500, 400, 24);
        addBolts(k, BoltPattern::Four, 500, 150, 24);
        input->Text9.Text = Lista_srub(k);
        // Each inner list holds the five values of one load case, so this is the second case the
        // report prints as a load scheme.
        test::enterLoads(*input, {{"200", "150", "30", "10", "5"}, {"1500", "20", "10", "0", "0"}});
        // The answer is queued before the click that asks for it. The tests later find this name,
        // or the one given on printing or saving, in the output.
        inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "Stopa S-1");
        input->click(input->cmdOblicz);
    }

    // Declared first, so the directory exists before the other members are built and is removed
    // only after all of them are destroyed.
    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    // Its results member drives the window's printing. The metafile, help, system, save-file and
    // word-processor services are reused as they are by the saving tests.
    test::RealPrintServices real{forms};
    MorvoK k;
    std::unique_ptr<Morvo3> input;
    FormInstance<MorvoWyn> window{
        [this] { return std::make_unique<MorvoWyn>(k, real.results, *input, input->cmbStal, dir.path()); }};
};

TEST_F(EndToEnd, ThePreviewShowsTheWholeReportAndAFailedPrintIsTold)
{
    // The variable below is set through the guard, so the change is tied to the guard's life.
    test::EnvironmentGuard environment;
    // A socket path inside the empty temporary directory gives a print system that cannot be
    // reached, so the print below has to fail.
    environment.set("CUPS_SERVER", (dir / "no-cups.sock").string());  // no print system answers
    compute();
    ASSERT_TRUE(messages.allShown());
    MorvoWyn& w = window.get();
    ASSERT_FALSE(w.Picture2.Picture.empty());
    const QImage preview(QString::fromStdString(w.Picture2.Picture.string()));
    constexpr int kPageHeight = 1123;  // A4 at the reference screen's 96 pixels per inch
    // The preview is taller than one page, so the report runs past the first page.
    EXPECT_GT(preview.height(), kPageHeight);
    // More than 300 rows with ink rule out a blank or nearly blank preview.
    EXPECT_GT(inkedRows(preview), 300);
    // The control height is in twips at 15 per pixel, so a 2000-pixel preview gives 30000.
    EXPECT_EQ(w.Picture2.Height, preview.height() * 15);
    EXPECT_TRUE(fs::exists(dir / "morvosz1.bmp"));

    // The print asks for the footing name again and gets no value. The failure message queued next
    // must still be shown.
    inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", std::nullopt);
    messages.expect("Nie skonfigurowano drukarki – nic nie zostało wydrukowane.");
    w.menuClick(w.mnuDrukuj);
    EXPECT_TRUE(messages.allShown());
}

// A print to a default queue that its administrator stopped is told by the utility alone, and
// the first page of the next print stays where it was.
TEST_F(EndToEnd, APrintToAStoppedQueueIsToldAndThePageNumberStays)
{
    // unavailable() names whatever the private print system lacks; the test is skipped rather than
    // failed when it is not empty.
    test::PrivateCups cups;
    if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
    // The queue writes its jobs to wydruk.pdf in the temporary directory; the print system's log
    // is shown if the queue cannot be added.
    ASSERT_TRUE(cups.addQueue("biuro", dir / "wydruk.pdf", true)) << cups.log();
    // Stopping the queue keeps a job from ever reaching the output file, which is checked at the
    // end.
    ASSERT_TRUE(cups.run({"cupsdisable", "biuro"}));
    compute();
    ASSERT_TRUE(messages.allShown());
    MorvoWyn& w = window.get();
    // The page number before printing. After a failed print followed by a return, k.Strona must
    // hold it unchanged.
    const Integer firstPage = k.Strona;

    inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", std::nullopt);
    w.menuClick(w.mnuDrukuj);
    EXPECT_TRUE(messages.allShown());
    // The check on k.Strona comes after the return, so nothing done on leaving the window may move
    // the page number either.
    w.menuClick(w.mnuPowrot);
    EXPECT_EQ(k.Strona, firstPage);
    EXPECT_FALSE(fs::exists(dir / "wydruk.pdf"));
}

TEST_F(EndToEnd, TheChosenAnchorJoinsThePreviewWithItsDrawing)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    MorvoWyn& w = window.get();
    // At least one anchor must have come out of the calculation, otherwise the anchor choice has
    // nothing to add.
    ASSERT_GT(k.Nr_max_S, 0);
    // The same colour as QBColor(3), in which the centre lines are drawn.
    const QColor centreLines(0, 128, 128);
    const QImage before(QString::fromStdString(w.Picture2.Picture.string()));
    // Queues the dialogs of the anchor choice with the answer 60, before the menu clicks that open
    // them.
    test::expectHookedAnchor(display, inputs, "60");
    w.menuClick(w.mnuDalsze_obl);
    w.menuClick(w.mnuDobor_kotwy);
    ASSERT_TRUE(display.allShown());
    ASSERT_TRUE(messages.allShown());
    // Anchor type 1 must copy Kotwa1.bmp unchanged into the sketch file that the report places.
    EXPECT_EQ(k.Typ_kotwy, 1);
    EXPECT_EQ(test::readBytes(dir / "Szkick.bmp"), test::readBytes(kShipped / "Kotwa1.bmp"));
    // .value() stops the test with an exception if the description file cannot be read.
    const auto document = readTextLines(dir / "Morvodes.wyd").value();
    // Entries 1 and 9 of k.Linie_dobor must appear as whole lines in the written description.
    EXPECT_NE(std::find(document.begin(), document.end(), k.Linie_dobor[1]), document.end());
    EXPECT_NE(std::find(document.begin(), document.end(), k.Linie_dobor[9]), document.end());

    const QImage after(QString::fromStdString(w.Picture2.Picture.string()));
    // The added block must give at least 100 more inked rows and 100 more pixels in the
    // centre-line colour than the preview before the choice.
    EXPECT_GT(inkedRows(after), inkedRows(before) + 100);
    EXPECT_GT(pixelsOf(after, centreLines), pixelsOf(before, centreLines) + 100);
}

TEST_F(EndToEnd, MetafilesSavedUnderTheChosenNameOpenInLibreOffice)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    MorvoWyn& w = window.get();
    // The scripted dialogs answer the file-name question with raport.emf in the temporary
    // directory.
    UtilityWithScriptedDialogs utility((dir / "raport.emf").string());
    // Only the print utility is swapped for the scripted one. Every other service is the real one
    // from the fixture.
    const ResultsServices saving{forms, utility, real.metafiles, real.help, real.system, real.saveFile, real.words};
    // A second window over the same k and input. Copying in the shown window's report makes it
    // save what was computed without running the calculation again.
    MorvoWyn saver(k, saving, *input, input->cmbStal, dir.path());
    saver.report = w.report;
    // A name different from the one given in compute(), so finding it in the metafile shows that
    // the answer typed at saving is the one printed.
    inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "Stopa S-2");
    saver.menuClick(saver.mnuZapiszEMF);
    ASSERT_TRUE(messages.allShown());
    ASSERT_TRUE(fs::exists(dir / "raport.emf"));

    // LibreOffice reads the metafile back as text, and the headers below are searched for in that
    // text.
    const std::string text = test::libreOfficeText(dir / "raport.emf");
    for (const char* header : {"Zakotwienie słupów stalowych", "Stopa S-2", "Strona 1", "Schemat obciążenia nr 2"})
        EXPECT_NE(text.find(header), std::string::npos) << header << "\n" << text;
}

// The plate block with its sketches, added through the dialog, reaches the preview and the
// metafiles that LibreOffice reads.
TEST_F(EndToEnd, ThePlateBlockReachesThePreviewAndTheMetafiles)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    MorvoWyn& w = window.get();
    const int before = QImage(QString::fromStdString(w.Picture2.Picture.string())).height();
    // Queues the plate-case dialogs, answered as the true argument selects, before the menu clicks
    // that open them.
    test::expectPlateCases(display, true);
    w.menuClick(w.mnuDalsze_obl);
    w.menuClick(w.mnuGrub_blachy);
    ASSERT_TRUE(display.allShown());
    ASSERT_TRUE(messages.allShown());
    // 2 + 4 + 5 gives 11 plate entries.
    EXPECT_EQ(k.Ile_blachy, 2 + 4 + 5);
    // The first and the last sketch written must be unchanged copies of the shipped plate-case
    // pictures.
    EXPECT_EQ(test::readBytes(dir / "Szkic1.bmp"), test::readBytes(kShipped / "Grbla1.bmp"));
    EXPECT_EQ(test::readBytes(dir / "Szkic51.bmp"), test::readBytes(kShipped / "Grbla6.bmp"));
    // The plate block adds more than 100 pixel rows to the preview.
    EXPECT_GT(QImage(QString::fromStdString(w.Picture2.Picture.string())).height(), before + 100);

    UtilityWithScriptedDialogs utility((dir / "raport.emf").string());
    const ResultsServices saving{forms, utility, real.metafiles, real.help, real.system, real.saveFile, real.words};
    MorvoWyn saver(k, saving, *input, input->cmbStal, dir.path());
    saver.report = w.report;
    inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "Stopa S-3");
    saver.menuClick(saver.mnuZapiszEMF);
    ASSERT_TRUE(messages.allShown());
    std::string text;
    // The saved report may span several metafiles whose names begin with raport, so the text of
    // all of them is joined before searching.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().extension() == ".emf" && entry.path().filename().string().starts_with("raport"))
            text += test::libreOfficeText(entry.path());
    // Each line must appear whole, decimals and steel names included, in the text LibreOffice
    // reads.
    for (const char* line : {"Blacha podstawy: przyjęto t = 24 mm, stal St3SX,St3SY,St3S,St3V,St3W",
                             "Siła w kotwie S = 50 kN, ramię siły ca = 60 mm", "Wymagana grubość blachy t = 24 mm",
                             "Przypadek 5: PN-B-03215:1998, zał. B, wzór (B.2), rys. B.2",
                             "Wymiary fragmentu blachy: (2a x b) 300 x 250 mm", "Wymagana grubość blachy t = 9 mm"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
}  // namespace morvo
