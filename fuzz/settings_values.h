/*
 * Flattens a settings state into a sorted map from field name to a text of its value, so two
 * readings of a file can be compared name by name. sharedValues records the fields both settings
 * types hold, and each settingsValues overload adds the fields of its own type. differences then
 * walks one map and looks each name up in the other. Both sides must come from the same overload,
 * since a name missing from the other map makes at throw std::out_of_range.
 */
#pragma once

// The values the settings files of both design programs keep, by name, so that two readings of
// a file can be compared.

#include "common/morvok.h"
#include "radial/morvokok.h"

#include <array>
#include <charconv>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace morvo::fuzz {

// Each settings value by name, as a text that tells every value of its type apart.
class SettingsValues {
public:
    void add(const std::string& name, const std::string& value) { values_[name] = value; }
    // Numbers are written with to_chars in its shortest form, which reads back as the same value,
    // so equal texts mean equal values.
    template <typename T>
    void add(const std::string& name, T value)
        requires std::is_arithmetic_v<T>
    {
        char text[64];
        if (value == 0) value = 0;  // -0 is the same value
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        values_[name] = std::string(text, end);
    }
    // Index 0 is skipped, so a one-element array adds nothing; slot 1 of an array named X is
    // stored under the name X(1).
    template <typename T, std::size_t N>
    void add(const std::string& name, const std::array<T, N>& slots)
    {
        for (std::size_t i = 1; i < N; ++i) add(name + "(" + std::to_string(i) + ")", slots[i]);
    }

    // The names whose values differ from the other's.
    std::vector<std::string> differences(const SettingsValues& other) const
    {
        // Only names held by this map are checked, so a name held only by the other is never
        // reported; each entry reads as "name: this value then other value".
        std::vector<std::string> names;
        for (const auto& [name, value] : values_)
            if (other.values_.at(name) != value) names.push_back(name + ": " + value + " then " + other.values_.at(name));
        return names;
    }

private:
    std::map<std::string, std::string> values_;
};

// Stringizes the field expression as written, so Sr_xmm[1] is stored under the name Sr_xmm[1].
#define MORVO_ADD(values, k, field) values.add(#field, k.field)

// Works for any state that has these fields, which is how MorvoK and MorvoKOK share it.
template <typename State>
SettingsValues sharedValues(const State& k)
{
    SettingsValues v;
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

inline SettingsValues settingsValues(const MorvoK& k)
{
    SettingsValues v = sharedValues(k);
    // Rows run from 1 through kMaxCases inclusive; of the Sr arrays below, only slot 1 is
    // compared.
    for (int row = 1; row <= MorvoK::kMaxCases; ++row) v.add("Tab_obc(" + std::to_string(row) + ")", k.Tab_obc[row]);
    MORVO_ADD(v, k, Lx_mm);
    MORVO_ADD(v, k, Ly_mm);
    MORVO_ADD(v, k, Sr_xmm[1]);
    MORVO_ADD(v, k, Sr_ymm[1]);
    MORVO_ADD(v, k, Sr_x[1]);
    MORVO_ADD(v, k, Sr_y[1]);
    return v;
}

inline SettingsValues settingsValues(const MorvoKOK& k)
{
    SettingsValues v = sharedValues(k);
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

}  // namespace morvo::fuzz
