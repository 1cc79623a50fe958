// The ring program's road with the real print utility and no display: a ring is computed
// through the input form, the results window shows its preview, saves metafiles, adds the
// anchor block and exports RTF and text that LibreOffice opens.
#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "forms/form_instance.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "radial/morvo3ok.h"
#include "radial/morvowynok.h"
#include "ring_form_input.h"
#include "report/artwork.h"
#include "support/format_locale_guard.h"
#include "support/detail_dialog_answers.h"
#include "support/print_utility_in_process.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "support/tools/run_tool.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::inkedRows;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";

int listedImages(const fs::path& pdf)
{
    const auto list = test::runTool("pdfimages", {"-list", QString::fromStdString(pdf.string())});
    int images = 0;
    for (std::size_t at = 0; (at = list.output.find(" image ", at)) != std::string::npos; ++at) ++images;
    return images;
}

class RingEndToEnd : public ::testing::Test, protected test::ScriptedServices<QtRenderer> {
protected:
    RingEndToEnd()
    {
        for (const char* file : {"Q17_drk", "Sily.bmp", "gkrysOK.bmp", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp",
                                 "Morvopl.txt", "Morvoplok.txt", "Morvo.html"})
            fs::create_symlink(kShipped / file, dir / file);
    }


    // Six cases on a ring of 600 / 300 mm with eight 24 mm bolts on 450 mm: three with tension
    // bolts, three within the kern.
    void compute()
    {
        compute("300", "8", {{{"500", "300", "20"}, {"800", "10", "0"}, {"300", "250", "40"}, {"1500", "20", "10"},
                              {"400", "200", "0"}, {"900", "30", "100"}}});
    }

    // A ring of Rz 600 mm with 24 mm bolts on 450 mm, computed through the input form.
    void compute(const char* Rw, const char* bolts, const test::RingLoads& loads)
    {
        if (!input) {
            input = std::make_unique<Morvo3OK>(k, forms, dir.path(), [this] { display.show(window.get()); });
            display.show(*input);
        }
        test::enterRing(*input, loads, 3, Rw, bolts);
        inputs.expect(kLabelPrompt, "Stopa P-1");
        input->click(input->cmdOblicz);
    }

    std::vector<std::string> document() const { return readTextLines(dir / "MORVORAD.wyd").value(); }

    // A window of the same computation whose utility runs here with a scripted save dialog.
    std::unique_ptr<MorvoWynOK> savingWindow(ProgramRunner& utility, SaveFileDialog& save)
    {
        saving = std::make_unique<ResultsServices>(
            ResultsServices{forms, utility, real.metafiles, real.help, real.system, save, real.words});
        inputs.expect(kLabelPrompt, "Stopa P-2");
        auto w = std::make_unique<MorvoWynOK>(k, *saving, *input, dir.path());
        w->Load();
        return w;
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RealPrintServices real{forms};
    std::unique_ptr<ResultsServices> saving;
    MorvoKOK k;
    std::unique_ptr<Morvo3OK> input;
    FormInstance<MorvoWynOK> window{[this] { return std::make_unique<MorvoWynOK>(k, real.results, *input, dir.path()); }};
};

TEST_F(RingEndToEnd, ThePreviewShowsTheWholeReportAndTheAnchorJoinsIt)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    ASSERT_TRUE(inputs.allAsked());
    MorvoWynOK& w = window.get();
    ASSERT_FALSE(w.Picture2.Picture.empty());
    const QImage preview(QString::fromStdString(w.Picture2.Picture.string()));
    constexpr int kPageHeight = 1123;  // A4 at the reference screen's 96 pixels per inch
    EXPECT_GT(preview.height(), kPageHeight);
    EXPECT_GT(inkedRows(preview), 400);
    EXPECT_TRUE(fs::exists(dir / "Piersc.bmp"));
    EXPECT_TRUE(fs::exists(dir / "SzkicOK1.bmp"));
    EXPECT_FALSE(fs::exists(dir / "SzkicOK2.bmp"));
    ASSERT_EQ(w.StatusBar1.Panels[2].Text, "OK");

    test::expectHookedAnchor(display, inputs, "50");
    w.menuClick(w.mnuDobor_kotwy);
    ASSERT_TRUE(display.allShown());
    ASSERT_TRUE(messages.allShown());
    const auto lines = document();
    const std::string anchor = k.Linie_dobor[1];
    EXPECT_NE(std::find(lines.begin(), lines.end(), anchor), lines.end());
    EXPECT_NE(anchor.find("F-24-1550"), std::string::npos) << anchor;
    const QImage after(QString::fromStdString(w.Picture2.Picture.string()));
    EXPECT_GT(inkedRows(after), inkedRows(preview) + 100);

    // Back, and a new computation: its report holds no anchor block of the earlier one.
    w.menuClick(w.mnuPowrot);
    compute("300", "8", {{"2000", "100", "300"}});
    ASSERT_TRUE(messages.allShown());
    EXPECT_EQ(k.Ile_dobor, 0);
    const auto again = document();
    EXPECT_EQ(std::find(again.begin(), again.end(), anchor), again.end());
    for (const auto& line : again) EXPECT_EQ(line.find("Szkick.bmp"), std::string::npos) << line;
}

// Rz 600, a solid plate, three 24 mm bolts of St3 (fd 205 MPa), N 100 kN, M 200 kNm: the bolt
// carries 363.98 MPa, 128.5 kN, above fd, and every output says so on the bolt line; Rw prints 0.
TEST_F(RingEndToEnd, AnOverstressedBoltIsNotedInTheReportAndTheExports)
{
    compute("0", "3", {{"100", "200", "0"}});
    ASSERT_TRUE(messages.allShown());
    MorvoWynOK& w = window.get();
    EXPECT_EQ(w.StatusBar1.Panels[2].Text, " Przekroczone naprezenia !! ");
    const std::string note = k.Teksty[2];
    ASSERT_NE(note.find("> fd"), std::string::npos);
    const std::string boltLine = k.Teksty2[9] + "363.98 MPa,      128.5 kN" + note;
    // The page wraps the line before the case sketch, and before the note, which stays whole.
    const std::string head = k.Teksty2[9] + "363.98 MPa,      128.5 kN", tail = "> fd - przekroczona nośność śruby!";
    ASSERT_EQ(head + "  " + tail, boltLine);
    const auto lines = document();
    const auto at = std::find(lines.begin(), lines.end(), head);
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(*(at + 2), tail);

    test::TempDir saved;
    const fs::path text = saved / "pierscien.txt";
    ScriptedSaveFileDialog saveText(text.string());
    const auto textWindow = savingWindow(real.programs, saveText);
    textWindow->menuClick(textWindow->mnuZapisztxt);
    const auto exported = readTextLines(text).value();
    EXPECT_NE(std::find(exported.begin(), exported.end(), boltLine), exported.end());
    EXPECT_NE(std::find(exported.begin(), exported.end(), k.Teksty2[2] + " 0 mm"), exported.end());

    k.Tryb_RTF = 1;
    const fs::path rtf = saved / "pierscien.rtf";
    ScriptedSaveFileDialog saveRtf(rtf.string());
    const auto rtfWindow = savingWindow(real.programs, saveRtf);
    rtfWindow->menuClick(rtfWindow->mnuZapiszrtf);
    ASSERT_TRUE(messages.allShown());
    const std::string words = test::libreOfficeText(rtf);
    EXPECT_NE(words.find("363.98 MPa,"), std::string::npos) << words;
    EXPECT_NE(words.find("128.5 kN > fd"), std::string::npos) << words;
}

TEST_F(RingEndToEnd, MetafilesSavedUnderTheChosenNameShowTheHeaderInLibreOffice)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    test::UtilityWithScriptedDialogs utility((dir / "pierscien.emf").string());
    auto saver = savingWindow(utility, real.saveFile);
    inputs.expect(kLabelPrompt, "Stopa P-3");
    saver->menuClick(saver->mnuZapiszEMF);
    ASSERT_TRUE(messages.allShown());
    ASSERT_TRUE(fs::exists(dir / "pierscien.emf"));
    const std::string text = test::libreOfficeText(dir / "pierscien.emf");
    for (const char* header : {"Zakotwienie słupów stalowych wg PN-B-03215:1999 oraz PN-B-03264:2002",
                               "Stopa P-3", "Strona 1", "Schemat obciążenia nr 1"})
        EXPECT_NE(text.find(header), std::string::npos) << header << "\n" << text;
}

TEST_F(RingEndToEnd, TheRtfAndTextExportsOpenInLibreOfficeWithTheirPictures)
{
    compute();
    ASSERT_TRUE(messages.allShown());
    test::TempDir saved;  // away from the pictures: what the documents show, they hold
    for (const int style : {1, 2}) {
        k.Tryb_RTF = static_cast<Integer>(style);
        const fs::path file = saved / ("pierscien" + std::to_string(style) + ".rtf");
        ScriptedSaveFileDialog save(file.string());
        auto w = savingWindow(real.programs, save);
        w->menuClick(w->mnuZapiszrtf);
        ASSERT_TRUE(messages.allShown());
        const std::string text = test::libreOfficeText(file);
        for (const char* piece : {"Zakotwienie słupów", "Stopa P-2", "Schemat obciążenia nr 6"})
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        // the ring, the forces, three case sketches and three whole rings
        EXPECT_GE(listedImages(fs::path(file).replace_extension(".pdf")), 8) << style;
    }
    const fs::path file = saved / "pierscien.txt";
    ScriptedSaveFileDialog save(file.string());
    auto w = savingWindow(real.programs, save);
    w->menuClick(w->mnuZapisztxt);
    // LibreOffice takes a text file for Unicode: only the ASCII texts are checked.
    const std::string text = test::libreOfficeText(file);
    for (const char* piece : {"PN-B-03215:1999 oraz PN-B-03264:2002", "Stopa P-2", "Rz = 600 mm", "Eb = 29000 MPa"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
}

}  // namespace
}  // namespace morvo
