#pragma once

#include "input/morvo3.h"

#include <array>
#include <string>
#include <vector>

namespace morvo::test {

// Loads of a case as typed: N [kN], M1, M2 [kNm], Vx, Vy [kN].
using PlateLoads = std::vector<std::array<const char*, 5>>;

// Types the load rows and their count into the main input form's fields.
inline void enterLoads(Morvo3& f, const PlateLoads& loads)
{
    for (std::size_t row = 0; row < loads.size(); ++row) {
        f.Text6[row].Text = loads[row][0];
        f.Text7[row].Text = loads[row][1];
        f.Text8[row].Text = loads[row][2];
        f.Text5[row].Text = loads[row][3];
        f.Text10[row].Text = loads[row][4];
    }
    f.Text1.Text = std::to_string(loads.size());
}

}  // namespace morvo::test
