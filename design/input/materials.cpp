/*
 * Builds the concrete class names of a standard by taking class positions 1 up to the standard's
 * class count, in order.
 */
#include "input/materials.h"

#include "calc/design_values.h"

namespace morvo {

std::vector<std::string> concreteClassList(Integer norma)
{
    const Integer count = concreteClassCount(norma);
    std::vector<std::string> names;
    for (Integer position = 1; position <= count; ++position)
        names.emplace_back(concreteClass(position, norma)->name);
    return names;
}

}  // namespace morvo
