// The two story levels and the two development variations of the level scene, played through to the
// medal on the scripted host: their dialogues in order, the heroes' kill-all attacks, the king's anger,
// escapes and death, the falling wall, and the endless test fights, with no error in the log.

#include <algorithm>
#include <string>
#include <vector>

#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/story/king_jump.h"
#include "challenge/fight/story/story_level_fixture.h"
#include "challenge/fight/story/wall.h"
#include "effects/image/image_effects.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "gameplay/sheet/player_status_manager.h"
#include "gameplay/sheet/status.h"
#include "toolkit/story/text/dialog_box.h"

namespace story_level_test {
namespace {

using QUOR::Levels::RpgIsoFight::Enemy;
using QUOR::Levels::RpgIsoFight::EnemyType;
using QUOR::Levels::RpgIsoFight::KingJump;
using QUOR::Levels::RpgIsoFight::Wall;

// Adds a record of the dialogue to the level fixture, so that a whole story can be compared as one
// list of keys.
class StoryLevelsTest : public StoryLevelTest {
protected:
    // The key of each line the dialogue box showed, in order.
    std::vector<std::string> lines;

    // The box holds the shown text, not its key, so the key is found by comparing the text with
    // each entry of the level's texts. It is called every frame, and a key equal to the last one
    // noted is skipped, so a line on screen for many frames gives one entry. This relies on the
    // texts being different from each other: two keys with the same text would both be noted, in
    // turn, on each frame.
    void NoteLine() {
        DialogBox* box = DialogBox::Instance();
        if (!box || !box->Show()) return;
        const std::string& shown = box->smartText->text;
        const RpgIsoLevelManager& manager = *RpgIsoLevelManager::Instance();
        for (const std::string& key : manager.LevelGlob.Keys())
            if (manager.LevelGlob[key] == shown && (lines.empty() || lines.back() != key))
                lines.push_back(key);
    }
    // Dereferences the instance without a check, so it may be used only while the level scene is
    // loaded. PlayToTheMedal keeps to that by running its callback in that scene alone.
    static RpgIsoLevelManager& Manager() { return *RpgIsoLevelManager::Instance(); }
    // Searched for at each call, so no pointer is kept across a change of scene.
    static ColorHoverImageEffect* Flash() {
        return engine::Engine::Current().FindObjectOfType<ColorHoverImageEffect>();
    }
};

TEST_F(StoryLevelsTest, TheFirstStoryLevelPlaysThroughItsDialoguesAndFights) {
    ASSERT_TRUE(StartLevel(Variation::Main1, "matriarchy", DataManager::GameMode::Story));
    MusicsheetManager& sheet = *MusicsheetManager::Instance();
    EXPECT_LT(sheet.TicksLeft().size(), sheet.CurrentSheetVersion()->Ticks.size())
        << "ticks cut for the talks";
    EXPECT_EQ(Engine().Find(RpgIsoLevelManager::StoryCharacterName), nullptr) << "Brevan stays out of it";
    ASSERT_NE(DialogBox::Instance(), nullptr);
    ASSERT_NE(Flash(), nullptr);
    // Set once the level is shown: from here Frame sends the bot's key presses before each step.
    bot.emplace(0.f, LevelBot::Device::Keys);

    Status& panel = *Status::Instance();
    bool barsHiddenWhileTalking = true, shotTalk = false, shotFlash = false;
    int fights = 0, framesIntoSecondLine = 0;
    const QUOR::Levels::RpgIsoFight::Fight* fight = nullptr;
    ASSERT_TRUE(PlayToTheMedal(400, [&] {
        const size_t before = lines.size();
        NoteLine();
        // Checked on the frame a new line is noted, so the bars must already have slid up by more
        // than 1 when the line appears.
        if (lines.size() != before)
            barsHiddenWhileTalking =
                barsHiddenWhileTalking && panel.GetTransform().LocalPosition().y > panel.defaultPosition + 1;
        // A fight is counted whenever the pointer changes, and a change to null would count as
        // well. The 3 expected below therefore also says that no gap without a fight lies between
        // them.
        if (Manager().CurrentFight.get() != fight) {
            fight = Manager().CurrentFight.get();
            ++fights;
        }
        // Adds 1 for each frame in which exactly two lines have been noted. The picture is taken
        // at 2 x 30 = 60 frames, two seconds into the second line.
        framesIntoSecondLine += lines.size() == 2;
        if (!shotTalk && framesIntoSecondLine == 2 * kFps) {
            Shot("story_main1_dialogue");
            shotTalk = true;
        }
        if (!shotFlash && Flash()->colorHover.a > 0.6f) {
            Shot("story_main1_super_attack");
            shotFlash = true;
        }
    })) << SceneName();
    // The whole list is compared, so a line that is missing, repeated or out of order fails the
    // test.
    EXPECT_EQ(lines, (std::vector<std::string>{"m1s1-chick1", "m1s1-zadd1", "m1s1-chick2", "m1s1-pelk1",
                                               "m1s1-pelk2", "m1s2-chick1", "m1s2-zadd1", "m1s3-chick1",
                                               "m1s3-chick2", "m1s4-chick1", "m1s5-zadd1", "m1s5-chick1",
                                               "m1s5-chick2", "m1s5-pelk1", "m1s5-chick3"}));
    EXPECT_TRUE(barsHiddenWhileTalking);
    EXPECT_EQ(fights, 3);
    EXPECT_TRUE(shotFlash) << "the super attacks flash the image";
    EXPECT_FALSE(Data().CurrentStats.PlayerIsDead);
    EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(StoryLevelsTest, TheSecondStoryLevelBringsTheWallDownAndEndsWithTheKingInWhite) {
    ASSERT_TRUE(StartLevel(Variation::Main2, "yourewelcome", DataManager::GameMode::Story));
    ASSERT_NE(Engine().Find(RpgIsoLevelManager::StoryCharacterName), nullptr) << "Brevan is there";
    EXPECT_NEAR(QUOR::Levels::RpgIsoFight::Team::Instance()->GetTransform().Position().x, 14.3f, 1e-4)
        << "the heroes start inside the castle";
    bot.emplace(0.f, LevelBot::Device::Keys);

    Wall* wall = Wall::Instance();
    ASSERT_NE(wall, nullptr);
    // Kept as a reference because the wall is switched off during the level, and its state must
    // still be readable then. It is used only in the callback, while the level scene exists.
    engine::Object& wallObject = wall->GetObject();
    int kingsSeen = 0, angers = 0;
    // Holds addresses only to tell a new king from one already seen. They are not dereferenced
    // later, since an escaped king is removed.
    std::vector<const Enemy*> kings;
    bool shotAnger = false, shotWall = false, shotWhite = false, wallDownBeforeEscape = false;
    // The wall goes with the level's scene when the medal shows, so its last state is kept here.
    bool wallOnAtTheEnd = true;
    int framesIntoFirstLine = 0;
    ASSERT_TRUE(PlayToTheMedal(400, [&] {
        NoteLine();
        wallOnAtTheEnd = wallObject.ActiveSelf();
        framesIntoFirstLine += lines.size() == 1;
        if (framesIntoFirstLine == 2 * kFps) Shot("story_main2_brevan");
        if (const auto& fight = Manager().CurrentFight)
            for (const auto& enemy : fight->Enemies)
                if (const Enemy* e = enemy.Get(); e && e->EnemyType == EnemyType::King &&
                                                  std::find(kings.begin(), kings.end(), e) == kings.end()) {
                    kings.push_back(e);
                    ++kingsSeen;
                    // Judged once, on the frame the second king is first seen: the wall must be
                    // switched off by then. The first and third kings leave the result as it was.
                    wallDownBeforeEscape = kingsSeen == 2 ? !wallObject.ActiveSelf() : wallDownBeforeEscape;
                }
        // The jump's own picture of the king is enabled only while he is angry, so it serves as
        // the sign of his anger.
        const bool angry = KingJump::Instance()->kingRenderer->Enabled();
        // The picture stays on for many frames; the flag lets only the first one count and be
        // shot.
        if (angry && !shotAnger) {
            ++angers;
            Shot("story_main2_anger");
            shotAnger = true;
        }
        // Angles are read from 0 to 360 and the wall falls towards 270, so 290 to 330 means 70 to
        // 30 degrees over: clearly toppling, neither upright nor flat.
        const float tilt = wallObject.GetTransform().LocalEulerAngles().z;
        if (!shotWall && wallObject.ActiveSelf() && tilt > 290 && tilt < 330) {
            Shot("story_main2_wall");
            shotWall = true;
        }
        // Waits until all eight lines have been noted, so a flash earlier in the level is not
        // taken for the final fade.
        if (!shotWhite && Flash()->colorHover.a > 0.5f && lines.size() == 8) {
            Shot("story_main2_white");
            shotWhite = true;
        }
    })) << SceneName();
    EXPECT_EQ(lines, (std::vector<std::string>{"m2s1-brevan1", "m2s1-brevan2", "m2s2-brevan1", "m2s2-brevan2",
                                               "m2s2-zadd1", "m2s3-brevan1", "m2s3-brevan2", "m2s3-zadd1"}));
    EXPECT_EQ(kingsSeen, 3) << "a king in each fight: he escapes twice";
    EXPECT_EQ(angers, 1);
    EXPECT_TRUE(shotWall) << "the wall was seen toppling";
    EXPECT_TRUE(wallDownBeforeEscape);
    EXPECT_FALSE(wallOnAtTheEnd) << "the wall ends switched off";
    EXPECT_TRUE(shotWhite) << "the image fades to white at the king's death";
    EXPECT_FALSE(Data().CurrentStats.PlayerIsDead);
    EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(StoryLevelsTest, OutsideStoryModeTheStoryLevelKeepsItsTicksBarsAndSilence) {
    // The same variation and song as in the first story test; only the game mode differs.
    ASSERT_TRUE(StartLevel(Variation::Main1, "matriarchy", DataManager::GameMode::Arcade));
    MusicsheetManager& sheet = *MusicsheetManager::Instance();
    EXPECT_EQ(sheet.TicksLeft().size(), sheet.CurrentSheetVersion()->Ticks.size()) << "no tick removed";
    bot.emplace(0.f, LevelBot::Device::Keys);
    Status& panel = *Status::Instance();
    bool boxShown = false, barMoved = false;  // moved: slid up out of view
    // 60 x 30 frames are one minute of game time; the level is not played to its end.
    for (int i = 0; i < 60 * kFps; ++i) {
        Frame();
        // Kept over all frames, so a box shown for a single frame is enough to fail.
        boxShown = boxShown || DialogBox::Instance()->Show();
        barMoved = barMoved || panel.GetTransform().LocalPosition().y > panel.defaultPosition + 1;
    }
    EXPECT_FALSE(boxShown);
    EXPECT_FALSE(barMoved);
    EXPECT_NE(Manager().CurrentFight, nullptr) << "the script still runs its fights";
    EXPECT_EQ(Errors(), 0) << FirstError();
}

TEST_F(StoryLevelsTest, TheDevelopmentVariationsRunTheirEndlessFightsWithoutDamage) {
    // Both variations run in one test, the second starting from the medal scene the first one
    // ended in. The log is not cleared between them.
    for (const Variation variation : {Variation::FightCreator, Variation::Editor}) {
        SCOPED_TRACE(QUOR::Levels::RpgIsoFight::ToString(variation));
        ASSERT_TRUE(StartLevel(variation, "runningthroughfields", DataManager::GameMode::Challenge));
        // Has to come after StartLevel, which creates the manager. The fight creator waits without
        // a fight until it has enemies.
        if (variation == Variation::FightCreator)
            Manager().testerEnemies = {EnemyType::ClassicBrown, EnemyType::KnightNudeWhite,
                                       EnemyType::IcePink};
        // Nobody plays: every tick is missed, yet no blow of the enemies hurts.
        float lowest = 1;
        // No bot is set in this test, so no key is pressed. The lowest health of the whole level
        // is kept, as a value read at the end could hide an earlier dip.
        ASSERT_TRUE(PlayToTheMedal(200, [&] {
            if (SceneName() == LevelLoader::LevelSceneName)
                if (const PlayerStatusManager* status = PlayerStatusManager::Instance())
                    lowest = std::min(lowest, status->Health());
        }));
        EXPECT_FALSE(Data().CurrentStats.PlayerIsDead);
        EXPECT_GE(lowest, 0.05f);
        EXPECT_EQ(Errors(), 0) << FirstError();
    }
}

}  // namespace
}  // namespace story_level_test
