#include "input/settings_file.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>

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
    k.Teksty[50] = "left from before";
    Integer loaded = -1;
    EXPECT_TRUE(Czytaj_jezyk(k, dir.path(), loaded));
    EXPECT_EQ(k.Teksty[3], "Tekst 3");
    EXPECT_EQ(k.Teksty[4], "");
    EXPECT_EQ(k.Teksty[50], "");

    k.Jezyk = 2;
    k.Teksty[1] = "left from before";
    EXPECT_FALSE(Czytaj_jezyk(k, dir.path(), loaded));
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(k.Teksty[1], "");
}

}  // namespace
}  // namespace morvo
