#include "finder/FindSheets.h"

#include <charconv>
#include <string_view>

#include "finder/CoordinateText.h"
#include "finder/Grid.h"
#include "finder/Projection.h"
#include "finder/Tk25Lookup.h"
#include "finder/Tk25Table.h"
#include "finder/Ttn5Lookup.h"
#include "finder/Ttn5Table.h"
#include "finder/Utf8.h"

namespace {

constexpr std::string_view kTitle = "Napačna vrednost koordinate!";
constexpr std::string_view kPromptY = "Koordinata v smeri V-Z mora biti brez oznake cone in med 380700 in 567500!";
constexpr std::string_view kPromptX = "Koordinata v smeri S-J mora biti brez oznake cone in med 30000 in 175000!";

// Accepted ranges, ends included. Written as "at least and at most" so that NaN,
// for which every comparison is false, can never pass.
constexpr double kMinY = 5380700, kMaxY = 5567500;
constexpr double kMinX = 5030000, kMaxX = 5175000;

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The block label, "-" and the sheet number, in one allocation at most.
std::string Ttn5Designation(const finder::Ttn5Result& r) {
    if (r.outcome != finder::Ttn5Result::Outcome::SheetFound) {
        // The north edge of the grid has no block; say "no sheet" like an unsupported
        // block rather than leave an earlier point's sheet on the screen.
        return std::string("*-");
    }
    const std::string_view label = finder::Ttn5BlockText(r.blockSlot);
    char digits[8];
    char* end = std::to_chars(digits, digits + sizeof digits, r.sheet).ptr;
    std::string s;
    s.reserve(label.size() + 1 + static_cast<std::size_t>(end - digits));
    s.append(label).append(1, '-').append(digits, static_cast<std::size_t>(end - digits));
    return s;
}

std::string AtlasPage(std::string_view number) {
    std::string s("str. ");
    s.append(number);
    return s;
}

std::string AtlasPage(int number) {
    char digits[8];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    return AtlasPage(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace

std::string_view CoordinateRejection::title() const { return kTitle; }

std::string_view CoordinateRejection::prompt() const { return coordinate == Coordinate::Y ? kPromptY : kPromptX; }

std::variant<SheetResult, CoordinateRejection> FindSheets(std::string_view yText, std::string_view xText) {
    const double y = finder::ReadCoordinate(yText) + finder::kZoneOffset;
    if (!Within(y, kMinY, kMaxY)) return CoordinateRejection{Coordinate::Y};
    const double x = finder::ReadCoordinate(xText) + finder::kZoneOffset;
    if (!Within(x, kMinX, kMaxX)) return CoordinateRejection{Coordinate::X};

    const finder::Geographic g = finder::InverseGaussKruger(y, x);

    // Each text is built in place, so an accepted run allocates only for the texts
    // too long for a string's own buffer. Braced initialisers run in order: the TTN5
    // lookup comes after the TK25 one.
    if (const auto sheet = finder::LookupTk25(g.latitudeSeconds, g.longitudeSeconds)) {
        return SheetResult{finder::FormatCoordinate(x),
                           finder::FormatCoordinate(y),
                           Ttn5Designation(finder::LookupTtn5(y, x)),
                           std::string(sheet->name),
                           std::string(sheet->code),
                           AtlasPage(sheet->atlasPage),
                           std::string(sheet->atlasName)};
    }
    // No TK25 sheet, so no TTN5 lookup: the designation is slot 0's empty text and "-".
    return SheetResult{finder::FormatCoordinate(x), finder::FormatCoordinate(y), std::string("-"), {}, {},
                       AtlasPage(std::string_view{}), {}};
}

SheetResult LongestResultTexts() {
    auto keepLonger = [](std::string& longest, std::string_view candidate) {
        if (finder::CharacterCount(candidate) > finder::CharacterCount(longest)) longest = candidate;
    };
    SheetResult r;
    r.xText = r.yText = finder::FormatCoordinate(5460000.12345679);
    // Sheet numbers run to 50; the north edge's "*-" is shorter than any label.
    for (std::string_view label : finder::kTtn5Table)
        if (label != "*") keepLonger(r.ttn5, std::string(label) + "-50");
    for (std::size_t slot = 0; slot < finder::kTk25Slots; ++slot) {
        const auto sheet = finder::Tk25SheetAt(static_cast<long long>(slot));
        if (!sheet) continue;
        keepLonger(r.tk25Name, sheet->name);
        keepLonger(r.tk25Code, sheet->code);
        keepLonger(r.atlasPage, AtlasPage(sheet->atlasPage));
        keepLonger(r.atlasName, sheet->atlasName);
    }
    return r;
}
