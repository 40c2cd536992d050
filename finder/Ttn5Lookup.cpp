/*
 * Finds a TTN5 sheet in two levels: the point's offset from the grid's south-west corner selects a
 * block, and the remainder inside that block selects one of its 50 sheets. The block's label is
 * fetched separately, through the slot carried in the result.
 */
#include "finder/Ttn5Lookup.h"


#include "finder/Floor.h"
#include "finder/Grid.h"
#include "finder/Ttn5Table.h"
#include "finder/Utf8.h"

namespace finder {
namespace {

constexpr bool TableWellFormed() {
    if (!kTtn5Table[0].empty()) return false;
    for (std::size_t i = 1; i < kTtn5Slots; ++i) {
        const std::string_view t = kTtn5Table[i];
        if (t == "*") continue;
        const std::size_t n = CharacterCount(t);
        if (n < 8 || n > 22 || t.find('*') != std::string_view::npos) return false;
    }
    return true;
}
// LookupTtn5 compares a whole entry with "*", so a label containing that character is refused at
// build time.
static_assert(TableWellFormed(), "slot 0 empty, every other slot \"*\" or a label");

}  // namespace

std::string_view Ttn5BlockText(long long slot) {
    if (slot < 0 || slot >= static_cast<long long>(kTtn5Slots)) return {};
    return kTtn5Table[static_cast<std::size_t>(slot)];
}

Ttn5Result LookupTtn5(double y, double x) {
    const double northing = x - kTtn5SouthEdge;
    const double easting = y - kTtn5WestEdge;
    const long long row = FloorIndex(northing, kTtn5BlockHeight);
    const long long column = FloorIndex(easting, kTtn5BlockWidth);
    const long long slot = 1 + column + kTtn5BlockColumns * row;

    if (slot < 0 || slot >= static_cast<long long>(kTtn5Slots)) return {Ttn5Result::Outcome::OutsideTable, slot, 0};
    if (kTtn5Table[static_cast<std::size_t>(slot)] == "*") return {Ttn5Result::Outcome::UnsupportedCell, slot, 0};

    const double northingInBlock = northing - kTtn5BlockHeight * static_cast<double>(row);
    const double eastingInBlock = easting - kTtn5BlockWidth * static_cast<double>(column);
    const long long sheetColumn = FloorIndex(eastingInBlock, kTtn5SheetWidth) + 1;
    const long long sheetRow = FloorIndex(northingInBlock, kTtn5SheetHeight) + 1;
    // Sheet rows are counted from the south but numbered from the north, hence 5 - sheetRow. For y
    // 5456443.56 and x 5089766.78 the block is column 4, row 4, slot 45; the remainders 1443.56
    // and 4766.78 give sheet column 1 and row 2, so sheet 1 + 3 * 10 = 31.
    const long long sheet = sheetColumn + (5 - sheetRow) * 10;
    return {Ttn5Result::Outcome::SheetFound, slot, static_cast<int>(sheet)};
}

}  // namespace finder
