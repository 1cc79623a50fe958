#include "device/text_run.h"

#include <cmath>
#include <numbers>

namespace morvo::device {

namespace {

char32_t decodeNext(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    ++i;
    while (extra-- > 0 && i < text.size() && (byte(i) & 0xC0) == 0x80) code = (code << 6) | (byte(i++) & 0x3F);
    return code;
}

Point along(Point from, double distance, int escapement)
{
    const double angle = escapement / 10.0 * std::numbers::pi / 180.0;
    return {from.x + static_cast<int>(std::lround(distance * std::cos(angle))),
            from.y - static_cast<int>(std::lround(distance * std::sin(angle)))};
}

}  // namespace

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = decodeNext(utf8, i);
        if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view utf16)
{
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size())
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

TextRun measureText(const TextMeasurer& measurer, const FontSpec& font, std::string_view utf8)
{
    TextRun run;
    run.text = toUtf16(utf8);
    run.advances = measurer.advances(font, run.text);
    for (int advance : run.advances) run.width += advance;
    run.metrics = measurer.metrics(font);
    return run;
}

int fitCount(const TextRun& run, int maxExtent)
{
    int used = 0;
    int count = 0;
    for (int advance : run.advances) {
        if (used + advance > maxExtent) break;
        used += advance;
        ++count;
    }
    return count;
}

Point textStart(Point reference, TextAlign align, int width, int escapement)
{
    switch (align) {
    case TextAlign::Left: return reference;
    case TextAlign::Right: return along(reference, -width, escapement);
    case TextAlign::Centre: return along(reference, -width / 2.0, escapement);
    }
    return reference;
}

Point positionAfterText(Point reference, TextAlign align, int width, int escapement)
{
    switch (align) {
    case TextAlign::Left: return along(reference, width, escapement);
    case TextAlign::Right: return along(reference, -width, escapement);
    case TextAlign::Centre: return reference;
    }
    return reference;
}

}  // namespace morvo::device
