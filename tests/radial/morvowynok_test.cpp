#include "common/messages.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "forms/form_instance.h"
#include "radial/morvowynok.h"
#include "radial/ring_exports.h"
#include "radial/ring_page_description.h"
#include "report/artwork.h"
#include "ring_form_input.h"
#include "ring_report_fixture.h"
#include "support/fake_print_utility.h"
#include "support/format_locale_guard.h"
#include "support/linked_file.h"
#include "support/menu_keys.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "support/verdict_case.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::FakeMetafiles;
using test::FakeUtility;

constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";

bool contains(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The computed ring of the fixture, its input form loaded, its results window opened.
class RingResultsWindow : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    RingResultsWindow()
    {
        for (AnchorKind kind : kAnchorKinds)
            fs::create_symlink(fs::path(MORVO_PROGRAM_DIR) / anchorDrawingFile(kind), dir / anchorDrawingFile(kind));
        for (const char* texts : {"Morvopl.txt", "Morvoplok.txt"})
            fs::create_symlink(fs::path(MORVO_PROGRAM_DIR) / texts, dir / texts);
        input.Load();
        fixture.setCase(1, 20, 4.56, 150, 8);
    }

    MorvoWynOK& open()
    {
        k = fixture.k;
        inputs.expect(kLabelPrompt, "S-2");
        window = std::make_unique<MorvoWynOK>(k, services, input, dir.path());
        window->Load();
        display.show(*window);
        return *window;
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RingReportFixture fixture;
    MorvoKOK k;
    Morvo3OK input{k, forms, dir.path(), [] {}};
    FakeUtility utility{dir.path(), kRingCommandFiles};
    FakeMetafiles metafiles;
    ScriptedHelpViewer help;
    SystemVersion nt;
    ScriptedSaveFileDialog saveFile{std::nullopt};
    RtfWordProcessor words{"Arial", 8};
    ResultsServices services{forms, utility, metafiles, help, nt, saveFile, words};
    std::unique_ptr<MorvoWynOK> window;
};

TEST_F(RingResultsWindow, OpensWithTheLabelTheSketchesTheReportAndItsPreview)
{
    MorvoWynOK& w = open();
    ASSERT_TRUE(messages.allShown());
    const InputRequest& asked = inputs.asked().at(0);
    EXPECT_EQ(asked.title, "Morvo 2005");
    EXPECT_EQ(asked.left, std::floor(0.45 * 1920 * 15));
    EXPECT_EQ(asked.top, std::floor(0.45 * 1080 * 15));
    EXPECT_EQ(k.Ozn_stopy, "S-2");
    EXPECT_EQ(w.report.Nagl[7], "S-2");
    EXPECT_EQ(w.report.Nagl[1], "Zakotwienie słupów stalowych wg PN-B-03215:1999 oraz PN-B-03264:2002");
    EXPECT_EQ(utility.jobs, std::vector<std::string>{"3, 1.0, 0.5, 1.0, 3"});
    // Every sketch the document names under the program's directory is there, in that spelling.
    const auto document = readTextLines(dir / "MORVORAD.wyd").value();
    for (const char* sketch : {"Piersc.bmp", "SzkicOK1.bmp"}) {
        EXPECT_TRUE(contains(document, (dir / sketch).string())) << sketch;
        EXPECT_TRUE(fs::exists(dir / sketch)) << sketch;
    }
    EXPECT_FALSE(input.visible());
    EXPECT_EQ(w.StatusBar1.Panels[1].Text, " Strona 3");
    EXPECT_EQ(w.StatusBar1.Panels[2].Text, "OK");
    EXPECT_EQ(w.StatusBar1.Panels[3].Text, "Hala");
    EXPECT_EQ(w.StatusBar1.Panels[4].Text, "S-2");
    EXPECT_TRUE(w.mnuDobor_kotwy.Enabled);
    EXPECT_FALSE(w.mnuZapiszdoc.Visible || w.mnuZapiszdoc.Enabled);
    EXPECT_EQ(w.Picture2.Picture, dir / "Morvorad_podglad.bmp");
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
    EXPECT_TRUE(w.VScroll.Enabled);
    w.scroll(w.VScroll, 1500);
    EXPECT_EQ(w.Picture2.Top, -1500);
}

// A bolt above fd, a failed shear check left by the solver, or concrete above 2 Rb.
TEST_F(RingResultsWindow, AFailedCheckTurnsTheStatusAndKeepsTheAnchorSelectionDisabled)
{
    const std::function<void(test::RingReportFixture&)> failures[] = {
        [](auto& f) { f.setCase(2, 20, 4.56, 210.5, 8); },
        [](auto& f) { f.k.Sruby_ok = false; },
        [](auto& f) { f.setCase(2, 3, 0, 0, 20.5); },
    };
    for (const auto& fail : failures) {
        fixture = test::RingReportFixture();
        fixture.setCase(1, 20, 4.56, 150, 8);
        fail(fixture);
        MorvoWynOK& w = open();
        EXPECT_EQ(w.StatusBar1.Panels[2].Text, " Przekroczone naprezenia !! ");
        EXPECT_FALSE(w.mnuDobor_kotwy.Enabled);
    }
}

// A ring of Rz 600, Rw 300 mm with eight M24 bolts of St3S (fd 205, ft 191.25, fv 168.75 MPa) on
// R 450 mm, B20 of a reinforced footing (Rb 10.6 MPa), one load case N, M, V computed through the
// input form with the horizontal force carried by all bolts (mode 0) or by those of the
// compressed zone (mode 1).
class RingComputed : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    RingComputed()
    {
        for (const char* texts : {"Morvopl.txt", "Morvoplok.txt"})
            fs::create_symlink(fs::path(MORVO_PROGRAM_DIR) / texts, dir / texts);
        display.show(input);
    }

    MorvoWynOK& compute(Integer mode, const char* N, const char* M, const char* V)
    {
        test::enterRing(input, {{N, M, V}}, 3);
        input.selectTab(input.SSTab1, 0);
        input.click(input.optHsruby[mode]);
        inputs.expect(kLabelPrompt, "S-1");
        input.click(input.cmdOblicz);
        return window.get();
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::FakePrintServices print{forms, dir.path(), kRingCommandFiles};
    MorvoKOK k;
    Morvo3OK input{k, forms, dir.path(), [this] { display.show(window.get()); }};
    FormInstance<MorvoWynOK> window{[this] { return std::make_unique<MorvoWynOK>(k, print.results, input, dir.path()); }};
};

// The status reads "OK" and the anchor is offered only when no check of the report failed. Cases
// with e = M / N = 5 cm lie within the kern (120 / 8 x 1.25 = 18.75 cm): no bolt is in tension and
// every bolt carries V: τ = V / (8 x 3.53 cm²), so τ / fv = V / 476.55 kN and the all-bolts
// interaction is (V / 476.55 kN)². From 0.3 N on the bolts carry V.
const test::VerdictCase kRingVerdicts[] = {
    {"passing, compressed zone", 1, "1000", "50", "300", "ścinanie zapewniona", true},   // 0.630
    {"passing, all bolts", 0, "1000", "50", "300", "ścinaniem spełniony", true},         // 0.396
    // The concrete's resultant lies within 600 mm of the centre, the tension bolts within 450 mm
    // on the other side: M = N x_c + ΣT (x_c - x_t) gives ΣT >= (800 - 100 x 0.6) / 1.05 = 705 kN,
    // at least 705 / (8 x 3.53 cm²) = 250 MPa in the farthest bolt.
    {"bolt above fd", 0, "100", "800", "0", "> fd", false},
    // σ >= N / A = 30000 kN / π (600² - 300²) mm² = 35.4 MPa > 2 Rb = 21.2 MPa.
    {"concrete above 2 Rb", 1, "30000", "50", "0", "> 2 Rb", false},
    {"shear in the band, compressed zone", 1, "1000", "50", "486", "przekroczona o 2.0%", false},  // 1.020
    {"shear in the band, all bolts", 0, "1000", "50", "481", "przekroczony o 1.9%", false},        // 1.019
    {"shear beyond, compressed zone", 1, "1000", "50", "530", "przekroczona!", false},           // 1.112
    {"shear beyond, all bolts", 0, "1000", "50", "530", "niespełniony!", false},                 // 1.237
    // e = 50 cm: bolts in tension; the shear term alone is (1000 / 476.55)² = 4.40, and fewer
    // bolts in the compressed zone carry the force harder still.
    {"tension with shear beyond, all bolts", 0, "100", "50", "1000", "niespełniony!", false},
    {"shear beyond, partly compressed zone", 1, "100", "50", "1000", "przekroczona!", false},
    // 0.3 N = 600 kN > V: friction, though the bolts would not carry 590 kN (1.24).
    {"friction", 1, "2000", "100", "590", "przez tarcie", true},
    {"friction, all bolts", 0, "2000", "100", "590", "przez tarcie", true},
};

TEST_F(RingComputed, TheStatusAndTheAnchorSelectionFollowEveryCheckOfTheReport)
{
    for (const test::VerdictCase& c : kRingVerdicts) {
        SCOPED_TRACE(c.name);
        MorvoWynOK& w = compute(c.mode, c.N, c.M, c.V);
        ASSERT_TRUE(messages.allShown());
        ASSERT_FLOAT_EQ(k.Rb, 10.6f);
        ASSERT_EQ(k.Stal_fd, 205);
        ASSERT_EQ(k.Stal_fv, 168.75f);
        const std::string lines = w.report.Wyn_sruba[1] + "\n" + w.report.Wyn_beton[1] + "\n" + k.Linie_V[1];
        test::expectVerdict(c, lines, w.StatusBar1.Panels[2].Text, w.mnuDobor_kotwy.Enabled);
        w.menuClick(w.mnuPowrot);
    }
}

// "Podany przez użytkownika", 7.5 typed into "Es/Eb:" and the computation started at once: the
// ratio computed and reported is the one the form shows.
TEST_F(RingComputed, ARatioTypedIntoTheFieldIsTheOneComputedAndReported)
{
    input.selectTab(input.SSTab1, 0);
    display.expectModal("MorvoPon", [](Form& dialog) { dialog.click(static_cast<MorvoPon&>(dialog).cmdn[0]); });
    input.click(input.Wsp_n[1]);
    input.selectTab(input.SSTab1, 1);
    input.edit(input.Text2, "7.5");
    MorvoWynOK& w = compute(0, "500", "300", "0");
    ASSERT_TRUE(messages.allShown());
    EXPECT_EQ(k.n_Eb, 7.5);
    EXPECT_TRUE(w.report.Dane_lin[3].ends_with("E/Eb = 7.5")) << w.report.Dane_lin[3];
}

TEST_F(RingResultsWindow, AUtilityThatCannotStartIsToldAndTheWindowStaysUsable)
{
    utility.outcome = ProgramRunner::Outcome::NotStarted;
    messages.expect("Nie można uruchomić programu drukującego Q17_drk.");
    MorvoWynOK& w = open();
    EXPECT_TRUE(messages.allShown());
    EXPECT_EQ(w.StatusBar1.Panels[2].Text, "OK");
    EXPECT_TRUE(w.mnuDobor_kotwy.Enabled);
    EXPECT_FALSE(w.VScroll.Enabled);
    utility.outcome = ProgramRunner::Outcome::Ended;
    inputs.expect("Podaj nr strony", "5");
    inputs.expect(kLabelPrompt, std::nullopt);
    w.panelClick(w.StatusBar1, 1);
    EXPECT_EQ(utility.jobs.back(), "3, 1.0, 0.5, 1.0, 5");
    EXPECT_TRUE(w.VScroll.Enabled);
}

// The first sketch that cannot be saved (a full disk) is told alone, the rest is not tried, and
// the preview area says that the report's preview is missing.
TEST_F(RingResultsWindow, ASketchThatCannotBeSavedIsToldOnceAndThePreviewAreaSaysItIsMissing)
{
    fs::create_directory(dir / "Piersc.bmp");
    messages.expect("Nie można zapisać pliku \"" + (dir / "Piersc.bmp").string() +
                    "\": w miejscu pliku stoi folder (Is a directory).");
    MorvoWynOK& w = open();
    EXPECT_TRUE(messages.allShown());
    EXPECT_FALSE(fs::exists(dir / "SzkicOK1.bmp"));
    EXPECT_TRUE(utility.jobs.empty());
    EXPECT_TRUE(w.Picture2.Picture.empty());
    const auto& shown = w.Picture2.canvas().drawing();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::get<TextShape>(shown[0].figure).text, "Podgląd raportu nie mógł zostać przygotowany.");
}

TEST_F(RingResultsWindow, PrintAndMetafileCommandsRebuildTheHeaderAndTellFailures)
{
    MorvoWynOK& w = open();
    struct Case {
        Menu MorvoWynOK::*menu;
        const char* job;
        const char* result;
        const char* message;
        const char* title;
    };
    const Case cases[] = {
        {&MorvoWynOK::mnuDrukuj, "-1, 1.0, 0.5, 1.0, 3", "          -6           0\r\n",
         "Nie skonfigurowano drukarki – nic nie zostało wydrukowane.", "Morvo 2005"},
        {&MorvoWynOK::mnuZapiszEMF, " 2, 1.0, 0.5, 1.0, 3", "          -7           0\r\n", nullptr, nullptr},
        {&MorvoWynOK::mnuDrukujw, "1, 1.0, 0.5, 1.0, 3", "          -3           0\r\n",
         "Program drukujący zakończył pracę z błędem (wynik -3).", "Morvo Ok"},
        {&MorvoWynOK::mnuDrukujw, "1, 1.0, 0.5, 1.0, 3", "           0           0\r\n", nullptr, nullptr},
        {&MorvoWynOK::mnuZapiszEMF, " 2, 1.0, 0.5, 1.0, 3", "           1           9\r\n", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        utility.result = c.result;
        inputs.expect(kLabelPrompt, "S-3");
        if (c.message) messages.expect(c.message);
        w.menuClick(w.*(c.menu));
        ASSERT_TRUE(messages.allShown());
        if (c.message) {
            EXPECT_EQ(messages.shown().back().title, c.title);
        }
        EXPECT_EQ(utility.jobs.back(), c.job);
        EXPECT_LE(utility.jobAgainstDocument.back(), 0);  // the job first
        EXPECT_EQ(utility.headers.back().at(20), "S-3");  // Nagl(7) of the rebuilt header
    }
    EXPECT_EQ(k.Strona, 3);
}

// Cancel keeps the page number; an answer that is not a whole number from 1 to 9999 is told.
TEST_F(RingResultsWindow, ThePageNumberBoxTakesOnlyAWholePageNumber)
{
    MorvoWynOK& w = open();
    for (const char* answer : {"abc", "12.5", "0", "10000"}) {
        inputs.expect("Podaj nr strony", answer);
        messages.expect(kNotANumber);
        inputs.expect(kLabelPrompt, std::nullopt);
        w.menuClick(w.mnuNrstrony);
        EXPECT_TRUE(messages.allShown()) << answer;
        EXPECT_EQ(k.Strona, 3);
    }
    inputs.expect("Podaj nr strony", std::nullopt);
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuNrstrony);
    EXPECT_EQ(k.Strona, 3);
    inputs.expect("Podaj nr strony", "12");
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuNrstrony);
    EXPECT_EQ(k.Strona, 12);
    EXPECT_EQ(w.StatusBar1.Panels[1].Text, " Strona 12");
    EXPECT_EQ(utility.jobs.size(), 1u);  // the preview is not rendered again
}

TEST_F(RingResultsWindow, StatusBarEditsRebuildTheHeaderAndRenderThePreview)
{
    MorvoWynOK& w = open();
    inputs.expect("Podaj nazwe projektu", std::nullopt);  // cancel keeps the name
    inputs.expect(kLabelPrompt, "S-4");
    w.panelClick(w.StatusBar1, 3);
    EXPECT_EQ(k.Naz_proj, "Hala");
    inputs.expect(kLabelPrompt, "S-5");
    inputs.expect(kLabelPrompt, "S-6");
    w.panelClick(w.StatusBar1, 4);
    EXPECT_EQ(inputs.asked().back().defaultText, "S-5");
    EXPECT_EQ(w.StatusBar1.Panels[4].Text, "S-6");
    w.panelClick(w.StatusBar1, 2);  // no edit, only the preview
    EXPECT_TRUE(inputs.allAsked());
    EXPECT_EQ(utility.jobs.size(), 4u);
    EXPECT_EQ(utility.headers.back().at(20), "S-6");
}

// The main program's hook: π/2 (D + d) + 5 d = 346 mm for d = 24, so the hooked anchor over
// 50 mm of plate and grout is 1080 + 50 + 60 + 346 = 1536, rounded F-24-1550.
TEST_F(RingResultsWindow, TheAnchorOfTheRingsBoltJoinsTheReport)
{
    fixture.k.Wsp_zak1 = 30;
    fixture.k.Wsp_zak2 = 1;
    MorvoWynOK& w = open();
    inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", "40");
    display.expectModal("Dobor_morvo", [](Form& form) { form.click(static_cast<Dobor_morvo&>(form).cmdAnuluj); });
    w.menuClick(w.mnuDobor_kotwy);
    EXPECT_EQ(k.Ile_dobor, 0);
    EXPECT_TRUE(w.mnuDobor_kotwy.Enabled);

    inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", "50");
    display.expectModal("Dobor_morvo", [](Form& form) {
        auto& dialog = static_cast<Dobor_morvo&>(form);
        EXPECT_EQ(dialog.lblLh.Caption, "Lh = 346 mm");
        dialog.selectTab(dialog.SSTab1, Dobor_morvo::kHooked);
        dialog.click(dialog.cmdOK);
    });
    w.menuClick(w.mnuDobor_kotwy);
    ASSERT_TRUE(display.allShown());
    EXPECT_EQ(inputs.asked().back().title, "Morvo 2005");
    EXPECT_EQ(k.Linie_dobor[1], "T21 F-24-1550");
    EXPECT_EQ(k.Ile_dobor, 9);
    EXPECT_FALSE(w.mnuDobor_kotwy.Enabled);
    EXPECT_EQ(test::readBytes(dir / "Szkick.bmp"), test::readBytes(dir / "Kotwa1.bmp"));
    const auto document = readTextLines(dir / "MORVORAD.wyd").value();
    EXPECT_TRUE(contains(document, "T21 F-24-1550"));
    EXPECT_TRUE(contains(document, k.Linie_dobor[9]));
    EXPECT_EQ(utility.jobs.size(), 3u);
}

// The ring's anchor takes the main program's thickness box: a number outside 0 to 1000 mm is
// refused and asked again, a text that is no number is taken as 0. M24 hooked: 1080 + tpg + 60
// + 346, rounded to 50 mm.
TEST_F(RingResultsWindow, TheAnchorThicknessIsAWholeNumberFrom0To1000)
{
    constexpr const char* kPrompt = "Podaj łączną grubość blachy czołowej i podlewki w mm";
    constexpr const char* kRange =
        "Pole „Łączna grubość blachy czołowej i podlewki w mm” przyjmuje wartości od 0 do 1000";
    struct Case {
        std::vector<std::string> answers;
        std::vector<std::string> messages;
        const char* hooked;
        const char* thickness;
    };
    const Case cases[] = {
        {{"0"}, {}, "F-24-1500", "0 mm"},
        {{"1000"}, {}, "F-24-2500", "1000 mm"},
        {{"-100", "1001", "40000", "abc"},
         {kRange, kRange, kRange, std::string(kNotANumber) + "\r\nPrzyjęto wartość ZERO."},
         "F-24-1500",
         "0 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.front());
        MorvoWynOK& w = open();
        for (const auto& answer : c.answers) inputs.expect(kPrompt, answer);
        for (const auto& message : c.messages) messages.expect(message);
        display.expectModal("Dobor_morvo", [](Form& form) {
            auto& dialog = static_cast<Dobor_morvo&>(form);
            dialog.selectTab(dialog.SSTab1, Dobor_morvo::kHooked);
            dialog.click(dialog.cmdOK);
        });
        w.menuClick(w.mnuDobor_kotwy);
        ASSERT_TRUE(inputs.allAsked());
        ASSERT_TRUE(messages.allShown());
        EXPECT_EQ(k.Linie_dobor[1], std::string("T21 ") + c.hooked);
        EXPECT_EQ(k.Linie_dobor[9], k.Teksty[28] + c.thickness);
    }
}

TEST_F(RingResultsWindow, ReturnTakesTheNextPageAndKeepsTheLabel)
{
    MorvoWynOK& w = open();
    utility.result = "           1           6\r\n";
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuDrukuj);
    w.menuClick(w.mnuPowrot);
    EXPECT_EQ(k.Strona, 6);
    EXPECT_EQ(input.txtNr_strony.Text, "6");
    EXPECT_EQ(k.Ozn_stopy, "S-2");
    EXPECT_TRUE(input.visible());
}

TEST_F(RingResultsWindow, HelpOpensTheRingProgramsPageAtItsResultsWindow)
{
    MorvoWynOK& w = open();
    w.menuClick(w.mnuPomoc);
    EXPECT_EQ(help.shown(), (std::vector<ScriptedHelpViewer::Request>{{dir / "Morvorad.html", 100}}));
}

// The hourglass pointer stands while the preview is built and the print utility runs, and only
// then.
TEST_F(RingResultsWindow, TheBusyPointerStandsWhileTheUtilityRuns)
{
    std::vector<int> busyDuringRuns;
    utility.whileRunning = [&] { busyDuringRuns.push_back(display.busy()); };
    MorvoWynOK& w = open();
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuDrukuj);
    EXPECT_EQ(busyDuringRuns, (std::vector<int>{1, 1}));
    EXPECT_EQ(display.busy(), 0);
    utility.outcome = ProgramRunner::Outcome::NotStarted;  // a failed run gives the pointer back too
    messages.expect("Nie można uruchomić programu drukującego Q17_drk.");
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuDrukuj);
    EXPECT_EQ(display.busy(), 0);
}

// A file that cannot be written is told and leaves nothing behind.
TEST_F(RingResultsWindow, AnExportThatCannotBeWrittenIsTold)
{
    const std::string file = (dir / "brak" / "raport.txt").string();
    ScriptedSaveFileDialog save(file);
    const ResultsServices saving{forms, utility, metafiles, help, nt, save, words};
    k = fixture.k;
    inputs.expect(kLabelPrompt, "S-2");
    MorvoWynOK w(k, saving, input, dir.path());
    w.Load();
    messages.expect("Nie można zapisać pliku \"" + file + "\": folder nie istnieje (No such file or directory).");
    w.menuClick(w.mnuZapisztxt);
    EXPECT_TRUE(messages.allShown());
    EXPECT_FALSE(fs::exists(dir / "brak"));
}

// The program ends with its settings saved, the next page taken from the last print.
TEST_F(RingResultsWindow, EndSavesTheSettingsWithTheNextPage)
{
    MorvoWynOK& w = open();
    utility.result = "           1           8\r\n";
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuDrukuj);
    w.menuClick(w.mnuKoniec);
    EXPECT_TRUE(display.ended());
    EXPECT_TRUE(w.unloaded());
    const auto settings = readTextLines(dir / "Morvorad.cfg");
    ASSERT_TRUE(settings);
    const std::string page = settings->at(1);
    EXPECT_EQ(page.substr(page.find_first_not_of(' '), 2), "8 ") << page;
}

// An export asks the footing label when there is none; the RTF header carries it at once.
TEST_F(RingResultsWindow, ExportsAskAMissingLabelAndWriteTheChosenFile)
{
    fixture.k.Tryb_RTF = 2;
    k = fixture.k;
    for (const char* name : {"raport.rtf", "raport.txt"}) {
        SCOPED_TRACE(name);
        ScriptedSaveFileDialog save((dir / name).string());
        const ResultsServices saving{forms, utility, metafiles, help, nt, save, words};
        inputs.expect(kLabelPrompt, "S-7");
        MorvoWynOK w(k, saving, input, dir.path());
        w.Load();
        k.Ozn_stopy.clear();
        inputs.expect(kLabelPrompt, "S-8");
        if (std::string(name) == "raport.rtf") {
            w.menuClick(w.mnuZapiszrtf);
            EXPECT_EQ(save.asked().at(0).title, "Podaj nazwę pliku w formacie rtf");
            EXPECT_NE(test::readBytes(dir / name).find("\\f1\\fs16 S-8\\par"), std::string::npos);
        } else {
            inputs.expect(kLabelPrompt, std::nullopt);  // the header anew asks once more
            w.menuClick(w.mnuZapisztxt);
            EXPECT_EQ(save.asked().at(0).title, "Podaj nazwę pliku tekstowego");
            const auto lines = readTextLines(dir / name).value();
            EXPECT_EQ(lines, ringTextReport(w.report, k));
            EXPECT_EQ(lines.at(5), "S-8");
        }
        EXPECT_TRUE(inputs.allAsked());
    }
}

// A name chosen for an export that is a link to a file kept elsewhere writes that file.
TEST_F(RingResultsWindow, EachExportThroughALinkWritesTheLinkedFileKeepingItsMode)
{
    fixture.k.Tryb_RTF = 2;
    for (const auto& [name, begins] : {std::pair{"raport.rtf", "{\\rtf1"}, std::pair{"raport.txt", "Zakotwienie"}}) {
        SCOPED_TRACE(name);
        const test::LinkedFile linked(dir / name);
        ScriptedSaveFileDialog save((dir / name).string());
        const ResultsServices saving{forms, utility, metafiles, help, nt, save, words};
        k = fixture.k;
        inputs.expect(kLabelPrompt, "S-7");
        MorvoWynOK w(k, saving, input, dir.path());
        w.Load();
        w.menuClick(std::string(name) == "raport.rtf" ? w.mnuZapiszrtf : w.mnuZapisztxt);
        EXPECT_TRUE(inputs.allAsked());
        EXPECT_TRUE(linked.saved().starts_with(begins));
    }
}

// Alt+P opens "Plik" however often it is pressed, never "Powrót", which would close the window
// and lose its anchor block.
TEST_F(RingResultsWindow, EachMenuOfTheBarHasAnAltKeyOfItsOwn)
{
    MorvoWynOK& w = open();
    test::expectOwnAccessKeys(w.menus());
    test::expectAltKeyOpensMenu(w, Qt::Key_P, "&Plik", 6);
}

}  // namespace
}  // namespace morvo
