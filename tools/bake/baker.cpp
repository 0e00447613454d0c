/*
 * Collects the jobs of the stages, decides for each whether its recorded result still holds, runs
 * the rest on several threads and writes a new stamp. A job is skipped when the digest of its
 * inputs and the hashes of its outputs match the stamp's record. Checking and running both go
 * through ParallelFor, where threads write to slots of their own index, while the report and the
 * progress output are shared and guarded by one mutex during the run. The stamp is written last,
 * from the skipped and the successful jobs.
 */
#include "bake/baker.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include "bake/file_io.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

struct Record {
    std::string digest;
    std::map<std::string, std::string> outputs;  // path relative to the output folder -> content hash
};

using Stamp = std::map<std::string, Record>;

// A missing or unreadable stamp gives an empty one, so the jobs count as new and are baked again.
Stamp LoadStamp(const fs::path& path) {
    Stamp stamp;
    std::optional<std::string> text = ReadFile(path);
    if (!text) return stamp;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("jobs") || !json["jobs"].is_object()) return stamp;
    for (const auto& [key, value] : json["jobs"].items()) {
        if (!value.is_object() || !value.contains("digest") || !value.contains("outputs")) continue;
        Record record;
        record.digest = value["digest"].is_string() ? value["digest"].get<std::string>() : "";
        if (value["outputs"].is_object())
            for (const auto& [output, hash] : value["outputs"].items())
                if (hash.is_string()) record.outputs[output] = hash.get<std::string>();
        stamp[key] = std::move(record);
    }
    return stamp;
}

// Stamp and outputs are sorted maps, so the text does not depend on the order in which jobs
// finished and can be compared with the file on disk.
std::string StampText(const Stamp& stamp) {
    nlohmann::ordered_json jobs = nlohmann::ordered_json::object();
    for (const auto& [key, record] : stamp) {
        nlohmann::ordered_json outputs = nlohmann::ordered_json::object();
        for (const auto& [output, hash] : record.outputs) outputs[output] = hash;
        jobs[key] = {{"digest", record.digest}, {"outputs", outputs}};
    }
    nlohmann::ordered_json json;
    json["jobs"] = std::move(jobs);
    return json.dump(1) + "\n";
}

std::optional<std::string> HashOfFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return HexOf(Hash(*bytes));
}

// Runs fn(0..count-1) on up to `threads` workers; each index exactly once.
template <typename Fn>
void ParallelFor(std::size_t count, int threads, Fn fn) {
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) fn(i);
    };
    // The calling thread is a worker too, so 4 workers start 3 extra threads; with a count of 0
    // none starts and work() finds nothing to do.
    const std::size_t workers = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1)));
    // jthread joins on destruction, so the function returns after the last fn has ended; declared
    // after `next` and `work`, the pool is also destroyed before them.
    std::vector<std::jthread> pool;
    for (std::size_t i = 1; i < workers; ++i) pool.emplace_back(work);
    work();
}

// Handed to jobs that run at the same time, so both calls take Bake's mutex, which also guards the
// report. Errors are recorded even when there is no output stream.
class Progress : public JobContext {
public:
    Progress(std::ostream* out, int total, std::mutex& mutex, BakeReport& report)
        : out_(out), total_(total), mutex_(mutex), report_(report) {}

    void Step(std::string_view item) override {
        std::lock_guard lock(mutex_);
        ++done_;
        if (out_) *out_ << fmt::format("[bake] {}/{} {}\n", done_, total_, item) << std::flush;
    }

    void Error(Diagnostic diagnostic) override {
        std::lock_guard lock(mutex_);
        if (out_) *out_ << "[bake] error: " << diagnostic.Text() << "\n" << std::flush;
        report_.errors.push_back(std::move(diagnostic));
    }

private:
    std::ostream* out_;
    int total_;
    int done_ = 0;
    std::mutex& mutex_;
    BakeReport& report_;
};

// Hash of everything a job's outputs depend on; empty when an input is missing (the job must run
// and will report it).
std::string DigestOf(const Job& job, const std::string& toolId, const fs::path& source) {
    // The result so far seeds the next hash, so the order of the inputs counts as well as their
    // names and bytes.
    std::uint64_t digest = Hash(toolId);
    digest = Hash(job.key, digest);
    for (const fs::path& input : job.inputs) {
        std::optional<std::string> bytes = ReadFile(input);
        if (!bytes) return {};
        // Inputs are named relative to the content folder, so a moved checkout stays up to date.
        const std::string name = input.lexically_relative(source).generic_string();
        // With source "content", the input "content/art/ui/a.px" is hashed as "art/ui/a.px"; a
        // path outside the folder keeps the form it was given in.
        digest = Hash(name.empty() || name.starts_with("..") ? input.generic_string() : name, digest);
        digest = Hash(*bytes, digest);
    }
    return HexOf(digest);
}

}  // namespace

BakeReport Bake(const BakeOptions& options, std::span<const std::unique_ptr<Stage>> stages) {
    BakeReport report;
    std::mutex mutex;
    const int hardware = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int threads = options.threads > 0 ? std::min(options.threads, hardware) : hardware;
    const fs::path out = options.paths.out;
    auto relative = [&](const fs::path& path) { return path.lexically_relative(out).generic_string(); };

    std::vector<Job> jobs;
    for (const auto& stage : stages) {
        std::vector<Job> planned = stage->Plan(options.paths, report.errors);
        std::move(planned.begin(), planned.end(), std::back_inserter(jobs));
    }
    std::set<std::string> keys;
    for (const Job& job : jobs)
        if (!keys.insert(job.key).second)
            report.errors.push_back({job.key, 0, "two bake jobs share this name"});
    // Planning errors are printed here, because Progress, which prints those of running jobs, does
    // not exist yet.
    if (options.progress)
        for (const Diagnostic& error : report.errors)
            *options.progress << "[bake] error: " << error.Text() << "\n";

    const fs::path stampPath = out / kStampFile;
    const Stamp previous = LoadStamp(stampPath);
    std::vector<std::string> digests(jobs.size());
    // char rather than bool: vector<bool> packs its elements into shared bytes, which threads
    // could not write at the same time. Starting at 1 makes the early returns below mean "run it".
    std::vector<char> dirty(jobs.size(), 1);
    ParallelFor(jobs.size(), threads, [&](std::size_t i) {
        digests[i] = DigestOf(jobs[i], options.toolId, options.paths.source);
        auto record = previous.find(jobs[i].key);
        if (digests[i].empty() || record == previous.end() || record->second.digest != digests[i]) return;
        if (record->second.outputs.size() != jobs[i].outputs.size()) return;
        for (const fs::path& output : jobs[i].outputs) {
            auto hash = record->second.outputs.find(relative(output));
            if (hash == record->second.outputs.end() || HashOfFile(output) != hash->second) return;
        }
        dirty[i] = 0;
    });

    int total = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) total += dirty[i] ? jobs[i].steps : 0;
    Progress progress(options.progress, total, mutex, report);
    std::vector<std::optional<Record>> records(jobs.size());
    std::vector<std::size_t> toRun;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (dirty[i])
            toRun.push_back(i);
        else
            records[i] = previous.at(jobs[i].key);
    }
    ParallelFor(toRun.size(), threads, [&](std::size_t n) {
        const std::size_t i = toRun[n];
        bool ok = false;
        // An exception leaving a worker thread would end the process, so a std::exception becomes
        // an error of this job.
        try {
            ok = jobs[i].run(progress);
        } catch (const std::exception& error) {
            progress.Error({jobs[i].key, 0, fmt::format("failed: {}", error.what())});
        }
        Record record{digests[i], {}};
        for (const fs::path& output : jobs[i].outputs) {
            // Outputs are hashed after the run, so a job that claims success without writing one
            // counts as failed.
            std::optional<std::string> hash = ok ? HashOfFile(output) : std::nullopt;
            if (!hash) {
                if (ok) progress.Error({jobs[i].key, 0, fmt::format("did not write {}", relative(output))});
                ok = false;
                break;
            }
            record.outputs[relative(output)] = *hash;
        }
        // A job with a missing input is never recorded, so it runs again next time.
        if (ok && !digests[i].empty()) records[i] = std::move(record);
        // Locked no earlier, since progress.Error takes the same mutex and would deadlock.
        // `records` needs no lock: an index belongs to one thread.
        std::lock_guard lock(mutex);
        ++(ok ? report.built : report.failed);
    });
    report.upToDate = static_cast<int>(jobs.size() - toRun.size());

    Stamp next;
    std::set<std::string> current;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        for (const fs::path& output : jobs[i].outputs) current.insert(relative(output));
        if (records[i]) next[jobs[i].key] = std::move(*records[i]);
    }
    // Outputs of jobs that are gone (their source was deleted) would otherwise linger in the package.
    for (const auto& [key, record] : previous) {
        if (keys.contains(key)) continue;
        for (const auto& [output, hash] : record.outputs) {
            std::error_code error;
            const fs::path path = out / output;
            // A file that a present job also writes is kept, as when a job was renamed. remove
            // returns false for a file that was already gone, so the count covers real deletions.
            if (!current.contains(output) && !output.starts_with("..") && fs::remove(path, error))
                ++report.removed;
        }
    }
    const std::string stampText = StampText(next);
    // An unchanged stamp is not written again; a missing one compares unequal to the text and is.
    if (ReadFile(stampPath) != stampText && !WriteFile(stampPath, stampText))
        report.errors.push_back({std::string(kStampFile), 0, "cannot write the stamp file"});

    if (options.progress) {
        *options.progress << fmt::format("[bake] {} built, {} up to date", report.built, report.upToDate);
        if (report.removed) *options.progress << fmt::format(", {} removed", report.removed);
        if (report.failed) *options.progress << fmt::format(", {} failed", report.failed);
        *options.progress << "\n" << std::flush;
    }
    return report;
}

}  // namespace bake
