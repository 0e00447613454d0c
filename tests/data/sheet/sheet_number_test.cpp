/*
 * Checks ParseSheetNumber against a table of accepted and refused texts, then FormatSheetNumber by
 * sending random floats through both functions. The two must agree bit for bit on finite values,
 * with minus zero as the one exception. Failure is an empty optional on both sides, not an
 * exception.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "data/sheet/sheet_number.h"

using namespace QUORLibrary;

TEST(SheetNumber, ReadsTheInvariantFormatOnly) {
    // Commas are skipped once a digit has come and before the point, so "1,,2" is 12 but ",1" and
    // "1.2,5" are refused. A value too large for a float gives nullopt, while one too small
    // becomes zero.
    const struct {
        const char* text;
        std::optional<float> expected;
    } cases[] = {
        {"1", 1.0f},
        {" 2.5 ", 2.5f},
        {"-0.5", -0.5f},
        {"+3", 3.0f},
        {"1,000.25", 1000.25f},
        {"1,,2", 12.0f},
        {"1,", 1.0f},
        {"1.", 1.0f},
        {".5", 0.5f},
        {"1e3", 1000.0f},
        {"1E-2", 0.01f},
        {"2.5e+1", 25.0f},
        {"\t7\r", 7.0f},
        {"007", 7.0f},
        {"1e-50", 0.0f},
        {"3.4028235e38", 3.4028235e38f},
        {"", std::nullopt},
        {" ", std::nullopt},
        {".", std::nullopt},
        {",1", std::nullopt},
        {"1.,2", std::nullopt},
        {"1.2,5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"1.2.3", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"1e39", std::nullopt},
        {"-1e39", std::nullopt},
        {"1e999999999999", std::nullopt},
        {"3.5f", std::nullopt},
        {"1,5e", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseSheetNumber(text), expected) << '"' << text << '"';
    // Needs its own check, as -0.0 == 0.0 would pass in the table.
    EXPECT_TRUE(std::signbit(*ParseSheetNumber("-1e-50")));
}

TEST(SheetNumber, WritesEveryFloatSoThatItReadsBack) {
    std::mt19937 random(12345);
    for (int i = 0; i < 200000; ++i) {
        // Random bits rather than random values, so tiny subnormals, infinities and NaNs turn up
        // too.
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        const auto text = FormatSheetNumber(value);
        if (!std::isfinite(value)) {
            EXPECT_FALSE(text) << value;
            continue;
        }
        ASSERT_TRUE(text) << value;
        ASSERT_EQ(text->find_first_of("eE"), std::string::npos) << *text;
        const auto back = ParseSheetNumber(*text);
        ASSERT_TRUE(back) << *text;
        // Comparing bits catches a change in the last place. Minus zero is written as "0" and so
        // returns as plus zero.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*back),
                  std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value))
            << *text;
    }
    // Two of the 2^32 patterns are zeros, so the loop can hardly be relied on to draw this one.
    EXPECT_EQ(FormatSheetNumber(-0.0f), "0");
}
