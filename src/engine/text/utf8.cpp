/*
 * Converts between UTF-8 bytes and code points. DecodeUtf8 reads a lead byte, then the
 * continuation bytes it calls for, and replaces what is ill-formed, while AppendUtf8 does the
 * reverse for one code point and EncodeUtf8 repeats it over a string.
 */
#include "engine/text/utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound.
    out.reserve(utf8.size());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        int trailing = 0;
        char32_t cp = 0;
        // Range of the first trailing byte; it excludes overlong forms, surrogates and values
        // past U+10FFFF, so that the remaining trailing bytes only need the 80..BF check.
        unsigned char low = 0x80, high = 0xBF;
        // C0 and C1 could start overlong forms only, so they end in the replacement branch along
        // with stray 80..BF bytes and F5..FF.
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            cp = lead & 0x07;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool valid = true;
        for (int k = 0; k < trailing; ++k, ++j) {
            if (j >= n) {
                valid = false;
                break;
            }
            const auto byte = static_cast<unsigned char>(utf8[j]);
            if (byte < low || byte > high) {
                valid = false;
                break;
            }
            // E2 82 AC builds up as 2, 0x82, 0x20AC.
            cp = (cp << 6) | (byte & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        // An invalid sequence swallows its valid prefix only; the offending byte starts anew.
        out.push_back(valid ? cp : kReplacementCharacter);
        // j is past the lead byte at least, so the loop advances. For E2 82 41 it stops at 41: one
        // replacement comes out, then A is decoded by itself.
        i = j;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Done before the length is chosen, so the replacement is encoded as three bytes like other
    // values in that range.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // A lower bound; text beyond ASCII grows past it.
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

int Utf16Length(std::u32string_view text) {
    int length = 0;
    for (char32_t cp : text) length += cp > 0xFFFF ? 2 : 1;
    return length;
}

}  // namespace engine
