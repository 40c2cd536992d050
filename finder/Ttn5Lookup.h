#pragma once

#include <string_view>

namespace finder {

struct Ttn5Result {
    enum class Outcome { SheetFound, UnsupportedCell, OutsideTable };
    Outcome outcome;
    long long blockSlot;  // 1 to 100 inside the table
    int sheet;            // 1 to 50 when found, else 0
};

// Block and sheet of a point given in national-grid metres, zone digit included.
Ttn5Result LookupTtn5(double y, double x);

// Text of a block slot; empty for slot 0 and for a slot off the table.
std::string_view Ttn5BlockText(long long slot);

}  // namespace finder
