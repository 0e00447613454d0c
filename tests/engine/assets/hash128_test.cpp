/*
 * Checks the text form, the ordering and the hashing of 128-bit values. Parse and ToString are
 * tested against each other, and the hash of a file against the hash of the same bytes in memory.
 */
#include <gtest/gtest.h>

#include "engine/assets/hash128.h"
#include "engine/assets/test_files.h"

using namespace engine;
using namespace testing_files;

TEST(Hash128, ParsesAndWritesThirtyTwoHexDigits) {
    const struct {
        const char* text;
        // Empty where Parse must refuse the text. Upper-case digits are accepted but written back
        // in lower case.
        std::optional<const char*> written;
    } cases[] = {
        {"0123456789abcdef0011223344556677", "0123456789abcdef0011223344556677"},
        {"0123456789ABCDEF0011223344556677", "0123456789abcdef0011223344556677"},
        {"00000000000000000000000000000001", "00000000000000000000000000000001"},
        {"0123456789abcdef001122334455667", std::nullopt},    // 31 digits
        {"0123456789abcdef00112233445566778", std::nullopt},  // 33 digits
        {"0123456789abcdef001122334455667g", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, written] : cases) {
        const auto hash = Hash128::Parse(text);
        ASSERT_EQ(hash.has_value(), written.has_value()) << text;
        if (hash) {
            EXPECT_EQ(hash->ToString(), *written) << text;
        }
    }
    // The first 16 digits form the high half.
    EXPECT_EQ(Hash128::Parse("00000000000000010000000000000000")->high, 1u);
    // The high half decides first: 0 is less than 1, although the low halves are 2 and 1.
    EXPECT_LT(*Hash128::Parse("00000000000000000000000000000002"),
              *Hash128::Parse("00000000000000010000000000000001"));
}

TEST(Hash128, IsXxh3With128BitsOverBytesStringsAndFiles) {
    // The published XXH3-128 value of empty input, high half first.
    EXPECT_EQ(Hash128::Of(std::string_view()).ToString(), "99aa06d3014798d86001c324468d497f");

    // Longer than one read buffer, so the file is hashed in several pieces.
    std::string content;
    // i * 7 alone would repeat every 256 bytes once cut to a char; i / 251 shifts the pattern, so
    // pieces read twice or out of order would change the hash.
    for (int i = 0; i < 300000; ++i) content += static_cast<char>(i * 7 + i / 251);
    TempFolder folder;
    WriteFile(folder / "data", content);
    const std::vector<std::uint8_t> bytes(content.begin(), content.end());
    EXPECT_EQ(Hash128::OfFile(folder / "data"), Hash128::Of(bytes));
    EXPECT_EQ(Hash128::Of(content), Hash128::Of(bytes));
    // bytes is a separate copy and keeps the original, so the two now differ by a single bit.
    content[150000] ^= 1;
    EXPECT_NE(Hash128::Of(content), Hash128::Of(bytes));
    // A missing file gives an empty result, not the hash of nothing.
    EXPECT_FALSE(Hash128::OfFile(folder / "absent"));
}
