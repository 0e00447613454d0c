#pragma once
// Numbers as sheets write them, whatever the device's language: "." is the decimal point.

#include <optional>
#include <string>
#include <string_view>

namespace QUORLibrary {

// Reads a 32-bit float. Accepted: white space around the number, a leading sign, digits in which ","
// may separate groups (only after a first digit and before the decimal point: "1,000.5"), an optional
// "." with more digits, at least one digit in all, and an optional exponent ("e" or "E", a sign, digits).
// The value is rounded to the nearest float; one too small for a float reads as zero. Anything else,
// including a value beyond the float range, is nullopt.
std::optional<float> ParseSheetNumber(std::string_view text);

// The shortest decimal text, without exponent, that reads back to the same float; "-0" is written "0".
// nullopt for infinities and NaN, which the reader cannot read.
std::optional<std::string> FormatSheetNumber(float value);

}  // namespace QUORLibrary
