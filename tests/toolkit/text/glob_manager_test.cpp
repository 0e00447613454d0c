/*
 * Checks how scene objects supply localized text: a GlobManager built from JSON tables is reached
 * through static accessors, and TextGlobTranslator components copy a looked-up text into the
 * engine::Text beside them. The fixture gives each test its own engine and log capture, and resets
 * Glob::DefaultLanguage, a static that would otherwise carry a language from one test into the
 * next. Tests build objects in the engine or its scenes, then compare texts and log entries. The
 * last test needs no engine and checks the packaged main table instead.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "toolkit/text/glob_manager.h"
#include "toolkit/text/log_capture.h"
#include "toolkit/text/text_glob_translator.h"

using namespace KestradToolbox::Text;
using Language = Glob::Language;

namespace {

// Doubled braces are fmt's escape for literal ones, so title and One give {"Texts": {"title":
// {"English": "One"}}}. The arguments go in unescaped and must hold no quotes or backslashes.
TextAsset Table(std::string name, std::string_view key, std::string_view english) {
    return {std::move(name), fmt::format(R"({{"Texts": {{"{}": {{"English": "{}"}}}}}})", key, english)};
}

struct GlobManagerTest : ::testing::Test {
    // Declared before engine, so capturing starts before the engine is built and ends after it is
    // destroyed.
    LogCapture log;
    engine::Engine engine;
    void SetUp() override { Glob::DefaultLanguage = Language::English; }
    void TearDown() override { Glob::DefaultLanguage = Language::English; }
};

}  // namespace

TEST_F(GlobManagerTest, EachSceneAnswersFromItsOwnManager) {
    engine.RegisterScene("first", [](engine::Scene& scene) {
        // The order of the tables matters: the first answers through Main(), the second through
        // Sub().
        scene.CreateObject("Texts").With<GlobManager>(Table("first", "title", "One"),
                                                      Table("second", "hard", "Hard"));
    });
    engine.RegisterScene("second", [](engine::Scene& scene) {
        scene.CreateObject("Texts").With<GlobManager>(Table("other", "title", "Two"));
    });
    engine.RegisterScene("bare", [](engine::Scene&) {});

    ASSERT_TRUE(engine.LoadSceneNow("first"));
    GlobManager* first = GlobManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobManager::Instance(), first);
    EXPECT_EQ(GlobManager::Main().Get("title"), "One");
    ASSERT_NE(GlobManager::Sub(), nullptr);
    EXPECT_EQ(GlobManager::Sub()->Get("hard"), "Hard");

    ASSERT_TRUE(engine.LoadSceneNow("second"));
    EXPECT_EQ(GlobManager::Main().Get("title"), "Two");  // the cached manager died with its scene
    EXPECT_EQ(GlobManager::Sub(), nullptr);

    ASSERT_TRUE(engine.LoadSceneNow("bare"));
    EXPECT_EQ(GlobManager::Instance(), nullptr);
    EXPECT_EQ(GlobManager::Sub(), nullptr);
    EXPECT_EQ(GlobManager::Main().Get("title"), "");
    // The three lookups in the bare scene, together with all that ran before, add up to a single
    // error.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

TEST_F(GlobManagerTest, AMalformedTableIsAnErrorNamingItsAsset) {
    // Valid JSON with a number where an object belongs: the object is still created, with an empty
    // table, and the fault shows only in the log.
    engine.CreateObject("Texts").With<GlobManager>(TextAsset{"pause", "{\"Texts\": 12}"});
    EXPECT_TRUE(GlobManager::Main().Texts.empty());
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pause"), std::string::npos) << errors[0];
}

TEST_F(GlobManagerTest, TranslatorFillsItsTextOnceWhenStarted) {
    engine.CreateObject("Texts").With<GlobManager>(
        TextAsset{"main", R"({"Texts": {"play": {"English": "Play", "French": "Jouer"}}})"});
    auto& known = engine.CreateObject("Play").With<engine::Text>().With<TextGlobTranslator>("play");
    auto& unknown = engine.CreateObject("Lost").With<engine::Text>().With<TextGlobTranslator>("lost");
    // Placeholders show that the translator really writes: the unknown key must replace its own
    // with an empty text.
    known.GetComponent<engine::Text>()->text = "placeholder";
    unknown.GetComponent<engine::Text>()->text = "placeholder";

    // Changed after the components exist but before the first frame, so Jouer proves that the
    // lookup happens at start, not at construction.
    Glob::DefaultLanguage = Language::French;
    engine.Frame(0.016f);
    EXPECT_EQ(known.GetComponent<engine::Text>()->text, "Jouer");
    EXPECT_EQ(unknown.GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
              std::vector<std::string>{"[Glob] Unable to find key lost."});

    Glob::DefaultLanguage = Language::English;
    engine.Frame(0.016f);
    EXPECT_EQ(known.GetComponent<engine::Text>()->text, "Jouer");  // no refresh
}

// The packaged main table: every key has a text for each offered language.
TEST(MainTextTable, CoversTheOfferedLanguages) {
    LogCapture log;
    const auto asset = TextAsset::Load("main");
    ASSERT_TRUE(asset) << "content/text/main.json is not packaged";
    const Glob glob = Glob::FromJson(asset->text);
    ASSERT_FALSE(glob.Texts.empty());
    const std::set<Language> offered = {
        Language::English,           Language::French, Language::German,   Language::Spanish,
        Language::Portuguese,        Language::Korean, Language::Japanese, Language::SimplifiedChinese,
        Language::TraditionalChinese};
    // A missing language yields true and fails just as an empty text does; at() runs only after
    // contains, so it cannot throw.
    for (const auto& [key, texts] : glob.Texts)
        for (Language language : offered)
            EXPECT_FALSE(texts.contains(language) ? texts.at(language).empty() : true)
                << key << " has no " << LanguageName(language) << " text";
}
