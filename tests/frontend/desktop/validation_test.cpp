// The desktop validation on the hub map: the chosen difficulty, the marker's walk, the darkening, the
// chicken, the icons and the level's load, timed from the press.

#include <vector>

#include "desktop_fixture.h"
#include "effects/image/image_effects.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/map_point.h"

namespace desktop_test {
namespace {

std::vector<const engine::Sprite*> Icons(size_t count) {
    const char* names[] = {"map/effect_zoom",    "map/effect_glitch", "map/effect_blur",
                           "map/effect_fisheye", "map/effect_demake", "map/effect_disappear"};
    std::vector<const engine::Sprite*> icons;
    for (size_t i = 0; i < count; ++i) icons.push_back(engine::Sprites::Get(names[i]));
    return icons;
}

float Darkness() {
    return engine::Camera::Main()->GetComponent<ColorHoverImageEffect>()->colorHover.a;
}

struct ValidationTest : DesktopHubTest {
    double loadedAfter = -1;  // seconds from the confirming press to the level's load request

    // Opens the chooser on point `challenge`, steps to Normal and confirms; then runs until the level
    // starts loading.
    void ValidateOnNormal(int challenge, const std::vector<const engine::Sprite*>& icons) {
        ASSERT_TRUE(OnMapAfter(challenge));
        Map().SelectedMapPoint().effectIcons = icons;
        Press("Right");  // the marker has a walk to make
        ASSERT_TRUE(host.StepUntil([] { return !ZaddSelecter::Instance()->IsMoving(); }, 2));
        Press("Return");
        Press("Down");
        ASSERT_EQ(Selector().SelectedDifficulty(), Difficulty::Normal);
        Map().SelectedMapPoint().effectIcons = icons;  // the point now selected
        host.KeyPress("Return");
        host.StepFrame();
    }
    double Now() { return Engine().time.time; }
};

TEST_F(ValidationTest, AChallengeWithoutEffectsDarkensAndLoadsTwoSecondsAfterTheWalk) {
    ASSERT_NO_FATAL_FAILURE(ValidateOnNormal(3, {}));
    const double pressed = Now();
    EXPECT_EQ(Data().Save().Current->Preferences.Difficulty,
              Difficulty::Normal);  // in memory, before the load
    EXPECT_FALSE(Hud().Show());
    EXPECT_FALSE(Hud().DifficultySelectorShow());

    // The marker walks to the point (already there: the call comes on the next update) and turns up.
    Step(0.1);
    EXPECT_EQ(ZaddSelecter::Instance()->CurrentDirection(), Direction8::UpRight);
    EXPECT_EQ(ZaddSelecter::Instance()->Status(), 0);
    Step(1.0);
    EXPECT_NEAR(Darkness(), 1, 0.05);
    EXPECT_LT(ChickenSelecter::Instance()->SpriteRenderer()->color.a, 0.01f);  // no enemy comes
    ASSERT_TRUE(host.StepUntil([&] { return InTransition(); }, 4));
    EXPECT_NEAR(Now() - pressed, 2, 0.1);
    EXPECT_EQ(Data().CurrentChallenge, 4);
}

TEST_F(ValidationTest, SixEffectsPopInAfterTheChickenAttacksAndTheLevelFollows) {
    ASSERT_NO_FATAL_FAILURE(ValidateOnNormal(3, Icons(6)));
    const double pressed = Now();
    const float markerX = ZaddSelecter::Instance()->GetTransform().Position().x;

    Step(2.5);
    engine::SpriteRenderer& chicken = *ChickenSelecter::Instance()->SpriteRenderer();
    EXPECT_NEAR(chicken.GetTransform().Position().x, markerX + 2.1f, 1e-4);
    EXPECT_NEAR(chicken.color.a, 1, 0.01);  // faded in over half a second, two seconds in
    EXPECT_NEAR(engine::Camera::Main()->GetTransform().Position().x, markerX + 1, 1e-3);

    // The attack comes at 2.8 s; the first icon is up 0.5 + 0.4 s later, the sixth a second after it.
    EffectIcons& row = *EffectIcons::Instance();
    Step(0.3 + 0.5 + 0.4 + 0.02);
    EXPECT_NEAR(row.icons[0]->color.a, 1, 0.01);
    EXPECT_LT(row.icons[5]->color.a, 0.05f);
    Step(1.0);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(row.icons[i]->GetObject().ActiveSelf()) << i;
        EXPECT_EQ(row.icons[i]->sprite->name, Icons(6)[i]->name) << i;
    }
    EXPECT_NEAR(row.icons[5]->color.a, 1, 0.01);
    EXPECT_FALSE(row.icons[6]->GetObject().ActiveSelf());

    ASSERT_TRUE(host.StepUntil([&] { return InTransition(); }, 4));
    EXPECT_NEAR(Now() - pressed, 2.8 + 3.4, 0.1);
    EXPECT_EQ(Data().CurrentChallenge, 4);
}

TEST_F(ValidationTest, TheIconRowCentresWhatItShowsAndShowsNoMoreThanItHas) {
    ASSERT_TRUE(OnMapAfter(3));
    EffectIcons& row = *EffectIcons::Instance();
    const size_t slots = row.icons.size();
    std::vector<const engine::Sprite*> many;
    for (size_t i = 0; i < slots + 3; ++i) many.push_back(engine::Sprites::Get("map/effect_zoom"));
    row.SetIcons(&many, 0);
    const float width = many[0]->Size().x * EffectIcons::IconScale;
    const float n = static_cast<float>(slots);
    EXPECT_NEAR(row.GetTransform().LocalPosition().x, -(n * width + n * EffectIcons::SpaceBetween) / 2, 1e-4);
    EXPECT_NEAR(row.icons[2]->GetTransform().LocalPosition().x, 2 * (EffectIcons::SpaceBetween + width),
                1e-4);
    for (const auto& icon : row.icons) EXPECT_TRUE(icon->GetObject().ActiveSelf());
    row.SetIcons(nullptr, 0);  // nothing to show: nothing changes
    EXPECT_TRUE(row.icons.back()->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace desktop_test
