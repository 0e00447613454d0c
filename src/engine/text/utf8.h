#pragma once
// UTF-8 to code points and back. Decoding never fails: every ill-formed sequence becomes one
// replacement character per maximal invalid subpart, so a bad byte costs one visible glyph.

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

std::u32string DecodeUtf8(std::string_view utf8);

// Code points outside Unicode or in the surrogate range are written as the replacement character.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(std::u32string_view text);

// Length of the text in 16-bit units (characters above the first plane count twice).
int Utf16Length(std::u32string_view text);

}  // namespace engine
