#pragma once

#include <optional>
#include <string_view>

namespace finder {

// The four texts of a TK25 record, each at its full width with its blanks.
struct Tk25Sheet {
    std::string_view name;       // 21 characters
    std::string_view code;       // 7 characters
    std::string_view atlasName;  // 22 characters
    int atlasPage;               // stored page number less the offset
};

// Slot of the TK25 grid cell holding the point; may lie outside the table.
long long Tk25Slot(double latitudeSeconds, double longitudeSeconds);

// The sheet of the cell, or nothing where the cell has none or lies off the table.
std::optional<Tk25Sheet> LookupTk25(double latitudeSeconds, double longitudeSeconds);

// The record of one slot cut into its fields; nothing for "*" or a slot off the table.
std::optional<Tk25Sheet> Tk25SheetAt(long long slot);

}  // namespace finder
