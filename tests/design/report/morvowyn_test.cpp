#include "common/messages.h"
#include "dialogs/scripted_dialogs.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "report/morvowyn.h"
#include "report/page_description.h"
#include "support/detail_dialog_answers.h"
#include "support/fake_print_utility.h"
#include "support/scripted_services.h"
#include "support/format_locale_guard.h"
#include "support/linked_file.h"
#include "support/menu_keys.h"
#include "support/plate_form_input.h"
#include "support/temp_dir.h"
#include "support/verdict_case.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"

#include <gtest/gtest.h>

#include <functional>

namespace morvo {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;
using test::FakeMetafiles;
using test::FakeUtility;

class InputStandIn : public Form {
public:
    InputStandIn() : Form("Morvo3")
    {
        for (const char* steel : {"St0S", "St3SX,St3SY,St3S,St3V,St3W"}) cmbStal.AddItem(steel);
    }
    ComboBox cmbStal;
};

class SystemOf9xFamily : public SystemVersion {
public:
    std::uint32_t GetVersion() const override { return 0xC0000A04; }
};

// One computed load case, partly compressed, every bolt within its strength.
class ResultsWindow : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    ResultsWindow()
    {
        for (int i = 1; i <= 66; ++i) k.Teksty[i] = "T" + std::to_string(i) + " ";
        k.Strona = 7;
        k.Naz_proj = "Hala";
        k.Nrstali = 2;
        k.Liczba_przyp = 1;
        k.Lx_cm = 120;
        k.Ly_cm = 100;
        k.Typ_orient[1] = k.Typ_strefy[1] = 3;
        k.XA[1] = 20;
        k.YA[1] = 50;
        k.XB[1] = 10;
        k.YB[1] = -50;
        k.Ile_wyn = k.Koniec_wyn[1] = 1;
        k.Linie_wyn[1] = "wynik";
        k.Sruby_ok = k.Wynik_jest = true;
    }

    MorvoWyn& open(const SystemVersion& system)
    {
        services_ = std::make_unique<ResultsServices>(
            ResultsServices{forms, utility, metafiles, help, system, saveFile, words});
        window = std::make_unique<MorvoWyn>(k, *services_, input, input.cmbStal, dir.path());
        inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "S-1");
        window->Load();
        display.show(*window);
        return *window;
    }
    MorvoWyn& open() { return open(nt); }

    TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    FakeUtility utility{dir.path(), kMainCommandFiles};
    FakeMetafiles metafiles;
    ScriptedHelpViewer help;
    ScriptedSaveFileDialog saveFile{std::nullopt};
    RtfWordProcessor words{"Arial", 8};
    SystemVersion nt;
    InputStandIn input;
    MorvoK k;
    std::unique_ptr<ResultsServices> services_;
    std::unique_ptr<MorvoWyn> window;
};

TEST_F(ResultsWindow, OpensWithThePreviewFromTheClipboard)
{
    MorvoWyn& w = open();
    EXPECT_FALSE(w.Podglad_z_pliku);
    EXPECT_EQ(utility.jobs, std::vector<std::string>{"3, 1.0, 0.5, 1.0, 7"});
    ASSERT_EQ(utility.jobAgainstDocument.size(), 1u);
    EXPECT_GE(utility.jobAgainstDocument[0], 0);  // command files first
    EXPECT_TRUE(std::filesystem::exists(dir / "morvosz1.bmp"));
    EXPECT_EQ(w.report.Opis_AB[0], "T45 200,500), B(100,-500)");
    EXPECT_EQ(w.report.Nagl[7], "S-1");
    EXPECT_FALSE(input.visible());
    // The scroll range follows the picture loaded: 3000 pixels.
    EXPECT_EQ(w.Picture2.Picture, dir / "Morvodes_podglad.bmp");
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
    // 45000 twips of picture in a 9240-twip viewport, with the 25-twip margin.
    EXPECT_EQ(w.VScroll.Max, 35785);
    EXPECT_TRUE(w.VScroll.Enabled);
    w.scroll(w.VScroll, 1500);
    EXPECT_EQ(w.Picture2.Top, -1500);
    EXPECT_EQ(w.StatusBar1.Panels[1].Text, " Strona 7");
    EXPECT_EQ(w.StatusBar1.Panels[2].Text, "OK");
    EXPECT_EQ(w.StatusBar1.Panels[3].Text, "Hala");
    EXPECT_EQ(w.StatusBar1.Panels[4].Text, "S-1");
    EXPECT_TRUE(w.mnuDalsze_obl.Visible && w.mnuDalsze_obl.Enabled);
}

TEST_F(ResultsWindow, OnTheOtherFamilyThePreviewComesFromTheFirstPageMetafile)
{
    SystemOf9xFamily old;
    MorvoWyn& w = open(old);
    EXPECT_TRUE(w.Podglad_z_pliku);
    EXPECT_EQ(utility.jobs, std::vector<std::string>{"-2, 1.0, 0.5, 1.0, 7"});
    EXPECT_FALSE(std::filesystem::exists(dir / "$a1.emf"));  // loaded, then deleted
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
}

TEST_F(ResultsWindow, PrintAndMetafileCommandsWriteTheJobFirstAndTellFailures)
{
    MorvoWyn& w = open();
    struct Case {
        Menu MorvoWyn::*menu;
        const char* job;
        const char* result;
        const char* message;
    };
    const Case cases[] = {
        {&MorvoWyn::mnuDrukuj, "-1, 1.0, 0.5, 1.0, 7", "          -6           0\r\n",
         "Nie skonfigurowano drukarki – nic nie zostało wydrukowane."},
        {&MorvoWyn::mnuDrukuj, "-1, 1.0, 0.5, 1.0, 7", "          -5           0\r\n",
         "Program drukujący zakończył pracę z błędem (wynik -5)."},
        // What the utility told itself, a refusing queue or a folder that is missing, is not
        // told again.
        {&MorvoWyn::mnuDrukuj, "-1, 1.0, 0.5, 1.0, 7", "          -1           0\r\n", nullptr},
        {&MorvoWyn::mnuZapiszEMF, " 2, 1.0, 0.5, 1.0, 7", "          -7           0\r\n", nullptr},
        {&MorvoWyn::mnuDrukuj2, "1, 1.0, 0.5, 1.0, 7", "           0           0\r\n", nullptr},
        {&MorvoWyn::mnuZapiszEMF, " 2, 1.0, 0.5, 1.0, 7", "           1           9\r\n", nullptr},
    };
    for (const auto& c : cases) {
        utility.result = c.result;
        inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", std::nullopt);  // the header anew
        if (c.message) messages.expect(c.message);
        w.menuClick(w.*(c.menu));
        EXPECT_TRUE(messages.allShown());
        EXPECT_EQ(utility.jobs.back(), c.job);
        EXPECT_LE(utility.jobAgainstDocument.back(), 0);  // the job first
        EXPECT_EQ(w.report.Ozn_stopy, "S-1");  // a cancelled box keeps the label
    }
    EXPECT_EQ(k.Strona, 7);  // a print job does not change the page number
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
}

TEST_F(ResultsWindow, AUtilityThatCannotRunOrGivesNoPictureIsTold)
{
    utility.outcome = ProgramRunner::Outcome::NotStarted;
    messages.expect("Nie można uruchomić programu drukującego Q17_drk.");
    MorvoWyn& w = open();
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(w.mnuDalsze_obl.Enabled);  // the window stays usable

    utility.outcome = ProgramRunner::Outcome::Ended;
    utility.picture = false;
    messages.expect("Program drukujący nie dostarczył obrazu podglądu.");
    w.panelClick(w.StatusBar1, 2);  // a click on the check panel renders again
    EXPECT_TRUE(messages.allShown());

    utility.previewResult = "          -1           0\r\n";  // told by the utility: not told again
    w.panelClick(w.StatusBar1, 2);
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(w.Picture2.Picture.empty());
}

// A preview that cannot be saved (a full disk) is told in words naming the file, and the window
// does not pass off an empty preview as the report: its preview area says that it is missing.
TEST_F(ResultsWindow, APreviewPictureThatCannotBeWrittenIsToldAndThePreviewAreaSaysItIsMissing)
{
    std::filesystem::create_directory(dir / "Morvodes_podglad.bmp");
    messages.expect("Nie można zapisać pliku \"" + (dir / "Morvodes_podglad.bmp").string() +
                    "\": w miejscu pliku stoi folder (Is a directory).");
    MorvoWyn& w = open();
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(w.Picture2.Picture.empty());
    const auto& shown = w.Picture2.canvas().drawing();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::get<TextShape>(shown[0].figure).text, "Podgląd raportu nie mógł zostać przygotowany.");
}

TEST_F(ResultsWindow, StatusBarEditsUpdateTheHeaderBeforeTheRender)
{
    MorvoWyn& w = open();
    inputs.expect("Podaj nazwe projektu", "Magazyn B");
    w.panelClick(w.StatusBar1, 3);
    EXPECT_EQ(w.StatusBar1.Panels[3].Text, "Magazyn B");
    EXPECT_EQ(utility.headers.back().at(16), "Magazyn B");

    inputs.expect("Podaj nr strony", "12");
    w.panelClick(w.StatusBar1, 1);
    EXPECT_EQ(k.Strona, 12);
    EXPECT_EQ(utility.headers.back().at(22), "Strona 12");

    for (const char* answer : {"0", "3.5", "dwa", "10000"}) {
        inputs.expect("Podaj nr strony", answer);
        messages.expect(kNotANumber);
        w.panelClick(w.StatusBar1, 1);
    }
    inputs.expect("Podaj nr strony", std::nullopt);
    w.panelClick(w.StatusBar1, 1);
    EXPECT_EQ(k.Strona, 12);

    inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "Stopa fundamentowa pod słupem skrajnym S-1");
    w.panelClick(w.StatusBar1, 4);
    EXPECT_EQ(w.StatusBar1.Panels[4].Text, "Stopa fundamentowa pod słupem sk");
    EXPECT_EQ(utility.headers.back().at(20), "Stopa fundamentowa pod słupem sk");
    EXPECT_FALSE(inputs.asked().back().left || inputs.asked().back().top);  // centred on the window
}

TEST_F(ResultsWindow, DetailMenusAreOfferedOncePerCalculation)
{
    MorvoWyn& w = open();
    w.menuClick(w.mnuDalsze_obl);
    EXPECT_TRUE(w.mnuGrub_blachy.Enabled);
    EXPECT_TRUE(w.mnuDobor_kotwy.Enabled);
    k.Sruby_ok = false;
    k.Ile_blachy = 5;
    w.menuClick(w.mnuDalsze_obl);
    EXPECT_FALSE(w.mnuGrub_blachy.Enabled);
    EXPECT_FALSE(w.mnuDobor_kotwy.Enabled);
}

TEST_F(ResultsWindow, AnchorSelectionAddsItsBlockAndRendersAgain)
{
    MorvoWyn& w = open();
    messages.expect("Żadna śruba nie jest rozciągana - nie ma kotwy do doboru.");
    w.menuClick(w.mnuDobor_kotwy);
    EXPECT_TRUE(messages.allShown());
    EXPECT_TRUE(display.shownModal().empty());
    EXPECT_EQ(utility.jobs.size(), 1u);

    k.Liczba_srub = 1;
    k.Nr_max_S = 1;
    k.Sr_fi[1] = 24;
    k.Sr_As[1] = 3.53;
    k.Stal_fd = 205;
    k.Wsp_zak1 = 40;
    k.Wsp_zak2 = 1;
    inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", std::nullopt);
    w.menuClick(w.mnuDobor_kotwy);  // the prompt closed: no dialog, nothing rendered
    EXPECT_TRUE(display.shownModal().empty());
    EXPECT_EQ(utility.jobs.size(), 1u);
    inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", "50");
    display.expectModal("Dobor_morvo", [](Form& form) {
        auto& dialog = static_cast<Dobor_morvo&>(form);
        dialog.click(dialog.cmdOK);
    });
    w.menuClick(w.mnuDobor_kotwy);
    ASSERT_TRUE(display.allShown());
    EXPECT_EQ(k.Ile_dobor, 9);
    EXPECT_EQ(utility.jobs.size(), 2u);
    const std::string document = readBytes(dir / "Morvodes.wyd");
    EXPECT_NE(document.find("T21 F-24-1550"), std::string::npos);
    EXPECT_NE(document.find("Szkick.bmp"), std::string::npos);
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
    w.menuClick(w.mnuDalsze_obl);
    EXPECT_FALSE(w.mnuDobor_kotwy.Enabled);
}

// The plate block comes into the report once: the dialog's OK leaves it, the command files are
// written anew and the preview rendered again; a cancelled dialog leaves the entry available.
TEST_F(ResultsWindow, ThePlateThicknessDialogAddsItsBlockAndThePreviewIsRenderedAgain)
{
    for (int i = 1; i <= 7; ++i) writeBytes(dir / ("Grbla" + std::to_string(i) + ".bmp"), "BM");
    MorvoWyn& w = open();
    display.expectModal("Grub_bla", [](Form& form) { form.click(dynamic_cast<Grub_bla&>(form).cmdAnuluj); });
    w.menuClick(w.mnuDalsze_obl);
    w.menuClick(w.mnuGrub_blachy);
    EXPECT_EQ(utility.jobs.size(), 2u);
    w.menuClick(w.mnuDalsze_obl);
    EXPECT_TRUE(w.mnuGrub_blachy.Enabled);

    test::expectPlateCases(display, false);
    w.menuClick(w.mnuDalsze_obl);
    w.menuClick(w.mnuGrub_blachy);
    EXPECT_TRUE(display.allShown());
    EXPECT_EQ(utility.jobs, (std::vector<std::string>(3, "3, 1.0, 0.5, 1.0, 7")));
    EXPECT_EQ(w.Picture2.Height, 3000 * 15);
    EXPECT_EQ(w.Picture9[0].Picture, w.imlGrbla.ListImages(1));
    const auto document = readTextLines(dir / "Morvodes.wyd").value();
    for (const std::string& expected : std::vector<std::string>{"T35 24 mmT36 St3SX,St3SY,St3S,St3V,St3W", "T41 24 mm",
                                       (dir / "Szkic1.bmp").string()})
        EXPECT_NE(std::find(document.begin(), document.end(), expected), document.end()) << expected;
    EXPECT_TRUE(std::filesystem::exists(dir / "Szkic1.bmp"));
    w.menuClick(w.mnuDalsze_obl);
    EXPECT_FALSE(w.mnuGrub_blachy.Enabled);
}

TEST_F(ResultsWindow, ReturnTakesTheNextPageOfASuccessfulPrint)
{
    MorvoWyn& w = open();
    w.menuClick(w.mnuPomoc);
    EXPECT_EQ(help.shown(), (std::vector<ScriptedHelpViewer::Request>{{dir / "Morvo.html", 100}}));
    writeBytes(dir / "W_X.txt", "           1          11\r\n");
    w.menuClick(w.mnuPowrot);
    EXPECT_EQ(k.Strona, 11);
    EXPECT_TRUE(w.unloaded());
    EXPECT_TRUE(input.visible());
}

TEST_F(ResultsWindow, TheCloseBoxReturnsToTheInputForm)
{
    MorvoWyn& w = open();
    w.closeBox();
    EXPECT_TRUE(w.unloaded());
    EXPECT_TRUE(input.visible());
    EXPECT_FALSE(display.ended());
}

TEST_F(ResultsWindow, EndSavesTheSettings)
{
    MorvoWyn& w = open();
    w.menuClick(w.mnuKoniec);
    EXPECT_TRUE(std::filesystem::exists(dir / "Morvo.cfg"));
    EXPECT_TRUE(display.ended());
    EXPECT_FALSE(input.visible());
}

// A 1000 x 1000 mm plate with four M30 bolts at (±400, ±400) mm, St3S (fd 205, ft 191.25,
// fv 168.75 MPa), B20 of a reinforced footing (Rb 10.6 MPa), one load case N, M1, Vx computed
// through the input form with the horizontal force carried by all bolts (mode 0) or by those of
// the compressed zone (mode 1).
class ComputedDesign : public ::testing::Test, protected test::ScriptedServices<> {
protected:
    ComputedDesign()
    {
        std::filesystem::create_symlink(std::filesystem::path(MORVO_PROGRAM_DIR) / "Morvopl.txt", dir / "Morvopl.txt");
        display.show(input);
        input.Text3.Text = "1000";
        input.Text4.Text = "1000";
        addBolts(k, BoltPattern::Four, 400, 400, 30);
    }

    MorvoWyn& compute(Integer mode, const char* N, const char* M1, const char* Vx)
    {
        input.selectTab(input.SSTab1, 0);
        input.click(input.optHsruby[mode]);
        test::enterLoads(input, {{N, M1, "0", Vx, "0"}});
        inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "S-1");
        input.click(input.cmdOblicz);
        return window.get();
    }

    std::string caseLines() const
    {
        std::string lines;
        for (int i = 1; i <= k.Ile_wyn; ++i) lines += k.Linie_wyn[i] + "\n";
        return lines;
    }

    TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::FakePrintServices print{forms, dir.path(), kMainCommandFiles};
    MorvoK k;
    Morvo3 input{k, forms, dir.path(), [this] { display.show(window.get()); }};
    FormInstance<MorvoWyn> window{
        [this] { return std::make_unique<MorvoWyn>(k, print.results, input, input.cmbStal, dir.path()); }};
};

// The status reads "OK" and the anchor is offered only when no check of the report failed; M is
// M1 and V is Vx. Cases with e = M1 / N = 5 cm lie within the core (1000 / 6 = 16.7 cm): the
// whole plate is compressed, no bolt is in tension, and every bolt carries V: τ = V / (4 x 5.61
// cm²), so τ / fv = V / 378.675 kN and the all-bolts interaction is (V / 378.675 kN)². From
// 0.3 N on the bolts carry V.
const test::VerdictCase kVerdicts[] = {
    {"passing, compressed zone", 1, "1000", "50", "300", "ścinanie zapewniona", true},        // 0.792
    {"passing, all bolts", 0, "1000", "50", "300", "ścinaniem spełniony", true},              // 0.628
    // The concrete's resultant lies within 500 mm of the centre, the tension bolts 400 mm on
    // the other side: M1 = N x_c + ΣT (x_c - x_t) gives ΣT >= (600 - 100 x 0.5) / 0.9 = 611 kN,
    // at least 611 / (4 x 5.61 cm²) = 272 MPa in one bolt.
    {"bolt above fd", 1, "100", "600", "0", "> fd", false},
    // σ >= N / A = 30 MPa > 2 Rb = 21.2 MPa.
    {"concrete above 2 Rb", 0, "30000", "50", "0", "> 2 Rb", false},
    {"shear in the band, compressed zone", 1, "1000", "50", "386", "przekroczona o 1.9%", false},  // 1.019
    {"shear in the band, all bolts", 0, "1000", "50", "382", "przekroczony o 1.8%", false},         // 1.018
    {"shear beyond, compressed zone", 1, "1000", "50", "420", "przekroczona!", false},            // 1.109
    {"shear beyond, all bolts", 0, "1000", "50", "420", "niespełniony!", false},                  // 1.230
    // e = 50 cm: bolts in tension; the shear term alone is (1000 / 378.675)² = 6.97, and fewer
    // bolts in the compressed zone carry the force harder still.
    {"tension with shear beyond, all bolts", 0, "100", "50", "1000", "niespełniony!", false},
    {"shear beyond, partly compressed zone", 1, "100", "50", "1000", "przekroczona!", false},
    // 0.3 N = 600 kN > V: friction, though the bolts would not carry 590 kN (1.56).
    {"friction", 1, "2000", "100", "590", "przez tarcie", true},
    {"friction, all bolts", 0, "2000", "100", "590", "przez tarcie", true},
};

TEST_F(ComputedDesign, TheStatusAndTheAnchorSelectionFollowEveryCheckOfTheReport)
{
    for (const test::VerdictCase& c : kVerdicts) {
        SCOPED_TRACE(c.name);
        MorvoWyn& w = compute(c.mode, c.N, c.M, c.V);
        ASSERT_TRUE(messages.allShown());
        ASSERT_FLOAT_EQ(k.Rb, 10.6f);
        ASSERT_EQ(k.Stal_fd, 205);
        ASSERT_EQ(k.Stal_fv, 168.75f);
        w.menuClick(w.mnuDalsze_obl);
        test::expectVerdict(c, caseLines(), w.StatusBar1.Panels[2].Text, w.mnuDobor_kotwy.Enabled);
        EXPECT_TRUE(w.mnuGrub_blachy.Enabled);  // the plate is sized whatever the checks say
        w.menuClick(w.mnuPowrot);
    }
}

// The menus of the bar answer to Alt keys of their own: Alt+P opens "Plik" however often it is
// pressed, never "Powrót", which would close the window and lose its detail blocks.
TEST_F(ResultsWindow, EachMenuOfTheBarHasAnAltKeyOfItsOwn)
{
    MorvoWyn& w = open();
    test::expectOwnAccessKeys(w.menus());
    test::expectAltKeyOpensMenu(w, Qt::Key_P, "&Plik", 6);
}

}  // namespace
}  // namespace morvo

namespace morvo {
namespace {

struct ExportCase {
    Menu MorvoWyn::*menu;
    const char* title;
    const char* extension;
    const char* begins;
};

const ExportCase kExports[] = {
    {&MorvoWyn::mnuZapiszrtf, "Podaj nazwę pliku w formacie rtf", "rtf", "{\\rtf1\\ansi\\ansicpg1250"},
    {&MorvoWyn::mnuZapisztxt, "Podaj nazwę pliku tekstowego", "txt", "Zakotwienie s\xB3up\xF3w"},
    {&MorvoWyn::mnuZapiszdoc, "Podaj nazwę dokumentu Word'a", "doc", "{\\rtf1\\ansi\\ansicpg1250"},
};

constexpr const char* kDocumentNote =
    "    Zaleca się otwieranie dokumentu\r\n       z czcionką o wysokości '8'  i\r\nwidokiem ustawionym na 'Układ strony'";

class ResultsExports : public ResultsWindow {
protected:
    ResultsExports()
    {
        k.Tryb_RTF = 2;
    }
    // The window with the pictures of the report beside it.
    MorvoWyn& openWithPictures()
    {
        MorvoWyn& w = open();
        for (const char* picture : {"Morvoogo2.BMP", "morvorob.bmp"}) writeBytes(dir / picture, readBytes(dir / "morvosz1.bmp"));
        return w;
    }
    void exportTo(const ExportCase& c, std::optional<std::string> file)
    {
        saveFile = ScriptedSaveFileDialog(std::move(file));
        // The document entry is hidden: the command is driven on its own.
        if (c.menu == &MorvoWyn::mnuZapiszdoc) window->mnuZapiszdoc_Click();
        else window->menuClick(*window.*(c.menu));
    }
};

TEST_F(ResultsExports, EachExportAsksForItsFileAndWritesItLeavingThePageNumbersAlone)
{
    openWithPictures();
    const auto header = window->report.Nagl;
    for (const auto& c : kExports) {
        SCOPED_TRACE(c.extension);
        const std::string file = (dir / "Wyniki.").string() + c.extension;
        if (c.menu == &MorvoWyn::mnuZapiszdoc) messages.expect(kDocumentNote);
        exportTo(c, file);
        EXPECT_TRUE(messages.allShown());
        ASSERT_EQ(saveFile.asked().size(), 1u);
        const SaveFileRequest& asked = saveFile.asked()[0];
        EXPECT_EQ(asked.title, c.title);
        EXPECT_EQ(asked.fileName, "Wyniki");
        EXPECT_EQ(asked.defaultExtension, c.extension);
        ASSERT_EQ(asked.filters.size(), 2u);
        EXPECT_EQ(asked.filters[0].description, std::string("plik wyników (*.") + c.extension + ")");
        EXPECT_EQ(asked.filters[0].pattern, std::string("*.") + c.extension);
        EXPECT_EQ(asked.filters[1].description, "wszystkie pliki (*.*)");
        EXPECT_EQ(asked.filters[1].pattern, "*.*");
        EXPECT_TRUE(asked.overwritePrompt);
        EXPECT_TRUE(readBytes(file).starts_with(c.begins)) << readBytes(file).substr(0, 60);
    }
    EXPECT_EQ(k.Strona, 7);
    EXPECT_EQ(window->report.Nagl, header);
    EXPECT_EQ(window->StatusBar1.Panels[1].Text, " Strona 7");
}

// A name chosen for an export that is a link to a file kept elsewhere writes that file.
TEST_F(ResultsExports, EachExportThroughALinkWritesTheLinkedFileKeepingItsMode)
{
    openWithPictures();
    for (const auto& c : kExports) {
        SCOPED_TRACE(c.extension);
        const test::LinkedFile linked(dir / (std::string("Wyniki.") + c.extension));
        if (c.menu == &MorvoWyn::mnuZapiszdoc) messages.expect(kDocumentNote);
        exportTo(c, (dir / "Wyniki.").string() + c.extension);
        EXPECT_TRUE(messages.allShown());
        EXPECT_TRUE(linked.saved().starts_with(c.begins));
    }
}

TEST_F(ResultsExports, TheRtfSettingChoosesTheStyle)
{
    openWithPictures();
    for (const auto& [mode, placed] : {std::pair{1, false}, std::pair{2, true}}) {
        k.Tryb_RTF = static_cast<Integer>(mode);
        exportTo(kExports[0], (dir / "Wyniki.rtf").string());
        // Style B places the case sketch beside its text in a table row; style A puts it in the
        // row of pictures.
        EXPECT_EQ(readBytes(dir / "Wyniki.rtf").find("\\clpadl113\\clpadfl3\\cellx9046") != std::string::npos, placed);
    }
}

TEST_F(ResultsExports, CancellingTheDialogWritesNothing)
{
    openWithPictures();
    const auto before = std::distance(std::filesystem::directory_iterator(dir.path()), {});
    for (const auto& c : kExports) exportTo(c, std::nullopt);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), before);
    EXPECT_TRUE(messages.shown().empty());
}

// The programs' own files beside them are refused with a message and stay as they were: a
// language file, the settings, a shipped picture, the print utility; the same names elsewhere
// are written.
TEST_F(ResultsExports, TheProgramsOwnFilesAreNotReplaced)
{
    openWithPictures();
    test::TempDir elsewhere;
    for (const char* name : {"Morvoge.txt", "Morvo.cfg", "Grbla1.bmp", "Q17_drk"}) {
        SCOPED_TRACE(name);
        writeBytes(dir / name, "own");
        messages.expect(std::string("Plik \"") + name +
                        "\" należy do programu i nie może zostać zastąpiony. Podaj inną nazwę pliku.");
        exportTo(kExports[1], (dir / name).string());
        EXPECT_TRUE(messages.allShown());
        EXPECT_EQ(readBytes(dir / name), "own");
        exportTo(kExports[1], (elsewhere / name).string());
        EXPECT_NE(readBytes(elsewhere / name), "");
    }
}

// A file that cannot be written is told; what stood under the name stays, and no scrap is left.
TEST_F(ResultsExports, AFileThatCannotBeWrittenIsToldAndLeavesNothingBehind)
{
    openWithPictures();
    std::filesystem::create_directory(dir / "taken.rtf");
    writeBytes(dir / "taken.rtf" / "inside", "kept");
    for (const auto& c : kExports) {
        for (const auto& [file, reason] :
             {std::pair{dir / "taken.rtf", "w miejscu pliku stoi folder (Is a directory)"},
              std::pair{dir / "none" / "Wyniki.rtf", "folder nie istnieje (No such file or directory)"}}) {
            messages.expect("Nie można zapisać pliku \"" + file.string() + "\": " + reason + ".");
            exportTo(c, file.string());
            EXPECT_TRUE(messages.allShown());
        }
    }
    EXPECT_EQ(readBytes(dir / "taken.rtf" / "inside"), "kept");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(ResultsExports, TheRtfEntryFollowsTheSettingAndTheDocumentEntryStaysHidden)
{
    k.Tryb_RTF = 0;
    MorvoWyn& w = open();
    EXPECT_FALSE(w.mnuZapiszrtf.Enabled);
    EXPECT_FALSE(w.mnuZapiszdoc.Visible || w.mnuZapiszdoc.Enabled);
    w.mnuZapiszrtf_Click();
    EXPECT_TRUE(saveFile.asked().empty());
}

}  // namespace
}  // namespace morvo
