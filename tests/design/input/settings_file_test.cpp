/*
 * Tests Zapisz_konfiguracje and Czytaj_konfiguracje, which write and read the settings file kept
 * in the program folder. The writer's output is compared byte for byte with a golden example,
 * written under a comma locale. That example is read back field by field, and table-driven round
 * trips check that values such as a given n, negative loads and comma-laden names survive. Other
 * tests cover the next page taken from a print result file, write errors, linked files, a leftover
 * temporary, a missing or short file, and clamping of out-of-range values.
 */
#include "common/print_result.h"
#include "input/settings_file.h"
#include "support/format_locale_guard.h"
#include "support/linked_file.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>

namespace morvo {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The golden settings file, found under the folder set by MORVO_TEST_DATA.
const std::string kGolden = std::string(MORVO_TEST_DATA) + "/settings_example.cfg";

// A state filling the fields the golden file holds; loads go through loadInTenths, so 20.5 is
// stored as 205.
MorvoK exampleState()
{
    MorvoK k;
    k.Norma = 1;
    k.Strona = 3;
    k.Naz_proj = "Hala magazynowa – stopa A, oś 3";
    k.Nrbetonu = 2;
    k.Nrstali = 2;
    k.Tryb_n = 0;
    k.n_Eb = 7.59f;
    k.Jezyk = 0;
    k.Tab_obc[1] = {0, loadInTenths(100), loadInTenths(20.5), 0, 0, 0};
    k.Lx_mm = 1200;
    k.Ly_mm = 800;
    k.Sr_xmm[1] = -450;
    k.Sr_ymm[1] = 300;
    k.Tryb_sru = 1;
    k.Su_fd = 210;
    k.Su_Re = 235;
    k.Su_Rm = 375;
    k.Su_fimax = 40;
    k.Su_nazwa = "St3S";
    k.Sb_fd = 215.5f;
    k.Sb_tmax = 40;
    k.Sb_nazwa = "S235JR";
    k.Tryb_RTF = 1;
    return k;
}

std::vector<std::string> savedLines(const TempDir& dir)
{
    // value() throws when the file cannot be read, which fails the test.
    return readTextLines(dir / kSettingsFileName).value();
}

TEST(ZapiszKonfiguracje, WritesTheExampleByteForByte)
{
    TempDir dir;
    MorvoK k = exampleState();
    test::FormatLocaleGuard comma(test::commaLocale());
    // Both folders are the temporary one.
    Zapisz_konfiguracje(k, dir.path(), dir.path());
    EXPECT_EQ(readBytes(dir / kSettingsFileName), readBytes(kGolden));
}

TEST(CzytajKonfiguracje, ReadsTheExampleBack)
{
    TempDir dir;
    std::filesystem::copy_file(kGolden, dir / kSettingsFileName);
    MorvoK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_EQ(k.Norma, 1);
    EXPECT_EQ(k.Strona, 3);
    EXPECT_EQ(k.Naz_proj, "Hala magazynowa – stopa A, oś 3");
    EXPECT_EQ(k.Nrbetonu, 2);
    EXPECT_EQ(k.Nrstali, 2);
    EXPECT_EQ(k.Tryb_n, 0);
    // Tryb_n is 0, so n keeps its start-up value 6 rather than the 7.59 written.
    EXPECT_FLOAT_EQ(k.n_Eb, 6.0f);  // computed at start-up, not restored
    EXPECT_EQ(k.Jezyk, 0);
    // Loads come back in tenths: the 100 written is 1000.
    EXPECT_EQ(k.Tab_obc[1], (std::array<Single, 6>{0, 1000, 205, 0, 0, 0}));
    EXPECT_EQ(k.Tab_obc[6], (std::array<Single, 6>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(k.Lx_mm, 1200);
    EXPECT_EQ(k.Ly_mm, 800);
    // The bolt's -450 mm is also given in centimetres, -45, yet no bolt is counted.
    EXPECT_FLOAT_EQ(k.Sr_x[1], -45.0f);
    EXPECT_FLOAT_EQ(k.Sr_y[1], 30.0f);
    EXPECT_FLOAT_EQ(k.Sr_xmm[1], -450.0f);
    EXPECT_EQ(k.Liczba_srub, 0);
    EXPECT_EQ(k.Tryb_sru, 1);
    EXPECT_FLOAT_EQ(k.Su_fd, 210.0f);
    EXPECT_FLOAT_EQ(k.Su_Rm, 375.0f);
    EXPECT_EQ(k.Su_fimax, 40);
    EXPECT_EQ(k.Su_nazwa, "St3S");
    EXPECT_FLOAT_EQ(k.Sb_fd, 215.5f);
    EXPECT_EQ(k.Sb_tmax, 40);
    EXPECT_EQ(k.Sb_nazwa, "S235JR");
    EXPECT_EQ(k.Tryb_RTF, 1);
}

// A named case: set changes the written state, and check inspects the state read back together
// with the saved lines.
struct RoundTrip {
    const char* name;
    void (*set)(MorvoK&);
    void (*check)(const MorvoK&, const std::vector<std::string>& lines);
};

// A user-given n survives any number of restarts: each writes what the previous one read.
TEST(Settings, AGivenRatioKeepsItsHundredthsOverRestarts)
{
    // A given n is stored in hundredths: 7.89 as 789. Each restart writes, resets k and reads
    // again, and n must come back exactly.
    for (const auto& [n, stored] : {std::pair{7.89f, " 1            789"}, {7.59f, " 1            759"},
                                    {6.61f, " 1            661"}}) {
        SCOPED_TRACE(n);
        TempDir dir;
        MorvoK k;
        k.Tryb_n = 1;
        k.n_Eb = n;
        for (int restart = 0; restart < 3; ++restart) {
            Zapisz_konfiguracje(k, dir.path(), dir.path());
            EXPECT_EQ(savedLines(dir)[5], stored);
            k = MorvoK();
            Czytaj_konfiguracje(k, dir.path());
            EXPECT_EQ(k.n_Eb, n);
        }
    }
}

// A given n edited into the file by hand: one the form would refuse (outside 1 to 50) is refused
// and n stays at its default 6; one it accepts is taken. Either way the value read is written
// and read again unchanged.
TEST(Settings, AGivenRatioEditedByHandIsReadWrittenAndReadAgainUnchanged)
{
    // n must lie from 1 to 50. 44444437, 5001 and 99 are refused and leave 6, while 5000 and 100
    // are the range ends 50 and 1.
    for (const auto& [stored, n] : {std::pair{"44444437", 6.0f}, {"5001", 6.0f}, {"99", 6.0f}, {"5000", 50.0f},
                                    {"100", 1.0f}, {"759", 7.59f}}) {
        SCOPED_TRACE(stored);
        TempDir dir;
        MorvoK k = exampleState();
        Zapisz_konfiguracje(k, dir.path(), dir.path());
        auto lines = savedLines(dir);
        lines[5] = std::string(" 1            ") + stored;
        writeTextLines(dir / kSettingsFileName, lines);
        MorvoK first;
        Czytaj_konfiguracje(first, dir.path());
        EXPECT_EQ(first.n_Eb, n);
        Zapisz_konfiguracje(first, dir.path(), dir.path());
        MorvoK again;
        Czytaj_konfiguracje(again, dir.path());
        EXPECT_EQ(again.n_Eb, first.n_Eb);
        // The given-ratio mode stays on even when the stored value is refused.
        EXPECT_EQ(again.Tryb_n, 1);
    }
}

TEST(Settings, WriteThenReadTable)
{
    const RoundTrip cases[] = {
        {"n given as 7.5",
         [](MorvoK& k) { k.Tryb_n = 1; k.n_Eb = 7.5f; },
         [](const MorvoK& k, const auto& lines) {
             EXPECT_EQ(lines[5], " 1            750");
             EXPECT_FLOAT_EQ(k.n_Eb, 7.5f);
         }},
        {"a negative moment in tenths",
         [](MorvoK& k) { k.Tab_obc[2] = {0, loadInTenths(50), loadInTenths(-12.34), 0, 0, 0}; },
         [](const MorvoK& k, const auto& lines) {
             // -12.34 is written as -124 tenths and read back as -12.4.
             EXPECT_EQ(lines[8], "500   -124   0     0   0");
             EXPECT_FLOAT_EQ(k.Tab_obc[2][2] / 10, -12.4f);
         }},
        {"a project name with Polish letters and commas",
         [](MorvoK& k) { k.Naz_proj = "Żółta hala, ściana 1, Łódź"; },
         [](const MorvoK& k, const auto&) { EXPECT_EQ(k.Naz_proj, "Żółta hala, ściana 1, Łódź"); }},
        {"steel names with commas and fractional strengths",
         [](MorvoK& k) {
             k.Su_fd = 212.5f; k.Su_Re = 250.25f; k.Su_Rm = 410; k.Su_fimax = 64;
             k.Su_nazwa = "18G2, wg PN"; k.Sb_fd = 305.5f; k.Sb_tmax = 30; k.Sb_nazwa = "S355, S355J2";
         },
         [](const MorvoK& k, const auto& lines) {
             // Each value is padded to a fixed column width and the steel name comes last, so its
             // commas are kept.
             EXPECT_EQ(lines[17], " 212.5         250.25        410           64           18G2, wg PN");
             EXPECT_FLOAT_EQ(k.Su_fd, 212.5f);
             EXPECT_FLOAT_EQ(k.Su_Re, 250.25f);
             EXPECT_EQ(k.Su_fimax, 64);
             EXPECT_EQ(k.Su_nazwa, "18G2, wg PN");
             EXPECT_FLOAT_EQ(k.Sb_fd, 305.5f);
             EXPECT_EQ(k.Sb_nazwa, "S355, S355J2");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        MorvoK written = exampleState();
        c.set(written);
        test::FormatLocaleGuard comma(test::commaLocale());
        Zapisz_konfiguracje(written, dir.path(), dir.path());
        MorvoK read;
        Czytaj_konfiguracje(read, dir.path());
        c.check(read, savedLines(dir));
    }
}

TEST(ZapiszKonfiguracje, TakesTheNextPageOnlyFromASuccessfulPrint)
{
    // Each case pairs a print result file's contents, or nullptr for none, with the page expected.
    // " 1 7" and "3/12" give the second number. A first number of 0 or below, empty text, garbage
    // or a page of 70000 all keep the example's page 3.
    const std::pair<const char*, Integer> cases[] = {
        {" 1  7 \r\n", 7},       {"3\r\n12\r\n", 12},  {" 0  9 \r\n", 3},
        {"-6  9\r\n", 3},        {"", 3},              {"garbage\r\n", 3},
        {"1 70000\r\n", 3},      {nullptr, 3},
    };
    for (const auto& [result, expected] : cases) {
        SCOPED_TRACE(result ? result : "no result file");
        TempDir dir;
        if (result) writeBytes(dir / kPrintResultFileName, result);
        MorvoK k = exampleState();
        Zapisz_konfiguracje(k, dir.path(), dir.path());
        EXPECT_EQ(k.Strona, expected);
        const auto lines = savedLines(dir);
        // Whatever the print result, the file has 20 lines.
        ASSERT_EQ(lines.size(), 20u);
        // The page is padded to its column: " 7  " but " 12 ".
        EXPECT_EQ(lines[1].substr(0, 4), " " + std::to_string(expected) + (expected < 10 ? "  " : " "));
    }
}

TEST(ZapiszKonfiguracje, AnUnwritableFolderIsReported)
{
    TempDir dir;
    MorvoK k = exampleState();
    // A settings folder that does not exist makes the write throw FileWriteError.
    EXPECT_THROW(Zapisz_konfiguracje(k, dir / "missing", dir.path()), FileWriteError);
}

TEST(ZapiszKonfiguracje, ThroughALinkWritesTheLinkedFileKeepingItsMode)
{
    TempDir dir;
    // The settings path is a link; the write must land in the file it points to.
    const test::LinkedFile linked(dir / kSettingsFileName);
    MorvoK k = exampleState();
    test::FormatLocaleGuard comma(test::commaLocale());
    Zapisz_konfiguracje(k, dir.path(), dir.path());
    EXPECT_EQ(linked.saved(), readBytes(kGolden));
}

TEST(CzytajKonfiguracje, RemovesTheTemporaryOfASaveKilledBeforeItsRename)
{
    TempDir dir;
    // A temporary named like a save's, left in the folder, is removed when the settings are read.
    writeBytes(dir / "Morvo.cfg.tmp99999999", " 0            Norma\r\n");
    MorvoK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir / "Morvo.cfg.tmp99999999"));
}

// With no file, the defaults stand: two load rows, the first at 100 in three fields, stored in
// tenths as 1000.
TEST(CzytajKonfiguracje, WithoutAFileTheFormDefaultsStand)
{
    TempDir dir;
    MorvoK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_EQ(k.Norma, 1);
    EXPECT_EQ(k.Strona, 1);
    EXPECT_EQ(k.Nrbetonu, 2);
    EXPECT_EQ(k.Nrstali, 2);
    EXPECT_FLOAT_EQ(k.n_Eb, 6.0f);
    EXPECT_EQ(k.Tab_obc[1], (std::array<Single, 6>{0, 1000, 1000, 1000, 0, 0}));
    EXPECT_EQ(k.Tab_obc[2], (std::array<Single, 6>{0, 1000, 0, 0, 0, 0}));
    EXPECT_EQ(k.Lx_mm, 1200);
    EXPECT_EQ(k.Ly_mm, 1200);
}

TEST(CzytajKonfiguracje, AShortFileKeepsTheDefaultsOfTheMissingLines)
{
    TempDir dir;
    // The last line, " 5 ", has no line ending yet is still read as Nrbetonu.
    writeBytes(dir / kSettingsFileName, " 0            Norma\r\n 4            Strona\r\nProjekt\r\n 5 ");
    MorvoK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_EQ(k.Norma, 0);
    EXPECT_EQ(k.Strona, 4);
    EXPECT_EQ(k.Naz_proj, "Projekt");
    EXPECT_EQ(k.Nrbetonu, 5);
    EXPECT_EQ(k.Nrstali, 2);
    EXPECT_EQ(k.Lx_mm, 1200);
}

TEST(CzytajKonfiguracje, ClampsValuesIntoTheirBounds)
{
    TempDir dir;
    std::vector<std::string> lines = readTextLines(kGolden).value();
    // Each bad line is brought into range. Norma 7 becomes 1, page 99999 becomes 32767, class 5
    // under standard 1 becomes 4, steel 0 becomes 1, and language 9 becomes 4. A text length keeps
    // 1200, a width of -20 becomes 1, and a text bolt position reads as 0. A bolt diameter of 500
    // becomes 119, and Tryb_RTF -3 becomes 0.
    lines[0] = " 7 Norma";
    lines[1] = " 99999 Strona";
    lines[3] = " 5 Nrbetonu";  // standard 1 has four classes
    lines[4] = " 0 Nrstali";
    lines[5] = " 1  -300";     // a negative n is not taken
    lines[6] = " 9 Jezyk";
    lines[13] = "abc";
    lines[14] = "-20";
    lines[15] = "x y";
    lines[16] = " 3 Tryb_sru";
    lines[17] = " 1  2  3  500  Stal";
    lines[19] = "-3 Tryb_RTF";
    writeTextLines(dir / kSettingsFileName, lines);
    MorvoK k;
    Czytaj_konfiguracje(k, dir.path());
    EXPECT_EQ(k.Norma, 1);
    EXPECT_EQ(k.Strona, 32767);
    EXPECT_EQ(k.Nrbetonu, 4);
    EXPECT_EQ(k.Nrstali, 1);
    // The negative n is refused and n stays 6, while Tryb_n 1 is still taken.
    EXPECT_EQ(k.Tryb_n, 1);
    EXPECT_FLOAT_EQ(k.n_Eb, 6.0f);
    EXPECT_EQ(k.Jezyk, 4);
    EXPECT_EQ(k.Lx_mm, 1200);
    EXPECT_EQ(k.Ly_mm, 1);
    EXPECT_FLOAT_EQ(k.Sr_x[1], 0.0f);
    EXPECT_EQ(k.Tryb_sru, 1);
    EXPECT_EQ(k.Su_fimax, 119);
    EXPECT_EQ(k.Tryb_RTF, 0);
}

}  // namespace
}  // namespace morvo
