// A cinematic scene on the scripted host: its script waits for the incoming transition and hands over to
// the next scene of the chain with the music fading; its pause menu freezes the scene, resumes it, skips
// it or leaves for the menu, by key presses.

#include <memory>

#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/input/actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/story/cinematic/cinematic_manager_base.h"
#include "toolkit/story/cinematic/kinematic_pause_scene.h"
#include "toolkit/story/cinematic/kinematic_pause_screen.h"
#include "toolkit/story/cinematic/kkinematic.h"
#include "toolkit/story/hero/playable_zadd.h"
#include "toolkit/story/hero/walkable_scene.h"
#include "toolkit/story/text/dialog_box.h"
#include "toolkit/story/text/dialog_box_scene.h"
#include "toolkit/story/text/story_host.h"

using namespace story_test;
using KestradToolbox::KKinematic;
using Item = KinematicPauseScreen::MenuItem;

namespace {

// The cinematic of the test: it ends with a half-second colour fade.
class Epilogue : public CinematicManagerBase {
public:
    // Builds a fresh effect on each call and hands its ownership to the caller. The half second
    // differs from the one-second cover that a skip asks for, so a test can tell whether the
    // scene's own value was kept or replaced.
    std::unique_ptr<TransitionEffect> TransitionAtEnd() const override {
        auto fade = std::make_unique<FadeColorEffect>();
        fade->fadeOutDelay = 0.5f;
        fade->fadeInDelay = 0.5f;
        return fade;
    }
};

// Another end, to see what only colour fades get.
class PlainEnd : public CinematicManagerBase {
public:
    // A concrete effect whose six steps do nothing. It is not a FadeColorEffect, so it takes the
    // path where there is no fade length to change.
    class Cut : public TransitionEffect {
        void StartBefore() override {}
        void UpdateBefore() override {}
        void StartThrough() override {}
        void UpdateThrough() override {}
        void StartAfter() override {}
        void UpdateAfter() override {}
    };
    std::unique_ptr<TransitionEffect> TransitionAtEnd() const override { return std::make_unique<Cut>(); }
};

// SetUp is not overridden here: each test calls LoadCinematic first, after any save data it wants
// in place, and the menu pointer is null until then.
struct CinematicTest : StoryHostTest {
    // Not owned: it points into the cinematic scene, so it must not be followed once the hub has
    // replaced that scene.
    KinematicPauseScreen* menu = nullptr;
    // Set by the script after its six-second wait, just before it asks for the next scene. It
    // therefore stays false when the scene is skipped earlier.
    bool reachedEnd = false;

    // The cinematic scene (the last one of its chain, so the hub comes next): the walkable hero on his
    // floor, the dialogue box with a line, the pause menu and a script.
    void LoadCinematic() {
        Actions::CurrentSkinToDisplay = Skin::Computer;
        // Both scenes are registered before anything is loaded, with nothing but a camera, so that
        // a transition out of the cinematic has somewhere to arrive.
        for (const char* name : {Loader::LoadingSceneName, LevelLoader::HubSceneName})
            Engine().RegisterScene(name, [](engine::Scene& scene) { Camera(scene, 0x203050); });
        Engine().RegisterScene(LevelLoader::CongratulationsSceneName, [](engine::Scene& scene) {
            engine::Object& camera = Camera(scene, 0x7ec8e3);
            // Replaces the framing given by Camera(): the view is centred at y 3 and reaches 7.5
            // units up and down, from -4.5 to 10.5, which keeps the floor at y 0 in sight.
            camera.GetComponent<engine::Camera>()->orthographicSize = 7.5f;
            camera.GetTransform().SetPosition({0, 3, -10});
            scene.CreateObject("Epilogue").AddComponent<Epilogue>();
            WalkableScene::AddGround(scene, -20, 20, 0);
            WalkableScene::AddHero(scene, {-1, 0.2f});
            DialogBoxScene::Add(scene);
            KinematicPauseScene::Add(scene);
        });
        // The scene must be built by the time this returns, since the menu and the dialogue box
        // are looked up right after it.
        Engine().LoadSceneNow(LevelLoader::CongratulationsSceneName);
        menu = Engine().FindObjectOfType<KinematicPauseScreen>();
        ASSERT_NE(menu, nullptr);
        DialogBox::Instance()->ShowManual("Brevan", "And so the drum beat again over Arckhania.");
        // The steps run in this order: the incoming transition ends, the music starts, six seconds
        // pass, the flag is set, the next scene is asked for. The lambda holds the fixture's
        // address, so the script must not outlive the test.
        KKinematic::New()
            .WaitLoaderEndTransition()
            .StartPlaylistOnMain("Title")
            .Wait(6)
            .NextMethod([this] { reachedEnd = true; })
            .NextScene();
        // Gives the script its first updates; the hand-over test expects the music to be playing
        // as soon as this method returns.
        Frames(2);
    }
    void TearDown() override {
        // The skin is a static that outlives the fixture, so it is put back for the tests that
        // follow.
        Actions::CurrentSkinToDisplay = Skin::Mobile;
        StoryHostTest::TearDown();
    }

    // Static, so that the scene builders can call it without capturing the fixture. The reference
    // it returns lets a caller change the framing afterwards.
    static engine::Object& Camera(engine::Scene& scene, unsigned colour) {
        engine::Object& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.GetTransform().SetLocalPosition({0, 0, -10});
        auto& view = camera.AddComponent<engine::Camera>();
        view.orthographic = true;
        view.backgroundColor = engine::Color::Hex(colour);
        return camera;
    }
    // The scripts' elapsed time, which the tests compare before and after a pause to see whether
    // the script moved.
    float Clock() { return KestradToolbox::KScriptManager::Instance().ElapsedTime(); }
    float TimeScale() { return Engine().time.timeScale; }
    std::string Scene() { return Engine().ActiveScene().Name(); }
    // Steps until both hold, for up to ten seconds: the hub is the active scene and the loader is
    // done. The name alone would be true too early, as the effect still covers the hub for a while
    // after it has loaded.
    bool SceneChanged() {
        return host.StepUntil(
            [&] { return Scene() == LevelLoader::HubSceneName && !Loader::Instance().IsInTransition(); }, 10);
    }
    // Any item other than Continue and Pass falls through to the main menu text.
    engine::Color Colour(Item item) {
        const engine::TextMesh* text = item == Item::Continue ? menu->textContinue.Get()
                                       : item == Item::Pass   ? menu->textPass.Get()
                                                              : menu->textMainMenu.Get();
        return text->color;
    }
};

}  // namespace

TEST_F(CinematicTest, ACinematicIsPausedResumedAndSkipped) {
    LoadCinematic();
    // Both references point into the cinematic scene, so they are used before the scene change and
    // not after it.
    PlayableZadd& hero = *PlayableZadd::Instance();
    DialogBox& box = *DialogBox::Instance();
    EXPECT_FALSE(menu->Show());
    EXPECT_EQ(menu->textContinue->text, "CONTINUE");
    EXPECT_EQ(menu->textMainMenu->text, "MAIN MENU");
    Frames(30);

    Press("Escape");
    ASSERT_TRUE(menu->Show());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(hero.CanPlay());
    EXPECT_TRUE(box.Pause());
    EXPECT_EQ(menu->SelectedItem, Item::Continue);
    // Taken while the menu is open and compared again twice: equal after more frames in pause,
    // greater once the scene has resumed.
    const float frozen = Clock();
    Press("Escape");
    EXPECT_TRUE(menu->Show()) << "a press within 0.3 s of opening is ignored";
    // Accepted although the menu has just opened: the 0.3 s delay holds back the closing key, not
    // the navigation.
    Press("Down");
    EXPECT_EQ(menu->SelectedItem, Item::Pass);
    EXPECT_EQ(Colour(Item::Pass), KinematicPauseScreen::SelectedColor);
    EXPECT_EQ(Colour(Item::Continue), KinematicPauseScreen::NotSelectedColor);
    // Compared in world space: the marker sits at a fixed offset from whichever entry is selected.
    EXPECT_EQ(menu->selecter->GetTransform().Position(),
              menu->textPass->GetTransform().Position() + KinematicPauseScreen::SelecterOffset);
    // Twenty frames are a third of a second, past the 0.3 s delay, so the next Escape is obeyed.
    // The delay must run on unscaled time, since the time scale is 0 here.
    Frames(20);
    Shot("cinematic_pause");
    EXPECT_EQ(Clock(), frozen) << "the script stands still";
    Press("Escape");
    EXPECT_FALSE(menu->Show());
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(hero.CanPlay()) << "given back as it was";
    EXPECT_FALSE(box.Pause());
    Frames(30);
    EXPECT_GT(Clock(), frozen) << "resumed";
    // About a second of script time has gone by at this point, far short of the six-second wait.
    EXPECT_FALSE(reachedEnd);

    // Skipped: Pass cuts the scene short with a colour fade of a second, the menu staying open meanwhile.
    Press("Escape");
    // One step down is enough: the menu was closed on Pass but opens on Continue again.
    Press("Down");
    Press("Return");
    ASSERT_TRUE(Loader::Instance().IsInTransition());
    // The cast yields null for another kind of effect, hence the check before it is read. The
    // loader keeps the ownership.
    auto* fade = dynamic_cast<FadeColorEffect*>(Loader::Instance().Effect());
    ASSERT_NE(fade, nullptr);
    // The scene's own half second has been replaced by the longer cover of a skip.
    EXPECT_EQ(fade->fadeOutDelay, CinematicManagerBase::FadeOutWhenPass);
    EXPECT_EQ(fade->delayAfter, CinematicManagerBase::DelayAfterWhenNext);
    // A sixth of a second into a fade of one second, so the cinematic and its menu are still there
    // to be checked.
    Frames(10);
    EXPECT_TRUE(menu->Show());
    Press("Escape");
    EXPECT_TRUE(menu->Show()) << "no press is read during the transition";
    ASSERT_TRUE(SceneChanged());
    EXPECT_FALSE(reachedEnd) << "the script never got to its end";
    // The skip began with the time frozen at 0, so the scale has to be given back on the way to
    // the next scene.
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CinematicTest, TheScriptHandsOverToTheNextSceneWithTheMusicFading) {
    LoadCinematic();
    engine::SoundMixer& mixer = host.Mixer();
    ASSERT_TRUE(mixer.ControllerState(CinematicManagerBase::PlaylistControllerCinematicMain)->playing);
    // Seven seconds leave one second of margin over the script's wait of six.
    ASSERT_TRUE(host.StepUntil([&] { return reachedEnd; }, 7));
    EXPECT_GT(Clock(), 6);
    // No frame is stepped between seeing the flag and this check, so the script must run the
    // method and the scene request in the same update.
    ASSERT_TRUE(Loader::Instance().IsInTransition());
    Frames(15);  // a quarter of a second into the half-second fade
    // Half of the fade is over, so the volume should be near the middle; the wide band leaves room
    // for frame rounding.
    const float volume = mixer.ControllerState(CinematicManagerBase::PlaylistControllerCinematicMain)->volume;
    EXPECT_GT(volume, 0.3f);
    EXPECT_LT(volume, 0.7f);
    // Measured in the host's virtual time. A quarter of a second of fade is left, then the delay
    // after loading: 0.25 + 0.8 gives at least 1.05 s.
    const double left = host.VirtualTime();
    ASSERT_TRUE(SceneChanged());
    EXPECT_GT(host.VirtualTime() - left, 0.25 + CinematicManagerBase::DelayAfterWhenNext)
        << "the next scene shows 0.8 s after it has loaded";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CinematicTest, ThePauseMenuNavigatesItsEntries) {
    // Set before the scene is loaded, because the entries' positions are read right after loading.
    DataManager::Instance().Save().Current->StoryOutroToPlay = "Outro";
    LoadCinematic();
    const float passY = menu->textPass->GetTransform().LocalPosition().y;
    EXPECT_EQ(menu->textMainMenu->GetTransform().LocalPosition().y, 10)
        << "out of view with an outro pending";
    EXPECT_EQ(passY, -1);

    Press("Escape");
    // Already on the first entry: the selection stays there and does not wrap round to the last.
    Press("Up");
    EXPECT_EQ(menu->SelectedItem, Item::Continue);
    Press("Down");
    Press("Down");
    EXPECT_EQ(menu->SelectedItem, Item::Pass) << "no main menu entry to go down to";

    // Validate at once closes on Continue, whatever the time open; reopening starts on Continue.
    Press("Down");
    Press("Up");
    Press("Return");
    EXPECT_FALSE(menu->Show());
    Press("Escape");
    EXPECT_EQ(menu->SelectedItem, Item::Continue);
    // Lets the 0.3 s delay after opening run out, so that Cancel is not ignored.
    Frames(20);
    engine::ControllerDevice& pad = host.GetInput().AttachVirtualController("Pad");
    engine::SyntheticInput buttons(host.GetInput());
    // The press and the release are queued for separate frames, so that each state of the button
    // is seen by one update.
    host.Queue([&] { buttons.Button(pad, engine::ControllerButton::Action2, true); });
    host.StepFrame();
    host.Queue([&] { buttons.Button(pad, engine::ControllerButton::Action2, false); });
    host.StepFrame();
    EXPECT_FALSE(menu->Show()) << "Cancel closes it too";

    // Without a pending outro, the third entry leads to the menu scene.
    DataManager::Instance().Save().Current->StoryOutroToPlay.reset();
    DataManager::Instance().MenuToUse = DataManager::Menu::Challenge;
    Press("Escape");
    Press("Down");
    Press("Down");
    EXPECT_EQ(menu->SelectedItem, Item::MainMenu);
    Press("Return");
    ASSERT_TRUE(Loader::Instance().IsInTransition());
    EXPECT_NE(dynamic_cast<FadeColorEffect*>(Loader::Instance().Effect()), nullptr);
    ASSERT_TRUE(SceneChanged());
    EXPECT_EQ(Errors(), 0);
}

// Needs no host: the two managers are plain objects here, asked for their effects without a scene.
TEST(CinematicManager, OnlyAColourFadeGetsTheLongerCoverWhenPassed) {
    const PlainEnd plain;
    const Epilogue epilogue;
    // The skip still sets the delay after loading on an effect that is no colour fade, and leaves
    // its kind alone.
    const auto cut = plain.TransitionAtEndWhenPass();
    EXPECT_EQ(cut->delayAfter, 0.8f);
    const auto next = epilogue.TransitionAtEndWhenNext();
    // Cast to a reference, so a wrong type throws and fails the test. Going on normally keeps the
    // scene's own 0.5 s; being passed, below, raises it to 1 s.
    EXPECT_EQ(dynamic_cast<FadeColorEffect&>(*next).fadeOutDelay, 0.5f);
    EXPECT_EQ(next->delayAfter, 0.8f);
    const auto passed = epilogue.TransitionAtEndWhenPass();
    EXPECT_EQ(dynamic_cast<FadeColorEffect&>(*passed).fadeOutDelay, 1.0f);
}
