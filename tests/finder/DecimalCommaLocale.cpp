// The coordinates must read and print with "." also when the process runs under a
// locale that writes a decimal comma, through the C library and the C++ one alike.
// CTest builds sl_SI.UTF-8 into the build folder first and names it here through
// VELVRA_DECIMAL_COMMA_LOCALE, so that the test runs on any machine and fails, rather
// than skips, when that locale does not work. Run by hand without it, the test looks
// for an installed decimal-comma locale and skips where there is none.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>
#include <variant>

#include "finder/CoordinateText.h"
#include "finder/FindSheets.h"

namespace {

bool Usable(const char* name) {
    if (std::setlocale(LC_ALL, name) == nullptr) return false;
    std::setlocale(LC_ALL, "C");
    try {
        std::locale probe(name);
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

class DecimalCommaLocale : public testing::Test {
  protected:
    void SetUp() override {
        if (const char* required = std::getenv("VELVRA_DECIMAL_COMMA_LOCALE")) {
            name_ = required;
            ASSERT_TRUE(Usable(name_.c_str()))
                << name_ << " does not load (LOCPATH "
                << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "unset") << ")";
        } else {
            for (const char* candidate : {"sl_SI.UTF-8", "de_DE.UTF-8", "sl_SI.utf8", "de_DE.utf8"})
                if (Usable(candidate)) {
                    name_ = candidate;
                    break;
                }
            if (name_.empty()) GTEST_SKIP() << "no decimal-comma locale installed; ctest builds one";
        }
        ASSERT_NE(std::setlocale(LC_ALL, name_.c_str()), nullptr);
        std::locale::global(std::locale(name_));
        // The test means nothing unless the locale really is in force.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        ASSERT_STREQ(buffer, "1,5") << name_;
        ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',') << name_;
    }

    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

    std::string name_;
};

TEST_F(DecimalCommaLocale, PointIsStillTheDecimalPoint) {
    EXPECT_EQ(finder::ReadCoordinate("456443.56"), 456443.56);
    EXPECT_EQ(finder::ReadCoordinate("456443,56"), 456443.56);
    EXPECT_EQ(finder::ReadCoordinate("4.6e5"), 460000);
    EXPECT_EQ(finder::FormatCoordinate(5089766.78), " 5089766.78");

    const auto answer = FindSheets("456443.56", "89766.78");
    const auto* r = std::get_if<SheetResult>(&answer);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->xText, " 5089766.78");
    EXPECT_EQ(r->yText, " 5456443.56");
    EXPECT_EQ(r->ttn5, "LJUBLJANA-JUG E23-31");
    EXPECT_EQ(r->tk25Code, "029-2-2");
    EXPECT_EQ(r->atlasPage, "str. 141");
    // ".56" must not be read as the end of the number: 380699.99 stays out of range.
    EXPECT_TRUE(std::holds_alternative<CoordinateRejection>(FindSheets("380699.99", "100000")));
}

}  // namespace
