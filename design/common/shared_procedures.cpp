/*
 * Two small helpers used by both design programs: formatting a number with a decimal point
 * whatever the locale, and centring a form on the screen.
 */
#include "common/shared_procedures.h"

#include "format/number_format.h"

#include <algorithm>

namespace morvo {

std::string Liczba_z_kropka(Single value, const std::string& pattern)
{
    std::string text = formatNumber(value, pattern);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

void Centruj_forme(FormGeometry& form, const Screen& screen)
{
    const ScreenSize size = screen.size();
    form.Left = (size.width - form.Width) / 2;
    form.Top = (size.height - form.Height) / 2;
}

}  // namespace morvo
