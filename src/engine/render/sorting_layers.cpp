/*
 * Keeps one process-wide list of layer names and turns a name into its position by linear search,
 * the first match winning. Values are not stored here, so redefining the list changes what later
 * lookups return.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

void SortingLayers::Define(std::initializer_list<const char*> names) {
    Define(std::vector<std::string>(names.begin(), names.end()));
}

// Defining {"Back", "Front"} gives Back 0, Front 1 and Default 2, so Default and unknown names
// then draw above both. Name Default explicitly to place it lower.
void SortingLayers::Define(const std::vector<std::string>& names) {
    auto& list = List();
    list = names;
    if (std::find(list.begin(), list.end(), "Default") == list.end()) list.push_back("Default");
}

int SortingLayers::Value(const std::string& name) {
    const auto& list = List();
    auto it = std::find(list.begin(), list.end(), name);
    if (it == list.end()) {
        static std::set<std::string> reported;  // renderers ask every frame: warn once per name
        if (reported.insert(name).second)
            Log::Warning("Sorting layer {} is not defined; using Default", name);
        it = std::find(list.begin(), list.end(), "Default");
    }
    return static_cast<int>(it - list.begin());
}

bool SortingLayers::Exists(const std::string& name) {
    const auto& list = List();
    return std::find(list.begin(), list.end(), name) != list.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace engine
