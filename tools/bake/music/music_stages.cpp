/*
 * Plans the jobs that bake scores into song bundles, previews, sounds and the song catalogue. Each
 * stage lists the score files when it plans and returns jobs whose functions hold copies of what
 * they need, so reading, baking and writing happen later, when a job runs. The song jobs and the
 * catalogue job share one BundleBoard: a song job writes its bundle and then reports there, and
 * the catalogue job looks at both the file and the board until it can hash that bundle. Outputs go
 * through WriteBytes, and problems go to the job's context.
 */
#include "bake/music/music_stages.h"

#include <xxhash.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "bake/music/bundle.h"
#include "bake/music/song_baker.h"

namespace bake::music {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so that hashes and bundles see the exact bytes on disk. A file that cannot be
// opened gives nullopt, while an empty file gives an empty string.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

// Writes beside the target and renames it into place, so that a reader never sees half a file.
bool WriteBytes(const fs::path& path, std::string_view bytes) {
    // A failure to make the folders is not checked here: the side file then fails to open, the
    // write below fails on the bad stream, and the result is false.
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // The side file is in the target's own folder, hence on the same file system, which the rename
    // needs.
    const fs::path side = path.string() + ".part";
    {
        // The scope ends the stream's life, and so flushes and closes the file, before the rename.
        std::ofstream out(side, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    fs::rename(side, path, error);
    return !error;
}

// Views the bytes as characters without copying them; the view lasts only for the call.
bool WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Files with the extension below `folder`, sorted, skipping names that start with ".".
std::vector<fs::path> FilesWithExtension(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder is no error: it gives no files, and so the caller plans no jobs for it.
    if (!fs::is_directory(folder, error)) return files;
    for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (error) break;
        if (it->path().filename().string().starts_with(".")) {
            // Stops the iterator from going down into a hidden folder; skipping the entry alone
            // would still visit what is in it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        // The extension is compared with its dot, as in ".score".
        if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
    }
    // Directory order is unspecified. Sorting gives the same plan each time, including which of
    // two songs with one challenge number is reported as the clash.
    std::sort(files.begin(), files.end());
    return files;
}

// The path as messages show it, with forward slashes: "src/music/a.score" below "src" becomes
// "music/a.score".
std::string Label(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

// Pads to 16 digits, so 255 gives "00000000000000ff". The fixed width lets Hash128Hex join two
// halves without ambiguity.
std::string Hex64(std::uint64_t value) {
    return fmt::format("{:016x}", value);
}

// What a bundle is baked from: the baker itself and the score. A bundle whose comment holds the
// fingerprint of the current score and tool is the one this bake makes.
std::string Fingerprint(std::string_view score) {
    // Computed once, on first use, and shared by all threads. Hashing the running executable means
    // that a tool with other bytes gives other fingerprints, so bundles of an earlier build no
    // longer match.
    static const std::string tool = [] {
        std::optional<std::string> self = ReadText("/proc/self/exe");
        return self ? Hex64(XXH3_64bits(self->data(), self->size())) : std::string("unknown");
    }();
    return "quor-song " + tool + " " + Hex64(XXH3_64bits(score.data(), score.size()));
}

// The high half comes first, giving 32 hex digits.
std::string Hash128Hex(const std::vector<std::uint8_t>& bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return Hex64(hash.high64) + Hex64(hash.low64);
}

std::string DurationText(double seconds) {
    const auto ms = static_cast<long long>(std::llround(seconds * 1000));
    return fmt::format("{:02}:{:02}:{:02}.{:03}", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
}

// Song jobs report here when they end, so that the catalogue job can wait for the bundles of this bake.
struct BundleBoard {
    // Guards `finished`; `changed` is waited on with this mutex.
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, bool> finished;  // id -> baked without error

    void Finish(const std::string& id, bool ok) {
        {
            std::lock_guard lock(mutex);
            finished[id] = ok;
        }
        // Notifies after the lock is released, so that a woken waiter can take the mutex at once.
        changed.notify_all();
    }
};

// What planning found out about one song that can be baked. The song's own job and the catalogue
// job each hold a copy.
struct PlannedSong {
    std::string id;
    std::string label;
    fs::path score;
    fs::path bundle;
    // The score as read while planning. Baking, fingerprint and catalogue all use this text, so
    // they agree even if the file is edited during the bake.
    std::string text;
};

fs::path BundlePath(const fs::path& out, const std::string& id, bool shipped) {
    return shipped ? out / "bundles" / ("song-" + id) : out / "bundles" / kServedFolder / ("song-" + id);
}

class SongStage : public Stage {
public:
    std::string_view Name() const override { return "music"; }

    // Reads each score once, sorts it into bakeable or broken, and returns the broken scores'
    // jobs, then the song jobs, then the catalogue job.
    std::vector<Job> Plan(const BakePaths& paths, Diagnostics& errors) const override {
        // Shared ownership, because the jobs that use the board run after this method has
        // returned.
        auto board = std::make_shared<BundleBoard>();
        std::vector<Job> jobs;
        std::vector<std::pair<int64_t, Job>> songJobs;  // with the song's length in frames
        std::vector<PlannedSong> songs;
        std::vector<std::string> broken;  // scores that cannot be baked
        // Challenge number to the label of the first score that claimed it.
        std::map<int, std::string> challenges;
        for (const fs::path& file : FilesWithExtension(paths.source / "music", ".score")) {
            PlannedSong song;
            song.label = Label(file, paths.source);
            song.score = file;
            // Reading the score here gives the bundle's place (shipped or served) and stops a broken score
            // before anything is rendered. A broken one still has its job, which reports the problems and
            // fails, so that what the last good bake left stays in place.
            Diagnostics problems;
            std::optional<std::string> text = ReadText(file);
            if (!text) problems.push_back({song.label, 0, "cannot read"});
            std::optional<SongPlan> plan = text ? PlanSong(*text, song.label, problems) : std::nullopt;
            if (!plan) {
                broken.push_back(song.label);
                Job job;
                // Without a plan there is no song id, so the key comes from the file name.
                job.key = "music/" + file.stem().string();
                job.inputs = {file};
                // The problems are copied into the job and reported when it runs, not while
                // planning.
                job.run = [label = song.label, problems](JobContext& context) {
                    context.Step(label);
                    for (const Diagnostic& problem : problems) context.Error(problem);
                    return false;
                };
                jobs.push_back(std::move(job));
                continue;
            }
            if (plan->score.challenge) {
                // emplace keeps the first owner. If a second score also claims challenge 7,
                // `fresh` is false and `other` still points at the first one's label for the
                // message.
                auto [other, fresh] = challenges.emplace(*plan->score.challenge, song.label);
                if (!fresh) {
                    errors.push_back(
                        {song.label, 0,
                         fmt::format("challenge {} is already {}'s", *plan->score.challenge, other->second)});
                    // The clashing song still gets its job below, but its place in this list stops
                    // the catalogue.
                    broken.push_back(song.label);
                }
            }
            song.id = plan->score.id;
            song.text = std::move(*text);
            song.bundle = BundlePath(paths.out, song.id, plan->Shipped());
            const fs::path preview = paths.out / "resources" / "songs-preview" / (song.id + ".ogg");
            Job job;
            job.key = "music/" + song.id;
            job.inputs = {file};
            job.outputs = {song.bundle, preview};
            // Copies the song, since the local one is moved into the list for the catalogue
            // further down.
            job.run = [song, preview, board](JobContext& context) {
                context.Step(song.label);
                Diagnostics problems;
                std::optional<BakedSong> baked =
                    BakeSong(song.text, song.label, Fingerprint(song.text), problems);
                // Success depends on a bundle having come out; the problems are passed on in
                // either case.
                bool ok = baked.has_value();
                for (Diagnostic& problem : problems) context.Error(std::move(problem));
                if (ok && (!WriteBytes(song.bundle, baked->bundle) || !WriteBytes(preview, baked->preview))) {
                    context.Error({song.label, 0, fmt::format("cannot write {}", song.bundle.string())});
                    ok = false;
                }
                // Reported after both writes, so that a set flag means the file will not change
                // again. It is reported on failure too, or the catalogue would wait for its full
                // time limit.
                board->Finish(song.id, ok);
                return ok;
            };
            songJobs.push_back({plan->frames, std::move(job)});
            songs.push_back(std::move(song));
        }
        // Longest songs first, so that the workers finish together rather than waiting on a long song.
        std::stable_sort(songJobs.begin(), songJobs.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        // The sort is stable, so songs of equal length stay in path order.
        for (auto& [frames, job] : songJobs) jobs.push_back(std::move(job));
        // The catalogue comes last: it waits for the bundles the jobs before it are baking.
        if (!songs.empty() || !broken.empty())
            jobs.push_back(CatalogueJob(paths, std::move(songs), std::move(broken), board));
        return jobs;
    }

private:
    // Builds the one job that needs all songs. It holds its own copies of the song list and the
    // names of broken scores, and shares the board with the song jobs.
    static Job CatalogueJob(const BakePaths& paths, std::vector<PlannedSong> songs,
                            std::vector<std::string> broken, std::shared_ptr<BundleBoard> board) {
        Job job;
        job.key = "music/catalogue";
        // Broken scores are inputs as well, because the two lists depend on the whole set.
        for (const fs::path& file : FilesWithExtension(paths.source / "music", ".score"))
            job.inputs.push_back(file);
        const fs::path listPath = paths.out / "resources" / "songs.json";
        const fs::path crcPath = paths.out / "resources" / "crc.json";
        job.outputs = {listPath, crcPath};
        job.run = [songs = std::move(songs), broken = std::move(broken), board, listPath,
                   crcPath](JobContext& context) {
            context.Step("resources/songs.json, resources/crc.json");
            if (!broken.empty()) {
                // The list keeps what the last good bake wrote until every score bakes.
                context.Error({broken.front(), 0,
                               fmt::format("the song list is not written while {} score{} cannot be baked",
                                           broken.size(), broken.size() == 1 ? "" : "s")});
                return false;
            }
            // A finished JSON object with its sort key kept outside it.
            struct Entry {
                int order;
                std::string id;
                nlohmann::ordered_json json;
            };
            std::vector<Entry> entries;
            nlohmann::ordered_json crc = nlohmann::ordered_json::object();
            std::map<std::string, std::string> hashes;
            for (const PlannedSong& song : songs) {
                Diagnostics problems;
                // Plans again from the kept text, which gives the score, the sheet and the length
                // in one place.
                std::optional<SongPlan> plan = PlanSong(song.text, song.label, problems);
                std::optional<std::string> hash = WaitForBundle(song, *board, context);
                // One failed song ends the job before either list is written, so the files of an
                // earlier bake stay as they are.
                if (!plan || !hash) return false;
                const Score& score = plan->score;
                const SongSheet& sheet = plan->sheet;
                nlohmann::ordered_json json;
                json["Id"] = score.id;
                json["Title"] = score.title;
                json["Artist"] = score.artist;
                // The versions are in the order easy, normal, hard.
                json["EasyGrade"] = GradeOf(sheet.versions[0], score.tempo);
                json["NormalGrade"] = GradeOf(sheet.versions[1], score.tempo);
                json["HardGrade"] = GradeOf(sheet.versions[2], score.tempo);
                json["CurrentVersion"] = score.version;
                json["Duration"] = DurationText(plan->ClipSeconds());
                json["Albums"] = score.albums;
                json["Shipped"] = plan->Shipped();  // bundles/song-ID beside the game, else served
                // The parser allows challenges 1 to 55, so 1000 puts songs without one after all
                // the others, where they are ordered by id.
                entries.push_back({score.challenge.value_or(1000), score.id, std::move(json)});
                hashes["song-" + score.id] = *hash;
            }
            std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return std::tie(a.order, a.id) < std::tie(b.order, b.id);
            });
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (Entry& entry : entries) {
                list.push_back(std::move(entry.json));
                // The id is kept apart from the JSON moved away just above. Both lists keep
                // insertion order, so they name the songs in the same order.
                crc["song-" + entry.id] = hashes["song-" + entry.id];
            }
            if (!WriteBytes(listPath, list.dump(1) + "\n") || !WriteBytes(crcPath, crc.dump(1) + "\n")) {
                context.Error({"music", 0, fmt::format("cannot write {}", listPath.parent_path().string())});
                return false;
            }
            return true;
        };
        return job;
    }

    // The 128-bit hash of the song's bundle as this bake leaves it: at once when it is up to date, else
    // once its job has written it.
    static std::optional<std::string> WaitForBundle(const PlannedSong& song, BundleBoard& board,
                                                    JobContext& context) {
        // The bundle must carry this exact text as its archive comment; the song job passes the
        // same fingerprint to BakeSong.
        const std::string expected = Fingerprint(song.text);
        // The limit starts anew for each song waited for.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(15);
        for (;;) {
            std::optional<bool> finished;  // read before the file: once set, the file is final
            {
                std::lock_guard lock(board.mutex);
                if (auto done = board.finished.find(song.id); done != board.finished.end())
                    finished = done->second;
            }
            // With the opposite order, a job could finish between the two reads: the old file
            // would be paired with a set flag and reported as a mismatch.
            if (std::optional<std::string> bytes = ReadText(song.bundle)) {
                std::vector<std::uint8_t> data(bytes->begin(), bytes->end());
                // A match is enough without a report on the board, so a bundle left by an earlier
                // bake is taken at once. Bytes that are no zip archive give nullopt, which never
                // equals the expected text.
                if (BundleComment(data) == expected) return Hash128Hex(data);
            }
            // Tests whether the job has reported at all; its outcome is the value inside. The file
            // was final and still did not match, so waiting longer cannot help.
            if (finished) {
                context.Error({song.label, 0,
                               *finished ? "its bundle does not match its score"
                                         : "the song did not bake, so the catalogue is not written"});
                return std::nullopt;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                context.Error({song.label, 0, "gave up waiting for its bundle"});
                return std::nullopt;
            }
            std::unique_lock lock(board.mutex);
            // The time limit covers a Finish that came after the look at the board but before this
            // wait, whose notification would be missed. Waking early only costs another look.
            board.changed.wait_for(lock, std::chrono::milliseconds(100));
        }
    }
};

class SoundStage : public Stage {
public:
    std::string_view Name() const override { return "sounds"; }

    // Unlike the song stage, this one does not open the scores; each job reads its own file and
    // reports what is wrong with it.
    std::vector<Job> Plan(const BakePaths& paths, Diagnostics&) const override {
        std::vector<Job> jobs;
        std::vector<std::string> names;
        for (const fs::path& file : FilesWithExtension(paths.source / "sounds", ".score")) {
            const std::string label = Label(file, paths.source);
            // Only the stem is kept, so a score in a subfolder lands directly in sounds/ too:
            // "sounds/ui/click.score" gives "sounds/click.ogg".
            const fs::path out = paths.out / "sounds" / (file.stem().string() + ".ogg");
            // Collected for the mixer check, which goes by the scores that exist and not by
            // whether their jobs succeed.
            names.push_back(file.stem().string());
            Job job;
            job.key = "sounds/" + file.stem().string();
            job.inputs = {file};
            job.outputs = {out};
            job.run = [file, label, out](JobContext& context) {
                context.Step(label);
                std::optional<std::string> text = ReadText(file);
                if (!text) {
                    context.Error({label, 0, "cannot read"});
                    return false;
                }
                Diagnostics problems;
                std::optional<std::vector<std::uint8_t>> ogg = BakeSound(*text, label, problems);
                for (Diagnostic& problem : problems) context.Error(std::move(problem));
                if (!ogg) return false;
                if (!WriteBytes(out, *ogg)) {
                    context.Error({label, 0, fmt::format("cannot write {}", out.string())});
                    return false;
                }
                return true;
            };
            jobs.push_back(std::move(job));
        }
        const fs::path mixer = paths.source / "sounds" / "mixer.json";
        // The mixer file is optional; without it there is no mixer job.
        if (fs::exists(mixer))
            jobs.push_back(MixerJob(mixer, paths.out / "sounds" / "mixer.json", std::move(names)));
        return jobs;
    }

private:
    // Copies the mixer's definitions after checking that every clip they name is a baked sound.
    static Job MixerJob(const fs::path& from, const fs::path& to, std::vector<std::string> names) {
        Job job;
        job.key = "sounds/mixer.json";
        job.inputs = {from};
        job.outputs = {to};
        job.run = [from, to, names = std::move(names)](JobContext& context) {
            context.Step("sounds/mixer.json");
            std::optional<std::string> text = ReadText(from);
            // With exceptions turned off, a syntax error gives a discarded value, which the next
            // test reports.
            const auto json =
                text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
            if (!text || json.is_discarded() || !json.is_object()) {
                context.Error({"sounds/mixer.json", 0, "is not a JSON object"});
                return false;
            }
            // Stays true until a clip fails, so that one run reports all the bad clips.
            bool ok = true;
            auto check = [&](const nlohmann::ordered_json& group, std::string_view kind) {
                // A missing group arrives as null and is skipped, as are entries without a "clips"
                // array.
                if (!group.is_object()) return;
                for (const auto& [name, entry] : group.items()) {
                    if (!entry.contains("clips") || !entry["clips"].is_array()) continue;
                    for (const auto& clip : entry["clips"]) {
                        // A clip that is not a string becomes an empty path, which fails the test
                        // below and is reported.
                        const std::string path = clip.is_string() ? clip.get<std::string>() : "";
                        const fs::path p(path);
                        // "sounds/click.ogg" passes when there is a click.score;
                        // "sounds/ui/click.ogg" fails, as its parent is "sounds/ui".
                        if (p.parent_path() != "sounds" || p.extension() != ".ogg" ||
                            std::find(names.begin(), names.end(), p.stem().string()) == names.end()) {
                            context.Error(
                                {"sounds/mixer.json", 0,
                                 fmt::format("{} '{}' plays '{}', which is no sounds/NAME.ogg of a score in "
                                             "sounds/",
                                             kind, name, path)});
                            ok = false;
                        }
                    }
                }
            };
            check(json.value("sounds", nlohmann::ordered_json()), "sound");
            check(json.value("playlists", nlohmann::ordered_json()), "playlist");
            if (!ok) return false;
            // Writes the text as it was read, not the parsed JSON, so layout and number formats
            // stay untouched.
            if (!WriteBytes(to, *text)) {
                context.Error({"sounds/mixer.json", 0, fmt::format("cannot write {}", to.string())});
                return false;
            }
            return true;
        };
        return job;
    }
};

}  // namespace

std::vector<std::unique_ptr<Stage>> MakeMusicStages() {
    std::vector<std::unique_ptr<Stage>> stages;
    stages.push_back(std::make_unique<SoundStage>());
    stages.push_back(std::make_unique<SongStage>());  // last: its catalogue job waits for its bundles
    return stages;
}

}  // namespace bake::music
