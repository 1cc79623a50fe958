/*
 * Builds the refusal text of a FieldRange, naming the field and its bounds.
 */
#include "common/input_ranges.h"

#include "format/number_format.h"

namespace morvo {

std::string FieldRange::message() const
{
    return std::string("Pole „") + field + "” przyjmuje wartości " + (aboveLow ? "większe od " : "od ") +
           formatNumber(low, "0") + " do " + formatNumber(high, "0");
}

}  // namespace morvo
