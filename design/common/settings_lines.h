#pragma once

#include "runtime/basic_types.h"
#include "text/list_items.h"

#include <optional>
#include <string>
#include <vector>

namespace morvo {

// Lines and items of the settings files both design programs keep. The templates read and write
// the fields of either program's shared state under the names both use.

// A value in the first print zone followed by its label.
std::string valueAndLabel(Integer value, const std::string& label);

// Reads the next number of the line into an Integer, clamped into [low, high]; a missing or
// non-numeric item keeps the target.
void readInteger(ListItemReader& items, Integer& target, double low, double high);
// Reads the next number into a Single; a missing or non-numeric item keeps the target.
void readSingle(ListItemReader& items, Single& target);
// Reads the next number as a load row keeps it: rounded half away from zero to the row's
// decimals and within seven digits, the digits its text keeps of a Single, so that it is
// written back as read; a missing or non-numeric item keeps the target.
void readLoad(ListItemReader& items, Single& target, int decimals);
// A user steel's limit in mm: 9..119 when the steel is given, 0 when it is not.
void readLimit(ListItemReader& items, Integer& target);

// The modular ratio as its nearest hundredth, which a given ratio keeps over any number of
// restarts (cut to whole hundredths, 7.59 would come back as 7.58).
std::string hundredthsText(Double n);
// The stored hundredths of a given ratio, when the line holds a ratio the form accepts; another
// is refused as the form refuses it, so that what is read is written back the same.
std::optional<Long> readHundredths(ListItemReader& items);

// The settings both programs start from before their file is read: the newer standard, page 1,
// no project name, the second concrete class and steel grade, n computed (6 until it is),
// Polish, horizontal forces on all bolts, no RTF, no user steels.
template <typename State>
void applySharedDefaults(State& k)
{
    k.Norma = 1;
    k.Strona = 1;
    k.Naz_proj.clear();
    k.Nrbetonu = 2;
    k.Nrstali = 2;
    k.Tryb_n = 0;
    k.n_Eb = 6;
    k.Jezyk = 0;
    k.Tryb_sru = 0;
    k.Su_fd = k.Su_Re = k.Su_Rm = 0;
    k.Su_fimax = 0;
    k.Su_nazwa.clear();
    k.Sb_fd = 0;
    k.Sb_tmax = 0;
    k.Sb_nazwa.clear();
    k.Tryb_RTF = 0;
}

// Lines 1 to 7: standard, first page (its label is the program's own), project name, concrete,
// steel, modular ratio and language.
template <typename State>
std::vector<std::string> headLines(const State& k, const std::string& pageLabel)
{
    return {valueAndLabel(k.Norma, "Norma"),
            valueAndLabel(k.Strona, pageLabel),
            k.Naz_proj,
            valueAndLabel(k.Nrbetonu, "Nrbetonu"),
            valueAndLabel(k.Nrstali, "Nrstali"),
            valueAndLabel(k.Tryb_n, hundredthsText(k.n_Eb)),
            valueAndLabel(k.Jezyk, "Jezyk 0-PL 1-P2 2-GB 3-FR 4-DE")};
}

// Reads line 1..7 into the state; false for another line. steels is the steel list's length;
// a given ratio (Tryb_n = 1) is taken from its hundredths.
template <typename State>
bool readHeadLine(State& k, int number, const std::string& line, Integer steels)
{
    ListItemReader items(line);
    switch (number) {
    case 1: readInteger(items, k.Norma, 0, 1); return true;
    case 2: readInteger(items, k.Strona, 1, 32767); return true;
    case 3: k.Naz_proj = line; return true;
    case 4: readInteger(items, k.Nrbetonu, 1, 5); return true;
    case 5: readInteger(items, k.Nrstali, 1, steels); return true;
    case 6:
        readInteger(items, k.Tryb_n, 0, 1);
        if (const auto hundredths = readHundredths(items); hundredths && k.Tryb_n == 1)
            k.n_Eb = static_cast<decltype(k.n_Eb)>(*hundredths) / 100;
        return true;
    case 7: readInteger(items, k.Jezyk, 0, 4); return true;
    default: return false;
    }
}

// The user steel lines: anchor steel fd, Re, Rm, largest diameter and name; plate steel fd,
// largest thickness and name.
std::string anchorSteelLine(Single fd, Single Re, Single Rm, Integer fimax, const std::string& name);
std::string plateSteelLine(Single fd, Integer tmax, const std::string& name);

template <typename State>
std::vector<std::string> userSteelLines(const State& k)
{
    return {anchorSteelLine(k.Su_fd, k.Su_Re, k.Su_Rm, k.Su_fimax, k.Su_nazwa),
            plateSteelLine(k.Sb_fd, k.Sb_tmax, k.Sb_nazwa)};
}

// Reads the anchor steel line (first) or the plate steel line.
template <typename State>
void readUserSteelLine(State& k, bool anchorSteel, const std::string& line)
{
    ListItemReader items(line);
    if (anchorSteel) {
        readSingle(items, k.Su_fd);
        readSingle(items, k.Su_Re);
        readSingle(items, k.Su_Rm);
        readLimit(items, k.Su_fimax);
        k.Su_nazwa = items.remainder();
    } else {
        readSingle(items, k.Sb_fd);
        readLimit(items, k.Sb_tmax);
        k.Sb_nazwa = items.remainder();
    }
}

}  // namespace morvo
