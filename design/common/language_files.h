#pragma once

#include "runtime/basic_types.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>

namespace morvo {

// The report language files by language 0..4: Polish, Polish without diacritics, English,
// French, German.
inline constexpr std::array<const char*, 5> kLanguageFiles = {
    "Morvopl.txt", "Morvop2.txt", "Morvogb.txt", "Morvofr.txt", "Morvoge.txt"};

inline constexpr const char* kLanguageFileMissing =
    "Nie można odczytać pliku tekstów wyników w wybranym języku.";

// Reads the file's lines into texts[1..] (slot 0 unused); lines the file lacks become empty.
// False, with every text empty, when the language is not 0..4 or the file cannot be read.
bool readLanguageTexts(const std::filesystem::path& file, std::span<std::string> texts);

// The language's file of the given list, or an empty path for a language outside 0..4.
std::filesystem::path languageFile(const std::filesystem::path& dir,
                                   const std::array<const char*, 5>& files, Integer language);

}  // namespace morvo
