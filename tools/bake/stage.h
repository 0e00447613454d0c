#pragma once
// A bake stage turns some content sources into packaged files. Each stage plans jobs; a job names
// its inputs and outputs so the baker can skip it when neither they nor the tool have changed.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/diagnostic.h"

namespace bake {

struct BakePaths {
    std::filesystem::path source;  // the content folder
    std::filesystem::path out;     // the packaged content folder
    std::filesystem::path fonts;   // where the system's font files are
};

// What a running job may tell the baker. Safe to call from any worker thread.
class JobContext {
public:
    virtual ~JobContext() = default;
    // One of the job's `steps` has started; `item` is shown in the progress line.
    virtual void Step(std::string_view item) = 0;
    virtual void Error(Diagnostic diagnostic) = 0;
};

struct Job {
    std::string key;  // unique across all stages; keys the job's record in the stamp file
    std::vector<std::filesystem::path> inputs;
    std::vector<std::filesystem::path> outputs;
    int steps = 1;  // how many Step() calls the job makes, for the progress count
    // Writes every output; false when it could not (after reporting why through the context).
    std::function<bool(JobContext&)> run;
};

class Stage {
public:
    virtual ~Stage() = default;
    virtual std::string_view Name() const = 0;
    // Problems that stop planning (an unusable folder layout) go to `errors`.
    virtual std::vector<Job> Plan(const BakePaths& paths, Diagnostics& errors) const = 0;
};

// Every stage, in the order they are planned. New kinds of content add a row to the table in stages.cpp.
std::vector<std::unique_ptr<Stage>> MakeStages();

}  // namespace bake
