// Whatever a settings file holds, the values read from it are written and read again unchanged,
// for the settings files of both design programs. Every input of the settings fuzz corpus is one
// such file.
#include "fuzz/settings_values.h"
#include "input/settings_file.h"
#include "radial/ring_settings_file.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using fuzz::settingsValues;

MorvoK readMain(const fs::path& dir)
{
    MorvoK k;
    Czytaj_konfiguracje(k, dir);
    return k;
}

MorvoKOK readRing(const fs::path& dir)
{
    MorvoKOK k;
    Czytaj_konfiguracje(k, dir);
    return k;
}

// Calls check with each input of the corpus and its name.
template <typename Check>
std::size_t forEachCorpusInput(Check check)
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MORVO_FUZZ_CORPUS) / "settings")) {
        check(test::readBytes(entry.path()), entry.path().filename().string());
        ++count;
    }
    return count;
}

TEST(SettingsRoundTrip, UserSteelNamesKeepTheirLeadingComma)
{
    test::TempDir dir;
    MorvoK main;
    MorvoKOK ring;
    for (auto* k : {&main.Su_nazwa, &ring.Su_nazwa}) *k = ",St3S";
    for (auto* k : {&main.Sb_nazwa, &ring.Sb_nazwa}) *k = ", blacha";
    Zapisz_konfiguracje(main, dir.path(), dir.path());
    writeRingSettings(ring, dir.path());
    const MorvoK mainRead = readMain(dir.path());
    const MorvoKOK ringRead = readRing(dir.path());
    for (const auto& [anchor, plate] : {std::pair{mainRead.Su_nazwa, mainRead.Sb_nazwa},
                                        std::pair{ringRead.Su_nazwa, ringRead.Sb_nazwa}}) {
        EXPECT_EQ(anchor, ",St3S");
        EXPECT_EQ(plate, ", blacha");
    }
}

TEST(SettingsRoundTrip, MainProgramKeepsEveryValueItReads)
{
    test::TempDir dir;
    const auto inputs = forEachCorpusInput([&dir](const std::string& bytes, const std::string& name) {
        test::writeBytes(dir / kSettingsFileName, bytes);
        MorvoK first = readMain(dir.path());
        // No print result file in the directory: the first page stays as read.
        Zapisz_konfiguracje(first, dir.path(), dir.path());
        EXPECT_THAT(settingsValues(first).differences(settingsValues(readMain(dir.path()))), IsEmpty()) << name;
    });
    EXPECT_GT(inputs, 0u);
}

TEST(SettingsRoundTrip, RingProgramKeepsEveryValueItReads)
{
    test::TempDir dir;
    const auto inputs = forEachCorpusInput([&dir](const std::string& bytes, const std::string& name) {
        test::writeBytes(dir / kRingSettingsFileName, bytes);
        const MorvoKOK first = readRing(dir.path());
        writeRingSettings(first, dir.path());
        EXPECT_THAT(settingsValues(first).differences(settingsValues(readRing(dir.path()))), IsEmpty()) << name;
    });
    EXPECT_GT(inputs, 0u);
}

}  // namespace
}  // namespace morvo
