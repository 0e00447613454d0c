#pragma once
// Runs the bake: plans every stage, skips jobs whose inputs, outputs and tool are unchanged since
// the last run (recorded in OUT/.bake-stamp.json), and runs the others on a pool of threads.

#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "bake/stage.h"

namespace bake {

struct BakeOptions {
    BakePaths paths;
    int threads = 0;                   // at most one per hardware thread; 0 for that many
    std::string toolId;                // changes whenever the tool does, so a new tool bakes everything again
    std::ostream* progress = nullptr;  // progress lines and errors; none when null
};

struct BakeReport {
    int built = 0;
    int upToDate = 0;
    int failed = 0;
    int removed = 0;  // outputs of sources that no longer exist
    Diagnostics errors;

    bool Ok() const { return failed == 0 && errors.empty(); }
};

BakeReport Bake(const BakeOptions& options, std::span<const std::unique_ptr<Stage>> stages);

// The name of the stamp file inside the output folder.
inline constexpr std::string_view kStampFile = ".bake-stamp.json";

}  // namespace bake
