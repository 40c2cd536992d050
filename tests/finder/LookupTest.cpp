/*
 * Checks how points are turned into map sheets on two grids, TK25 by latitude and longitude in arc
 * seconds and TTN5 by projected metres. Most tests are tables of cases: a struct holds input and
 * expected result, a fixture carries it, and one test body runs per row. Two tests walk many
 * points instead, and the TK25 one first sends each point through the inverse projection, as its
 * grid needs angles. Slot numbers link the steps: a position gives a slot, and the slot gives a
 * table record or block text. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "finder/Projection.h"
#include "finder/Tk25Lookup.h"
#include "finder/Ttn5Lookup.h"
#include "tests/finder/TextCheck.h"

namespace {

// Pads by a count of blanks, not to a width, because std::string measures bytes and letters such
// as Š take two in UTF-8. The count must not be negative, since the cast would turn it into a huge
// size.
std::string Followed(std::string s, int blanks) { return s.append(static_cast<std::size_t>(blanks), ' '); }

// ---------------------------------------------------------------- TK25

struct Tk25SlotCase {
    const char* name;
    double latitudeSeconds, longitudeSeconds;
    // Column plus 23 times row, both counted from 0 at the south-west corner. Latitude 165423.587
    // is 2073.587 above 163350, so row 4; longitude 51977.111 is 3827.111 past 48150, so column 8;
    // 8 + 23 * 4 = 100.
    long long slot;
};

// GoogleTest prints a failing parameter through this operator; without it the struct would appear
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Tk25SlotCase& c) { return os << c.name; }

class Tk25SlotTest : public testing::TestWithParam<Tk25SlotCase> {};

TEST_P(Tk25SlotTest, FloorPutsEdgesNorthAndEast) {
    const Tk25SlotCase& c = GetParam();
    EXPECT_EQ(finder::Tk25Slot(c.latitudeSeconds, c.longitudeSeconds), c.slot);
}

// Edges of row 5 (latitude 163350 + 5 * 450) and column 8 (longitude 48150 + 8 * 450),
// then the latitudes of two typed points that lie a hair south of a parallel: the
// floor of the plain offset must keep them in the southern cell.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndCorners, Tk25SlotTest,
    testing::Values(Tk25SlotCase{"CornerGoesNorthEast", 165600, 51750, 8 + 23 * 5},
                    Tk25SlotCase{"JustSouthOfTheCorner", 165599.9999, 51750, 8 + 23 * 4},
                    Tk25SlotCase{"JustWestOfTheCorner", 165600, 51749.9999, 7 + 23 * 5},
                    Tk25SlotCase{"JustSouthWestOfTheCorner", 165599.9999, 51749.9999, 7 + 23 * 4},
                    Tk25SlotCase{"SouthWestCornerOfTheGrid", 163350, 48150, 0},
                    Tk25SlotCase{"NorthEastCellOfTheGrid", 168299.9, 58499.9, 252},
                    Tk25SlotCase{"NorthOfTheGridIsBeyondTheTable", 168300, 48150, 253},
                    // floor, not truncation towards zero
                    Tk25SlotCase{"SouthOfTheGridIsBelowTheTable", 163349.9, 48200, -23},
                    Tk25SlotCase{"UsageExample", 165423.587130, 51977.110736, 100},
                    // typed Y 404262.396, X 54120.674594949: 9.7e-9" south of row 2
                    Tk25SlotCase{"NanoArcsecondSouthOfRow2", 164249.99999999028, 49579.503328080486, 26},
                    // typed Y 525434.752, X 39548.958: 9.0e-7" south of row 1
                    Tk25SlotCase{"MicroArcsecondSouthOfRow1", 163799.99999910386, 55171.796732855764, 15}),
    [](const testing::TestParamInfo<Tk25SlotCase>& info) { return std::string(info.param.name); });

TEST(Tk25Lookup, NoSheetOffTheTableOrInAnUnsupportedCell) {
    EXPECT_FALSE(finder::LookupTk25(168300, 48150).has_value());      // slot 253
    EXPECT_FALSE(finder::LookupTk25(163349.9, 48200).has_value());    // slot -23
    // A double this large has no long long value and converting it is undefined in C++, so the
    // case asks for an empty result even where no slot number can be formed.
    EXPECT_FALSE(finder::LookupTk25(1e300, 1e300).has_value());       // far off
    EXPECT_FALSE(finder::LookupTk25(163350, 48150).has_value());      // slot 0 holds "*"
    // -1 and 253 lie just outside the valid slots 0 to 252 and 100000 far outside; 0, 9 and 242
    // are inside but hold "*". Both kinds must give an empty result.
    for (long long slot : {-1LL, 0LL, 9LL, 242LL, 253LL, 100000LL})
        EXPECT_FALSE(finder::Tk25SheetAt(slot).has_value()) << slot;
}

struct Tk25SheetCase {
    long long slot;
    // The texts are expected with their trailing blanks, filling 21 characters for the name and 22
    // for the Atlas name: "UMAG" has 4 letters, so 17 and 18 less the longer "-UMAGO" ending give
    // 17 and 12 blanks.
    std::string name, code, atlasName;
    int atlasPage;
};

// These cases have no name generator, so GoogleTest numbers them by index and the slot printed
// here is what identifies a failing one.
std::ostream& operator<<(std::ostream& os, const Tk25SheetCase& c) { return os << "slot " << c.slot; }

class Tk25SheetTest : public testing::TestWithParam<Tk25SheetCase> {};

TEST_P(Tk25SheetTest, CutsTheRecordAtItsCharacterColumns) {
    const Tk25SheetCase& c = GetParam();
    const auto sheet = finder::Tk25SheetAt(c.slot);
    // ASSERT leaves the test body on failure, which matters because the lines below dereference
    // the optional.
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->name, c.name);
    EXPECT_EQ(sheet->code, c.code);
    EXPECT_EQ(sheet->atlasName, c.atlasName);
    // The expected page is 5 below the number stored in the record: slot 1 stores 208 and shows
    // 203, slot 243 stores 12 and shows 7.
    EXPECT_EQ(sheet->atlasPage, c.atlasPage);
}

INSTANTIATE_TEST_SUITE_P(
    Records, Tk25SheetTest,
    testing::Values(Tk25SheetCase{1, Followed("UMAG", 17), "046-1-1", Followed("UMAG-UMAGO", 12), 203},
                    // a stored page number with a leading blank
                    Tk25SheetCase{243, Followed("KOŠENJAK", 13), "004-3-1", Followed("PERNICE", 15), 7},
                    // Atlas names that fill all 22 characters, the page number right after
                    Tk25SheetCase{209, Followed("ZILJICA", 14), "001-3-4", "ARNOLDSTEIN-PODKLOŠTER", 21},
                    Tk25SheetCase{226, Followed("LENART", 15), "005-4-3", "LENART V SLOV. GORICAH", 38},
                    // four two-byte letters: columns count characters
                    Tk25SheetCase{81, Followed("ŽUŽEMBERK", 12), "030-2-4", Followed("ŽUŽEMBERK", 13), 164},
                    Tk25SheetCase{252, Followed("MURSKA SOBOTA", 8), "006-3-2", Followed("MURSKA SOBOTA", 9), 16},
                    Tk25SheetCase{100, Followed("RAKITNA", 14), "029-2-2", Followed("RAKITNA", 15), 141}));

// Over the whole accepted range the cell stays inside the grid's first 21 columns
// and 11 rows, never wrapping into a neighbouring row; column 20 only near the east
// edge and only in rows 6 to 10; the Atlas pages shown run 7 to 218.
TEST(Tk25Lookup, AcceptedRangeStaysInsideTheGrid) {
    // The minima start above and the maxima below anything the scan can yield, so the first point
    // replaces them.
    long long minColumn = 99, maxColumn = -1, minRow = 99, maxRow = -1;
    int minPage = 1000, maxPage = -1;
    // These slots are in columns 21 and 22 of rows 7 to 10. Column 21 starts at an offset of 9450
    // seconds, which the longitude bound of 9030 below rules out.
    const std::set<long long> neverShown{182, 205, 206, 228, 229, 251, 252};
    for (double y = 5380700; y <= 5567500; y += 250) {
        for (double x = 5030000; x <= 5175000; x += 250) {
            const finder::Geographic g = finder::InverseGaussKruger(y, x);
            const double lonOffset = g.longitudeSeconds - 48150, latOffset = g.latitudeSeconds - 163350;
            // The four bounds confine the cell before the slot is split: 9030 / 450 is 20.07, so
            // column 20 at most, and 4841 / 450 is 10.76, so row 10 at most. ASSERT ends the scan
            // at the first bad point instead of reporting thousands.
            ASSERT_GT(lonOffset, 232) << y << ", " << x;
            ASSERT_LT(lonOffset, 9030) << y << ", " << x;
            ASSERT_GT(latOffset, 105) << y << ", " << x;
            ASSERT_LT(latOffset, 4841) << y << ", " << x;
            const long long slot = finder::Tk25Slot(g.latitudeSeconds, g.longitudeSeconds);
            // This undoes column + 23 * row only for a slot that is not negative, as C++ division
            // and remainder truncate towards zero; the positive offsets asserted above ensure
            // that.
            const long long column = slot % 23, row = slot / 23;
            minColumn = std::min(minColumn, column), maxColumn = std::max(maxColumn, column);
            minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
            // Column 20 starts at offset 9000. East of the central meridian longitude grows with x
            // for a fixed y: at y 5567500 the offset is about 8954.9 for x 5030000 but 9028.9 for
            // x 5175000, so only northern rows reach it.
            if (column == 20) {
                ASSERT_GT(y, 5566800) << x;
                ASSERT_GE(row, 6) << y << ", " << x;
            }
            ASSERT_EQ(neverShown.count(slot), 0u) << y << ", " << x;
            // Unsupported cells come back empty and add no page to the range.
            if (const auto sheet = finder::Tk25SheetAt(slot)) {
                minPage = std::min(minPage, sheet->atlasPage), maxPage = std::max(maxPage, sheet->atlasPage);
            }
        }
    }
    EXPECT_EQ(minColumn, 0);
    EXPECT_EQ(maxColumn, 20);
    EXPECT_EQ(minRow, 0);
    EXPECT_EQ(maxRow, 10);
    EXPECT_EQ(minPage, 7);
    EXPECT_EQ(maxPage, 218);
}

// ---------------------------------------------------------------- TTN5

using Outcome = finder::Ttn5Result::Outcome;

struct Ttn5Case {
    const char* name;
    double y, x;
    Outcome outcome;
    // Blocks are 22500 wide and 15000 high, counted from 1 at y 5365000, x 5025000, with ten to a
    // row. For 5456443.56, 5089766.78 both column and row are 4, so the slot is 1 + 4 + 10 * 4 =
    // 45.
    long long blockSlot;
    int sheet;
};

std::ostream& operator<<(std::ostream& os, const Ttn5Case& c) { return os << c.name; }

class Ttn5Test : public testing::TestWithParam<Ttn5Case> {};

TEST_P(Ttn5Test, NumbersBlockAndSheet) {
    const Ttn5Case& c = GetParam();
    const finder::Ttn5Result r = finder::LookupTtn5(c.y, c.x);
    EXPECT_EQ(r.outcome, c.outcome);
    // Compared for every outcome, so a point off the table must still report its computed slot:
    // one row south of the grid gives 1 + 0 - 10 = -9.
    EXPECT_EQ(r.blockSlot, c.blockSlot);
    // The 0 given as sheet in the other cases is only a filler and is not compared.
    if (c.outcome == Outcome::SheetFound) {
        EXPECT_EQ(r.sheet, c.sheet);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Ttn5Test,
    testing::Values(Ttn5Case{"UsageExample", 5456443.56, 5089766.78, Outcome::SheetFound, 45, 31},
                    Ttn5Case{"BlockEdgeGoesNorth", 5460000, 5100000, Outcome::SheetFound, 55, 43},
                    Ttn5Case{"BlockCornerGoesNorthEast", 5500000, 5100000, Outcome::SheetFound, 57, 41},
                    Ttn5Case{"SheetCornerGoesNorthEast", 5457250, 5103000, Outcome::SheetFound, 55, 32},
                    Ttn5Case{"JustSouthOfABlockEdge", 5460000, 5099999.999, Outcome::SheetFound, 45, 3},
                    Ttn5Case{"SouthWestCornerOfTheGrid", 5365000, 5025000, Outcome::UnsupportedCell, 1, 0},
                    Ttn5Case{"UnsupportedE19", 5460000, 5035000, Outcome::UnsupportedCell, 5, 0},
                    Ttn5Case{"UnsupportedA27", 5386000, 5150000, Outcome::UnsupportedCell, 81, 0},
                    Ttn5Case{"ColumnJRow28", 5567500, 5165000, Outcome::SheetFound, 100, 31},
                    Ttn5Case{"NorthEdgeIsRow10", 5500000, 5175000, Outcome::OutsideTable, 107, 0},
                    Ttn5Case{"NorthEastCornerIsSlot110", 5567500, 5175000, Outcome::OutsideTable, 110, 0},
                    Ttn5Case{"SouthOfTheGridIsBelowTheTable", 5365000, 5024999, Outcome::OutsideTable, -9, 0}),
    [](const testing::TestParamInfo<Ttn5Case>& info) { return std::string(info.param.name); });

// Every sheet number of a block comes out once, numbered from the north-west corner.
TEST(Ttn5Lookup, FiftySheetsPerBlockNumberedFromTheNorthWest) {
    const double west = 5455000, south = 5100000;  // block E24
    std::set<int> seen;
    for (int row = 1; row <= 5; ++row) {
        for (int column = 1; column <= 10; ++column) {
            // Aims at the middle of each 2250 by 3000 sheet, well away from edges, so this loop
            // tests the numbering alone.
            const double y = west + (column - 1) * 2250 + 1125, x = south + (row - 1) * 3000 + 1500;
            const finder::Ttn5Result r = finder::LookupTtn5(y, x);
            ASSERT_EQ(r.outcome, Outcome::SheetFound);
            ASSERT_EQ(r.blockSlot, 55);
            // Rows are counted from the south here but sheets from the north, hence 5 - row: the
            // southern row 1 holds 41 to 50 and the northern row 5 holds 1 to 10.
            EXPECT_EQ(r.sheet, column + (5 - row) * 10);
            seen.insert(r.sheet);
        }
    }
    EXPECT_EQ(seen.size(), 50u);
    // The corner points stop 0.001 short of the north and east edges, because a point exactly on
    // such an edge belongs to the next block.
    EXPECT_EQ(finder::LookupTtn5(west, south + 14999.999).sheet, 1);
    EXPECT_EQ(finder::LookupTtn5(west + 22499.999, south + 14999.999).sheet, 10);
    EXPECT_EQ(finder::LookupTtn5(west, south).sheet, 41);
    EXPECT_EQ(finder::LookupTtn5(west + 22499.999, south).sheet, 50);
}

TEST(Ttn5Lookup, BlockTextsOfTheNamedSlots) {
    EXPECT_EQ(finder::Ttn5BlockText(0), "");
    // Unsupported blocks return their "*" marker as text, unlike the TK25 sheet lookup, which
    // returns an empty optional for them.
    EXPECT_EQ(finder::Ttn5BlockText(1), "*");
    EXPECT_EQ(finder::Ttn5BlockText(10), "*");
    EXPECT_EQ(finder::Ttn5BlockText(95), "*");
    EXPECT_EQ(finder::Ttn5BlockText(2), "BUJE B19");
    EXPECT_EQ(finder::Ttn5BlockText(49), "VELIKO TRGOVIŠČE I23");
    EXPECT_EQ(finder::Ttn5BlockText(55), "LJUBLJANA-SEVER E24");
    EXPECT_EQ(finder::Ttn5BlockText(68), "ŠENTJUR PRI CELJU H25");
    EXPECT_EQ(finder::Ttn5BlockText(99), "ŠENTILJ I28");
    EXPECT_EQ(finder::Ttn5BlockText(100), "RADGONA I29");
    // Off the table there is no text, and nothing past the end is read.
    EXPECT_EQ(finder::Ttn5BlockText(101), "");
    // LookupTtn5 reports slot 110 for the north-east corner of the range, so a slot from an
    // OutsideTable result can arrive here and must give an empty text.
    EXPECT_EQ(finder::Ttn5BlockText(110), "");
    EXPECT_EQ(finder::Ttn5BlockText(-1), "");
}

}  // namespace
