/*
 * Maps a FontSpec onto a Qt font and measures text with it. resolveFont builds the font at a
 * 100-pixel reference size, derives the pixel size from the wanted height, and derives a
 * horizontal stretch from the wanted width. Measurement and drawing both go through resolveFont
 * and drawnText, so advances match the glyphs drawn.
 */
#include "device/qt/qt_fonts.h"

#include "device/font_faces.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace morvo::device {

namespace {

constexpr int kDefaultPixelSize = 16;
constexpr int kReferencePixelSize = 100;

QFont baseFont(const FontSpec& wanted)
{
    QFont font(QString::fromStdString(resolvedFamily(wanted.face)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight, 1, 1000)));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    font.setPixelSize(kReferencePixelSize);
    return font;
}

}  // namespace

QtFont resolveFont(const FontSpec& wanted)
{
    QtFont resolved{baseFont(wanted), 1.0};
    const QFontMetricsF reference(resolved.font);
    int pixels = kDefaultPixelSize;
    // A negative height is taken directly as the pixel size. A positive height is scaled by the
    // reference: with a reference height of 115 at 100 px, a wanted height of 23 gives
    // round(23*100/115) = 20 px.
    if (wanted.height < 0) pixels = -wanted.height;
    else if (wanted.height > 0)
        pixels = static_cast<int>(std::lround(wanted.height * kReferencePixelSize / reference.height()));
    // Ensures a pixel size of at least 1.
    pixels = std::max(pixels, 1);
    if (wanted.width > 0) {
        const double naturalWidth = reference.averageCharWidth() * pixels / kReferencePixelSize;
        // With an average width of 50 at 100 px and a size of 20 px, the natural width is 10, so a
        // wanted width of 30 gives a stretch of 3. A font with zero average width keeps a stretch
        // of 1.
        if (naturalWidth > 0) resolved.stretch = wanted.width / naturalWidth;
    }
    resolved.font.setPixelSize(pixels);
    return resolved;
}

QString drawnText(const FontSpec& wanted, std::u16string_view text)
{
    const std::u16string shown = isSymbolFace(wanted.face) ? symbolToGreek(text) : std::u16string(text);
    return QString::fromUtf16(shown.data(), static_cast<qsizetype>(shown.size()));
}

FontMetrics QtTextMeasurer::metrics(const FontSpec& wanted) const
{
    const QFontMetricsF metrics(resolveFont(wanted).font);
    return {static_cast<int>(std::lround(metrics.ascent())), static_cast<int>(std::lround(metrics.descent()))};
}

std::vector<int> QtTextMeasurer::advances(const FontSpec& wanted, std::u16string_view text) const
{
    const QtFont resolved = resolveFont(wanted);
    const QFontMetricsF metrics(resolved.font);
    const QString shown = drawnText(wanted, text);
    std::vector<int> out;
    out.reserve(shown.size());
    // Each advance is stretched and rounded on its own, so a run's width is the sum of the rounded
    // values.
    for (QChar c : shown) out.push_back(static_cast<int>(std::lround(metrics.horizontalAdvance(c) * resolved.stretch)));
    return out;
}

}  // namespace morvo::device
