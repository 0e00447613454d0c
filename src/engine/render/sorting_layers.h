#pragma once
// Sorting layers: a named, ordered list that decides which transparent things draw over which.
// A layer's value is its index in the list; a larger value draws later (on top).

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
public:
    // Replaces the list. "Default" is kept (appended) when missing, so it always exists.
    static void Define(std::initializer_list<const char*> names);
    static void Define(const std::vector<std::string>& names);
    // The layer's index in the list; an unknown name is a logged warning and reads as "Default".
    static int Value(const std::string& name);
    static bool Exists(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace engine
