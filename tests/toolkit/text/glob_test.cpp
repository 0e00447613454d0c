/*
 * Pins down the Glob text table without an engine: parsing from JSON, lookup by key and language,
 * storing, writing back and refusing malformed input. Lookups and stores that name no language use
 * the static Glob::DefaultLanguage, so the fixture sets it to English around each test. A failed
 * lookup shows as an empty string plus a warning, read through the log capture, while a malformed
 * table shows as a thrown GlobFormatError.
 */
#include <gtest/gtest.h>

#include "toolkit/text/glob.h"
#include "toolkit/text/log_capture.h"

using namespace KestradToolbox::Text;
using Language = Glob::Language;
using Strings = std::vector<std::string>;

namespace {

struct GlobTest : ::testing::Test {
    LogCapture log;
    void SetUp() override { Glob::DefaultLanguage = Language::English; }
    void TearDown() override { Glob::DefaultLanguage = Language::English; }
};

// retry and Retry differ only in case and quit has English alone, so a lookup can miss by key or
// by language.
const char* kTable = R"({
  "Texts": {
    "retry": {"English": "Retry", "French": "Réessayer", "SimplifiedChinese": "重试"},
    "Retry": {"English": "RETRY"},
    "quit": {"English": "Quit"}
  },
  "Comments": {"retry": "Pause menu button"}
})";

}  // namespace

TEST_F(GlobTest, LooksUpByKeyAndLanguageAndWarnsWithoutFallingBack) {
    const Glob glob = Glob::FromJson(kTable);
    const struct {
        const char* key;
        std::optional<Language> language;  // none: the current language
        Language current;
        const char* text;
        const char* warning;
    } cases[] = {
        {"retry", std::nullopt, Language::English, "Retry", nullptr},
        {"retry", std::nullopt, Language::French, "Réessayer", nullptr},
        {"retry", Language::SimplifiedChinese, Language::English, "重试", nullptr},
        {"Retry", std::nullopt, Language::English, "RETRY", nullptr},  // keys are case-sensitive
        {"quit", std::nullopt, Language::French, "", "[Glob] Unable to find language French for key quit."},
        {"quit", Language::English, Language::French, "Quit", nullptr},
        {"RETRY", std::nullopt, Language::English, "", "[Glob] Unable to find key RETRY."},
        {"retry ", std::nullopt, Language::English, "", "[Glob] Unable to find key retry ."},
    };
    for (const auto& c : cases) {
        // Entries pile up in the log, so without this a warning from one case would be counted
        // against the next.
        engine::Log::Clear();
        Glob::DefaultLanguage = c.current;
        // Covers both ways in: glob[key] follows the current language, Get takes an explicit one.
        // With French current, quit gives an empty text through the first and Quit through the
        // second.
        EXPECT_EQ(c.language ? glob.Get(c.key, *c.language) : glob[c.key], c.text) << c.key;
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), c.warning ? Strings{c.warning} : Strings{})
            << c.key;
    }
}

TEST_F(GlobTest, StoresReplaceOrAddOneLanguage) {
    Glob glob;
    // Stored for English by default, then replaced by the explicit English QUOR below, while the
    // Korean text between them stays.
    glob.Set("title", "Quor");  // current language: English
    glob.Set("title", Language::Korean, "쿼르");
    glob.Set("title", Language::English, "QUOR");
    Glob::DefaultLanguage = Language::Japanese;
    glob.Set("new", "新しい");

    EXPECT_EQ(glob.Texts.at("title"),
              (Glob::LanguageTexts{{Language::English, "QUOR"}, {Language::Korean, "쿼르"}}));
    EXPECT_EQ(glob.Texts.at("new"), (Glob::LanguageTexts{{Language::Japanese, "新しい"}}));
    // Keys come back sorted, not in order of storing: title went in first.
    EXPECT_EQ(glob.Keys(), (Strings{"new", "title"}));
}

TEST_F(GlobTest, ReadsPartialTablesAndRoundTripsItsJson) {
    const Glob full = Glob::FromJson(kTable);
    EXPECT_EQ(full.Comments.at("retry"), "Pause menu button");
    const Glob again = Glob::FromJson(full.ToJson());
    EXPECT_EQ(again.Texts, full.Texts);
    EXPECT_EQ(again.Comments, full.Comments);

    // Both names address the same German slot, and the value under "4" is the one kept.
    const Glob noComments = Glob::FromJson(R"({"Texts": {"a": {"german": "A", "4": "B"}}})");
    EXPECT_TRUE(noComments.Comments.empty());
    EXPECT_EQ(noComments.Texts.at("a").at(Language::German), "B");  // a name in any case, or the number

    // A comment alone creates no key, so looking up a warns as for any unknown key.
    const Glob noTexts = Glob::FromJson(R"({"Comments": {"a": "note"}})");
    EXPECT_EQ(noTexts.Get("a"), "");
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning), Strings{"[Glob] Unable to find key a."});
}

TEST_F(GlobTest, MalformedTablesAreFormatErrors) {
    // The inputs run from text that does not parse, through a wrong root and wrong value types, to
    // languages that do not exist, by name (Klingon) or by number (10).
    for (const char* json :
         {"", "[1]", "{\"Texts\": [", "{\"Texts\": 3}", "{\"Texts\": {\"a\": {\"Klingon\": \"x\"}}}",
          "{\"Texts\": {\"a\": {\"English\": 5}}}", "{\"Texts\": {\"a\": {\"10\": \"x\"}}}",
          "{\"Comments\": {\"a\": false}}"})
        EXPECT_THROW(Glob::FromJson(json), GlobFormatError) << json;
}
