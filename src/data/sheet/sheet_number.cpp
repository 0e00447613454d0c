#include "data/sheet/sheet_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace QUORLibrary {

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<float> ParseSheetNumber(std::string_view text) {
    size_t i = 0;
    const size_t end = text.size();
    while (i < end && IsWhite(text[i])) ++i;

    // The number is copied without its group separators and its "+" so that from_chars can read it.
    std::string plain;
    plain.reserve(end - i);
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        if (negative) plain += '-';
        ++i;
    }

    // Power of ten of the first non-zero digit, to tell an underflow from an overflow.
    long magnitude = 0;
    bool nonZero = false;
    int digits = 0;
    for (; i < end; ++i) {
        if (IsDigit(text[i])) {
            if (nonZero)
                ++magnitude;
            else if (text[i] != '0')
                nonZero = true;
            plain += text[i];
            ++digits;
        } else if (text[i] == ',' && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < end && text[i] == '.') {
        plain += '.';
        for (++i; i < end && IsDigit(text[i]); ++i) {
            if (!nonZero) {
                --magnitude;
                if (text[i] != '0') nonZero = true;
            }
            plain += text[i];
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;

    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < end && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
        if (j < end && IsDigit(text[j])) {
            long exponent = 0;
            plain += 'e';
            if (negativeExponent) plain += '-';
            for (; j < end && IsDigit(text[j]); ++j) {
                plain += text[j];
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
            }
            magnitude += negativeExponent ? -exponent : exponent;
            i = j;
        }
        // An "e" without digits is not part of the number, so the text does not end here and fails below.
    }
    while (i < end && IsWhite(text[i])) ++i;
    if (i != end) return std::nullopt;

    float value = 0;
    const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ptr != plain.data() + plain.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        if (nonZero && magnitude >= 0) return std::nullopt;  // beyond the float range
        return negative ? -0.0f : 0.0f;
    }
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> FormatSheetNumber(float value) {
    if (!std::isfinite(value)) return std::nullopt;
    if (value == 0) return "0";
    char buffer[64];  // the longest fixed form of a float is under 50 characters
    const auto [ptr, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return std::nullopt;
    return std::string(buffer, ptr);
}

}  // namespace QUORLibrary
