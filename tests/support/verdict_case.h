#pragma once

#include "runtime/basic_types.h"

#include <gtest/gtest.h>

#include <string>

namespace morvo::test {

// One load case N [kN], M [kNm], V [kN] computed with the horizontal force carried by all bolts
// (mode 0) or by those of the compressed zone (mode 1), what its lines say, and whether every
// check holds.
struct VerdictCase {
    const char* name;
    Integer mode;
    const char* N;
    const char* M;
    const char* V;
    const char* says;
    bool checksHold;
};

// The results window's verdict on the case: its status panel and whether it offers the anchor.
inline void expectVerdict(const VerdictCase& c, const std::string& lines, const std::string& status,
                          bool anchorOffered)
{
    EXPECT_NE(lines.find(c.says), std::string::npos) << lines;
    EXPECT_EQ(status, c.checksHold ? "OK" : " Przekroczone naprezenia !! ");
    EXPECT_EQ(anchorOffered, c.checksHold);
}

}  // namespace morvo::test
