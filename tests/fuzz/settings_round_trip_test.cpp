// Whatever a settings file holds, the values read from it are written and read again unchanged,
// for the settings files of both design programs. Every input of the settings fuzz corpus is one
// such file.
#include "input/settings_file.h"
#include "radial/ring_settings_file.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <array>
#include <charconv>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

// Each settings value by name, as a text that tells every value of its type apart.
class Values {
public:
    void add(const std::string& name, const std::string& value) { values_[name] = value; }
    template <typename T>
    void add(const std::string& name, T value)
        requires std::is_arithmetic_v<T>
    {
        char text[64];
        if (value == 0) value = 0;  // -0 is the same value
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        values_[name] = std::string(text, end);
    }
    template <typename T, std::size_t N>
    void add(const std::string& name, const std::array<T, N>& slots)
    {
        for (std::size_t i = 1; i < N; ++i) add(name + "(" + std::to_string(i) + ")", slots[i]);
    }

    // The names whose values differ from the other's.
    std::vector<std::string> differences(const Values& other) const
    {
        std::vector<std::string> names;
        for (const auto& [name, value] : values_)
            if (other.values_.at(name) != value) names.push_back(name + ": " + value + " then " + other.values_.at(name));
        return names;
    }

private:
    std::map<std::string, std::string> values_;
};

#define MORVO_ADD(values, k, field) values.add(#field, k.field)

template <typename State>
Values sharedValues(const State& k)
{
    Values v;
    MORVO_ADD(v, k, Norma);
    MORVO_ADD(v, k, Strona);
    MORVO_ADD(v, k, Naz_proj);
    MORVO_ADD(v, k, Nrbetonu);
    MORVO_ADD(v, k, Nrstali);
    MORVO_ADD(v, k, Tryb_n);
    MORVO_ADD(v, k, n_Eb);
    MORVO_ADD(v, k, Jezyk);
    MORVO_ADD(v, k, Tryb_sru);
    MORVO_ADD(v, k, Su_fd);
    MORVO_ADD(v, k, Su_Re);
    MORVO_ADD(v, k, Su_Rm);
    MORVO_ADD(v, k, Su_fimax);
    MORVO_ADD(v, k, Su_nazwa);
    MORVO_ADD(v, k, Sb_fd);
    MORVO_ADD(v, k, Sb_tmax);
    MORVO_ADD(v, k, Sb_nazwa);
    MORVO_ADD(v, k, Tryb_RTF);
    return v;
}

Values values(const MorvoK& k)
{
    Values v = sharedValues(k);
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) v.add("Tab_obc(" + std::to_string(row) + ")", k.Tab_obc[row]);
    MORVO_ADD(v, k, Lx_mm);
    MORVO_ADD(v, k, Ly_mm);
    MORVO_ADD(v, k, Sr_xmm[1]);
    MORVO_ADD(v, k, Sr_ymm[1]);
    MORVO_ADD(v, k, Sr_x[1]);
    MORVO_ADD(v, k, Sr_y[1]);
    return v;
}

Values values(const MorvoKOK& k)
{
    Values v = sharedValues(k);
    MORVO_ADD(v, k, Obc_N);
    MORVO_ADD(v, k, Obc_M);
    MORVO_ADD(v, k, Obc_V);
    MORVO_ADD(v, k, Obc_NkG);
    MORVO_ADD(v, k, Obc_MkG);
    MORVO_ADD(v, k, Obc_VkG);
    MORVO_ADD(v, k, R_zewn);
    MORVO_ADD(v, k, R_wewn);
    MORVO_ADD(v, k, R_srub);
    MORVO_ADD(v, k, Rz_cm);
    MORVO_ADD(v, k, Rw_cm);
    MORVO_ADD(v, k, R_srub_cm);
    MORVO_ADD(v, k, Nr_fi);
    MORVO_ADD(v, k, Liczba_srub);
    return v;
}

#undef MORVO_ADD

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
    for (const auto& [anchor, plate] : {std::pair{readMain(dir.path()).Su_nazwa, readMain(dir.path()).Sb_nazwa},
                                        std::pair{readRing(dir.path()).Su_nazwa, readRing(dir.path()).Sb_nazwa}}) {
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
        EXPECT_THAT(values(first).differences(values(readMain(dir.path()))), IsEmpty()) << name;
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
        EXPECT_THAT(values(first).differences(values(readRing(dir.path()))), IsEmpty()) << name;
    });
    EXPECT_GT(inputs, 0u);
}

}  // namespace
}  // namespace morvo
