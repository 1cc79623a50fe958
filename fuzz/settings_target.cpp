// The settings file readers of both design programs and the language file reader. Whatever the
// file holds, the settings come out within their bounds, and written and read again they keep
// their values.
#include "fuzz/fuzz_support.h"
#include "fuzz/settings_values.h"
#include "fuzz/targets.h"
#include "input/settings_file.h"
#include "radial/ring_settings_file.h"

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
    // No print result in the directory: the first page stays as read.
    Zapisz_konfiguracje(k, directory, directory);
    MorvoK again;
    Czytaj_konfiguracje(again, directory);
    require(settingsValues(again).differences(settingsValues(k)).empty(), "settings read back as written");

    writeFile(directory / kRingSettingsFileName, bytes);
    MorvoKOK ring;
    Czytaj_konfiguracje(ring, directory);
    writeRingSettings(ring, directory);
    MorvoKOK ringAgain;
    Czytaj_konfiguracje(ringAgain, directory);
    require(settingsValues(ringAgain).differences(settingsValues(ring)).empty(), "ring settings read back as written");

    writeFile(directory / "Morvopl.txt", bytes);
    k.Jezyk = 0;
    Integer loaded = -1;
    require(Czytaj_jezyk(k, directory, loaded) && loaded == 0, "language file read");
    return 0;
}

}  // namespace morvo::fuzz
