#pragma once
// A problem found in a content source, tied to the file and line it comes from.

#include <fmt/format.h>

#include <string>
#include <vector>

namespace bake {

struct Diagnostic {
    std::string file;  // relative to the content folder, e.g. "art/ui/panel.px"
    int line = 0;      // 1-based; 0 when the problem concerns the whole file
    std::string message;

    std::string Text() const {
        return line > 0 ? fmt::format("{}:{}: {}", file, line, message)
                        : fmt::format("{}: {}", file, message);
    }
};

using Diagnostics = std::vector<Diagnostic>;

}  // namespace bake
