#pragma once

#include "detail/design_charts.h"
#include "runtime/basic_types.h"

#include <array>
#include <string>
#include <variant>

namespace morvo {

// The required thickness of a base plate by the plate cases of the standard's annex. Forces in
// kN, stresses and fd in MPa, lengths and thicknesses in mm. A computation gives either the
// thickness or the message that refuses its inputs; an arithmetic failure raises RuntimeError.
using Thickness = std::variant<Single, std::string>;

// ---- Plate steel ---------------------------------------------------------------------------

struct PlateSteel {
    const char* name;                 // the entry of the plate-steel list
    Single fd;
    Integer limit;                    // mm; beyond it the grade's rule applies
};
inline constexpr int kUserPlateSteel = 6;
// Grades 1 to 5; grade 6 ("inna stal") is the user's own.
inline constexpr std::array<PlateSteel, 5> kPlateSteels = {{
    {"St0S", 175, 40},
    {"St3SX,St3SY,St3S,St3V,St3W", 205, 40},
    {"St4VX,St4VY,St4V,St4W", 225, 40},
    {"18G2,18G2A", 295, 30},
    {"18G2AV", 360, 30},
}};
inline constexpr const char* kUserPlateSteelEntry = "inna stal";

// A computed thickness in whole millimetres under the thickness rule of the grade, or the
// message that refuses it. userName is the user grade's name, used in its message.
struct RoundedThickness {
    Integer t = 0;
    std::string refusal;              // empty when accepted
};
RoundedThickness thicknessRule(Single t, int grade, Single fd, Integer limit, const std::string& userName);

// ---- Cases 1 to 4 --------------------------------------------------------------------------

// Case 1: cantilever part over a tensioned anchor.
Thickness cantileverInTension(Single bs, Single ca, Single S, Single fd);

// Case 2: cantilever part pressed by the concrete, sigmaEdge at the plate edge, sigmaColumn at
// the column or rib.
Thickness cantileverInCompression(Single L, Single sigmaEdge, Single sigmaColumn, Single fd);

// Cases 3.1, 3.2 and 3.3: pressed plate part supported on four, three or two edges.
enum class SupportedEdges { Four, Three, Two };
// The coefficient of table B.2 at r = b / l, interpolated linearly; nothing outside the row.
std::optional<Single> supportedPartAlpha(SupportedEdges edges, Single r);
struct SupportedPart {
    Integer l, b;                     // whole mm
    Single sigma;
};
// The message for l < b is kLengthBelowWidth; the caller exchanges the two fields.
inline constexpr const char* kLengthBelowWidth = "Długośc fragmentu blachy musi być większa od szerokości!";
Thickness supportedPart(SupportedEdges edges, const SupportedPart& part, Single fd);

// Case 4: plate under an IPE or HEB column without stiffening ribs, elastic model.
struct ColumnProfile {
    const char* name;
    Single k;
    Integer h, bf;                    // mm
};
extern const std::array<ColumnProfile, 25> kColumnProfiles;
// profile is 1 to 25, 0 for none.
Thickness plateUnderColumn(int profile, Single sigma, Single fd);

// ---- Cases 5.1 and 5.2 ---------------------------------------------------------------------

// A plate part fixed on three edges (chart B.2) or on two edges (chart B.3), loaded by the
// tension S of one anchor at the distances a and c.
enum class FixedEdges { Three, Two };
struct AnchoredPart {
    Integer b, a, c;                  // whole mm
    Single S;
};
// eta read from the case's chart at x = b / c and y = a / c, interpolated between the curves.
std::variant<Single, std::string> anchoredPartEta(FixedEdges edges, Single x, Single y);
Thickness anchoredPart(FixedEdges edges, const AnchoredPart& part, Single fd);

}  // namespace morvo
