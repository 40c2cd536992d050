#include "finder/FindSheets.h"

#include "finder/CoordinateText.h"
#include "finder/Grid.h"
#include "finder/Projection.h"
#include "finder/Tk25Lookup.h"
#include "finder/Ttn5Lookup.h"

namespace {

constexpr std::string_view kTitle = "Napačna vrednost koordinate!";
constexpr std::string_view kPromptY = "Koordinata v smeri V-Z mora biti brez oznake cone in med 380700 in 567500!";
constexpr std::string_view kPromptX = "Koordinata v smeri S-J mora biti brez oznake cone in med 30000 in 175000!";

// Accepted ranges, ends included. Written as "at least and at most" so that NaN,
// for which every comparison is false, can never pass.
constexpr double kMinY = 5380700, kMaxY = 5567500;
constexpr double kMinX = 5030000, kMaxX = 5175000;

bool Within(double v, double lo, double hi) { return v >= lo && v <= hi; }

std::string Ttn5Designation(const finder::Ttn5Result& r) {
    using Outcome = finder::Ttn5Result::Outcome;
    switch (r.outcome) {
        case Outcome::SheetFound: {
            std::string s(finder::Ttn5BlockText(r.blockSlot));
            s += '-';
            s += std::to_string(r.sheet);
            return s;
        }
        case Outcome::UnsupportedCell:
        // The north edge of the grid has no block; say "no sheet" like an unsupported
        // block rather than leave an earlier point's sheet on the screen.
        case Outcome::OutsideTable:
            return "*-";
    }
    return "*-";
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

    SheetResult r;
    r.xText = finder::FormatCoordinate(x);
    r.yText = finder::FormatCoordinate(y);
    r.atlasPage = "str. ";
    if (const auto sheet = finder::LookupTk25(g.latitudeSeconds, g.longitudeSeconds)) {
        r.ttn5 = Ttn5Designation(finder::LookupTtn5(y, x));
        r.tk25Name = sheet->name;
        r.tk25Code = sheet->code;
        r.atlasPage += std::to_string(sheet->atlasPage);
        r.atlasName = sheet->atlasName;
    } else {
        // No TK25 sheet, so no TTN5 lookup: the designation is slot 0's empty text and "-".
        r.ttn5 = "-";
    }
    return r;
}
