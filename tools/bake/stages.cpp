// The bake stages and the table that lists them.

#include <algorithm>
#include <map>

#include "bake/atlas.h"
#include "bake/file_io.h"
#include "bake/image.h"
#include "bake/music/music_stages.h"
#include "bake/palette.h"
#include "bake/stage.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The path below the root with forward slashes on any platform: art/hero/idle.px for a file of the
// content folder. Purely textual, so the file need not exist.
std::string Label(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

// The key does three jobs: it identifies the job, it is the text of its one progress step, and it
// names the file in its error messages. The callable holds copies of the key and both paths,
// because it runs after this function has returned.
Job CopyJob(std::string key, fs::path from, fs::path to) {
    Job job;
    job.key = key;
    job.inputs = {from};
    job.outputs = {to};
    job.run = [key, from, to](JobContext& context) {
        context.Step(key);
        // The whole file is read before the target is touched, so an unreadable source leaves an
        // earlier output as it was.
        std::optional<std::string> bytes = ReadFile(from);
        if (!bytes) {
            context.Error({key, 0, fmt::format("cannot read {}", from.string())});
            return false;
        }
        if (!WriteFile(to, *bytes)) {
            context.Error({key, 0, fmt::format("cannot write {}", to.string())});
            return false;
        }
        return true;
    };
    return job;
}

// art/FOLDER/*.px and palette.txt -> atlases/FOLDER.png and atlases/FOLDER.atlas.json
class ArtStage : public Stage {
public:
    std::string_view Name() const override { return "art"; }

    // Groups the sprite files by folder and plans one job per folder. A folder without .px files
    // gets no entry in the map and so no job, and the map's order makes the jobs come out sorted
    // by folder name.
    std::vector<Job> Plan(const BakePaths& paths, Diagnostics& errors) const override {
        const fs::path art = paths.source / "art";
        std::map<std::string, std::vector<fs::path>> folders;
        for (const fs::path& file : ListFiles(art)) {
            if (file.extension() != ".px") continue;
            const fs::path relative = file.lexically_relative(art);
            // Counts path elements: hero/idle.px has two and passes, while idle.px has one and
            // hero/run/idle.px has three. A misplaced file is reported and left out, and planning
            // goes on so that all of them show up in one run.
            if (std::distance(relative.begin(), relative.end()) != 2) {
                errors.push_back({Label(file, paths.source), 0,
                                  "sprite sources live directly in a folder of art/, one folder an atlas"});
                continue;
            }
            folders[relative.begin()->string()].push_back(file);
        }
        std::vector<Job> jobs;
        for (auto& [name, files] : folders) {
            Job job;
            job.key = "art/" + name;
            // The palette is an input of each atlas, so a change to it makes them all stale, not
            // just the atlas whose sprites were edited.
            job.inputs.push_back(paths.source / "palette.txt");
            job.inputs.insert(job.inputs.end(), files.begin(), files.end());
            const fs::path png = paths.out / "atlases" / (name + ".png");
            const fs::path json = paths.out / "atlases" / (name + ".atlas.json");
            job.outputs = {png, json};
            // Must match the loop in Run, which makes one Step() call per sprite file.
            job.steps = static_cast<int>(files.size());
            // Captured by value, since the job outlives both the map and the paths given to Plan.
            job.run = [name, files, png, json, source = paths.source](JobContext& context) {
                return Run(name, files, png, json, source, context);
            };
            jobs.push_back(std::move(job));
        }
        return jobs;
    }

private:
    // Reads the palette and the sprites, builds the atlas and writes its two files. Problems
    // gather in a local list first, so that bad palette lines and several unreadable sprites are
    // reported together instead of one per run.
    static bool Run(const std::string& name, const std::vector<fs::path>& files, const fs::path& png,
                    const fs::path& json, const fs::path& source, JobContext& context) {
        Diagnostics errors;
        std::optional<std::string> paletteText = ReadFile(source / "palette.txt");
        if (!paletteText) {
            context.Error({"palette.txt", 0, "cannot read the shared palette"});
            return false;
        }
        std::optional<Palette> palette = Palette::Parse(*paletteText, "palette.txt", errors);
        std::vector<SpriteSourceFile> sources;
        for (const fs::path& file : files) {
            // The label relative to the content folder serves as progress text and as the file
            // name in diagnostics.
            const std::string label = Label(file, source);
            context.Step(label);
            std::optional<std::string> text = ReadFile(file);
            if (!text)
                errors.push_back({label, 0, "cannot read"});
            else
                sources.push_back({label, std::move(*text)});
        }
        std::optional<Atlas> atlas;
        // An atlas is built only from a complete set: one unreadable sprite or one palette error
        // is enough to skip it, and then neither output is written.
        if (palette && errors.empty()) atlas = BuildAtlas(name, sources, *palette, errors);
        // Passed on before the test for an atlas, so that a failed build has given its reasons by
        // the time the job returns false.
        for (Diagnostic& error : errors) context.Error(std::move(error));
        if (!atlas) return false;
        // The image goes first, and if it fails the JSON is not attempted. The message names the
        // folder because either file may be the one that failed.
        if (!WriteFile(png, EncodePng(atlas->image)) || !WriteFile(json, atlas->json)) {
            context.Error({"art/" + name, 0, fmt::format("cannot write {}", png.parent_path().string())});
            return false;
        }
        return true;
    }
};

// FROM/** -> TO/**, file by file.
class CopyStage : public Stage {
public:
    CopyStage(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {}

    // The source folder doubles as the stage's name and as the prefix of its job keys.
    std::string_view Name() const override { return from_; }

    std::vector<Job> Plan(const BakePaths& paths, Diagnostics&) const override {
        std::vector<Job> jobs;
        const fs::path root = paths.source / from_;
        for (const fs::path& file : ListFiles(root)) {
            const fs::path relative = file.lexically_relative(root);
            // One job per file, so editing one shader leaves the others alone. Subfolders are
            // kept: shaders/ui/blur.frag goes to shaders/ui/blur.frag in the output and has that
            // same path as its key.
            jobs.push_back(
                CopyJob(from_ + "/" + relative.generic_string(), file, paths.out / to_ / relative));
        }
        return jobs;
    }

private:
    std::string from_, to_;
};

// art/FOLDER/NAME.controller.json -> atlases/FOLDER/NAME.controller.json: animator controllers live beside
// the art they animate.
class ControllerStage : public Stage {
public:
    std::string_view Name() const override { return "controllers"; }

    std::vector<Job> Plan(const BakePaths& paths, Diagnostics&) const override {
        std::vector<Job> jobs;
        const fs::path root = paths.source / "art";
        for (const fs::path& file : ListFiles(root)) {
            const std::string name = file.filename().string();
            constexpr std::string_view kSuffix = ".controller.json";
            // A file called just .controller.json has no name before the suffix and is skipped.
            if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
            const fs::path relative = file.lexically_relative(root);
            jobs.push_back(
                CopyJob("art/" + relative.generic_string(), file, paths.out / "atlases" / relative));
        }
        return jobs;
    }
};

// The pixel font, from the system's font package -> fonts/
class FontStage : public Stage {
public:
    std::string_view Name() const override { return "fonts"; }

    // Jobs are planned without looking whether the fonts are installed; a missing one comes up as
    // a read error when its job runs.
    std::vector<Job> Plan(const BakePaths& paths, Diagnostics&) const override {
        // Latin and most scripts, the planes above the first, and the Japanese variant.
        static constexpr std::string_view kFiles[] = {"unifont.otf", "unifont_upper.otf", "unifont_jp.otf"};
        std::vector<Job> jobs;
        for (std::string_view file : kFiles)
            jobs.push_back(
                CopyJob("fonts/" + std::string(file), paths.fonts / file, paths.out / "fonts" / file));
        return jobs;
    }
};

}  // namespace

// Job keys must stay unique over all rows. A CopyStage builds its keys from the source folder
// alone, so two rows with the same source would collide even with different targets.
std::vector<std::unique_ptr<Stage>> MakeStages() {
    std::vector<std::unique_ptr<Stage>> stages;
    stages.push_back(std::make_unique<ArtStage>());                           // art/ -> atlases/
    stages.push_back(std::make_unique<ControllerStage>());                    // art/**.controller.json
    stages.push_back(std::make_unique<CopyStage>("shaders", "shaders"));      // shaders/ -> shaders/
    stages.push_back(std::make_unique<CopyStage>("text", "text"));            // text/ -> text/
    stages.push_back(std::make_unique<CopyStage>("resources", "resources"));  // resources/ -> resources/
    stages.push_back(std::make_unique<FontStage>());                          // system fonts -> fonts/
    // sounds/ -> sounds/; music/ -> bundles/, resources/songs-preview/, resources/songs.json, crc.json.
    // Last, because the song catalogue waits for the bundles baked before it.
    for (auto& stage : music::MakeMusicStages()) stages.push_back(std::move(stage));
    return stages;
}

}  // namespace bake
