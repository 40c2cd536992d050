// libFuzzer target: arbitrary bytes as the two typed texts. Every answer must be one
// rejection with its message, or seven texts of their stated widths whose coordinates
// read back inside the accepted ranges. Anything else aborts.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "finder/CoordinateText.h"
#include "finder/FindSheets.h"
#include "tests/finder/TextCheck.h"

namespace {

// Both texts are printed with an explicit length because a string_view carries no terminator. %.*s
// still stops at a zero byte inside the text, so the byte counts show when the printed part is
// incomplete. libFuzzer treats the abort as a crash and keeps the input.
[[noreturn]] void Fail(const char* what, std::string_view y, std::string_view x) {
    std::fprintf(stderr, "FindSheets violation: %s\n  Y text (%zu bytes): %.*s\n  X text (%zu bytes): %.*s\n", what,
                 y.size(), static_cast<int>(y.size()), y.data(), x.size(), static_cast<int>(x.size()), x.data());
    std::abort();
}

// Both ends count as inside. A NaN fails the comparisons and so counts as out of range.
bool InRange(double v, double lo, double hi) { return v >= lo && v <= hi; }

// " " then the number in plain notation, read back without the finder's reader.
bool CoordinateTextWithin(std::string_view text, double lo, double hi) {
    if (text.size() < 2 || text[0] != ' ' || text[1] == ' ') return false;
    // from_chars would also take a minus sign, an exponent, "inf" or "nan", so these are refused
    // before it runs.
    for (char c : text.substr(1))
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    double v = 0;
    // The number must use up the whole text: " 5.1.2" passes the loop above, but from_chars stops
    // at the second point and end falls short.
    const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() && InRange(v, lo, hi);
}

// One to three digits without a leading zero: "7" and "203" pass, while "", "0" and "07" fail.
bool AllDigits(std::string_view s) {
    if (s.empty() || s.size() > 3 || s[0] == '0') return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsSheetNumber(std::string_view s) {
    if (!AllDigits(s)) return false;
    // The copy gives atoi its terminator, and three digits at most cannot overflow an int.
    const int n = std::atoi(std::string(s).c_str());
    return n >= 1 && n <= 50;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Y text up to the first newline, X text after it.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Without a newline cut is npos, so the whole input becomes the Y text and X is empty. Further
    // newlines stay in the X text.
    const std::size_t cut = input.find('\n');
    const std::string_view y = input.substr(0, cut);
    const std::string_view x = cut == std::string_view::npos ? std::string_view{} : input.substr(cut + 1);

    const auto answer = FindSheets(y, x);
    constexpr double kZone = 5000000;

    if (const auto* rejection = std::get_if<CoordinateRejection>(&answer)) {
        if (rejection->title() != "Napačna vrednost koordinate!") Fail("rejection title", y, x);
        // Typed values lack the leading 5 of the full coordinate, so 380700 is compared as
        // 5380700. The verdict on Y is needed in both branches: Y takes precedence, and a
        // rejection may name X only when Y reads inside its range.
        const bool yAccepted = InRange(finder::ReadCoordinate(y) + kZone, 5380700, 5567500);
        if (rejection->coordinate == Coordinate::Y) {
            if (yAccepted) Fail("Y rejected though it reads inside its range", y, x);
            if (rejection->prompt() != "Koordinata v smeri V-Z mora biti brez oznake cone in med 380700 in 567500!")
                Fail("Y prompt", y, x);
        } else if (rejection->coordinate == Coordinate::X) {
            if (!yAccepted) Fail("X named though Y is out of range", y, x);
            if (InRange(finder::ReadCoordinate(x) + kZone, 5030000, 5175000))
                Fail("X rejected though it reads inside its range", y, x);
            if (rejection->prompt() != "Koordinata v smeri S-J mora biti brez oznake cone in med 30000 in 175000!")
                Fail("X prompt", y, x);
        } else {
            Fail("rejection names no coordinate", y, x);
        }
        return 0;
    }

    const SheetResult& r = std::get<SheetResult>(answer);
    if (!CoordinateTextWithin(r.xText, 5030000, 5175000)) Fail("X text", y, x);
    if (!CoordinateTextWithin(r.yText, 5380700, 5567500)) Fail("Y text", y, x);
    if (r.atlasPage.rfind("str. ", 0) != 0) Fail("Atlas page prefix", y, x);
    for (const std::string* t : {&r.ttn5, &r.tk25Name, &r.tk25Code, &r.atlasName})
        if (Utf8Length(*t) < 0) Fail("text is not UTF-8", y, x);

    if (r.tk25Name.empty()) {
        // No TK25 sheet: nothing from the table, no TTN5 lookup.
        if (!r.tk25Code.empty() || !r.atlasName.empty() || r.atlasPage != "str. " || r.ttn5 != "-")
            Fail("unsupported TK25 cell with texts", y, x);
        return 0;
    }
    if (Utf8Length(r.tk25Name) != 21 || r.tk25Name.back() != ' ') Fail("TK25 sheet name width", y, x);
    if (Utf8Length(r.tk25Code) != 7 || r.tk25Code[3] != '-' || r.tk25Code[5] != '-') Fail("TK25 sheet code", y, x);
    if (Utf8Length(r.atlasName) != 22) Fail("Atlas page name width", y, x);
    // The prefix check above guarantees five bytes to skip, so "str. 203" leaves "203".
    if (!AllDigits(std::string_view(r.atlasPage).substr(5))) Fail("Atlas page number", y, x);

    // "label-sheet", or "*-" for an unsupported block or the north edge.
    const std::size_t dash = r.ttn5.rfind('-');
    if (dash == std::string::npos) Fail("TTN5 designation without -", y, x);
    const std::string_view label = std::string_view(r.ttn5).substr(0, dash);
    const std::string_view sheet = std::string_view(r.ttn5).substr(dash + 1);
    if (label == "*") {
        if (!sheet.empty()) Fail("sheet number on an unsupported block", y, x);
    } else {
        // The shortest label, such as "BUJE B19", has 8 characters. The width counts characters,
        // not bytes.
        const long long n = Utf8Length(label);
        if (n < 8 || n > 22 || label.find(' ') == std::string_view::npos || !IsSheetNumber(sheet))
            Fail("TTN5 designation", y, x);
    }
    return 0;
}
