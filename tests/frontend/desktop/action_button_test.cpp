// The blinking prompt of the desktop HUD: its rhythm, its icon per family of controls, and its absence on
// phones.

#include "desktop_fixture.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "frontend/desktop/challenge_action_button.h"
#include "gameplay/input/actions.h"

namespace desktop_test {
namespace {

TEST(ChallengeActionButton, IsDarkForHalfASecondThenLitForOne) {
    const struct {
        double seconds;
        bool lit;
    } cases[] = {{0.2, false}, {0.5, false}, {0.51, true}, {1.49, true}, {1.6, false}, {2.1, true}};
    for (const auto& [seconds, lit] : cases) EXPECT_EQ(ChallengeActionButton::LitAt(seconds), lit) << seconds;
}

TEST_F(DesktopHubTest, ThePromptShowsTheIconOfTheControlsInUse) {
    ASSERT_TRUE(OnMapAfter(2));
    auto& button = *Engine().FindObjectOfType<ChallengeActionButton>();
    const struct {
        Skin skin;
        const engine::Sprite* icon;
    } cases[] = {{Skin::Xbox, button.xboxButtonIcon},
                 {Skin::PlayStation, button.playstationButtonIcon},
                 {Skin::Computer, button.pcIcon},
                 {Skin::Mobile, button.mobileIcon},
                 {Skin::Switch, button.switchConcreteIcon}};
    for (const auto& [skin, icon] : cases) {
        // The skin is a static value, and the prompt picks it up during the frame that follows.
        Actions::CurrentSkinToDisplay = skin;
        host.StepFrame();
        ASSERT_TRUE(icon);
        EXPECT_EQ(button.buttonSprite->sprite->name, icon->name) << static_cast<int>(skin);
    }
    // The static value outlives this test, so it is set to Mobile for the tests that run after it.
    Actions::CurrentSkinToDisplay = Skin::Mobile;
}

// No frame is stepped: the prompt has to switch its object off while it is being added.
TEST_F(HubTestOnPhone, APhoneHasNoPrompt) {
    engine::Object& object = Engine().CreateObject("Prompt");
    object.AddComponent<engine::UiImage>();
    object.AddComponent<ChallengeActionButton>();
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace desktop_test
