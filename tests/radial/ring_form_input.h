#pragma once

#include "radial/morvo3ok.h"

#include <array>
#include <string>
#include <vector>

namespace morvo::test {

// Loads of a ring case as typed: N [kN], M [kNm], V [kN].
using RingLoads = std::vector<std::array<const char*, 3>>;

// Types a ring of 600 mm outer radius, the inner radius Rw, with the bolts of the listed diameter
// on 450 mm, under the loads, into the input form, as a user does.
inline void enterRing(Morvo3OK& f, const RingLoads& loads, int diameterIndex, const char* Rw = "300",
                      const char* bolts = "8")
{
    f.selectTab(f.SSTab1, 1);
    f.edit(f.Text3, "600");
    f.edit(f.Text4, Rw);
    f.edit(f.Text1, std::to_string(loads.size()));
    f.SetFocus(f.Text3);
    f.selectTab(f.SSTab1, 3);
    f.edit(f.Text11, "450");
    f.edit(f.Text12, bolts);
    f.choose(f.cmbFi, diameterIndex);
    f.selectTab(f.SSTab1, 2);
    for (std::size_t row = 0; row < loads.size(); ++row) {
        f.edit(f.Text6[row], loads[row][0]);
        f.edit(f.Text7[row], loads[row][1]);
        f.edit(f.Text5[row], loads[row][2]);
    }
}

}  // namespace morvo::test
