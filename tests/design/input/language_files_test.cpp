/*
 * Tests how Czytaj_jezyk fills k.Teksty[1..66] from the language file chosen by k.Jezyk, and
 * checks the language files shipped beside the program. Czytaj_jezyk reports the language it tried
 * through its last argument, and returns false when the file is missing. Lines absent from a short
 * file leave empty texts rather than earlier content.
 */
#include "input/settings_file.h"
#include "support/shipped_files.h"
#include "support/temp_dir.h"
#include "text/cp1250.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo {
namespace {

using test::TempDir;
using test::writeBytes;

std::string numberedLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Tekst " + std::to_string(i) + "\r\n";
    return text;
}

TEST(CzytajJezyk, ReadsSixtySixLinesOfTheChosenLanguage)
{
    TempDir dir;
    // Seventy lines are written but only the first 66 are read.
    writeBytes(dir / "Morvofr.txt", numberedLines(70));
    MorvoK k;
    k.Jezyk = 3;
    Integer loaded = -1;
    EXPECT_TRUE(Czytaj_jezyk(k, dir.path(), loaded));
    EXPECT_EQ(loaded, 3);
    EXPECT_EQ(k.Teksty[1], "Tekst 1");
    EXPECT_EQ(k.Teksty[66], "Tekst 66");
}

TEST(CzytajJezyk, MissingLinesAndFilesLeaveEmptyTexts)
{
    TempDir dir;
    writeBytes(dir / "Morvopl.txt", numberedLines(3));
    MorvoK k;
    // The stale text must be cleared because the file holds only 3 lines.
    k.Teksty[50] = "left from before";
    Integer loaded = -1;
    EXPECT_TRUE(Czytaj_jezyk(k, dir.path(), loaded));
    EXPECT_EQ(k.Teksty[3], "Tekst 3");
    EXPECT_EQ(k.Teksty[4], "");
    EXPECT_EQ(k.Teksty[50], "");

    k.Jezyk = 2;
    k.Teksty[1] = "left from before";
    // No file exists for language 2. The call still reports 2 as the language tried and empties
    // the texts.
    EXPECT_FALSE(Czytaj_jezyk(k, dir.path(), loaded));
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(k.Teksty[1], "");
}

}  // namespace
}  // namespace morvo

namespace morvo {
namespace {

using test::shippedLines;

TEST(ShippedLanguageFiles, EachHasSixtySixCaptionsBesideThePrograms)
{
    for (const char* name : {"Morvopl.txt", "Morvop2.txt", "Morvogb.txt", "Morvofr.txt", "Morvoge.txt"}) {
        SCOPED_TRACE(name);
        const auto lines = shippedLines(name);
        // Lines are counted from 1 to match Teksty, hence the `line - 1` below.
        ASSERT_EQ(lines.size(), 66u);
        for (int line = 1; line <= 65; ++line) {
            if (line == 62) continue;  // a joining text that may stay empty
            EXPECT_FALSE(lines[line - 1].empty()) << "line " << line;
        }
        for (const auto& text : lines) EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }
}

TEST(ShippedLanguageFiles, PolishInCodePage1250AndTheSameWithoutDiacritics)
{
    // Reads the raw bytes so the check sees the file's own encoding, not converted text.
    const auto bytes = test::readBytes(std::string(MORVO_PROGRAM_DIR) + "/Morvopl.txt");
    EXPECT_NE(bytes.find('\xB9'), std::string::npos);  // "ą" in code page 1250
    const auto polish = shippedLines("Morvopl.txt");
    const auto plain = shippedLines("Morvop2.txt");
    ASSERT_EQ(plain.size(), polish.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Each diacritic letter is one byte in code page 1250, so the plain file must match the
        // Polish one byte for byte in length after conversion.
        EXPECT_EQ(utf8ToCp1250(plain[i]).size(), utf8ToCp1250(polish[i]).size()) << plain[i];
        for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ł", "Ś", "Ż"})
            EXPECT_EQ(plain[i].find(letter), std::string::npos) << plain[i];
    }
    EXPECT_EQ(plain[0], "Brak srub rozciaganych");
}

}  // namespace
}  // namespace morvo
