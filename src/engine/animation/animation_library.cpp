/*
 * Reads clips and controllers from JSON, either from files under the content root or from text
 * handed in, and keeps them in one store shared by the program. Clip loads a whole atlas on first
 * use: ParseAtlasClips passes its clips to ParseClip, which passes the curves to ParseCurve, and
 * an error text travels back up to be logged with the clip's name. Failed loads are remembered as
 * well, so a missing file is not read again until AddAtlasClips, AddController or Clear changes
 * the store.
 */
#include "engine/animation/animation_library.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_json.h"
#include "engine/core/log.h"

namespace engine {
namespace animation_detail {
namespace {

using Json = nlohmann::ordered_json;

std::optional<AnimatedProperty> PropertyNamed(std::string_view name) {
    if (name == "position") return AnimatedProperty::Position;
    if (name == "scale") return AnimatedProperty::Scale;
    if (name == "rotation") return AnimatedProperty::Rotation;
    if (name == "color") return AnimatedProperty::Color;
    return std::nullopt;
}

// "position" -> all of x y z; "color.a" -> the fourth component only.
bool ParseProperty(const std::string& text, AnimationCurve& curve, std::string& error) {
    const size_t dot = text.find('.');
    auto property = PropertyNamed(std::string_view(text).substr(0, dot));
    if (!property) {
        error = "unknown property '" + text + "'";
        return false;
    }
    curve.property = *property;
    const bool color = *property == AnimatedProperty::Color;
    if (dot == std::string::npos) {
        curve.firstComponent = 0;
        curve.componentCount = color ? 4 : 3;
        return true;
    }
    static constexpr std::string_view kAxes = "xyz", kChannels = "rgba";
    const std::string component = text.substr(dot + 1);
    // The position of the letter is the component index: "color.a" finds 'a' at 3 in "rgba", so
    // firstComponent is 3. The size check refuses "position." and "position.xy", and the choice of
    // letters refuses "position.r".
    const size_t at =
        component.size() == 1 ? (color ? kChannels : kAxes).find(component[0]) : std::string::npos;
    if (at == std::string::npos) {
        error = "unknown component in '" + text + "'";
        return false;
    }
    curve.firstComponent = static_cast<int>(at);
    curve.componentCount = 1;
    return true;
}

// Returns false with the reason in error. A curve that passes has at least one key and its keys in
// time order, which ParseClip relies on when it reads keys.back(). A field of the wrong type can
// throw from the json library instead, and ParseClip catches that.
bool ParseCurve(const Json& json, AnimationCurve& curve, std::string& error) {
    if (!json.is_object() || !json.contains("property") || !json["property"].is_string()) {
        error = "a curve needs a \"property\"";
        return false;
    }
    if (!ParseProperty(json["property"].get<std::string>(), curve, error)) return false;
    const std::string interpolation = json.value("interpolation", std::string("linear"));
    if (interpolation == "linear")
        curve.interpolation = Interpolation::Linear;
    else if (interpolation == "step")
        curve.interpolation = Interpolation::Step;
    else {
        error = "unknown interpolation '" + interpolation + "'";
        return false;
    }
    const Json& keys = json.contains("keys") ? json["keys"] : Json();
    if (!keys.is_array() || keys.empty()) {
        error = "curve '" + json["property"].get<std::string>() + "' has no keys";
        return false;
    }
    for (const Json& key : keys) {
        AnimationCurve::Key parsed{0, {0, 0, 0, 0}};
        bool ok = key.is_array() && key.size() == 2 && key[0].is_number();
        if (ok) {
            parsed.time = key[0].get<float>();
            const Json& value = key[1];
            // A single-component curve such as "position.y" takes a bare number, [0.25, 0.5], or
            // an array of one, [0.25, [0.5]]. Other curves need an array of exactly componentCount
            // numbers, at most 4, which keeps i inside parsed.value.
            if (value.is_number() && curve.componentCount == 1) {
                parsed.value[0] = value.get<float>();
            } else if (value.is_array() && static_cast<int>(value.size()) == curve.componentCount) {
                for (size_t i = 0; i < value.size(); ++i) {
                    ok = ok && value[i].is_number();
                    if (ok) parsed.value[i] = value[i].get<float>();
                }
            } else {
                ok = false;
            }
        }
        if (!ok) {
            error = "curve '" + json["property"].get<std::string>() +
                    "' has a key that is not [seconds, value] of " + std::to_string(curve.componentCount) +
                    " number(s): " + key.dump();
            return false;
        }
        curve.keys.push_back(parsed);
    }
    // Keys may be written in any order. The stable sort keeps keys of equal time in file order and
    // puts the latest last.
    std::stable_sort(
        curve.keys.begin(), curve.keys.end(),
        [](const AnimationCurve::Key& a, const AnimationCurve::Key& b) { return a.time < b.time; });
    return true;
}

}  // namespace

// Returns nullopt with the reason in error, and one bad frame, curve or event refuses the whole
// clip. The json library throws on a value of the wrong type or an event without a name, and the
// catch below turns that into the error text.
std::optional<AnimationClip> ParseClip(const Json& json, std::string name, const std::string& atlas,
                                       std::string& error) {
    try {
        if (!json.is_object()) {
            error = "a clip is a JSON object";
            return std::nullopt;
        }
        AnimationClip clip;
        clip.name = std::move(name);
        clip.frameRate = json.value("fps", 12.f);
        clip.loop = json.value("loop", true);
        // Must come before the divisions below, which turn frame counts and event frames into
        // seconds.
        if (!(clip.frameRate > 0)) {
            error = "fps must be above 0";
            return std::nullopt;
        }
        if (json.contains("frames")) {
            if (atlas.empty()) {
                error = "sprite frames need an atlas";
                return std::nullopt;
            }
            for (const Json& frame : json["frames"]) clip.frames.push_back({atlas, frame.get<std::string>()});
        }
        if (json.contains("curves"))
            for (const Json& c : json["curves"]) {
                AnimationCurve curve;
                if (!ParseCurve(c, curve, error)) return std::nullopt;
                clip.curves.push_back(std::move(curve));
            }
        // The default length is the latest of three ends. Two frames at 12 fps end at 0.167 s, a
        // last key at 0.5 s raises that to 0.5, and an event at 0.75 s raises it to 0.75.
        float longest = static_cast<float>(clip.frames.size()) / clip.frameRate;
        for (const AnimationCurve& curve : clip.curves) longest = std::max(longest, curve.keys.back().time);
        if (json.contains("events"))
            for (const Json& e : json["events"]) {
                AnimationEvent event;
                event.name = e.at("name").get<std::string>();
                // "frame" wins over "time" when both are given. Frame 6 at 12 fps becomes 0.5 s.
                if (e.contains("frame"))
                    event.time = static_cast<float>(e["frame"].get<int>()) / clip.frameRate;
                else
                    event.time = e.value("time", 0.f);
                event.stringParameter = e.value("string", std::string());
                event.intParameter = e.value("int", 0);
                event.floatParameter = e.value("float", 0.f);
                longest = std::max(longest, event.time);
                clip.events.push_back(std::move(event));
            }
        // Animator::FireEvents walks this list in either direction and relies on its time order;
        // events at the same time keep their file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // A clip of a single instant still takes one frame at 60 per second, so that normalized time exists.
        clip.length = std::max(json.value("length", longest), 1 / 60.f);
        return clip;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace animation_detail

// ---------------------------------------------------------------- library

namespace {

using Json = nlohmann::ordered_json;
using ClipTable = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

struct Store {
    std::map<std::string, ClipTable, std::less<>> atlases;  // loaded (possibly empty) clip tables
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    std::map<std::string, bool, std::less<>> missingControllers;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Returns nullopt only when the file cannot be opened. An empty file gives an empty string, which
// ParseAtlasClips then reports as invalid JSON.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Invalid JSON is logged and gives an empty table; a root or "clips" value that is not an object
// gives one without a log. A clip that fails to parse is logged and left out, and the others stay
// usable.
ClipTable ParseAtlasClips(const std::string& atlas, std::string_view text) {
    ClipTable table;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Log::Error("Animation clips of atlas '{}' are not valid JSON", atlas);
        return table;
    }
    const Json& clips = json.contains("clips") ? json["clips"] : json;
    if (!clips.is_object()) return table;
    for (auto& [name, value] : clips.items()) {
        std::string error;
        auto clip = animation_detail::ParseClip(value, atlas + "/" + name, atlas, error);
        if (clip)
            table[name] = std::make_shared<const AnimationClip>(std::move(*clip));
        else
            Log::Error("Animation clip '{}/{}': {}", atlas, name, error);
    }
    return table;
}

}  // namespace

// An empty QUOR_CONTENT_DIR counts as unset. The program's own path then decides:
// /opt/game/bin/app gives /opt/game/content. If that link cannot be read, the result is relative
// to the working directory.
std::filesystem::path AnimationLibrary::ContentRoot() {
    if (const char* dir = std::getenv("QUOR_CONTENT_DIR"); dir && *dir) return dir;
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "content";
    return exe.parent_path().parent_path() / "content";
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) {
        Log::Error("Animation clip '{}' is not named ATLAS/CLIP", path);
        return nullptr;
    }
    // Only the first slash splits the path: "a/b/c" is clip "b/c" of atlas "a".
    const std::string_view atlas = path.substr(0, slash);
    const std::string_view name = path.substr(slash + 1);
    auto& atlases = TheStore().atlases;
    auto it = atlases.find(atlas);
    // A missing file is stored as an empty table, so later requests skip the disk and end at the
    // not-found error below.
    if (it == atlases.end()) {
        const std::filesystem::path file = ContentRoot() / "atlases" / (std::string(atlas) + ".atlas.json");
        std::optional<std::string> text = ReadFile(file);
        if (!text) Log::Error("Animation clip '{}': atlas file {} not found", path, file.string());
        it = atlases
                 .emplace(std::string(atlas), text ? ParseAtlasClips(std::string(atlas), *text) : ClipTable())
                 .first;
    }
    if (auto clip = it->second.find(name); clip != it->second.end()) return clip->second;
    Log::Error("Animation clip '{}' not found", path);
    return nullptr;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
    auto& store = TheStore();
    if (auto it = store.controllers.find(name); it != store.controllers.end()) return it->second;
    // A name that failed before returns nullptr here, without another log or file read.
    if (store.missingControllers.contains(name)) return nullptr;
    const std::filesystem::path file = ContentRoot() / "atlases" / (std::string(name) + ".controller.json");
    std::optional<std::string> text = ReadFile(file);
    if (!text) {
        Log::Error("Animator controller '{}' not found ({})", name, file.string());
        store.missingControllers[std::string(name)] = true;
        return nullptr;
    }
    auto controller = AnimatorController::Parse(*text, std::string(name));
    if (controller)
        store.controllers[std::string(name)] = controller;
    else
        store.missingControllers[std::string(name)] = true;
    return controller;
}

// Replaces the atlas's whole table, so clips absent from the new text can no longer be looked up,
// and invalid text leaves the table empty. Holders of older clips keep them through their
// shared_ptr.
void AnimationLibrary::AddAtlasClips(const std::string& atlas, std::string_view json) {
    TheStore().atlases[atlas] = ParseAtlasClips(atlas, json);
}

std::shared_ptr<const AnimatorController> AnimationLibrary::AddController(const std::string& name,
                                                                          std::string_view json) {
    auto& store = TheStore();
    auto controller = AnimatorController::Parse(json, name);
    // The name gets a fresh start: if the new text fails as well, neither map has it and the next
    // Controller call tries the file.
    store.missingControllers.erase(name);
    if (controller)
        store.controllers[name] = controller;
    else
        store.controllers.erase(name);
    return controller;
}

void AnimationLibrary::Clear() {
    TheStore() = Store();
}

}  // namespace engine
