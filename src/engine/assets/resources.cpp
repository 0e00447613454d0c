/*
 * Turns a resource name into a file under the content root and reads it whole. The root is worked
 * out anew on each call, so a changed environment variable counts from the next lookup. Find vets
 * the name, tries it as an exact file, then searches its folder for the name plus an extension.
 * LoadText and LoadBytes share one template that runs Find, hands the path to a Platform reader
 * and turns either failure into a logged error and nullopt.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/assets/platform.h"
#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Names are relative and stay inside the resources folder.
bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    const fs::path path(name);
    if (path.is_absolute()) return false;
    // Whole path components are compared, so "a/../b" is refused while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

template <typename T>
std::optional<T> Load(std::string_view name, FileRead<T> (*read)(const fs::path&)) {
    const auto file = Resources::Find(name);
    if (!file) {
        Log::Error("Resource {} not found", name);
        return std::nullopt;
    }
    auto result = read(*file);
    if (!result) {
        Log::Error("Resource {} cannot be read: {}", name, result.error);
        return std::nullopt;
    }
    return std::move(result.data);
}

}  // namespace

fs::path Resources::ContentRoot() {
    if (const char* env = std::getenv("QUOR_CONTENT_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // Find and Path both come through here on each call, so a static flag keeps the message to
        // one per process.
        static bool warned = false;
        if (!warned) Log::Error("Cannot locate the running program: {}", ec.message());
        warned = true;
        return fs::path("content");
    }
    // A program at /opt/game/bin/app gives /opt/game/bin/../content, folded to /opt/game/content.
    return (program.parent_path() / ".." / "content").lexically_normal();
}

fs::path Resources::Path(std::string_view relative) {
    return ContentRoot() / fs::path(relative);
}

std::optional<fs::path> Resources::Find(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    const fs::path wanted = ContentRoot() / "resources" / fs::path(name);
    std::error_code ec;
    if (fs::is_regular_file(wanted, ec)) return wanted;

    const std::string stem = wanted.filename().string();
    std::vector<fs::path> candidates;
    for (fs::directory_iterator it(wanted.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        // For "ocean", "ocean.ogg" matches; "ocean2.ogg" and a bare "ocean." do not.
        if (file.size() > stem.size() + 1 && file.starts_with(stem) && file[stem.size()] == '.' &&
            it->is_regular_file(ec))
            candidates.push_back(it->path());
    }
    if (candidates.empty()) return std::nullopt;
    // "ocean.ogg" before "ocean.sheet.txt": a single extension is the resource itself.
    auto singleExtension = [&](const fs::path& p) { return p.stem().string() == stem; };
    // Directory order is unspecified, so sorting makes the choice repeatable: of ocean.ogg and
    // ocean.mp3, ocean.mp3 wins.
    std::sort(candidates.begin(), candidates.end(), [&](const fs::path& a, const fs::path& b) {
        if (singleExtension(a) != singleExtension(b)) return singleExtension(a);
        return a.filename() < b.filename();
    });
    return candidates.front();
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    return Load<std::string>(name, &Platform::ReadText);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view name) {
    return Load<std::vector<std::uint8_t>>(name, &Platform::ReadBytes);
}

}  // namespace engine
