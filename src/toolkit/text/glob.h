#pragma once
// Localised text tables: a map from a text key to one text per language, and the game's one current
// text language.
//
// A table's JSON form is an object with "Texts" (key -> language name -> text) and "Comments" (key -> a
// note for translators). A lookup that finds no key, or no text for the language, logs a warning that
// starts with "[Glob] " and gives the empty text: nothing falls back to another language or to the key.

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KestradToolbox::Text {

class Glob {
public:
    // The numbers are stored in saves: never reorder.
    enum class Language {
        English = 0,
        French = 1,
        Spanish = 2,
        Italian = 3,
        German = 4,
        SimplifiedChinese = 5,
        Japanese = 6,
        Korean = 7,
        Portuguese = 8,
        TraditionalChinese = 9,
    };
    static constexpr int LanguageCount = 10;
    // The value names, in value order: the language keys of the JSON form.
    static constexpr std::array<std::string_view, LanguageCount> LanguageNames = {
        "English",           "French",   "Spanish", "Italian",    "German",
        "SimplifiedChinese", "Japanese", "Korean",  "Portuguese", "TraditionalChinese"};

    // The language of every lookup and store that names none. The game preferences read and write this
    // field directly, so loading a save switches every table at once.
    static inline Language DefaultLanguage = Language::English;

    using LanguageTexts = std::map<Language, std::string>;

    std::map<std::string, LanguageTexts, std::less<>> Texts;
    std::map<std::string, std::string, std::less<>> Comments;  // never read by the game

    // The text of `key` in the current language, or "" with a warning.
    std::string Get(std::string_view key) const { return Get(key, DefaultLanguage); }
    std::string Get(std::string_view key, Language language) const;
    std::string operator[](std::string_view key) const { return Get(key); }

    // Replaces the text, adds the language to the key, or creates the key with that one language.
    void Set(std::string_view key, std::string value) { Set(key, DefaultLanguage, std::move(value)); }
    void Set(std::string_view key, Language language, std::string value);

    std::vector<std::string> Keys() const;

    // Reads a table from its JSON form. A member missing from the JSON (or null) leaves its map empty.
    // Malformed JSON, a member of the wrong kind or an unknown language name throws GlobFormatError.
    static Glob FromJson(std::string_view json);
    // The JSON form, languages in enumeration order.
    std::string ToJson() const;
};

class GlobFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "English", "SimplifiedChinese"...: the names of the JSON form and of the warnings.
std::string_view LanguageName(Glob::Language language);
// The language of a name, compared exactly first and then without regard to case.
std::optional<Glob::Language> LanguageFromName(std::string_view name);
// Whether a number is one of the ten languages.
bool IsLanguage(long long value);

}  // namespace KestradToolbox::Text
