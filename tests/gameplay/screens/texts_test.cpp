/*
 * Checks the texts of the pause, game-over and medal screens from the string to the finished
 * layout: upper-casing of accented letters, presence of each listed key in the supported
 * languages, and labels that stay inside their space. The upper-casing test calls one function;
 * the other two run in a fixture that restores the language and skin they may change. The layout
 * test registers one scene and loads it again for each language, setting the default language
 * before the load, then shows both menus, lets frames pass and measures. The medal scene is loaded
 * at the end of each pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/input/actions.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/screens/mobile_pause_menu_manager.h"
#include "gameplay/screens/quillo_manager.h"
#include "gameplay/screens/screen_texts.h"
#include "screens_fixture.h"

namespace {

using Language = KestradToolbox::Text::Glob::Language;

// Every text the screens look up, with the table it is in.
const struct {
    const char* table;
    // The tests walk this list, not the tables themselves, so a key that a screen starts to use is
    // checked only once it is added here.
    std::vector<const char*> keys;
} kTables[] = {{"pause", {"title", "continue", "restart", "exit", "easy", "normal", "hard"}},
               {"gameover", {"retry", "easier", "quit", "sub1", "sub2", "sub3"}},
               {"medal", {"title", "newTrack", "newModes"}}};

// The default language and the displayed skin are static, so a value set in one test would carry
// over into the next one. TearDown puts both back before the base fixture's own TearDown runs.
struct ScreenTextsTest : screens_test::ScreensTest {
    void TearDown() override {
        KestradToolbox::Text::Glob::DefaultLanguage = Language::English;
        Actions::CurrentSkinToDisplay = Skin::Mobile;
        ScreensTest::TearDown();
    }
};

}  // namespace

// One letter may become two (ß to SS) or leave the Latin-1 range (ÿ to Ÿ). Scripts without case
// come back unchanged, and so does the byte 0xff, which is not valid UTF-8: the letters around it
// are still capitalised.
TEST(ScreenTextsUpper, CapitalisesLatinLettersAndLeavesTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"continue", "CONTINUE"},
                 {"Réessayer", "RÉESSAYER"},
                 {"Más fácil", "MÁS FÁCIL"},
                 {"Schließen", "SCHLIESSEN"},
                 {"çàôÿ", "ÇÀÔŸ"},
                 {"łódź", "ŁÓDŹ"},
                 {"다시 시작", "다시 시작"},
                 {"やめる", "やめる"},
                 {"x\xff"
                  "y",
                  "X\xff"
                  "Y"}};
    for (const auto& [in, out] : cases) EXPECT_EQ(ScreenTexts::Upper(in), out) << in;
}

// The screens' tables give every key they look up in each of the nine languages offered.
TEST_F(ScreenTextsTest, EveryTableSpeaksTheNineLanguages) {
    for (const auto& [table, keys] : kTables) {
        const KestradToolbox::Text::Glob glob = ScreenTexts::Read(ScreenTexts::Asset(table));
        for (const char* key : keys)
            for (Language language : DataManager::SupportedLanguages)
                EXPECT_FALSE(glob.Get(key, language).empty())
                    << table << " " << key << " " << KestradToolbox::Text::LanguageName(language);
    }
    // A problem that is only logged fails the test too, even if each lookup returned some text.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// In every language the pause menu's labels fit their boxes, the game-over labels sit on their faces beside
// the widest key prompt, and the medal screen's title fits across the screen.
TEST_F(ScreenTextsTest, LabelsFitInEveryLanguage) {
    Engine().RegisterScene("Screens", [](engine::Scene& scene) {
        engine::Object& canvas = scene.CreateObject("GameCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        scaler.referenceResolution = {1080, 1920};
        scaler.matchWidthOrHeight = 1;
        LevelSceneParts parts;
        parts.canvas = &canvas;
        LevelScreensScene::AddTo(scene, parts);
    });
    // The game-over labels are measured next to the computer skin's key prompts, so the skin is
    // chosen before any scene is loaded.
    Actions::CurrentSkinToDisplay = Skin::Computer;
    Save().Preferences.Difficulty = Difficulty::Hard;  // three game-over choices
    for (Language language : DataManager::SupportedLanguages) {
        const std::string name(KestradToolbox::Text::LanguageName(language));
        // Set before the load, so that a text that picks its language while the scene is built
        // gets this one.
        KestradToolbox::Text::Glob::DefaultLanguage = language;
        Engine().LoadSceneNow("Screens");
        host.StepFrame();
        MobilePauseMenuManager::Instance()->SetShow(true);
        QUOR::Levels::QuilloManager::Instance()->Show();
        host.StepFrame();
        host.StepFrame();
        // An empty title would pass the width check trivially, so emptiness is asserted first,
        // here and for the labels below.
        for (const char* box : {"ContinueBox", "RetryBox", "QuitBox"}) {
            auto* title = Engine().Find(box)->FindDescendant("Title")->GetComponent<engine::Text>();
            ASSERT_FALSE(title->text.empty()) << name << " " << box;
            EXPECT_LE(title->PreferredWidth(), title->GetRectTransform().Size().x)
                << name << " " << title->text;
        }
        // Along x the order must be: right edge of the prompt, label, right edge of the face.
        // Touching edges fail, since both comparisons are strict; heights are not compared.
        for (const char* button : {"ButtonRetry", "ButtonEasier", "ButtonQuit"}) {
            engine::Object& object = *Engine().Find(button);
            const engine::Bounds face = object.GetComponent<engine::SpriteRenderer>()->GetBounds();
            const engine::Bounds prompt =
                object.FindDescendant("ActionButton")->GetComponent<engine::SpriteRenderer>()->GetBounds();
            auto* label = object.FindDescendant("Text")->GetComponent<engine::TextMesh>();
            const engine::Bounds text = label->GetBounds();
            ASSERT_FALSE(label->text.empty()) << name << " " << button;
            EXPECT_GT(text.Min().x, prompt.Max().x) << name << " " << label->text;
            EXPECT_LT(text.Max().x, face.Max().x) << name << " " << label->text;
        }
        // The boxes of the Screens scene have children called Title as well, so the plain lookup
        // by that name below relies on the medal scene being the loaded one.
        Engine().LoadSceneNow(EndLevelMedalScene::Name);
        host.StepFrame();
        auto* title = Engine().Find("Title")->GetComponent<engine::Text>();
        ASSERT_FALSE(title->text.empty()) << name;
        EXPECT_LE(title->PreferredWidth(), title->GetRectTransform().Size().x) << name << " " << title->text;
    }
}
