/*
 * Looks texts up by key and language, and converts the whole table to and from JSON. Reading
 * builds a fresh table and turns each language key into an enum value through the name lookup;
 * writing goes the other way through LanguageName. Failed lookups only log and return an empty
 * string, whereas bad JSON input throws GlobFormatError.
 */
#include "toolkit/text/glob.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"

namespace KestradToolbox::Text {

namespace {

constexpr const auto& kLanguageNames = Glob::LanguageNames;

// The size test must come first, since std::equal reads as many characters of b as a has. The
// casts matter because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A language key of the JSON form: a value name, or its number.
Glob::Language ReadLanguageKey(const std::string& name, const std::string& key) {
    if (auto language = LanguageFromName(name)) return *language;
    // The digit and length tests run before the conversions, so std::stoll never sees a sign, a
    // letter or an overflowing number. "7" and "007" both give Korean; "12" passes those tests but
    // fails IsLanguage and throws.
    if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        name.size() < 4 && IsLanguage(std::stoll(name)))
        return static_cast<Glob::Language>(std::stoi(name));
    throw GlobFormatError("Unknown language \"" + name + "\" for key \"" + key + "\".");
}

}  // namespace

std::string_view LanguageName(Glob::Language language) {
    const auto index = static_cast<int>(language);
    // The range check guards the array index, as an enum cast from a stored number can hold any
    // int.
    return IsLanguage(index) ? kLanguageNames[static_cast<size_t>(index)] : std::string_view("Unknown");
}

std::optional<Glob::Language> LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<Glob::Language>(i);
    for (size_t i = 0; i < kLanguageNames.size(); ++i)
        if (EqualsIgnoringCase(kLanguageNames[i], name)) return static_cast<Glob::Language>(i);
    return std::nullopt;
}

bool IsLanguage(long long value) {
    return value >= 0 && value < Glob::LanguageCount;
}

std::string Glob::Get(std::string_view key, Language language) const {
    const auto entry = Texts.find(key);
    if (entry == Texts.end()) {
        engine::Log::Warning("[Glob] Unable to find key {}.", key);
        return {};
    }
    const auto text = entry->second.find(language);
    if (text == entry->second.end()) {
        engine::Log::Warning("[Glob] Unable to find language {} for key {}.", LanguageName(language), key);
        return {};
    }
    return text->second;
}

void Glob::Set(std::string_view key, Language language, std::string value) {
    auto entry = Texts.find(key);
    // A std::string is built from the key only when it is new; the transparent comparator lets
    // find take the view directly.
    if (entry == Texts.end()) entry = Texts.emplace(std::string(key), LanguageTexts{}).first;
    entry->second[language] = std::move(value);
}

// The keys come out sorted, as the map holds them, not in the order they were added or read.
std::vector<std::string> Glob::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(Texts.size());
    for (const auto& [key, texts] : Texts) keys.push_back(key);
    return keys;
}

Glob Glob::FromJson(std::string_view json) {
    // Ordered, so that of two spellings of one language the later wins.
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(json);
    } catch (const nlohmann::ordered_json::exception& error) {
        // Parser errors are rethrown as GlobFormatError, so callers such as ReadTable need only
        // one catch.
        throw GlobFormatError(std::string("Malformed text table: ") + error.what());
    }
    if (!root.is_object()) throw GlobFormatError("A text table must be a JSON object.");

    Glob glob;
    if (auto texts = root.find("Texts"); texts != root.end() && !texts->is_null()) {
        if (!texts->is_object()) throw GlobFormatError("\"Texts\" must be an object.");
        for (const auto& [key, languages] : texts->items()) {
            // A null entry leaves the key out entirely, while an empty object still creates it
            // with no texts, so a later lookup warns about the language instead of the key.
            if (languages.is_null()) continue;
            if (!languages.is_object())
                throw GlobFormatError("The texts of key \"" + key + "\" must be an object.");
            LanguageTexts& stored = glob.Texts[key];
            for (const auto& [name, text] : languages.items()) {
                if (!text.is_string())
                    throw GlobFormatError("The " + name + " text of key \"" + key + "\" must be a string.");
                // "English" and "0" land in the same slot, so whichever stands later in the JSON
                // overwrites the other.
                stored[ReadLanguageKey(name, key)] = text.get<std::string>();
            }
        }
    }
    if (auto comments = root.find("Comments"); comments != root.end() && !comments->is_null()) {
        if (!comments->is_object()) throw GlobFormatError("\"Comments\" must be an object.");
        for (const auto& [key, comment] : comments->items()) {
            if (comment.is_null()) continue;
            if (!comment.is_string())
                throw GlobFormatError("The comment of key \"" + key + "\" must be a string.");
            glob.Comments[key] = comment.get<std::string>();
        }
    }
    return glob;
}

std::string Glob::ToJson() const {
    // Both members are created up front, so an empty table still writes two empty objects.
    nlohmann::ordered_json root = {{"Texts", nlohmann::ordered_json::object()},
                                   {"Comments", nlohmann::ordered_json::object()}};
    for (const auto& [key, texts] : Texts) {
        auto& languages = root["Texts"][key] = nlohmann::ordered_json::object();
        for (const auto& [language, text] : texts) languages[std::string(LanguageName(language))] = text;
    }
    for (const auto& [key, comment] : Comments) root["Comments"][key] = comment;
    // Indents by two spaces and keeps non-ASCII text as it is; invalid UTF-8 becomes the
    // replacement character, where the default handler would throw.
    return root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace KestradToolbox::Text
