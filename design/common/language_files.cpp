/*
 * Finds and reads the report language file whose lines fill the text slots from 1 up.
 */
#include "common/language_files.h"

#include "text/text_file.h"

namespace morvo {

bool readLanguageTexts(const std::filesystem::path& file, std::span<std::string> texts)
{
    // An empty path, which languageFile gives for a language outside 0..4, is not read, so every
    // slot is cleared.
    const auto lines = file.empty() ? std::nullopt : readTextLines(file);
    for (std::size_t number = 1; number < texts.size(); ++number) {
        const bool present = lines && number <= lines->size();
        texts[number] = present ? (*lines)[number - 1] : std::string();
    }
    return lines.has_value();
}

std::filesystem::path languageFile(const std::filesystem::path& dir,
                                   const std::array<const char*, 5>& files, Integer language)
{
    if (language < 0 || language >= static_cast<Integer>(files.size())) return {};
    return dir / files[language];
}

}  // namespace morvo
