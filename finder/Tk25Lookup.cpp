/*
 * Turns a geographic point into a map sheet in three steps: the point becomes a grid slot, the
 * slot picks a fixed-width text record, and the record is cut into its fields. The table's layout
 * is proved at compile time, so the cutting at run time relies on it without testing again.
 */
#include "finder/Tk25Lookup.h"

#include <array>
#include <cstdint>

#include "finder/Floor.h"
#include "finder/Grid.h"
#include "finder/Tk25Table.h"
#include "finder/Utf8.h"

namespace finder {
namespace {

// Byte offsets of the record's field boundaries (character columns 21, 28, 31 and
// 53), worked out once at compile time so a lookup cuts without scanning.
struct FieldOffsets {
    std::uint8_t nameEnd, codeEnd, atlasBegin, atlasEnd;
};

// One byte per offset is enough because WellFormed rejects records over 255 bytes. For "*" all
// four offsets come out as 1 and are not read.
constexpr FieldOffsets OffsetsOf(std::string_view r) {
    return {static_cast<std::uint8_t>(ByteOffsetOfCharacter(r, 21)),
            static_cast<std::uint8_t>(ByteOffsetOfCharacter(r, 28)),
            static_cast<std::uint8_t>(ByteOffsetOfCharacter(r, 31)),
            static_cast<std::uint8_t>(ByteOffsetOfCharacter(r, 53))};
}

constexpr auto kOffsets = [] {
    std::array<FieldOffsets, kTk25Slots> o{};
    for (std::size_t i = 0; i < kTk25Slots; ++i) o[i] = OffsetsOf(kTk25Table[i]);
    return o;
}();

constexpr bool WellFormed(std::string_view r) {
    if (r == "*") return true;
    if (CharacterCount(r) != 56 || r.size() > 255) return false;
    const FieldOffsets o = OffsetsOf(r);
    const std::string_view gap = r.substr(o.codeEnd, o.atlasBegin - o.codeEnd);
    const std::string_view page = r.substr(o.atlasEnd);
    if (r[o.nameEnd - 1] != ' ' || gap != "   " || page.size() != 3) return false;
    // Only the first page character may be blank: " 57" passes, "5 7" does not.
    for (std::size_t i = 0; i < 3; ++i) {
        const bool digit = page[i] >= '0' && page[i] <= '9';
        if (!digit && !(page[i] == ' ' && i == 0)) return false;
    }
    return true;
}

constexpr bool TableWellFormed() {
    for (std::string_view r : kTk25Table)
        if (!WellFormed(r)) return false;
    return true;
}
static_assert(TableWellFormed(), "every TK25 slot is \"*\" or a 56-character record");

}  // namespace

// Slots run west to east, then row by row northwards. Longitude 49100 gives (49100 - 48150) / 450
// = 2.11, column 2; latitude 163900 gives 1.22, row 1; the slot is 2 + kTk25Columns.
long long Tk25Slot(double latitudeSeconds, double longitudeSeconds) {
    const long long column = FloorIndex(longitudeSeconds - kTk25WestEdge, kTk25CellSize);
    const long long row = FloorIndex(latitudeSeconds - kTk25SouthEdge, kTk25CellSize);
    return column + static_cast<long long>(kTk25Columns) * row;
}

std::optional<Tk25Sheet> Tk25SheetAt(long long slot) {
    if (slot < 0 || slot >= static_cast<long long>(kTk25Slots)) return std::nullopt;
    const std::string_view r = kTk25Table[static_cast<std::size_t>(slot)];
    if (r == "*") return std::nullopt;
    const FieldOffsets& o = kOffsets[static_cast<std::size_t>(slot)];
    // Skipping the blank reads " 57" as 57, which becomes page 52 after the offset of 5.
    int stored = 0;
    for (char c : r.substr(o.atlasEnd))
        if (c != ' ') stored = stored * 10 + (c - '0');
    // The texts are views into the static table, so they stay valid for the whole run.
    return Tk25Sheet{r.substr(0, o.nameEnd), r.substr(o.nameEnd, o.codeEnd - o.nameEnd),
                     r.substr(o.atlasBegin, o.atlasEnd - o.atlasBegin), stored - kAtlasPageOffset};
}

std::optional<Tk25Sheet> LookupTk25(double latitudeSeconds, double longitudeSeconds) {
    return Tk25SheetAt(Tk25Slot(latitudeSeconds, longitudeSeconds));
}

}  // namespace finder
