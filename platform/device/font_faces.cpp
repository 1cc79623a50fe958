/*
 * Maps requested face names to the family names in a fixed table, and turns text in the Symbol
 * face into the Greek letters that face's letter positions stand for.
 */
#include "device/font_faces.h"

#include <array>
#include <utility>

namespace morvo::device {

namespace {

std::string_view withoutCharsetSuffix(std::string_view face)
{
    while (!face.empty() && face.back() == ' ') face.remove_suffix(1);
    // Trailing spaces go first, then one " CE" suffix: "Arial CE  " becomes "Arial"; a name that
    // is only " CE" is kept, being no longer than 3.
    if (face.size() > 3 && face.substr(face.size() - 3) == " CE") face.remove_suffix(3);
    return face;
}

// Greek letters of the Symbol face's letter positions, "A".."Z" then "a".."z".
constexpr std::u16string_view kGreekUpper = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
constexpr std::u16string_view kGreekLower = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";

}  // namespace

std::string resolvedFamily(std::string_view face)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFamilies{{
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Symbol", "Liberation Serif"},
        {"System", "DejaVu Sans"},
    }};
    const std::string_view base = withoutCharsetSuffix(face);
    for (const auto& [name, family] : kFamilies)
        if (base == name) return std::string(family);
    // A face not in the table comes back trimmed but otherwise as given.
    return std::string(base);
}

bool isSymbolFace(std::string_view face) { return withoutCharsetSuffix(face) == "Symbol"; }

std::u16string symbolToGreek(std::u16string_view text)
{
    std::u16string out(text);
    for (char16_t& c : out) {
        // Only ASCII letters change, each to the letter at its index in the matching table; every
        // other character stays.
        if (c >= u'A' && c <= u'Z') c = kGreekUpper[c - u'A'];
        else if (c >= u'a' && c <= u'z') c = kGreekLower[c - u'a'];
    }
    return out;
}

}  // namespace morvo::device
