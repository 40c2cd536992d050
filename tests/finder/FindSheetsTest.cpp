/*
 * Drives FindSheets from typed texts to its answer, which is either a SheetResult with seven texts
 * or a CoordinateRejection naming the coordinate at fault. Range cases check which of the two
 * comes back, result cases compare all seven texts, and designation cases look at the TTN5 text
 * alone around sheet and block edges. The last two tests check that the longest texts promised by
 * LongestResultTexts are neither exceeded nor too generous. Inputs are given as Y, then X, while
 * the result lists X first, so the two orders must not be mixed up.
 */
#include "finder/FindSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <string>
#include <variant>

#include "finder/CoordinateText.h"
#include "tests/finder/TextCheck.h"

namespace {

using Texts = std::array<std::string, 7>;

// Appends the padding that the sheet names carry. In the table below a TK25 name comes to 21
// characters and an atlas name to 22: RAKITNA has 7 letters and takes 14 or 15 blanks. The count
// is in letters, not bytes, so LOŽ takes 18 or 19. It must not be negative, as the cast would turn
// it into a huge size.
std::string Followed(std::string s, int blanks) { return s.append(static_cast<std::size_t>(blanks), ' '); }

// Puts the fields into the fixed order that the expected tables and the indexes in the length
// tests rely on: index 0 is the X text and index 1 the Y text. A changed order here would need the
// same change in every table row.
Texts TextsOf(const SheetResult& r) {
    return {r.xText, r.yText, r.ttn5, r.tk25Name, r.tk25Code, r.atlasPage, r.atlasName};
}

// Gives null for a rejection, so callers test the pointer before using it. The pointer leads into
// the variant passed in, so the answer has to be kept in a variable for as long as the result is
// read.
const SheetResult* Accepted(const std::variant<SheetResult, CoordinateRejection>& answer) {
    return std::get_if<SheetResult>(&answer);
}

// ---------------------------------------------------------------- rejections

enum class Expect { Accepted, RejectY, RejectX };

struct RangeCase {
    const char* y;
    const char* x;
    Expect expect;
};

// The quotes make empty texts and leading blanks visible in a failure message.
std::ostream& operator<<(std::ostream& os, const RangeCase& c) {
    return os << "Y \"" << c.y << "\", X \"" << c.x << "\"";
}

class RangeTest : public testing::TestWithParam<RangeCase> {};

// For a rejection the case also checks which coordinate is named; for an accepted point it checks
// only that a result came back, and the texts are left to ResultTest.
TEST_P(RangeTest, AcceptsOrNamesTheRightCoordinate) {
    const RangeCase& c = GetParam();
    const auto answer = FindSheets(c.y, c.x);
    switch (c.expect) {
        case Expect::Accepted:
            EXPECT_TRUE(std::holds_alternative<SheetResult>(answer));
            break;
        case Expect::RejectY:
        case Expect::RejectX: {
            const auto* rejection = std::get_if<CoordinateRejection>(&answer);
            // Stops the case here when the point was accepted, because the next line would
            // otherwise read through a null pointer.
            ASSERT_NE(rejection, nullptr);
            EXPECT_EQ(rejection->coordinate, c.expect == Expect::RejectY ? Coordinate::Y : Coordinate::X);
            break;
        }
    }
}

// Both ranges include their ends: Y runs from 380700 to 567500 and X from 30000 to 175000. A
// hundredth of a metre outside either end is enough for a rejection, so the comparison must be
// made on the unrounded value.
INSTANTIATE_TEST_SUITE_P(BothEndsOfBothRanges, RangeTest,
                         testing::Values(RangeCase{"380700", "100000", Expect::Accepted},
                                         RangeCase{"567500", "100000", Expect::Accepted},
                                         RangeCase{"460000", "30000", Expect::Accepted},
                                         RangeCase{"460000", "175000", Expect::Accepted},
                                         RangeCase{"380700", "30000", Expect::Accepted},
                                         RangeCase{"567500", "175000", Expect::Accepted},
                                         RangeCase{"380699.99", "100000", Expect::RejectY},
                                         RangeCase{"567500.01", "100000", Expect::RejectY},
                                         RangeCase{"460000", "29999.99", Expect::RejectX},
                                         RangeCase{"460000", "175000.01", Expect::RejectX}));

// When both coordinates are wrong the rejection names Y, as with 600000 and 10. X is named only
// once Y has passed. Empty text and letters read as 0, which lies below both ranges, so they are
// rejected without a separate check for missing input.
INSTANTIATE_TEST_SUITE_P(YIsTestedFirst, RangeTest,
                         testing::Values(RangeCase{"380699.99", "175000.01", Expect::RejectY},
                                         RangeCase{"600000", "10", Expect::RejectY},
                                         RangeCase{"", "100000", Expect::RejectY},
                                         RangeCase{"", "", Expect::RejectY},
                                         RangeCase{"abc", "abc", Expect::RejectY},
                                         RangeCase{"460000", "", Expect::RejectX},
                                         RangeCase{"460000", "abc", Expect::RejectX}));

// The answer prints 460000 as 5460000 and 100000 as 5100000, but the longer form is not accepted
// as input. The leading digit is not stripped, so the value simply lies above the range.
INSTANTIATE_TEST_SUITE_P(TypedWithTheZoneDigit, RangeTest,
                         testing::Values(RangeCase{"5460000", "100000", Expect::RejectY},
                                         RangeCase{"460000", "5100000", Expect::RejectX}));

// NaN fails every comparison, so a range test written as "below or above" lets it
// through; none of these may ever reach the projection.
INSTANTIATE_TEST_SUITE_P(NoNumberOrNoFiniteNumber, RangeTest,
                         testing::Values(RangeCase{"nan", "100000", Expect::RejectY},
                                         RangeCase{"NaN", "100000", Expect::RejectY},
                                         RangeCase{"-nan", "100000", Expect::RejectY},
                                         RangeCase{"inf", "100000", Expect::RejectY},
                                         RangeCase{"infinity", "100000", Expect::RejectY},
                                         RangeCase{"-inf", "100000", Expect::RejectY},
                                         RangeCase{"460000", "nan", Expect::RejectX},
                                         RangeCase{"460000", "inf", Expect::RejectX},
                                         RangeCase{"460000", "-Infinity", Expect::RejectX},
                                         RangeCase{"1e400", "100000", Expect::RejectY},
                                         RangeCase{"-1e400", "100000", Expect::RejectY},
                                         RangeCase{"460000", "1e400", Expect::RejectX},
                                         RangeCase{"1e308", "100000", Expect::RejectY},
                                         RangeCase{"0x70000", "100000", Expect::RejectY},
                                         RangeCase{"460000", "&H186A0", Expect::RejectX},
                                         // fullwidth and Arabic-Indic digits
                                         RangeCase{"\xEF\xBC\x94\xEF\xBC\x96\xEF\xBC\x90\xEF\xBC\x90"
                                                   "\xEF\xBC\x90\xEF\xBC\x90",
                                                   "100000", Expect::RejectY},
                                         RangeCase{"460000", "\xD9\xA1\xD9\xA0\xD9\xA0\xD9\xA0\xD9\xA0\xD9\xA0",
                                                   Expect::RejectX}));

// The reading choices seen through the range test: what a number reads as decides
// between accepted and rejected.
INSTANTIATE_TEST_SUITE_P(ReadingDecidesTheRange, RangeTest,
                         testing::Values(RangeCase{"  \t460000", "\t 100000", Expect::Accepted},
                                         RangeCase{"+460000", "+100000", Expect::Accepted},
                                         RangeCase{"-460000", "100000", Expect::RejectY},
                                         RangeCase{"460000", "-100000", Expect::RejectX},
                                         RangeCase{"460000abc", "100000 m", Expect::Accepted},
                                         RangeCase{"460 000", "100000", Expect::RejectY},
                                         RangeCase{"460000", "100 000", Expect::RejectX},
                                         RangeCase{"4.6e5", "1E5", Expect::Accepted},
                                         RangeCase{"4.6e", "100000", Expect::RejectY},
                                         RangeCase{"460000", "1e", Expect::RejectX},
                                         RangeCase{"\n460000", "100000", Expect::RejectY}));

// Zero lies below both ranges, so each call fails on the coordinate it is meant to. std::get
// throws if the point was accepted after all, which fails the test. The title is the same for
// both, so only the prompt tells the user which coordinate to correct and within which limits.
TEST(Rejection, CarriesTheTitleAndThePromptOfItsCoordinate) {
    const auto y = std::get<CoordinateRejection>(FindSheets("0", "100000"));
    const auto x = std::get<CoordinateRejection>(FindSheets("460000", "0"));
    EXPECT_EQ(y.title(), "Napačna vrednost koordinate!");
    EXPECT_EQ(x.title(), "Napačna vrednost koordinate!");
    EXPECT_EQ(y.prompt(), "Koordinata v smeri V-Z mora biti brez oznake cone in med 380700 in 567500!");
    EXPECT_EQ(x.prompt(), "Koordinata v smeri S-J mora biti brez oznake cone in med 30000 in 175000!");
}

// ---------------------------------------------------------------- whole results

struct ResultCase {
    // This also becomes part of the test's name through the lambda at the end of the table, so it
    // must be unique there and hold only letters and digits, without blanks or hyphens.
    const char* name;
    const char* y;
    const char* x;
    // In the order of TextsOf: X, Y, TTN5, TK25 name and code, atlas page and name.
    Texts texts;
};

std::ostream& operator<<(std::ostream& os, const ResultCase& c) { return os << c.name; }

class ResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultTest, GivesTheSevenTexts) {
    const ResultCase& c = GetParam();
    const auto answer = FindSheets(c.y, c.x);
    const SheetResult* r = Accepted(answer);
    ASSERT_NE(r, nullptr);
    // Whole texts are compared, so the leading blank of the coordinates and the trailing blanks of
    // the names count as well.
    EXPECT_EQ(TextsOf(*r), c.texts);
}

// Two different marks stand for a missing TTN5 sheet. Where the TK25 cell has no sheet, the TTN5
// text is "-", the names and the code are empty and the page is left as "str. " without a number.
// Where the TK25 sheet exists but the TTN5 block does not, the text is "*-" and the other texts
// are filled in. Along X 30000 both occur: Y 380700 gives "-" and Y 383200 gives "*-" with UMAG.
INSTANTIATE_TEST_SUITE_P(
    EveryPath, ResultTest,
    testing::Values(
        ResultCase{"SheetFoundOnABlockEdge",
                   "460000",
                   "100000",
                   {" 5100000", " 5460000", "LJUBLJANA-SEVER E24-43", Followed("ŠENTVID", 14), "012-4-4",
                    "str. 121", Followed("LJUBLJANA ZAHOD", 7)}},
        ResultCase{"UsageExample",
                   "456443.56",
                   "89766.78",
                   {" 5089766.78", " 5456443.56", "LJUBLJANA-JUG E23-31", Followed("RAKITNA", 14), "029-2-2",
                    "str. 141", Followed("RAKITNA", 15)}},
        ResultCase{"UsageExampleWithDecimalCommas",
                   "456443,56",
                   "89766,78",
                   {" 5089766.78", " 5456443.56", "LJUBLJANA-JUG E23-31", Followed("RAKITNA", 14), "029-2-2",
                    "str. 141", Followed("RAKITNA", 15)}},
        ResultCase{
            "Tk25UnsupportedCell", "380700", "30000", {" 5030000", " 5380700", "-", "", "", "str. ", ""}},
        ResultCase{"Ttn5UnsupportedCell",
                   "383200",
                   "30000",
                   {" 5030000", " 5383200", "*-", Followed("UMAG", 17), "046-1-1", "str. 203",
                    Followed("UMAG-UMAGO", 12)}},
        ResultCase{"CentralMeridianIsTheEastCell",
                   "500000",
                   "100000",
                   {" 5100000", " 5500000", "TRBOVLJE G24-41", Followed("KUM", 18), "014-3-3", "str. 126",
                    Followed("PODKUM", 16)}},
        ResultCase{"JustWestOfTheCentralMeridian",
                   "499999.99",
                   "100000",
                   {" 5100000", " 5499999.99", "LITIJA F24-50", Followed("POLŠNIK", 14), "013-4-4",
                    "str. 125", Followed("SAVA", 18)}},
        ResultCase{"NorthEdgeUnsupportedTk25Cell",
                   "499999",
                   "175000",
                   {" 5175000", " 5499999", "-", "", "", "str. ", ""}},
        // The north edge has no TTN5 block; "*-" rather than nothing, so the label
        // never keeps an earlier point's sheet.
        ResultCase{"NorthEdgeOutsideTheTtn5Table",
                   "500000",
                   "175000",
                   {" 5175000", " 5500000", "*-", Followed("KOŠENJAK", 13), "004-3-1", "str. 7",
                    Followed("PERNICE", 15)}},
        ResultCase{"NorthEastCorner",
                   "567500",
                   "175000",
                   {" 5175000", " 5567500", "*-", Followed("GORNJA RADGONA", 7), "005-4-2", "str. 14",
                    Followed("GORNJA RADGONA", 8)}},
        ResultCase{"FractionRoundedTo15Digits",
                   "460000.123456789",
                   "100000",
                   {" 5100000", " 5460000.12345679", "LJUBLJANA-SEVER E24-43", Followed("ŠENTVID", 14),
                    "012-4-4", "str. 121", Followed("LJUBLJANA ZAHOD", 7)}},
        ResultCase{"TrailingTextIgnoredAndExponentRead",
                   "4.6e5abc",
                   "1e5 m",
                   {" 5100000", " 5460000", "LJUBLJANA-SEVER E24-43", Followed("ŠENTVID", 14), "012-4-4",
                    "str. 121", Followed("LJUBLJANA ZAHOD", 7)}},
        // 9.7e-9" south of the parallel 164250": only the grid's eleven-decimal pi keeps
        // it in the southern cell; the full double pi moves it to TRST.
        ResultCase{"NanoArcsecondSouthOfATk25Parallel",
                   "404262.396",
                   "54120.674594949",
                   {" 5054120.67459495", " 5404262.396", "KOPER B20-8", Followed("DEKANI", 15), "028-4-3",
                    "str. 189", Followed("DEKANI", 16)}},
        // 9.0e-7" south of the parallel 163800" with millimetre coordinates: an epsilon
        // added before the floor would show the cell to the north (GRIBLJE).
        ResultCase{"MicroArcsecondSouthOfATk25Parallel",
                   "525434.752",
                   "39548.958",
                   {" 5039548.958", " 5525434.752", "KARLOVAC H19-2", Followed("VUKOVA GORICA", 8), "049-2-1",
                    "str. 217", Followed("VINICA", 16)}},
        // Well inside their cells: what a user reads of one TK25 record and one block label.
        ResultCase{"Tk25RecordDekani",
                   "410051",
                   "45459",
                   {" 5045459", " 5410051", "KOZINA C20-31", Followed("DEKANI", 15), "028-4-3", "str. 189",
                    Followed("DEKANI", 16)}},
        ResultCase{"Ttn5LabelPivka",
                   "454076",
                   "63347",
                   {" 5063347", " 5454076", "PIVKA D21-30", Followed("LOŽ", 18), "029-4-2", "str. 178",
                    Followed("LOŽ", 19)}}),
    [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// The remaining corners of the accepted range all lie in unsupported TK25 cells.
TEST(Result, OtherCornersHaveNoTk25Sheet) {
    // These are the north-west and south-east corners; the table above has the south-west one,
    // also without a sheet, and the north-east one, which does have a TK25 sheet.
    for (const auto& [y, x] : {std::pair{"380700", "175000"}, std::pair{"567500", "30000"}}) {
        const auto answer = FindSheets(y, x);
        const SheetResult* r = Accepted(answer);
        ASSERT_NE(r, nullptr) << y << ", " << x;
        EXPECT_EQ(r->ttn5, "-") << y << ", " << x;
        EXPECT_EQ(r->tk25Name, "") << y << ", " << x;
        EXPECT_EQ(r->atlasPage, "str. ") << y << ", " << x;
    }
}

// ---------------------------------------------------------------- TTN5 designation

struct DesignationCase {
    const char* name;
    const char* y;
    const char* x;
    const char* ttn5;
};

std::ostream& operator<<(std::ostream& os, const DesignationCase& c) { return os << c.name; }

class DesignationTest : public testing::TestWithParam<DesignationCase> {};

// Compares only the TTN5 text, so a case can sit right on an edge without spelling out the TK25
// and atlas texts.
TEST_P(DesignationTest, FloorPutsEdgesNorthAndEast) {
    const DesignationCase& c = GetParam();
    const auto answer = FindSheets(c.y, c.x);
    const SheetResult* r = Accepted(answer);
    ASSERT_NE(r, nullptr);
    // In a cell without a TK25 sheet the text is "-" whatever the block, and the case would then
    // say nothing about blocks and edges. The guard makes such a badly chosen point fail with a
    // clear message.
    ASSERT_NE(r->tk25Name, "") << "the point must lie in a TK25 cell with a sheet";
    EXPECT_EQ(r->ttn5, c.ttn5);
}

// A block is 22500 m wide and 15000 m high and holds ten columns by five rows of sheets, numbered
// from the north-west corner eastwards. Block E24 starts at Y 455000 and X 100000. The point
// 457250, 103000 is one column east and one row north of that corner, so it lies in the fourth row
// from the top and gets 3 * 10 + 2 = 32. A millimetre less in Y gives 31. A point on an edge
// belongs to the sheet north or east of it.
INSTANTIATE_TEST_SUITE_P(
    EdgesCornersAndSlots, DesignationTest,
    testing::Values(DesignationCase{"BlockCornerGoesNorthEast", "500000", "100000", "TRBOVLJE G24-41"},
                    DesignationCase{"SheetCornerGoesNorthEast", "457250", "103000", "LJUBLJANA-SEVER E24-32"},
                    DesignationCase{"JustSouthOfABlockEdge", "460000", "99999.999", "LJUBLJANA-JUG E23-3"},
                    DesignationCase{"JustWestOfASheetEdge", "457249.999", "103000", "LJUBLJANA-SEVER E24-31"},
                    DesignationCase{"BlockNorthWestSheet", "455000", "114999.999", "LJUBLJANA-SEVER E24-1"},
                    DesignationCase{"BlockNorthEastSheet", "477499.999", "114999.999", "LJUBLJANA-SEVER E24-10"},
                    DesignationCase{"BlockSouthWestSheet", "455000", "100000", "LJUBLJANA-SEVER E24-41"},
                    DesignationCase{"BlockSouthEastSheet", "477499.999", "100000", "LJUBLJANA-SEVER E24-50"},
                    DesignationCase{"ColumnJOnlyAtTheLargestY", "567500", "165000", "RADGONA I29-31"},
                    DesignationCase{"JustWestOfColumnJ", "567499.99", "165000", "ŠENTILJ I28-40"},
                    DesignationCase{"ColumnJFromRow28sSouthEdge", "567500", "160000", "RADGONA I29-41"},
                    DesignationCase{"BlockNameWithBlanks", "525000", "127000", "ŠENTJUR PRI CELJU H25-2"},
                    DesignationCase{"UnsupportedBlockE19", "460000", "35000", "*-"},
                    DesignationCase{"UnsupportedBlockA27", "386000", "150000", "*-"}),
    [](const testing::TestParamInfo<DesignationCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- longest texts

std::string Typed(double metres) {
    // Writes eight fixed decimals with a point in any locale, as a user might type them. A
    // six-digit value takes 15 characters, well within the buffer. to_chars adds no terminating
    // zero, so the length comes from the end pointer.
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, metres, std::chars_format::fixed, 8).ptr;
    return std::string(text, static_cast<std::size_t>(end - text));
}

// The window sizes its labels once from these, so each must be the longest its text
// ever is: every sheet and block is swept (a sheet is 2250 m by 3000 m, a TK25 cell larger), with
// eight decimals typed so that the coordinates come out at their longest too.
TEST(LongestResultTexts, AreTheLongestEveryAnswerCanGive) {
    // Turns the promised longest texts into the same order as the answers, so that index i means
    // the same text in both.
    const Texts longest = TextsOf(LongestResultTexts());
    std::array<long long, 7> seen{};
    // Steps of 500 m are shorter than either side of a sheet, so a full sheet is hit several
    // times. That makes 374 by 290 points, 108460 in all.
    for (double y = 380700; y < 567500; y += 500) {
        for (double x = 30000; x < 175000; x += 500) {
            // The added fractions keep even the last point, 567200.12345678 and 174500.87654321,
            // inside the accepted ranges, so no answer in the sweep may be a rejection.
            const auto answer = FindSheets(Typed(y + 0.12345678), Typed(x + 0.87654321));
            const SheetResult* r = Accepted(answer);
            ASSERT_NE(r, nullptr) << y << " " << x;
            const Texts texts = TextsOf(*r);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                // Lengths are counted in characters rather than bytes, since letters such as Š and
                // Ž take two bytes in UTF-8 but one place on the label.
                seen[i] = std::max(seen[i], Utf8Length(texts[i]));
                // Ends the test at the first text that is too long, and names the point, rather
                // than repeating the failure across the sweep.
                ASSERT_LE(Utf8Length(texts[i]), Utf8Length(longest[i])) << texts[i] << " at " << y << " " << x;
            }
        }
    }
    // The check in the loop only shows that nothing is longer. This one asks that some answer
    // really reaches each length, so a promised text that is longer than needed fails too.
    for (std::size_t i = 0; i < longest.size(); ++i) EXPECT_EQ(seen[i], Utf8Length(longest[i])) << longest[i];
    // One blank, seven digits, the point and eight decimals: 17 characters, the most that fifteen
    // significant digits give in this range.
    EXPECT_EQ(longest[0], " 5460000.12345679");
    EXPECT_EQ(longest[1], longest[0]);
}

// The constant beside the formatter holds for any accepted value, however many binary
// digits its fraction has.
TEST(LongestResultTexts, CoordinateConstantBoundsTheFormatter) {
    std::mt19937_64 random(7);
    // One interval spans both printed ranges, X from 5030000 to 5175000 and Y from 5380700 to
    // 5567500, together with the gap between them.
    std::uniform_real_distribution<double> accepted(5030000, 5567500);
    std::size_t longest = 0;
    for (int i = 0; i < 200000; ++i)
        longest = std::max(longest, finder::FormatCoordinate(accepted(random)).size());
    // The ends of the ranges and values a hair from a whole number, where rounding changes the
    // length: 5174999.999999999 prints as 5175000, without decimals.
    for (double edge : {5030000.0, 5567500.0, 5380700.000000001, 5174999.999999999})
        longest = std::max(longest, finder::FormatCoordinate(edge).size());
    // Equality rather than an upper bound: among so many random values some keep all eight
    // decimals, so a constant set too high fails as well as one set too low.
    EXPECT_EQ(longest, finder::kLongestCoordinateText);
    // Ties the text handed out for sizing labels to the formatter's constant, so that one cannot
    // change without the other.
    EXPECT_EQ(LongestResultTexts().xText.size(), finder::kLongestCoordinateText);
}

}  // namespace
