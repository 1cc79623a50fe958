/*
 * Record types and constants of the enhanced metafile format, included by both the reader and the
 * writer so the two agree on every field value.
 */
#pragma once

#include <cstdint>

namespace morvo::device::emf {

// Record types of the enhanced metafile format that our metafiles use.
enum RecordType : std::uint32_t {
    kHeader = 1,
    kPolyline = 4,
    kEof = 14,
    kSetBkMode = 18,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kMoveToEx = 27,
    kSelectObject = 37,
    kCreatePen = 38,
    kDeleteObject = 40,
    kEllipse = 42,
    kRectangle = 43,
    kStretchDibits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
};

inline constexpr std::uint32_t kSignature = 0x464D4520;  // " EMF"
inline constexpr std::uint32_t kVersion = 0x00010000;
inline constexpr std::uint32_t kHeaderSize = 108;
// The high bit marks a stock object, which takes no slot in the object table.
inline constexpr std::uint32_t kStockObject = 0x80000000;
inline constexpr std::uint32_t kStockWhiteBrush = kStockObject | 0;
inline constexpr std::uint32_t kStockNullBrush = kStockObject | 5;
inline constexpr std::uint32_t kTextAlignBaseline = 24;
inline constexpr std::uint32_t kTextAlignRight = 2;
// Includes the right bit 2, which is why the reader tests it first.
inline constexpr std::uint32_t kTextAlignCentre = 6;
inline constexpr std::uint32_t kBkModeTransparent = 1;
inline constexpr std::uint32_t kGraphicsModeCompatible = 1;
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;
inline constexpr std::uint32_t kLogFontSize = 92;
// Counts UTF-16 units, the terminating NUL included.
inline constexpr int kFaceNameChars = 32;

}  // namespace morvo::device::emf
