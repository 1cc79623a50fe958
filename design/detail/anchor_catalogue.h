#pragma once

#include "runtime/basic_types.h"

#include <string>

namespace morvo {

// What an anchor is chosen for: the bolt's diameter [mm] and core area [cm²], the steel's
// design strength fd [MPa], the concrete's anchorage coefficients and the plate-plus-grout
// thickness tpg [mm].
struct AnchorBolt {
    Integer d = 0;
    Double As = 0;
    Single fd = 0;
    Single Wsp_zak1 = 0, Wsp_zak2 = 0;
    Integer tpg = 0;
};

// The two anchors of the catalogue for one bolt, lengths in mm. A family without a value for
// the diameter holds 0 there; a diameter outside the catalogue leaves every catalogue value 0.
struct AnchorSizes {
    Single capacity = 0;              // kN
    Long D = 0, Lh = 0;               // bend diameter and developed length of the hook
    Long LF = 0;                      // straight base length of the hooked anchor
    Long LP = 0;                      // base length of the plate anchor
    Long a = 0, t = 0;                // anchor plate a x a x t
    Long L1 = 0;                      // rib length, large plate anchors only
    Long Ld = 0;                      // threaded length
    Long hookedLo = 0, plateLo = 0;   // straight lengths
    Long hookedTotal = 0, plateTotal = 0;  // total lengths, rounded to 50 mm

    // No plate anchor below 20 mm; from 48 mm the plate anchor has ribs.
    static bool plateOffered(Integer d) { return d >= 20; }
    static bool largePlate(Integer d) { return d >= 48; }
};

AnchorSizes anchorSizes(const AnchorBolt& bolt);

// The nearest multiple of 50 mm, halves upwards.
Long round50(double length);

// "F-24-1550" and "P-24-650".
std::string hookedDesignation(Integer d, const AnchorSizes& sizes);
std::string plateDesignation(Integer d, const AnchorSizes& sizes);

}  // namespace morvo
