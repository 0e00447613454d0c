#pragma once
// Line and word splitting shared by the text formats of the baker.

#include <string_view>
#include <vector>

namespace bake {

struct TextLine {
    int number;             // 1-based
    std::string_view text;  // without the line break, trailing '\r' or trailing blanks
};

std::vector<TextLine> SplitLines(std::string_view text);
std::vector<std::string_view> SplitWords(std::string_view text);
std::string_view Trim(std::string_view text);
// The part of a line before a '#' (the comment marker).
std::string_view StripComment(std::string_view text);

}  // namespace bake
