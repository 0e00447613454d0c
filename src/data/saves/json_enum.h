#pragma once
// The value names of an enumeration for the save format: enumeration values are written as numbers,
// enumeration map keys as names, and both are read from either.
//
// An enumeration takes part by specialising JsonEnum with its names, in value order from 0:
//
//     template <> struct Kestrad::Saves::JsonEnum<Difficulty> : NamedEnum<Difficulty, 4> {
//         static constexpr std::array<std::string_view, 4> names = {"Easy", "Normal", "Hard", "Ubber"};
//     };

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Kestrad::Saves {

template <typename E>
struct JsonEnum;  // no names: not an enumeration of the save format

// Names for an enumeration whose values run from 0 to Count - 1.
template <typename E, int Count>
struct NamedEnum {
    static constexpr int count = Count;
    static bool Valid(long long value) { return value >= 0 && value < Count; }
};

template <typename E, typename = void>
struct IsJsonEnum : std::false_type {};
template <typename E>
struct IsJsonEnum<E, std::void_t<decltype(JsonEnum<E>::names)>> : std::true_type {};

template <typename E>
std::string_view EnumName(E value) {
    const auto index = static_cast<long long>(value);
    return JsonEnum<E>::Valid(index) ? JsonEnum<E>::names[static_cast<size_t>(index)] : std::string_view();
}

// Exactly first, then without regard to case.
std::optional<int> FindEnumName(const std::string_view* names, int count, std::string_view name);

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
    if (auto index = FindEnumName(JsonEnum<E>::names.data(), JsonEnum<E>::count, name))
        return static_cast<E>(*index);
    return std::nullopt;
}

}  // namespace Kestrad::Saves
