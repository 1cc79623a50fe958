/*
 * Measures report texts by summing per-character advance widths from a fixed table after
 * converting them to code page 1250, and uses that measure to shorten a text with an ellipsis or
 * wrap it at blanks. Both helpers re-measure growing prefixes, so their cost grows with the square
 * of the text length.
 */
#include "report/text_width.h"

#include "text/cp1250.h"
#include "text/utf8.h"

#include <array>

namespace morvo {

namespace {

constexpr double kUnitsPerEm = 2048;

// Advance widths of code page 1250 characters 32 to 255, in units of 1/2048 em.
constexpr std::array<int, 224> kAdvances = {
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569, 569, 1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, 569, 569, 961, 1139,
    682, 1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139,
    1139, 1139, 682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196, 1536,
    1139, 0, 455, 0, 682, 2048, 1139, 1139, 0, 2048, 1366, 682, 1366, 1251, 1251, 1251,
    0, 455, 455, 682, 682, 717, 1139, 2048, 0, 2048, 1024, 682, 1024, 768, 1024, 1024,
    569, 682, 682, 1139, 1139, 1366, 532, 1139, 682, 1509, 1366, 1139, 1196, 682, 1509, 1251,
    819, 1124, 682, 455, 682, 1180, 1100, 682, 682, 1139, 1024, 1139, 1139, 682, 597, 1024,
    1479, 1366, 1366, 1366, 1366, 1139, 1479, 1479, 1479, 1366, 1366, 1366, 1366, 569, 569, 1479,
    1479, 1479, 1479, 1593, 1593, 1593, 1593, 1196, 1479, 1479, 1479, 1479, 1479, 1366, 1251, 1251,
    682, 1139, 1139, 1139, 1139, 455, 1024, 1024, 1024, 1139, 1139, 1139, 1139, 569, 569, 1259,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1124, 682, 1139, 1139, 1139, 1139, 1024, 569, 682,
};

// The longest beginning of the text, whole characters, no wider than widthMm.
std::string cutToWidth(const std::string& utf8, double widthMm, double heightMm)
{
    // end trails next by one code point: it moves up only after the prefix through next has fit,
    // so on a break it marks the last fitting boundary, and a text that fits whole comes back
    // unchanged.
    std::size_t end = 0;
    for (std::size_t next = 0; next < utf8.size(); end = next) {
        nextCodePoint(utf8, next);
        if (textWidthMm(std::string_view(utf8).substr(0, next), heightMm) > widthMm) break;
    }
    return utf8.substr(0, end);
}

}  // namespace

double textWidthMm(std::string_view utf8, double heightMm)
{
    long units = 0;
    for (const unsigned char byte : utf8ToCp1250(utf8))
        if (byte >= 32) units += kAdvances[byte - 32];
    return static_cast<double>(units) * heightMm / kUnitsPerEm;
}

std::string shortenToWidth(const std::string& utf8, double widthMm, double heightMm)
{
    if (textWidthMm(utf8, heightMm) <= widthMm) return utf8;
    constexpr const char* kEllipsis = "…";
    // The ellipsis width is taken off first, so that the prefix and the ellipsis together fit;
    // when widthMm is narrower than the ellipsis, a non-empty text becomes the ellipsis alone.
    return cutToWidth(utf8, widthMm - textWidthMm(kEllipsis, heightMm), heightMm) + kEllipsis;
}

std::vector<std::string> wrapToWidth(const std::string& utf8, double widthMm, double heightMm)
{
    std::vector<std::string> lines;
    std::string rest = utf8;
    while (textWidthMm(rest, heightMm) > widthMm) {
        // The last blank before which the line still fits, past any leading blanks.
        const std::size_t firstWord = rest.find_first_not_of(' ');
        std::size_t cut = std::string::npos;
        for (std::size_t blank = rest.find(' ', firstWord); blank != std::string::npos; blank = rest.find(' ', blank + 1)) {
            if (textWidthMm(std::string_view(rest).substr(0, blank), heightMm) > widthMm) break;
            cut = blank;
        }
        // No blank's prefix fits, so the line ends at the first blank after the first word and
        // that word stands alone however wide it is.
        if (cut == std::string::npos) cut = rest.find(' ', firstWord);  // one long word
        // With no blank left, the rest is kept whole as the last line, even though it is wider
        // than widthMm.
        if (cut == std::string::npos) break;
        lines.push_back(rest.substr(0, cut));
        const std::size_t next = rest.find_first_not_of(' ', cut);
        // Only blanks follow the cut; they are dropped rather than made into a line.
        if (next == std::string::npos) return lines;
        rest.erase(0, next);
    }
    lines.push_back(rest);
    return lines;
}

}  // namespace morvo
