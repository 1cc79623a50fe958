#pragma once

#include "forms/form_geometry.h"
#include "runtime/basic_types.h"
#include "screen/screen.h"

#include <string>

namespace morvo {

// The value formatted with the pattern, every "," then replaced by ".", so the print utility
// and RTF readers get a decimal point whatever the user's locale.
std::string Liczba_z_kropka(Single value, const std::string& pattern);

// Centres the form on the screen.
void Centruj_forme(FormGeometry& form, const Screen& screen);

}  // namespace morvo
