// The desktop HUD on the hub map: what it shows for the selected point, the difficulty chooser, and the
// ways out of it.

#include <string>

#include "data/songs/song_pack.h"
#include "desktop_fixture.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "toolkit/text/glob_manager.h"

namespace desktop_test {
namespace {

// An unset slot counts as inactive, so the reference is tested before its object is asked.
bool Active(const engine::Ref<engine::SpriteRenderer>& slot) {
    return slot && slot->GetObject().ActiveSelf();
}

// The order is fixed, because the test compares slot k with icon k.
std::vector<const engine::Sprite*> SixIcons() {
    std::vector<const engine::Sprite*> icons;
    for (const char* name : {"map/effect_zoom", "map/effect_glitch", "map/effect_blur", "map/effect_fisheye",
                             "map/effect_demake", "map/effect_disappear"})
        icons.push_back(engine::Sprites::Get(name));
    return icons;
}

TEST_F(DesktopHubTest, TheHudShowsTheSelectedChallengeInPlaceOfThePhoneBoxes) {
    // Written before the map is entered, so the HUD finds the medals when it first shows the
    // point. The three flags are read below as easy, normal and hard.
    Data().Save().Current->ChallengeStats[7] = LevelValidation(true, true, false);
    ASSERT_TRUE(OnMapAfter(7));
    EXPECT_FALSE(Ui().ShowNavigationBox());
    EXPECT_FALSE(Ui().ShowDifficultyBox());
    EXPECT_FALSE(Hud().DifficultySelectorShow());

    MapPoint& point = Map().SelectedMapPoint();
    ASSERT_EQ(point.ChallengeCount(), 7);
    // Challenge 7 belongs to the second pack, index 1, whose name is the title.
    EXPECT_EQ(Title::Instance()->Text(), KestradToolbox::Text::GlobManager::Main()[SongPack::All()[1]->Id]);
    EXPECT_EQ(Subtitle::Instance()->Text(), "07 - " + point.ChallengeName());
    // Only the medals won show.
    EXPECT_TRUE(Hud().medalEasyFull->ActiveSelf());
    EXPECT_TRUE(Hud().medalNormalFull->ActiveSelf());
    EXPECT_FALSE(Hud().medalHardFull->ActiveSelf());

    // Four slots at most, filled in order; a point with none leaves all four empty.
    const engine::Ref<engine::SpriteRenderer> slots[] = {Hud().handicap1, Hud().handicap2, Hud().handicap3,
                                                         Hud().handicap4};
    // None, a partial row and more than fit: with six icons the first four fill the slots and the
    // last two are not shown.
    for (size_t count : {size_t{0}, size_t{2}, size_t{6}}) {
        point.effectIcons = SixIcons();
        point.effectIcons.resize(count);
        host.StepFrame();
        for (size_t k = 0; k < 4; ++k) {
            // An assertion, not an expectation, because the slot's sprite is dereferenced just
            // below.
            ASSERT_EQ(Active(slots[k]), k < count) << count << " icons, slot " << k;
            if (k < count) {
                EXPECT_EQ(slots[k]->sprite->name, point.effectIcons[k]->name) << count << " icons";
            }
        }
    }
}

TEST_F(DesktopHubTest, SteppingAlongThePathRefreshesTheHud) {
    ASSERT_TRUE(OnMapAfter(5));
    Press("Right");
    // ChallengeIndex counts from zero: one step on from challenge 5 is index 5, the sixth
    // challenge, which the subtitle writes as "06".
    EXPECT_TRUE(host.StepUntil([] { return Map().ChallengeIndex() == 5; }, 1));
    host.StepFrame();
    EXPECT_EQ(Subtitle::Instance()->Text(), "06 - " + Map().SelectedMapPoint().ChallengeName());
    EXPECT_EQ(Title::Instance()->Text(), KestradToolbox::Text::GlobManager::Main()[SongPack::All()[1]->Id]);
    EXPECT_EQ(Ui()._currentSongPackId, SongPack::All()[1]->Id);
}

// Up goes from Easy to Hard, Normal and back to Easy; Down goes the other way. Three steps each
// way cover the wrap at both ends.
TEST_F(DesktopHubTest, TheChooserStepsRoundItsThreeDifficulties) {
    ASSERT_TRUE(OnMapAfter(3));
    Press("Return");
    ASSERT_TRUE(Hud().DifficultySelectorShow());
    ASSERT_EQ(Selector().SelectedDifficulty(), Difficulty::Easy);  // the saved preference

    const struct {
        const char* key;
        Difficulty expected;
        float containerY;
    } steps[] = {{"Up", Difficulty::Hard, 0.27f},   {"Up", Difficulty::Normal, 0},
                 {"Up", Difficulty::Easy, -0.27f},  {"Down", Difficulty::Normal, 0},
                 {"Down", Difficulty::Hard, 0.27f}, {"Down", Difficulty::Easy, -0.27f}};
    for (const auto& step : steps) {
        Press(step.key);
        // The container moves with the choice, at 0.27 for Hard, 0 for Normal and -0.27 for Easy,
        // while the veil is lifted from the chosen panel and stays at 0.5 on the other two.
        EXPECT_EQ(Selector().SelectedDifficulty(), step.expected) << step.key;
        EXPECT_FLOAT_EQ(Selector().panels->GetTransform().LocalPosition().y, step.containerY) << step.key;
        const std::pair<ChallengeDifficultyPanel*, Difficulty> panels[] = {
            {Selector().easyPanel.Get(), Difficulty::Easy},
            {Selector().normalPanel.Get(), Difficulty::Normal},
            {Selector().hardPanel.Get(), Difficulty::Hard}};
        for (const auto& [panel, difficulty] : panels)
            EXPECT_FLOAT_EQ(panel->hover->color.a, difficulty == step.expected ? 0.f : 0.5f) << step.key;
    }
    EXPECT_EQ(Selector().easyPanel->Title(), KestradToolbox::Text::GlobManager::Main()["easy"]);

    // Ubber is kept, every panel veiled, the container left where it was.
    Selector().SetSelectedDifficulty(Difficulty::Ubber);
    // From Ubber the key has no neighbour to go to. The container still stands at -0.27, where the
    // last step, on Easy, had left it.
    Press("Up");
    EXPECT_EQ(Selector().SelectedDifficulty(), Difficulty::Ubber);
    EXPECT_FLOAT_EQ(Selector().panels->GetTransform().LocalPosition().y, -0.27f);
    EXPECT_FLOAT_EQ(Selector().easyPanel->hover->color.a, 0.5f);
}

// The same key does one thing at a time: the first Escape closes the chooser and starts no
// transition, the second leaves the map.
TEST_F(DesktopHubTest, CancelClosesTheChooserThenLeavesForTheLevelMenu) {
    ASSERT_TRUE(OnMapAfter(3));
    Press("Return");
    ASSERT_TRUE(Hud().DifficultySelectorShow());
    Press("Escape");
    EXPECT_FALSE(Hud().DifficultySelectorShow());
    EXPECT_FALSE(InTransition());
    EXPECT_TRUE(Hud().Show());

    Press("Escape");
    EXPECT_TRUE(InTransition());
    EXPECT_TRUE(dynamic_cast<FadeColorEffect*>(Loader::Instance().Effect()));
    EXPECT_TRUE(host.StepUntil([&] { return SceneName() == ChallengeHud::LeaveScene; }, 5));
}

TEST_F(DesktopHubTest, PressesDuringATransitionDoNothingButTheHudStaysUpToDate) {
    ASSERT_TRUE(OnMapAfter(3));
    // The test starts the transition itself, so the HUD is still on the map when the press
    // arrives.
    Loader::Instance().LoadScene(ChallengeHud::LeaveScene, std::make_unique<FadeColorEffect>());
    Press("Return");
    EXPECT_FALSE(Hud().DifficultySelectorShow());
    // Index 8 is the ninth challenge, hence "09". The subtitle has to follow even though presses
    // are being ignored.
    Map().GoToChallengeImmediate(8);
    host.StepFrame();
    EXPECT_EQ(Subtitle::Instance()->Text(), "09 - " + Map().SelectedMapPoint().ChallengeName());
}

// Two digits are a minimum, not a fixed width: 7 is padded to "07", while 100 keeps its three
// digits.
TEST(Subtitle, WritesTheNumberWithAtLeastTwoDigits) {
    const struct {
        int number;
        const char* expected;
    } cases[] = {{7, "07 - Name"}, {12, "12 - Name"}, {100, "100 - Name"}};
    for (const auto& [number, expected] : cases) EXPECT_EQ(Subtitle::Line(number, "Name"), expected);
}

}  // namespace
}  // namespace desktop_test
