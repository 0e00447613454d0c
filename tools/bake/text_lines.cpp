/*
 * Cuts text into lines and words as views into the caller's buffer, which must therefore outlive
 * the results; nothing is copied.
 */
#include "bake/text_lines.h"

namespace bake {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<TextLine> SplitLines(std::string_view text) {
    std::vector<TextLine> lines;
    int number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
        lines.push_back({number++, line});
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // Trailing blanks leave an empty range here, which is no word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string_view StripComment(std::string_view text) {
    // Without a '#', find gives npos and the whole text is returned.
    return text.substr(0, text.find('#'));
}

}  // namespace bake
