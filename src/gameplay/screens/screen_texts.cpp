#include "gameplay/screens/screen_texts.h"

#include <cstdint>
#include <optional>

#include "engine/core/log.h"

namespace ScreenTexts {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one character at `i` and moves past it; none (and `i` past one byte) for a malformed sequence.
std::optional<char32_t> Decode(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        ++i;
        return std::nullopt;
    }
    if (i + static_cast<size_t>(length) > text.size()) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k < length; ++k) {
        const std::uint8_t next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(length);
    return c;
}

char32_t UpperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // Latin-1: à..þ map 0x20 down, except the division sign; ÿ is Ÿ.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A: capital and small letters alternate. ı (0x131) and ĸ (0x138) have no pair here;
    // from 0x139 to 0x148 and 0x179 to 0x17E the small letter is the even one.
    if (c >= 0x100 && c <= 0x17E && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178) {
        const bool smallIsEven = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (smallIsEven ? c % 2 == 0 : c % 2 == 1) return c - 1;
    }
    return c;
}

}  // namespace

KestradToolbox::Text::Glob Read(const KestradToolbox::Text::TextAsset& asset) {
    try {
        return KestradToolbox::Text::Glob::FromJson(asset.text);
    } catch (const std::exception& e) {
        engine::Log::Error("The text table {} cannot be read: {}", asset.name, e.what());
        return {};
    }
}

KestradToolbox::Text::TextAsset Asset(std::string_view name) {
    if (auto asset = KestradToolbox::Text::TextAsset::Load(name)) return std::move(*asset);
    return {std::string(name), "{}"};
}

std::string Upper(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const std::optional<char32_t> c = Decode(text, i);
        if (!c) {
            out += text[start];
        } else if (*c == 0xDF) {
            out += "SS";
        } else {
            AppendUtf8(out, UpperOf(*c));
        }
    }
    return out;
}

}  // namespace ScreenTexts
