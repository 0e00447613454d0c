/*
 * Checks the conversions between UTF-8 bytes and code points in both directions, and the length of
 * a text in UTF-16 units. Invalid input yields replacement characters in place of an error.
 */
#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr char32_t R = kReplacementCharacter;

TEST(Utf8, DecodesWellFormedAndReplacesEachInvalidSubpart) {
    const struct {
        // A view can carry its own length, which the row with the embedded zero needs.
        std::string_view bytes;
        std::u32string expected;
        const char* what;
    } cases[] = {
        {"", U"", "empty"},
        {"A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x8E\xB5", U"A\u00E9\u4E2D\U0001F3B5", "one to four bytes"},
        {"\xEF\xBF\xBD", U"\uFFFD", "a real replacement character"},
        {"a\x80z", {U'a', R, U'z'}, "stray continuation byte"},
        {"\xC3", {R}, "truncated at the end"},
        {"\xE4\xB8z", {R, U'z'}, "truncated before a letter"},
        {"\xC0\xAF", {R, R}, "overlong slash"},
        {"\xE0\x80\xAF", {R, R, R}, "overlong three-byte form"},
        {"\xED\xA0\x80", {R, R, R}, "surrogate"},
        {"\xF4\x90\x80\x80", {R, R, R, R}, "past U+10FFFF"},
        {"\xF5\xFF", {R, R}, "bytes that never occur"},
        {"\xF0\x9F\x8E"
         "A",
         {R, U'A'},
         "four-byte form cut short"},
        {std::string_view("a\0b", 3), {U'a', 0, U'b'}, "embedded zero"},
    };
    // A valid start that is cut short becomes one replacement: E4 B8 before z gives R, z. In E0 80
    // AF the 80 may not follow E0, so each byte is replaced by itself.
    for (const auto& [bytes, expected, what] : cases) EXPECT_EQ(DecodeUtf8(bytes), expected) << what;
}

TEST(Utf8, EncodesWhatItDecodes) {
    const std::u32string text = U"Rythme \u00E9t\u00E9 \u4E2D\u6587 \u3042 \uD55C \U0001F3B5 \u007F";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
    EXPECT_EQ(EncodeUtf8(U"\u00E9"), "\xC3\xA9");
    // A surrogate and a value past U+10FFFF have no encoding, so each is written as U+FFFD.
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, CountsSixteenBitUnits) {
    // The note lies beyond the basic plane and takes two units: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length(U"a\u4E2D\U0001F3B5"), 4);
    EXPECT_EQ(Utf16Length(U""), 0);
}

}  // namespace
}  // namespace engine
