// The main program's settings file and language file readers. Settings read from any file and
// written again must read back to the same file: the reader keeps every value in its bounds.
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "input/settings_file.h"
#include "text/text_file.h"

namespace morvo::fuzz {

namespace {

std::string settingsWritten(const std::filesystem::path& directory)
{
    MorvoK k;
    Czytaj_konfiguracje(k, directory);
    Zapisz_konfiguracje(k, directory, directory);
    return std::get<std::string>(readFileBytes(directory / kSettingsFileName, kDefaultInputFileLimit));
}

}  // namespace

int settings(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path directory = [] {
        const auto d = scratchDirectory() / "settings";
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    writeFile(directory / kSettingsFileName, bytes);
    const std::string first = settingsWritten(directory);
    require(settingsWritten(directory) == first, "settings written read back the same");

    writeFile(directory / "Morvopl.txt", bytes);
    MorvoK k;
    k.Jezyk = 0;
    Integer loaded = -1;
    require(Czytaj_jezyk(k, directory, loaded) && loaded == 0, "language file read");
    return 0;
}

}  // namespace morvo::fuzz
