/*
 * Checks the ring text files shipped beside the programs: each of the five language files holds
 * exactly ten non-empty lines with no question mark, the Polish file still has its code page 1250
 * bytes, and one line of the plain-letter file is fixed.
 */
#include "support/shipped_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo {
namespace {

using test::shippedLines;

TEST(ShippedRingTexts, EachLanguageHasTenRingTextsBesideThePrograms)
{
    for (const char* name : {"Morvoplok.txt", "Morvop2ok.txt", "Morvogbok.txt", "Morvofrok.txt", "Morvogeok.txt"}) {
        SCOPED_TRACE(name);
        const auto lines = shippedLines(name);
        ASSERT_EQ(lines.size(), 10u);
        for (const auto& text : lines) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('?'), std::string::npos) << text;
        }
    }
    const auto bytes = test::readBytes(std::string(MORVO_PROGRAM_DIR) + "/Morvoplok.txt");
    EXPECT_NE(bytes.find('\x9C'), std::string::npos);  // "ś" in code page 1250
    // Index 9 is the tenth and last of the ten lines asserted above.
    EXPECT_EQ(shippedLines("Morvop2ok.txt")[9], "Brak srub rozciaganych");
}

}  // namespace
}  // namespace morvo
