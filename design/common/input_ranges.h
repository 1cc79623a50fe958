#pragma once

#include <string>

namespace morvo {

// The values a numeric input field accepts: what an engineer's design can have. A number outside
// is refused with a message that names the field and its range.
struct FieldRange {
    const char* field;  // the field's caption
    double low, high;
    bool aboveLow = false;  // low itself is refused

    bool contains(double value) const { return (aboveLow ? value > low : value >= low) && value <= high; }
    std::string message() const;
};

inline constexpr FieldRange kCaseCountRange{"Liczba przypadków obciążenia", 1, 6};
inline constexpr FieldRange kPlateLengthRange{"Długość płyty (Lx) mm", 50, 5000};
inline constexpr FieldRange kPlateWidthRange{"Szerokość płyty (Ly) mm", 50, 5000};
inline constexpr FieldRange kFirstPageRange{"Numer pierwszej strony obliczeń", 1, 9999};
inline constexpr FieldRange kModularRatioRange{"Es/Eb", 1, 50};
// Compression only: a negative N has a message of its own.
inline constexpr FieldRange kAxialForceRange{"N [kN]", 0, 100000};
inline constexpr FieldRange kMoment1Range{"M1 [kNm]", -100000, 100000};
inline constexpr FieldRange kMoment2Range{"M2 [kNm]", -100000, 100000};
inline constexpr FieldRange kShearXRange{"Vx [kN]", -100000, 100000};
inline constexpr FieldRange kShearYRange{"Vy [kN]", -100000, 100000};
// The ring program's outer radius, bolt count and loads; N must press on the ring.
inline constexpr FieldRange kRingRadiusRange{"Promień zewnętrzny pierścienia (Rz) mm", 25, 5000};
// From three bolts on, the bolt farthest from the compressed edge is the worst direction of the
// moment, which the ring analysis takes.
inline constexpr FieldRange kRingBoltCountRange{"Liczba śrub na obwodzie", 3, 50};
inline constexpr FieldRange kRingAxialForceRange{"N [kN]", 0, 100000, true};
inline constexpr FieldRange kRingMomentRange{"M [kNm]", -100000, 100000};
inline constexpr FieldRange kRingShearRange{"V [kN]", -100000, 100000};
// The plate and grout under an anchor's nut, mm.
inline constexpr FieldRange kAnchorThicknessRange{"Łączna grubość blachy czołowej i podlewki w mm", 0, 1000};
// The user's own steel grades, MPa.
inline constexpr FieldRange kDesignStrengthRange{"Wytrzymałość obliczeniowa", 50, 1500};
inline constexpr FieldRange kTensileStrengthRange{"Wytrzymałość na rozciąganie", 50, 1500};
inline constexpr FieldRange kYieldStrengthRange{"Granica plastyczności", 50, 1500};

}  // namespace morvo
