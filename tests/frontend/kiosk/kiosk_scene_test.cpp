/*
 * Drives the kiosk's recap scene in a scripted host with key presses and typed text, then checks
 * the scene's objects and the files written to disk. The fixture writes the settings before the
 * host opens, runs a first scene until the machine counts as a festival one, fills in the finished
 * level's stats and only then goes through the loader to the recap scene. Tests therefore begin
 * with the recap settled and the mail panel closed. The stats and machine type live in a
 * process-wide singleton, which is reset after each test.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/input/synthetic_input.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "frontend/kiosk/festival_kiosk.h"
#include "frontend/kiosk/mail_sender.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "scenes/kiosk/kiosk_scenes.h"
#include "toolkit/story/text/smart_text.h"

namespace {

namespace fs = std::filesystem;

// Gives the hub and the start scene no more than a tagged orthographic camera, so a transition has
// somewhere to land without the real scenes being loaded.
void StandIn(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

// A festival machine (its settings in the user folder) that has just finished a level with grade B.
struct KioskSceneTest : ::testing::Test {
    // Declaration order matters from here to the host: both paths derive from the folder, the
    // environment is set from a path, and the host is constructed last. Destruction runs in
    // reverse, so the host goes while the folder and variables are still in place.
    testing_files::TempFolder folder;
    fs::path user = folder / "user";
    fs::path captures = folder / "captures";
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", user.string()};
    testing_files::ScopedEnv backend{"QUOR_BACKEND_URL", "http://127.0.0.1:9"};
    engine::ScriptedHost host{Settings()};

    // Static, because it runs in a member initializer while the fixture is still being
    // constructed. The window size is also the size that the saved picture is checked against.
    static engine::HostSettings Settings() {
        engine::HostSettings s;
        s.width = 1280;
        s.height = 720;
        s.audio = engine::AudioMode::Silent;
        return s;
    }

    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // Only the user folder is made here. The capture root is left absent, so its existence
        // later depends on a capture having been written.
        fs::create_directories(user);
        testing_files::WriteFile(
            user / FestivalKiosk::SettingsFileName,
            R"({"FestivalName": "Quor Live", "FestivalCity": "Nantes", "CaptureRoot": ")" +
                captures.string() + "\"}");
        ASSERT_TRUE(host.Open());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        KioskScenes::Register(e);
        e.RegisterScene(LevelLoader::HubSceneName, StandIn);
        e.RegisterScene("Start", StandIn);
        e.LoadSceneNow("Start");
        host.StepFrame();
        ASSERT_EQ(DataManager::Instance().MachineType, DataManager::Machine::Festival);

        // A reference into the singleton, so these writes are what the recap scene reads when it
        // is loaded below.
        Stats& stats = DataManager::Instance().CurrentStats;
        stats.Level = "sunnyroad";
        stats.PerfectCount = 7;
        stats.CoolCount = 3;
        // The message and medal test relies on this grade. A fatal failure in SetUp keeps the test
        // body from running, so a changed grading rule shows up here and not as a wrong text.
        ASSERT_EQ(stats.CalculateGrade(), Grade::B);
        host.drawEveryFrame = true;  // the snapshot is what the panel's camera drew
        Loader::Instance().LoadScene(FestivalKiosk::RecapSceneName, std::make_unique<FadeColorEffect>());
        ASSERT_TRUE(Settled(FestivalKiosk::RecapSceneName));
    }
    void TearDown() override {
        DataManager::Reset();
        engine::Log::SetEcho(true);
    }

    // Waits for both conditions: the scene's name alone could match while the loader's transition
    // is still under way.
    bool Settled(const std::string& scene) {
        return host.StepUntil(
            [&] {
                return host.GetEngine().ActiveScene().Name() == scene && !Loader::Instance().IsInTransition();
            },
            10);
    }
    void Press(const char* key) {
        host.KeyPress(key);
        host.StepFrame();
        host.StepFrame();
    }
    // The queued lambda owns a copy of the text, so it does not depend on how long the caller's
    // string lives.
    void Type(const std::string& text) {
        host.Queue([this, text] { engine::SyntheticInput(host.GetInput()).Text(text); });
        host.StepFrame();
    }
    // Dereferences the instance unchecked, so call it only while a sender exists, as on the recap
    // scene that SetUp waits for.
    static MailSender& Mail() { return *MailSender::Instance(); }
    static engine::InputField& Field() { return *Mail().Mail()->Input(); }
    // A capture root that does not exist counts as empty; iterating over it would throw. The order
    // of the paths is unspecified, which is harmless while at most one is expected.
    std::vector<fs::path> Folders() const {
        std::vector<fs::path> found;
        if (fs::exists(captures))
            for (const auto& entry : fs::directory_iterator(captures)) found.push_back(entry.path());
        return found;
    }
};

TEST_F(KioskSceneTest, ShowsTheGradeMessageAndTheGradesMedal) {
    engine::Object* text = host.GetEngine().Find("Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<KestradToolbox::Text::SmartText>()->text,
              "Grade B on the level sunnyroad, still better than 92% of the other players.");
    EXPECT_EQ(host.GetEngine().Find("Medal")->GetComponent<engine::Animator>()->GetInteger("Note"), 3);
    EXPECT_FALSE(Mail().Show());
}

TEST_F(KioskSceneTest, RedClosesThePanelAndStartLeavesOnlyWhileItIsClosed) {
    Press("Up");  // Yellow Button: the snapshot, then the address
    ASSERT_TRUE(Mail().Show());
    EXPECT_TRUE(Field().IsFocused());
    Press("Return");  // Start, while the panel is open
    Press("Right");   // Red Button on the keyboard: the field's caret key while it types
    EXPECT_EQ(host.GetEngine().ActiveScene().Name(), FestivalKiosk::RecapSceneName);
    EXPECT_TRUE(Mail().Show());
    Press("Escape");  // the field lets the keys go
    Press("Right");
    EXPECT_FALSE(Mail().Show());
    // The same key did nothing to the scene while the panel was open; with the panel closed it
    // leads to the hub.
    Press("Return");
    EXPECT_TRUE(Settled(LevelLoader::HubSceneName));
    // Neither taking the snapshot nor pressing Return on an empty field leaves a folder behind.
    EXPECT_TRUE(Folders().empty());
}

TEST_F(KioskSceneTest, RefusesAMalformedAddressThenSavesTheSnapshotWithAValidOne) {
    Press("Up");
    Type("two..dots@quor.games");
    Press("Return");
    EXPECT_TRUE(Mail().Show());
    EXPECT_TRUE(Field().IsFocused());  // selected again for typing
    EXPECT_TRUE(Folders().empty());

    // Removes the refused address, so the file can only hold the second text.
    Field().SetText("");
    Type("Player@Quor.Games");
    Press("Return");
    ASSERT_TRUE(Settled(LevelLoader::HubSceneName));

    const std::vector<fs::path> folders = Folders();
    // Fatal, since the checks below index the first folder.
    ASSERT_EQ(folders.size(), 1u);
    // Only the shape can be checked, as the time and number differ on each run: day, month, year,
    // hour, minute, second, then one to ten digits.
    EXPECT_TRUE(std::regex_match(folders[0].filename().string(),
                                 std::regex(R"(\d\d-\d\d-\d{4}-\d\d-\d\d-\d\d-\d{1,10})")))
        << folders[0];
    // Compared byte for byte: the address keeps its capitals, and the city and name are those from
    // the settings file.
    EXPECT_EQ(testing_files::ReadFile(folders[0] / "data.json"),
              R"({"MailAdress":"Player@Quor.Games","FestivalCity":"Nantes","FestivalName":"Quor Live"})");

    const std::string jpeg = testing_files::ReadFile(folders[0] / "picture.jpg");
    int width = 0, height = 0, channels = 0;
    // The last argument asks for three bytes a pixel, while the channel count still reports what
    // the file itself holds. The deleter frees the pixels even when a fatal assertion returns
    // early.
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(jpeg.data()),
                              static_cast<int>(jpeg.size()), &width, &height, &channels, 3),
        &stbi_image_free);
    ASSERT_NE(pixels, nullptr) << "picture.jpg does not decode";
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    EXPECT_EQ(channels, 3);
    // The stage was drawn: the picture is not one flat colour.
    int differing = 0;
    // Compares the red byte of every 97th pixel with that of the first one: 2,764,800 bytes in
    // steps of 291 give about 9,500 samples.
    for (int i = 3; i < width * height * 3; i += 3 * 97)
        differing += pixels.get()[i] != pixels.get()[0] ? 1 : 0;
    EXPECT_GT(differing, 100);
}

}  // namespace
