#pragma once

#include <string>
#include <string_view>
#include <variant>

// The seven texts of one accepted "OK", UTF-8, in the order the main window writes them.
struct SheetResult {
    std::string xText, yText, ttn5, tk25Name, tk25Code, atlasPage, atlasName;
};

enum class Coordinate { Y, X };

// Which coordinate was out of its accepted range; Y is tested first.
struct CoordinateRejection {
    Coordinate coordinate;
    std::string_view title() const;
    std::string_view prompt() const;
};

// Texts exactly as typed into the Y and X boxes, without the zone digit 5.
std::variant<SheetResult, CoordinateRejection> FindSheets(std::string_view yText, std::string_view xText);

// For each of the seven texts the longest, in characters, that FindSheets can give, so
// that a window can size its labels once for every answer.
SheetResult LongestResultTexts();
