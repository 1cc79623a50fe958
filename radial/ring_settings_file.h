#pragma once

#include "radial/morvokok.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

inline constexpr const char* kRingSettingsFileName = "Morvorad.cfg";

// Sets the ring program's defaults, then reads "Morvorad.cfg" of the program directory over
// them: a missing file or line, an item that is not a number, or a radius the ring cannot have
// keeps the default; another value out of bounds is clamped. Temporaries of the file that an
// ended program left are removed first.
void Czytaj_konfiguracje(MorvoKOK& k, const std::filesystem::path& programDir);

// The lines of the settings file.
std::vector<std::string> ringSettingsLines(const MorvoKOK& k);

// Writes the settings file through a temporary file; throws FileWriteError, leaving the
// previous file whole.
void writeRingSettings(const MorvoKOK& k, const std::filesystem::path& programDir);

// Reads the report texts and the ring texts of k.Jezyk ("Morvopl.txt" and "Morvoplok.txt" for
// Polish, and so on). False when either file cannot be read; its texts are then empty.
bool Czytaj_jezyk(MorvoKOK& k, const std::filesystem::path& programDir);

}  // namespace morvo
