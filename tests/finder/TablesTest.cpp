#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "finder/Tk25Table.h"
#include "finder/Ttn5Table.h"
#include "tests/finder/TextCheck.h"

namespace {

// Besides testing first letters, this defines the whole alphabet allowed in the tables; lower case
// or another accented letter makes a test fail.
bool IsCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'Č' || c == U'Š' || c == U'Ž'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

std::u32string Characters(std::string_view s) {
    auto d = DecodeUtf8(s);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void.
    // After a failure the caller goes on with an empty text.
    EXPECT_TRUE(d.has_value()) << "not UTF-8: " << s;
    return d.value_or(U"");
}

std::u32string TrimRight(std::u32string s) {
    while (!s.empty() && s.back() == U' ') s.pop_back();
    return s;
}

// A name begins with a letter and holds only single blanks inside.
bool IsName(const std::u32string& field) {
    // The padding has to go first, or its run of blanks would count as a double blank inside the
    // name. A field of blanks alone trims to nothing and is refused.
    const std::u32string name = TrimRight(field);
    return !name.empty() && IsCapital(name.front()) && name.find(U"  ") == std::u32string::npos;
}

// ---------------------------------------------------------------- TK25

struct Record {
    std::size_t slot, column, row;
    // Fields keep their padding, so tests can check widths as well as content.
    std::u32string name, code, gap, atlasName, page;
    // The page field as a number, before any conversion to the page shown to the user.
    int stored;
};

std::vector<Record> Records() {
    std::vector<Record> out;
    for (std::size_t slot = 0; slot < finder::kTk25Table.size(); ++slot) {
        const std::u32string r = Characters(finder::kTk25Table[slot]);
        // The length test also protects the cuts below: substr throws when its start lies past the
        // end.
        if (r == U"*" || r.size() != 56) continue;
        // Widths 21 + 7 + 3 + 22 + 3 make up the 56 characters, which puts the fields at 0, 21,
        // 28, 31 and 53.
        Record rec{slot, slot % 23, slot / 23, r.substr(0, 21), r.substr(21, 7), r.substr(28, 3),
                   r.substr(31, 22), r.substr(53, 3), 0};
        // Skips the leading blank of a two-digit number, so " 21" becomes 2 and then 2 * 10 + 1 =
        // 21.
        for (char32_t c : rec.page)
            if (IsDigit(c)) rec.stored = rec.stored * 10 + static_cast<int>(c - U'0');
        out.push_back(rec);
    }
    return out;
}

TEST(Tk25Table, HoldsSixtyFourUnsupportedCellsAnd189RecordsOf56Characters) {
    // The slot arithmetic in these tests assumes 11 rows of 23 cells, hence exactly 253 entries.
    ASSERT_EQ(finder::kTk25Table.size(), 253u);
    int stars = 0, records = 0;
    for (std::size_t slot = 0; slot < finder::kTk25Table.size(); ++slot) {
        const std::u32string r = Characters(finder::kTk25Table[slot]);
        if (r == U"*") {
            ++stars;
            continue;
        }
        ++records;
        EXPECT_EQ(r.size(), 56u) << "slot " << slot;
    }
    EXPECT_EQ(stars, 64);
    EXPECT_EQ(records, 189);
    // Ties the helper to the direct count: a record with a wrong length would be missing here and
    // so go unchecked in the tests that use Records().
    EXPECT_EQ(Records().size(), 189u);
}

TEST(Tk25Table, EveryRecordHasItsFixedColumns) {
    for (const Record& r : Records()) {
        SCOPED_TRACE("slot " + std::to_string(r.slot));
        EXPECT_TRUE(IsName(r.name));
        EXPECT_EQ(r.name.back(), U' ') << "a sheet name is at most 20 characters";
        EXPECT_EQ(r.gap, U"   ");
        EXPECT_TRUE(IsName(r.atlasName));
        // NNN-q-r with quarter and quarter cell 1 to 4
        ASSERT_EQ(r.code.size(), 7u);
        EXPECT_TRUE(IsDigit(r.code[0]) && IsDigit(r.code[1]) && IsDigit(r.code[2]));
        EXPECT_EQ(r.code[3], U'-');
        EXPECT_TRUE(r.code[4] >= U'1' && r.code[4] <= U'4');
        EXPECT_EQ(r.code[5], U'-');
        EXPECT_TRUE(r.code[6] >= U'1' && r.code[6] <= U'4');
        // right-justified stored page number: a blank only ahead of a two-digit number
        EXPECT_TRUE(IsDigit(r.page[1]) && IsDigit(r.page[2]));
        // Accepts "208" and " 21" but not " 07", which would be a padded one-digit number.
        EXPECT_TRUE(IsDigit(r.page[0]) || (r.page[0] == U' ' && r.page[1] != U'0'));
        // The full stop is needed for abbreviated names such as "LENART V SLOV. GORICAH". The gap
        // is left out as it has its own check.
        for (char32_t c : r.name + r.code + r.atlasName + r.page)
            EXPECT_TRUE(IsCapital(c) || IsDigit(c) || c == U' ' || c == U'-' || c == U'.') << "U+" << std::hex
                                                                                            << static_cast<int>(c);
    }
}

TEST(Tk25Table, NamedSlots) {
    EXPECT_EQ(finder::kTk25Table[0], "*");
    // Written out piece by piece to show the layout: 4 + 17 characters of name, the code, three
    // blanks, 10 + 12 of Atlas name and the page number.
    EXPECT_EQ(finder::kTk25Table[1], std::string("UMAG") + std::string(17, ' ') + "046-1-1   " + "UMAG-UMAGO" +
                                         std::string(12, ' ') + "208");
    const std::string_view last = finder::kTk25Table[252];
    EXPECT_EQ(last.substr(last.size() - 3), " 21");
    // Full-width Atlas names run straight into the stored page number.
    for (std::size_t slot : {209u, 226u}) {
        const std::u32string r = Characters(finder::kTk25Table[slot]);
        // Position 52 is the last Atlas name character and 53 the first of the page field. The
        // blank there comes from right-justifying the two-digit numbers 26 and 43, so it is not
        // name padding.
        EXPECT_NE(r[52], U' ') << slot;
        EXPECT_EQ(r[53], U' ') << slot;
    }
    EXPECT_EQ(Characters(finder::kTk25Table[81]).size(), 56u);
    // Its four two-byte letters make 60 bytes out of 56 characters, so cutting this record by byte
    // offsets would give shifted fields.
    EXPECT_GT(finder::kTk25Table[81].size(), 56u);
}

TEST(Tk25Table, NamesCodesAndPagesAreAllDifferent) {
    std::set<std::u32string> names, codes, atlasNames;
    std::set<int> pages;
    for (const Record& r : Records()) {
        // insert reports false in second when the value is already present, so the slot named in
        // the message is the later of the two. Padding does not disturb the comparison, since
        // equal fields have equal widths.
        EXPECT_TRUE(names.insert(r.name).second) << "slot " << r.slot;
        EXPECT_TRUE(codes.insert(r.code).second) << "slot " << r.slot;
        EXPECT_TRUE(atlasNames.insert(r.atlasName).second) << "slot " << r.slot;
        EXPECT_TRUE(pages.insert(r.stored).second) << "slot " << r.slot;
    }
    // std::set is ordered, so its first and last elements are the smallest and largest stored
    // numbers.
    EXPECT_EQ(*pages.begin(), 12);
    EXPECT_EQ(*pages.rbegin(), 223);
}

// Stored page number = row base + column. Within a row the numbers that would fall
// on unsupported cells occur nowhere; across rows the bases overlap (slot 0 would be
// 207, which slot 39 holds), so that part is checked row by row only.
TEST(Tk25Table, StoredPageNumbersFollowTheRowBases) {
    // One base per row, from south to north. The last is -1 because the northernmost row starts
    // its numbers at column 13: -1 + 13 = 12. Slot 81 lies in row 3, column 12, and holds 157 + 12
    // = 169.
    constexpr std::array<int, 11> kRowBase{207, 191, 175, 157, 138, 118, 98, 76, 50, 24, -1};
    const std::vector<Record> records = Records();
    for (const Record& r : records)
        EXPECT_EQ(r.stored, kRowBase[r.row] + static_cast<int>(r.column)) << "slot " << r.slot;
    for (std::size_t row = 0; row < 11; ++row) {
        std::set<int> inRow;
        for (const Record& r : records)
            if (r.row == row) inRow.insert(r.stored);
        for (std::size_t column = 0; column < 23; ++column) {
            if (finder::kTk25Table[column + 23 * row] != "*") continue;
            EXPECT_EQ(inRow.count(kRowBase[row] + static_cast<int>(column)), 0u) << "row " << row;
        }
    }
    EXPECT_EQ(finder::kTk25Table[9], "*");  // row 0 has no 216
    EXPECT_EQ(finder::kTk25Table[10], "*"); // and no 217
}

// Groups of 4 x 4 cells, four quarters of 2 x 2, numbered 1 NW, 2 NE, 3 SW, 4 SE at
// both levels. Columns run in fours from column 1, rows in bands with top rows 12,
// 8, 4 and 0. "" marks a place where every cell is unsupported.
TEST(Tk25Table, SheetCodesFollowTheGroupRuleSaveThreeSlots) {
    using Band = std::array<const char*, 7>;  // column 0, 1-4, 5-8, 9-12, 13-16, 17-20, 21-22
    // Keyed by the top row of each band, with groups listed from west to east. A changed group
    // number here alters the expected code of up to 16 cells.
    const std::map<int, Band> kGroups{{12, {"", "001", "", "003", "004", "005", "006"}},
                                      {8, {"010", "011", "012", "013", "014", "015", "016"}},
                                      {4, {"027", "028", "029", "030", "031", "032", ""}},
                                      {0, {"", "046", "047", "048", "049", "", ""}}};
    // For these slots the rule would give 046-1-2, 031-4-4 and 029-3-1.
    const std::map<std::size_t, std::u32string> kExceptions{{2, U"064-1-2"}, {39, U"032-4-4"}, {51, U"028-3-1"}};
    int followed = 0;
    for (std::size_t slot = 0; slot < 253; ++slot) {
        const int column = static_cast<int>(slot % 23), row = static_cast<int>(slot / 23);
        // Bands are cut off at the table's edges: the top one has only rows 9 and 10, and the
        // bottom one only row 0.
        const int top = row >= 9 ? 12 : row >= 5 ? 8 : row >= 1 ? 4 : 0;
        const int place = column == 0 ? 0 : (column - 1) / 4 + 1;
        // c counts columns from the group's west edge and d rows down from its north edge, both 0
        // to 3. Column 0 is the last column of a group that begins west of the table, hence c = 3.
        const int c = column == 0 ? 3 : (column - 1) % 4, d = top - row;
        const std::string group = kGroups.at(top)[static_cast<std::size_t>(place)];
        const std::string_view text = finder::kTk25Table[slot];
        if (group.empty()) {
            EXPECT_EQ(text, "*") << "slot " << slot << " lies in a group without sheets";
            continue;
        }
        // A group with sheets may still have unsupported cells, which carry no code to compare.
        if (text == "*") continue;
        // Halving c and d picks the quarter, and their remainders pick the cell within it. Slot 81
        // has column 12 and row 3, so group 030, c = 3 and d = 1: quarter 1 + 1 + 0 = 2 and cell 1
        // + 1 + 2 = 4 give 030-2-4.
        const std::string code = group + "-" + std::to_string(1 + c / 2 + 2 * (d / 2)) + "-" +
                                 std::to_string(1 + c % 2 + 2 * (d % 2));
        const std::u32string stored = Characters(text).substr(21, 7);
        if (const auto e = kExceptions.find(slot); e != kExceptions.end()) {
            EXPECT_EQ(stored, e->second) << "slot " << slot;
            // Keeps the exception list honest: an entry whose stored code comes to match the rule
            // fails here and has to be removed.
            EXPECT_NE(stored, Characters(code)) << "slot " << slot;
        } else {
            EXPECT_EQ(stored, Characters(code)) << "slot " << slot;
            ++followed;
        }
    }
    // The 189 records less the three exceptions, which also shows that the loop did not skip any
    // record.
    EXPECT_EQ(followed, 186);
}

// ---------------------------------------------------------------- TTN5

TEST(Ttn5Table, SlotZeroEmptyEightyLabelsTwentyUnsupported) {
    // Ten by ten blocks plus slot 0, which stands for no block.
    ASSERT_EQ(finder::kTtn5Table.size(), 101u);
    EXPECT_EQ(finder::kTtn5Table[0], "");
    const std::set<std::size_t> kUnsupported{1, 5, 9, 10, 11, 19, 20, 21, 29, 30,
                                             31, 40, 50, 60, 81, 91, 92, 93, 94, 95};
    int labels = 0;
    std::set<std::string_view> seen;
    for (std::size_t slot = 1; slot <= 100; ++slot) {
        const std::string_view text = finder::kTtn5Table[slot];
        // Compares both ways, so a missing "*" fails just as an unexpected one does.
        EXPECT_EQ(text == "*", kUnsupported.count(slot) == 1) << "slot " << slot;
        if (text == "*") continue;
        ++labels;
        EXPECT_TRUE(seen.insert(text).second) << "label twice: " << text;
    }
    EXPECT_EQ(labels, 80);
}

// A label is the block name, a blank, and the column letter and row number of its
// own slot; only J28 carries another block's designation.
TEST(Ttn5Table, LabelsNameTheirOwnBlock) {
    for (std::size_t slot = 1; slot <= 100; ++slot) {
        const std::string_view text = finder::kTtn5Table[slot];
        if (text == "*") continue;
        SCOPED_TRACE("slot " + std::to_string(slot));
        const std::u32string label = Characters(text);
        // The fuzz target requires the same 8 to 22 characters of every label it gets back, so a
        // longer or shorter label means changing both places.
        EXPECT_GE(label.size(), 8u);
        EXPECT_LE(label.size(), 22u);
        for (char32_t c : label) EXPECT_TRUE(IsCapital(c) || IsDigit(c) || c == U' ' || c == U'-');
        // The last blank, since names can contain blanks too: "ŠENTJUR PRI CELJU H25" splits into
        // the name and "H25".
        const std::size_t blank = text.rfind(' ');
        ASSERT_NE(blank, std::string_view::npos);
        EXPECT_TRUE(IsName(Characters(text.substr(0, blank))));
        // Slots start at 1, so 1 is taken off first: slot 55 gives 54 % 10 = 4, the letter E, and
        // 19 + 54 / 10 = 24, together E24.
        const std::string own = std::string(1, static_cast<char>('A' + (slot - 1) % 10)) +
                                std::to_string(19 + (slot - 1) / 10);
        EXPECT_EQ(text.substr(blank + 1), slot == 100 ? "I29" : own);
    }
    EXPECT_EQ(finder::kTtn5Table[100], "RADGONA I29");
}

// ---------------------------------------------------------------- both tables

// The tests above check the shape and the rules of the tables, which a misspelt name
// passes. This one holds the text of every slot: FNV-1a (64 bits) over the UTF-8
// bytes of each slot, every slot closed by a line feed, all TK25 slots then all TTN5
// slots. The constant changes only with a deliberate change of a table's content.
TEST(Tables, EverySlotHoldsItsTranscribedText) {
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&hash](std::string_view slot) {
        for (const char c : slot) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        hash = (hash ^ '\n') * 0x100000001b3;
    };
    for (const std::string_view slot : finder::kTk25Table) add(slot);
    for (const std::string_view slot : finder::kTtn5Table) add(slot);
    EXPECT_EQ(hash, 0x953e4b8d13a0f555u);
}

}  // namespace
