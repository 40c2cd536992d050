/*
 * Checks the two conversions between coordinate text and double: ReadCoordinate, which takes what
 * was typed, and FormatCoordinate, which writes a value back out. Tables of hand-picked cases go
 * through one parameterised test per direction. Two large random runs then compare the results
 * with the standard library's from_chars and to_chars as the reference. The tests share no state
 * and can run in any order. Comparisons are exact, with no tolerance, so a result that is off by
 * one unit in the last place fails.
 */
#include "finder/CoordinateText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <algorithm>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- reading

struct ReadCase {
    // A std::string rather than a char pointer, because one case holds a zero byte in the middle
    // and a pointer would lose what follows it.
    std::string text;
    double value;
};

// The test framework prints a failing parameter through this operator; the quotes keep leading
// blanks and an empty text visible.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << '"' << c.text << '"'; }

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsTheLongestLeadingDecimalNumber) {
    const ReadCase& c = GetParam();
    // Exact equality is meant: the literal in the table and the text must give the same double. A
    // negative zero still passes as 0.
    EXPECT_EQ(finder::ReadCoordinate(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadTest,
    testing::Values(ReadCase{"456443.56", 456443.56}, ReadCase{"456443,56", 456443.56}, ReadCase{"380699.99", 380699.99},
                    ReadCase{"0.1", 0.1}, ReadCase{"007", 7}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                    ReadCase{",5", 0.5}));

// Spaces and tabs before the number are skipped, but a line feed, carriage return or vertical tab
// is not and makes the text read 0. One sign may follow the blanks, with the digits directly after
// it, so "+-5" and "- 5" read 0 too.
INSTANTIATE_TEST_SUITE_P(BlanksAndSigns, ReadTest,
                         testing::Values(ReadCase{"  460000", 460000}, ReadCase{"\t\t460000", 460000},
                                         ReadCase{" \t 460000", 460000}, ReadCase{"+460000", 460000},
                                         ReadCase{"-460000", -460000}, ReadCase{" -1.5", -1.5},
                                         ReadCase{"+-5", 0}, ReadCase{"- 5", 0}, ReadCase{"\n460000", 0},
                                         ReadCase{"\r460000", 0}, ReadCase{"\v460000", 0}));

// The first point or comma is the decimal mark and a second one ends the number: "1.234,5" reads
// 1.234, not 1234.5. In the last case the literal is split after \0 so that the zeros behind it do
// not join the octal escape; the length 7 counts 4600, the zero byte and 00.
INSTANTIATE_TEST_SUITE_P(
    WhatFollowsIsIgnored, ReadTest,
    testing::Values(ReadCase{"460000abc", 460000}, ReadCase{"460 000", 460}, ReadCase{"460000.5.5", 460000.5},
                    ReadCase{"1,5,5", 1.5}, ReadCase{"1.234,5", 1.234}, ReadCase{"100000 m", 100000},
                    ReadCase{"460000\n", 460000}, ReadCase{std::string("4600\0" "00", 7), 4600}));

// An exponent counts only when at least one digit follows it. Otherwise the number ends before the
// e, so "4.6e+" reads 4.6. The exponent itself is whole: "1e5.5" reads 100000.
INSTANTIATE_TEST_SUITE_P(Exponents, ReadTest,
                         testing::Values(ReadCase{"4.6e5", 460000}, ReadCase{"4.6E5", 460000},
                                         ReadCase{"46e+4", 460000}, ReadCase{"4.6e-1", 0.46},
                                         ReadCase{"4,6e5", 460000}, ReadCase{"1e5x", 100000},
                                         ReadCase{"1e5.5", 100000}, ReadCase{"4.6e", 4.6}, ReadCase{"4.6e+", 4.6},
                                         ReadCase{"4.6e-x", 4.6}, ReadCase{"4.6 e5", 4.6}, ReadCase{"e5", 0}));

INSTANTIATE_TEST_SUITE_P(
    NoNumberReadsZero, ReadTest,
    testing::Values(ReadCase{"", 0}, ReadCase{"abc", 0}, ReadCase{".", 0}, ReadCase{",", 0}, ReadCase{"-", 0},
                    ReadCase{"   ", 0}, ReadCase{"nan", 0}, ReadCase{"NAN", 0}, ReadCase{"nan(1)", 0},
                    ReadCase{"inf", 0}, ReadCase{"-inf", 0}, ReadCase{"Infinity", 0}, ReadCase{"&H70000", 0},
                    ReadCase{"&O777", 0}, ReadCase{"0x70000", 0}, ReadCase{"0X1p5", 0}, ReadCase{"0b101", 0},
                    ReadCase{"\xEF\xBC\x94\xEF\xBC\x96", 0},  // fullwidth 4 6
                    ReadCase{"\xD9\xA4\xD9\xA6", 0},          // Arabic-Indic 4 6
                    ReadCase{"\xC2\xA0" "460000", 0}));       // no-break space is not a blank

// A number too large for a double reads 0 (and is so rejected), never infinity or a
// wrapped value; one too small to hold is 0 anyway.
INSTANTIATE_TEST_SUITE_P(OutOfDoubleRange, ReadTest,
                         testing::Values(ReadCase{"1e400", 0}, ReadCase{"-1e400", 0},
                                         ReadCase{"1" + std::string(400, '0'), 0}, ReadCase{"1e-400", 0},
                                         ReadCase{"1e99999999999999999999", 0}, ReadCase{"1e308", 1e308}));

// Far longer than any typed coordinate, so the reading cannot rely on a fixed buffer.
INSTANTIATE_TEST_SUITE_P(LongTexts, ReadTest,
                         testing::Values(ReadCase{"460000." + std::string(300, '0') + "1", 460000},
                                         ReadCase{std::string(300, '0') + "460000", 460000},
                                         ReadCase{std::string(300, ' ') + "460000", 460000},
                                         ReadCase{"4" + std::string(200, '0'), 4e200}));

// Whatever way the digits are turned into a double, it must be the nearest double to
// the decimal, as a correctly rounding reader gives: random numbers of 1 to 20 digits,
// either decimal mark, with and without an exponent.
TEST(ReadCoordinate, NearestDoubleToTheDecimal) {
    // The fixed seed repeats the same numbers on every run with the same library, so a failure can
    // be reproduced.
    std::mt19937_64 random(19181029);
    std::uniform_int_distribution<int> digit(0, 9), intDigits(0, 8), fracDigits(0, 12), exponent(-5, 5), coin(0, 3);
    int mismatches = 0;
    for (int i = 0; i < 300000; ++i) {
        std::string number;
        for (int k = intDigits(random); k > 0; --k) number += static_cast<char>('0' + digit(random));
        const int fraction = fracDigits(random);
        // With no whole digits and no fraction drawn the text would be empty, so at least one
        // decimal is forced and gives something like ".7". A number with whole digits and no
        // fraction stays without a mark.
        if (fraction > 0 || number.empty()) {
            number += '.';
            for (int k = std::max(fraction, 1); k > 0; --k) number += static_cast<char>('0' + digit(random));
        }
        // One number in four gets an exponent. The coin is drawn afresh for the comma below, so
        // both can occur together.
        if (coin(random) == 0) number += "e" + std::to_string(exponent(random));
        double expected = 0;
        // The expected value is taken before the mark is swapped, because from_chars knows only
        // the point. It also ignores the locale.
        std::from_chars(number.data(), number.data() + number.size(), expected);
        std::string typed = number;
        if (coin(random) == 1 && typed.find('.') != std::string::npos) typed[typed.find('.')] = ',';
        // The count goes up only on a mismatch, since && skips it otherwise. Every mismatch is
        // counted but only the first ten are printed, and the negated check shares the same limit.
        if (finder::ReadCoordinate(typed) != expected && ++mismatches <= 10)
            ADD_FAILURE() << typed << ": " << std::setprecision(17) << finder::ReadCoordinate(typed) << " vs "
                          << expected;
        if (finder::ReadCoordinate("-" + typed) != -expected && ++mismatches <= 10) ADD_FAILURE() << "-" << typed;
    }
    EXPECT_EQ(mismatches, 0);
}

// ---------------------------------------------------------------- coordinate texts

struct FormatCase {
    double value;
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c) { return os << c.text; }

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, BlankThenFifteenSignificantDigits) { EXPECT_EQ(finder::FormatCoordinate(GetParam().value), GetParam().text); }

// Seven whole digits leave eight decimals out of fifteen. So 5460000.123456789 ends in .12345679,
// 5099999.999999999 carries up to 5100000, and 5030000.000000001 loses its fraction together with
// the point.
INSTANTIATE_TEST_SUITE_P(AcceptedCoordinates, FormatTest,
                         testing::Values(FormatCase{5100000, " 5100000"}, FormatCase{5089766.78, " 5089766.78"},
                                         FormatCase{5460000.123456789, " 5460000.12345679"},
                                         FormatCase{5380700.5, " 5380700.5"}, FormatCase{5175000, " 5175000"},
                                         FormatCase{5030000.000000001, " 5030000"},
                                         FormatCase{5099999.999999999, " 5100000"},
                                         FormatCase{5567499.99, " 5567499.99"},
                                         FormatCase{5456443.00000001, " 5456443.00000001"}));

// The digits must be those of the general 15-digit form whatever way they are made:
// random values over the seven-digit range, typed-looking ones, and exact halves at
// the eighth decimal, which round to even.
TEST(FormatCoordinate, SameDigitsAsGeneralFifteenDigitForm) {
    // Builds the reference text: the blank is already in the buffer's first place and to_chars
    // writes behind it. The end pointer is needed because to_chars adds no terminating zero.
    auto reference = [](double v) {
        char buffer[64] = {' '};
        const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
        return std::string(buffer, end);
    };
    std::mt19937_64 random(20050401);
    std::vector<double> values;
    // The wider range crosses 1000000 and 10000000, where the number of whole digits, and with it
    // the number of decimals left, changes.
    std::uniform_real_distribution<double> anywhere(999000.0, 10001000.0), accepted(5030000.0, 5567500.0);
    for (int i = 0; i < 300000; ++i) values.push_back(anywhere(random));
    for (int i = 0; i < 300000; ++i) values.push_back(accepted(random));
    // Each round adds a value with two decimals, its nearest doubles below and above, and one
    // exact half. For example 1/512 is 0.001953125 and rounds down to the even .00195312, while
    // 3/512 is 0.005859375 and rounds up to .00585938.
    for (int i = 0; i < 100000; ++i) {
        const double cents = std::floor(accepted(random) * 100);
        values.push_back(cents / 100);
        values.push_back(std::nextafter(cents / 100, 0.0));
        values.push_back(std::nextafter(cents / 100, 1e9));
        // k + odd/512 is an exact half at the eighth decimal
        values.push_back(std::floor(accepted(random)) + static_cast<double>(2 * (i % 256) + 1) / 512);
    }
    // Values at both ends of the seven-digit range, where rounding can add a digit:
    // 9999999.999999999 comes out as 10000000.
    for (double v : {1000000.0, 9999998.999999999, 9999999.0, 9999999.999999999, 10000000.0, 999999.9999999999})
        values.push_back(v);
    int mismatches = 0;
    for (double v : values) {
        if (finder::FormatCoordinate(v) != reference(v) && ++mismatches <= 10)
            ADD_FAILURE() << std::setprecision(17) << v << ": " << finder::FormatCoordinate(v) << " vs " << reference(v);
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
