#include "morvo3ok_fixture.h"

#include "radial/ring_settings_file.h"
#include "support/linked_file.h"

namespace morvo {
namespace {

using test::Morvo3OKTest;

TEST(RingSettingsFile, LaysOutItsTwentyTwoLines)
{
    MorvoKOK k;
    k.Norma = 0;
    k.Strona = 1;
    k.Naz_proj = "Zbiornik – pierścień";
    k.Nrbetonu = 4;
    k.Nrstali = 5;
    k.Tryb_n = 1;
    k.n_Eb = 6.5;
    k.Jezyk = 2;
    k.setLoad(1, 250, -35.5f, 12);
    k.R_zewn = 1200;
    k.R_wewn = 800;
    k.R_srub = 1000;
    k.Tryb_sru = 1;
    k.Tryb_RTF = 2;
    k.Nr_fi = 5;
    k.Liczba_srub = 12;
    const std::vector<std::string> lines = ringSettingsLines(k);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], " 0            Norma");
    EXPECT_EQ(lines[1], " 1              Strona");
    EXPECT_EQ(lines[2], "Zbiornik – pierścień");
    EXPECT_EQ(lines[3], " 4            Nrbetonu");
    // Tryb_n comes first, then n_Eb in hundredths: 6.5 is stored as 650.
    EXPECT_EQ(lines[5], " 1            650");
    EXPECT_EQ(lines[6], " 2            Jezyk 0-PL 1-P2 2-GB 3-FR 4-DE");
    EXPECT_EQ(lines[7], "250.0   -35.5   12.0");
    EXPECT_EQ(lines[8], "0.0   0.0   0.0");
    EXPECT_EQ(lines[13], "1200          R_zewn");
    EXPECT_EQ(lines[15], "1000          R_srub");
    EXPECT_EQ(lines[16], " 1            Tryb_sru");
    EXPECT_EQ(lines[17], " 0             0             0             0            ");
    EXPECT_EQ(lines[19], " 2            Tryb_RTF");
    EXPECT_EQ(lines[20], " 5            Numer_sruby");
    EXPECT_EQ(lines[21], " 12           Liczba_srub");

    test::TempDir dir;
    writeRingSettings(k, dir.path());
    MorvoKOK read;
    // Reading also fills derived fields, Obc_MkG from Obc_M and Rw_cm from R_wewn, so both are
    // checked alongside the stored values.
    Czytaj_konfiguracje(read, dir.path());
    EXPECT_EQ(read.Naz_proj, k.Naz_proj);
    EXPECT_DOUBLE_EQ(read.n_Eb, 6.5);
    EXPECT_EQ(read.Obc_M[1], -35.5f);
    EXPECT_DOUBLE_EQ(read.Obc_MkG[1], -35.5 * 101.971621297793);
    EXPECT_EQ(read.R_wewn, 800);
    EXPECT_DOUBLE_EQ(read.Rw_cm, 80);
    // Writing what was read gives the same lines again, so a save after a load changes nothing.
    EXPECT_EQ(ringSettingsLines(read), lines);
}

TEST(RingSettingsFile, AMissingOrCorruptFileGivesTheDefaults)
{
    test::TempDir dir;
    MorvoKOK missing;
    Czytaj_konfiguracje(missing, dir.path());
    EXPECT_EQ(missing.R_zewn, 600);
    EXPECT_EQ(missing.Liczba_srub, 8);
    EXPECT_EQ(missing.Nr_fi, 4);

    // Each bad value lands on a fixed result: unparsable text or a negative R_zewn gives the same
    // default as a missing file (R_zewn 600, R_srub 450), and numbers outside a range become one
    // of its ends (Nrbetonu 99 gives 5, Nr_fi 40 gives 13, Liczba_srub 0 gives 1).
    writeTextLines(dir / kRingSettingsFileName,
                   {"x", "-5 Strona", "", "99 Nrbetonu", "0 Nrstali", "1 abc", "9 Jezyk", "1e40 x 3",
                    "", "", "", "", "", "-300 R_zewn", "0 R_wewn", "sto", "", "", "", "7 Tryb_RTF",
                    "40 Numer_sruby", "0 Liczba_srub"});
    MorvoKOK corrupt;
    Czytaj_konfiguracje(corrupt, dir.path());
    EXPECT_EQ(corrupt.Norma, 1);
    EXPECT_EQ(corrupt.Strona, 1);
    EXPECT_EQ(corrupt.Nrbetonu, 5);
    EXPECT_EQ(corrupt.Nrstali, 1);
    EXPECT_EQ(corrupt.Tryb_n, 1);
    EXPECT_EQ(corrupt.n_Eb, 6);
    EXPECT_EQ(corrupt.Jezyk, 4);
    EXPECT_EQ(corrupt.Obc_M[1], 100);
    EXPECT_EQ(corrupt.R_zewn, 600);
    EXPECT_EQ(corrupt.R_wewn, 0);
    EXPECT_EQ(corrupt.R_srub, 450);
    EXPECT_EQ(corrupt.Tryb_RTF, 2);
    EXPECT_EQ(corrupt.Nr_fi, 13);
    EXPECT_EQ(corrupt.Liczba_srub, 1);

    std::filesystem::remove(dir / kRingSettingsFileName);
    // A directory with the file's name cannot be read as text, so the defaults apply.
    std::filesystem::create_directory(dir / kRingSettingsFileName);
    MorvoKOK directory;
    Czytaj_konfiguracje(directory, dir.path());
    EXPECT_EQ(directory.R_srub, 450);
}

// What the ring fields accept comes back at the next start: a radius under half a millimetre
// and one with decimals.
TEST_F(Morvo3OKTest, RadiiComeBackAsEntered)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text3, "1200.5");
    f.edit(f.Text4, "0.3");
    f.selectTab(f.SSTab1, 3);
    f.edit(f.Text11, "0.4");
    f.click(f.cmdKoniec);

    // k is cleared so that the values after the restart can come only from the stored file.
    k = MorvoKOK{};
    Morvo3OK& next = start();
    EXPECT_EQ(k.R_zewn, 1200.5f);
    EXPECT_EQ(k.R_wewn, 0.3f);
    EXPECT_EQ(k.R_srub, 0.4f);
    EXPECT_EQ(next.Text3.Text, "1200.5");
    EXPECT_EQ(next.Text4.Text, "0.3");
    EXPECT_EQ(next.Text11.Text, "0.4");
}

TEST(RingSettingsFile, ASaveThroughALinkWritesTheLinkedFileKeepingItsMode)
{
    test::TempDir dir;
    // The save must write through the link into its target, with CRLF line endings.
    const test::LinkedFile linked(dir / kRingSettingsFileName);
    MorvoKOK k;
    k.Naz_proj = "Komin";
    writeRingSettings(k, dir.path());
    EXPECT_NE(linked.saved().find("Komin\r\n"), std::string::npos);
}

TEST(RingSettingsFile, TheTemporaryOfASaveKilledBeforeItsRenameIsRemovedAtStart)
{
    test::TempDir dir;
    // A temporary left by a save that never reached its rename is deleted when the settings are
    // read.
    test::writeBytes(dir / "Morvorad.cfg.tmp99999999", " 0            Norma\r\n");
    MorvoKOK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir / "Morvorad.cfg.tmp99999999"));
}

std::string storedRatio(const test::TempDir& dir) { return (*readTextLines(dir / kRingSettingsFileName))[5]; }

TEST_F(Morvo3OKTest, AComputedRatioIsKeptUnroundedAndStoredToItsNearestHundredth)
{
    Morvo3OK& f = start();
    f.choose(f.cmbBeton, 3);
    leave(f.cmbBeton);
    // 205000 / 31000 is 6.6129…, which k keeps as it is, while the field shows 6.61 and the file
    // stores 661.
    EXPECT_DOUBLE_EQ(k.n_Eb, 205000.0 / 31000);
    EXPECT_EQ(f.Text2.Text, "6.61");
    f.click(f.cmdKoniec);
    EXPECT_EQ(storedRatio(dir), " 0            661");
}

TEST_F(Morvo3OKTest, TheDialogRoundsTheComputedRatioWhereTheOptionDoesNot)
{
    Morvo3OK& f = start();
    f.choose(f.cmbBeton, 4);
    leave(f.cmbBeton);
    EXPECT_DOUBLE_EQ(k.n_Eb, 6.40625);
    f.selectTab(f.SSTab1, 0);
    // Choosing cmdn[1] for the computed ratio turns 6.40625 into 6.41 and sets Tryb_n to 1.
    display.expectModal("MorvoPon", [](Form& dialog) { dialog.click(static_cast<MorvoPon&>(dialog).cmdn[1]); });
    f.click(f.Wsp_n[1]);
    EXPECT_DOUBLE_EQ(k.n_Eb, 6.41);
    EXPECT_EQ(k.Tryb_n, 1);

    // With n given by the user a change of class asks for n again.
    f.selectTab(f.SSTab1, 1);
    display.expectModal("MorvoPon", [](Form& dialog) { dialog.click(static_cast<MorvoPon&>(dialog).cmdn[0]); });
    f.choose(f.cmbBeton, 0);
    leave(f.cmbBeton);
    EXPECT_TRUE(display.allShown());
    EXPECT_EQ(k.Eb, 27000);
    EXPECT_DOUBLE_EQ(k.n_Eb, 6);
    EXPECT_EQ(f.Text2.Text, "6.");
}

TEST_F(Morvo3OKTest, AGivenRatioKeepsItsHundredthsOverRestarts)
{
    Morvo3OK& f = start();
    f.selectTab(f.SSTab1, 0);
    // The ratio typed in, 7.59, is answered through cmdn[2].
    inputs.expect("Podaj stosunek współczynników sztywności n=E/Eb", "7.59");
    display.expectModal("MorvoPon", [](Form& dialog) { dialog.click(static_cast<MorvoPon&>(dialog).cmdn[2]); });
    f.click(f.Wsp_n[1]);
    EXPECT_DOUBLE_EQ(k.n_Eb, 7.59);
    EXPECT_EQ(f.Text2.Text, "7.59");
    f.click(f.cmdKoniec);
    EXPECT_EQ(storedRatio(dir), " 1            759");

    // Three rounds of save and restart keep 759, so reading and rewriting the value never shifts
    // it.
    for (int restart = 0; restart < 3; ++restart) {
        k = MorvoKOK{};
        Morvo3OK& next = start();
        EXPECT_TRUE(next.Wsp_n[1].Value);
        EXPECT_DOUBLE_EQ(k.n_Eb, 7.59);
        next.click(next.cmdKoniec);
        EXPECT_EQ(storedRatio(dir), " 1            759");
    }
}

}  // namespace
}  // namespace morvo
