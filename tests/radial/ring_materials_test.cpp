#include "radial/ring_materials.h"
#include "support/concrete_classes.h"

#include <gtest/gtest.h>

namespace morvo {
namespace {

// The ring program's one list: the newer standard's classes B15 to B37, fck / 1.8 and fck / 1.5
// (fck = 12, 16, 20, 25, 30 MPa) as its table rounds them, with the moduli of that standard.
TEST(RingConcreteClass, EveryClassOfTheList)
{
    const test::TabulatedClass classes[] = {
        {"B15", 6.7f, 8.0f, 27000, 40, 1.0f},     {"B20", 8.9f, 10.6f, 29000, 35, 0.866f},
        {"B25", 11.1f, 13.3f, 30000, 32, 0.775f}, {"B30", 13.9f, 16.7f, 31000, 30, 0.693f},
        {"B37", 16.7f, 20.0f, 32000, 28, 0.632f},
    };
    for (Integer position = 1; position <= 5; ++position) {
        SCOPED_TRACE(position);
        test::expectClass(ringConcreteClass(position), classes[position - 1]);
    }
    EXPECT_FALSE(ringConcreteClass(0));
    EXPECT_FALSE(ringConcreteClass(6));
}

}  // namespace
}  // namespace morvo
