#pragma once

#include "common/morvok.h"

#include <filesystem>

namespace morvo {

inline constexpr const char* kSettingsFileName = "Morvo.cfg";

// A load in kN or kNm as the settings file keeps it: whole tenths, rounded down.
Single loadInTenths(Double load);

// Takes the next page number from the print result file in the program's directory when the
// last print job succeeded, then writes the settings file in the settings directory. A failed
// write leaves the previous file whole and throws FileWriteError.
void Zapisz_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir,
                         const std::filesystem::path& programDir);

// Sets the values the main form carries before its settings are read, then reads the settings
// file over them; a missing file or line keeps the default, a value out of bounds is clamped.
// Temporaries of the file that an ended program left are removed first.
void Czytaj_konfiguracje(MorvoK& k, const std::filesystem::path& settingsDir);

// Reads the language file of k.Jezyk into Teksty (lines the file lacks stay empty) and records
// the language loaded. False when the file cannot be read.
bool Czytaj_jezyk(MorvoK& k, const std::filesystem::path& languageDir, Integer& Jezyk_wczytany);

}  // namespace morvo
