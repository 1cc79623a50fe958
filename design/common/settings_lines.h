#pragma once

#include "runtime/basic_types.h"
#include "text/list_items.h"

#include <string>

namespace morvo {

// Lines and items of the settings files both design programs keep.

// A value in the first print zone followed by its label.
std::string valueAndLabel(Integer value, const std::string& label);

// The user steel lines: anchor steel fd, Re, Rm, largest diameter and name; plate steel fd,
// largest thickness and name.
struct UserSteels {
    Single& Su_fd;
    Single& Su_Re;
    Single& Su_Rm;
    Integer& Su_fimax;
    std::string& Su_nazwa;
    Single& Sb_fd;
    Integer& Sb_tmax;
    std::string& Sb_nazwa;
};
std::string anchorSteelLine(Single fd, Single Re, Single Rm, Integer fimax, const std::string& name);
std::string plateSteelLine(Single fd, Integer tmax, const std::string& name);
void readAnchorSteelLine(ListItemReader& items, const UserSteels& steels);
void readPlateSteelLine(ListItemReader& items, const UserSteels& steels);

// Reads the next number of the line into an Integer, clamped into [low, high]; a missing or
// non-numeric item keeps the target.
void readInteger(ListItemReader& items, Integer& target, double low, double high);
// Reads the next number into a Single; a missing or non-numeric item keeps the target.
void readSingle(ListItemReader& items, Single& target);

}  // namespace morvo
