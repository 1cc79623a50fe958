/*
 * Checks the CP1250 conversions against the system's iconv table across bytes 80 to FF, checks
 * that Polish letters survive a round trip, and checks that characters outside the code page, and
 * malformed UTF-8, become question marks.
 */
#include "text/cp1250.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace morvo {
namespace {

// The system's iconv decodes one byte, or nothing where the code page has no character.
std::string iconvDecode(unsigned char byte)
{
    // A new converter is opened for each byte and closed before returning.
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // iconv returns (size_t)-1 for a byte it cannot map, and that byte then gives an empty string.
    return result == static_cast<std::size_t>(-1) ? std::string() : std::string(out, outPtr);
}

TEST(Cp1250, UpperHalfAgreesWithTheSystemTable)
{
    int compared = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string expected = iconvDecode(static_cast<unsigned char>(byte));
        if (expected.empty()) continue;  // unassigned in the code page
        const std::string bytes(1, static_cast<char>(byte));
        EXPECT_EQ(cp1250ToUtf8(bytes), expected) << std::hex << byte;
        EXPECT_EQ(utf8ToCp1250(expected), bytes) << std::hex << byte;
        ++compared;
    }
    // 123 upper-half bytes are mapped in the system table, and each must agree in both directions.
    EXPECT_EQ(compared, 123);
}

TEST(Cp1250, PolishLettersRoundTrip)
{
    const std::string polish = "Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ";
    const std::string bytes = utf8ToCp1250(polish);
    // Each Polish letter takes one byte here instead of two in UTF-8, so the 35 characters give 35
    // bytes.
    EXPECT_EQ(bytes.size(), 35u);
    EXPECT_EQ(cp1250ToUtf8(bytes), polish);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(utf8ToCp1250("ω ≤ 1"), "? ? 1");
    EXPECT_EQ(utf8ToCp1250("a\xC3("), "a?(");  // a malformed sequence keeps what follows
    // A lone FF byte can never be UTF-8, so it becomes one question mark.
    EXPECT_EQ(utf8ToCp1250(std::string("\xFF", 1)), "?");
}

}  // namespace
}  // namespace morvo
