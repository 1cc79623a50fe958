// The main program's settings file and language file readers. Whatever the file holds, the
// settings come out within their bounds and can be written again.
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "input/settings_file.h"

namespace morvo::fuzz {

int settings(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path directory = [] {
        const auto d = scratchDirectory() / "settings";
        std::filesystem::create_directories(d);
        return d;
    }();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    writeFile(directory / kSettingsFileName, bytes);
    MorvoK k;
    Czytaj_konfiguracje(k, directory);
    const auto within = [](Integer value, int low, int high) { return value >= low && value <= high; };
    require(within(k.Norma, 0, 1) && within(k.Nrbetonu, 1, k.Norma == 1 ? 4 : 5) && within(k.Nrstali, 1, 7) &&
                within(k.Tryb_n, 0, 1) && within(k.Jezyk, 0, 4) && within(k.Tryb_sru, 0, 1) &&
                within(k.Tryb_RTF, 0, 2) && k.Strona >= 1 && k.Lx_mm >= 1 && k.Ly_mm >= 1,
            "settings within their bounds");
    Zapisz_konfiguracje(k, directory, directory);

    writeFile(directory / "Morvopl.txt", bytes);
    k.Jezyk = 0;
    Integer loaded = -1;
    require(Czytaj_jezyk(k, directory, loaded) && loaded == 0, "language file read");
    return 0;
}

}  // namespace morvo::fuzz
