// The congratulation scene after the last challenge: its pictures arrive once the fade has uncovered it,
// presses count only after that, and the first one goes on to the hub map with the music fading.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/test_files.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/scripted_host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/desktop/challenge_congratulations_manager.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/loader/loading_screen.h"
#include "scenes/desktop/desktop_scenes.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/story/text/dialog_box.h"

namespace desktop_test {
namespace {

namespace fs = std::filesystem;

// A scene with nothing but a main camera. It takes the place of the medal screen and of the hub
// map, so the test can leave one and reach the other without building them.
void StandIn(engine::Scene& scene) {
    engine::Object& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.AddComponent<engine::Camera>().orthographic = true;
}

// The order of the members matters: the folder exists before the variable that points into it, and
// both exist before the host is built. Destruction runs the other way, so the host goes first.
struct CongratulationsTest : ::testing::Test {
    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    engine::ScriptedHost host{Settings()};

    // Static because it is called while the fixture's members are still being initialised.
    static engine::HostSettings Settings() {
        engine::HostSettings s;
        s.fps = 60;
        s.audio = engine::AudioMode::Silent;
        return s;
    }
    // The mixer is filled and published before any scene is loaded, and the scenes are registered
    // before they are asked for by name. The load requested last only starts the transition; the
    // tests step the host until the scene arrives.
    void SetUp() override {
        engine::Log::SetEcho(false);
        ASSERT_TRUE(host.Open());
        const fs::path content = engine::Resources::ContentRoot();
        host.Mixer().LoadDefinitions(
            testing_files::ReadFile(content / "sounds" / "mixer.json"), "mixer.json",
            [&](const std::string& path) { return engine::AudioClip::FromFile((content / path).string()); });
        KestradToolbox::ScriptMixer::Set(&host.Mixer());
        engine::Engine& e = host.GetEngine();
        LoaderScenes::Register(e);
        DesktopScenes::Register(e);
        e.RegisterScene(LevelLoader::HubSceneName, StandIn);
        e.RegisterScene("Medal", StandIn);
        e.LoadSceneNow("Medal");
        // As the medal screen leaves after the last challenge.
        Loader::Instance().LoadScene(DesktopScenes::CongratulationsScene,
                                     std::make_unique<FadeColorEffect>());
    }
    void TearDown() override {
        engine::AssetBundle::UnloadAll();
        SongsDatabase::Reset();
        DataManager::Reset();
        // The script mixer is a global pointer into the host, so it is cleared before the host is
        // destroyed.
        KestradToolbox::ScriptMixer::Set(nullptr);
        engine::Log::SetEcho(true);
    }

    std::string SceneName() { return host.GetEngine().ActiveScene().Name(); }
    static bool InTransition() { return Loader::Instance().IsInTransition(); }
    // Dereferences the cast unchecked, so it may be called only while the congratulation scene is
    // the active one.
    static ChallengeCongratulationsManager& Scene() {
        return *dynamic_cast<ChallengeCongratulationsManager*>(CinematicManagerBase::Instance());
    }
    void Press() {
        host.KeyPress("Return");
        host.StepFrame();
        host.StepFrame();
    }
    // Needs the controller from the definitions loaded in SetUp, as the returned pointer is used
    // unchecked.
    float MusicVolume() { return host.Mixer().ControllerState("PlaylistControllerCinematicMain")->volume; }
};

TEST_F(CongratulationsTest, TheHeroesRiseThenTheLetteringThenAPressLeavesForTheMap) {
    // The scene becomes active while the fade still covers it, which leaves room to try a press
    // too early.
    ASSERT_TRUE(host.StepUntil([&] { return SceneName() == DesktopScenes::CongratulationsScene; }, 5));
    host.StepFrame();
    EXPECT_EQ(DialogBox::Instance()->DefilSoundName(), "dialog-defil");
    EXPECT_EQ(host.Mixer().ControllerState("PlaylistControllerCinematicMain")->playlist, "Song");
    engine::SpriteRenderer& heroes = *Scene().heroes;
    engine::SpriteRenderer& lettering = *Scene().congratulationsText;
    EXPECT_FLOAT_EQ(heroes.color.a, 0);
    Press();  // under the arriving fade: nothing
    ASSERT_TRUE(host.StepUntil([] { return !InTransition(); }, 5));
    // Zero point for the timings below: the moment the transition ends, not the moment the scene
    // was loaded.
    const double arrived = host.GetEngine().time.time;

    // The rise starts after half a second and lasts two, so this is about 0.05 s into it: the
    // heroes are still low and almost transparent. Two seconds later, at 2.55, they are in place.
    host.StepSeconds(0.55);
    EXPECT_NEAR(heroes.GetTransform().LocalPosition().y, -0.45f, 0.02f);
    EXPECT_LT(heroes.color.a, 0.05f);
    host.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(heroes.GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(heroes.color.a, 1);
    EXPECT_FLOAT_EQ(lettering.color.a, 0);
    Press();  // the lettering is not in yet: nothing
    EXPECT_EQ(SceneName(), DesktopScenes::CongratulationsScene);
    EXPECT_FALSE(InTransition());

    ASSERT_TRUE(host.StepUntil([] { return Scene().canSkip; }, 4));
    // The steps add up to 5 seconds from the end of the fade. The tolerance of 0.05 s is three
    // frames at 60 per second, and the ignored press above must not have shortened the wait.
    EXPECT_NEAR(host.GetEngine().time.time - arrived, 0.5 + 2 + 0.5 + 1.5 + 0.5, 0.05);
    EXPECT_FLOAT_EQ(lettering.color.a, 1);

    Press();
    EXPECT_FALSE(Scene().canSkip);
    ASSERT_TRUE(InTransition());
    auto* fade = dynamic_cast<FadeColorEffect*>(Loader::Instance().Effect());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->fadeOutDelay, 2);
    EXPECT_EQ(fade->delayAfter, std::optional<float>(0.8f));
    host.StepSeconds(1);
    // The press stepped two frames and this adds a second, so about 1.03 s of the two-second fade
    // are gone: a volume near 0.48, inside the tolerance.
    EXPECT_NEAR(MusicVolume(), 0.5f, 0.05f);  // silent when the screen is covered
    Press();                                  // a second press changes nothing
    // Both conditions are needed, since the scene's name changes before the transition is over.
    ASSERT_TRUE(
        host.StepUntil([&] { return SceneName() == LevelLoader::HubSceneName && !InTransition(); }, 8));
    EXPECT_FALSE(DataManager::Instance().PlayChallengeIntro);
}

}  // namespace
}  // namespace desktop_test
