#pragma once

#include "calc/design_values.h"

#include <gtest/gtest.h>

#include <optional>

namespace morvo::test {

// A concrete class as the standard tabulates it: design strength of a plain and of a reinforced
// footing and modulus [MPa], and the two anchorage coefficients.
struct TabulatedClass {
    const char* name;
    Single RbPlain, RbReinforced, Eb, Wsp_zak1, Wsp_zak2;
};

inline void expectClass(const std::optional<ConcreteClass>& actual, const TabulatedClass& expected)
{
    ASSERT_TRUE(actual);
    EXPECT_STREQ(actual->name, expected.name);
    EXPECT_EQ(actual->RbPlain, expected.RbPlain);
    EXPECT_EQ(actual->RbReinforced, expected.RbReinforced);
    EXPECT_EQ(actual->Eb, expected.Eb);
    EXPECT_EQ(actual->Wsp_zak1, expected.Wsp_zak1);
    EXPECT_EQ(actual->Wsp_zak2, expected.Wsp_zak2);
}

}  // namespace morvo::test
