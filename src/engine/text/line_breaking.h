#pragma once
// Character classes that decide where a line may wrap. Latin, Hangul and most scripts wrap at
// spaces only; ideographs, kana and full-width forms may wrap between any two characters, except
// that closing punctuation, small kana and the prolonged sound mark never start a line and
// opening brackets never end one.

namespace engine {

// Spaces a line may wrap after; they hang past the line end and do not count in its width.
bool IsBreakingSpace(char32_t c);

// Characters with no glyph and no advance (joiners, byte order mark, carriage return...).
bool IsZeroWidth(char32_t c);

// Ideographs, kana, CJK symbols and full-width forms: a line may wrap on either side of them.
bool IsBreakAnywhere(char32_t c);

bool IsProhibitedAtLineStart(char32_t c);
bool IsProhibitedAtLineEnd(char32_t c);

// Whether a line may wrap between two neighbouring characters that are neither spaces nor
// line breaks.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
