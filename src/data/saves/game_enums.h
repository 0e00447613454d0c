#pragma once
// The game's enumerations that the save records store. The numbers are the file format: never reorder.

#include "data/saves/json_enum.h"
#include "toolkit/text/glob.h"

// Picks the sheet version and the fury multiplier; the hub offers Easy, Normal and Hard.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2, Ubber = 3 };
enum class Grade { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6 };
enum class VibrationType { Disabled = 0, Force1 = 1, Force2 = 2 };
enum class ChimeType { None = 0, Cowbell = 1, Drum = 2, Chicken = 3 };

template <>
struct Kestrad::Saves::JsonEnum<Difficulty> : NamedEnum<Difficulty, 4> {
    static constexpr std::array<std::string_view, 4> names = {"Easy", "Normal", "Hard", "Ubber"};
};
template <>
struct Kestrad::Saves::JsonEnum<Grade> : NamedEnum<Grade, 7> {
    static constexpr std::array<std::string_view, 7> names = {"S", "A", "B", "C", "D", "E", "F"};
};
template <>
struct Kestrad::Saves::JsonEnum<VibrationType> : NamedEnum<VibrationType, 3> {
    static constexpr std::array<std::string_view, 3> names = {"Disabled", "Force1", "Force2"};
};
template <>
struct Kestrad::Saves::JsonEnum<ChimeType> : NamedEnum<ChimeType, 4> {
    static constexpr std::array<std::string_view, 4> names = {"None", "Cowbell", "Drum", "Chicken"};
};
template <>
struct Kestrad::Saves::JsonEnum<KestradToolbox::Text::Glob::Language>
    : NamedEnum<KestradToolbox::Text::Glob::Language, KestradToolbox::Text::Glob::LanguageCount> {
    static constexpr const auto& names = KestradToolbox::Text::Glob::LanguageNames;
};
