// The story levels' moves on a small fight scene: the heroes' kill-all attacks, the king's escape, anger
// and death, the king's jump and the falling wall, timed in game seconds.

#include <memory>

#include "challenge/fight/actors/actors_fixture.h"
#include "challenge/fight/story/king_jump.h"
#include "challenge/fight/story/wall.h"
#include "effects/image/image_effects.h"
#include "engine/render/shader.h"
#include "toolkit/base/motion_components.h"

namespace actors_testing {
namespace {

// Adds to the actors' scene the two things the story moves act on: the camera's shaker and the
// effect that colours the whole image.
class StoryMovesTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        engine::Object& camera = engine->CreateObject("Main Camera");
        shaker = &camera.AddComponent<KestradToolbox::GameObjectShaker2D>();
        flash = &engine->CreateObject("Zidezor Camera").AddComponent<ColorHoverImageEffect>();
        // White but fully transparent, so an alpha above 0 in a test means that a flash or fade
        // has begun.
        flash->colorHover = engine::Color(1, 1, 1, 0);
    }

    // Two knights and a king without health points, as the story levels' manual fights.
    std::vector<Enemy*> KnightsAndKing() {
        auto fight = std::make_shared<Fight>();
        std::vector<Enemy*> enemies;
        // Counts up from -1, which puts the knights in slots -1 and 0 and the king in slot 1.
        int slot = -1;
        for (EnemyType type : {EnemyType::KnightWhite, EnemyType::KnightWhite, EnemyType::King}) {
            Enemy& enemy = factory->GenerateEnemy(type, std::nullopt);
            enemy.SetRelativeEnemyPosition({3, 0, 0}, slot++, 0);
            fight->Enemies.emplace_back(enemy);
            enemies.push_back(&enemy);
        }
        // The team's kill-all calls are given no enemies, only the kind to spare, so the fight has
        // to be the level's current one before they are used.
        level->CurrentFight = fight;
        Frame();
        return enemies;
    }
    // Both children exist, each with its renderer, before the KingJump component is added to their
    // parent.
    KingJump& AddKingJump() {
        engine::Object& object = engine->CreateObject("KingJump");
        object.Child("Shadow").AddComponent<engine::SpriteRenderer>();
        object.Child("King").AddComponent<engine::SpriteRenderer>();
        return object.AddComponent<KingJump>();
    }

    KestradToolbox::GameObjectShaker2D* shaker = nullptr;
    ColorHoverImageEffect* flash = nullptr;
};

TEST_F(StoryMovesTest, ASuperAttackSparingTheKingKillsTheKnightsWithTwoFlashes) {
    const std::vector<Enemy*> enemies = KnightsAndKing();
    // These references turn false once an enemy is removed. The plain pointers in the list would
    // dangle by the end of this test, when the knights are gone.
    const engine::Ref<Enemy> knight1 = enemies[0], knight2 = enemies[1], king = enemies[2];
    team->KillAllWithSuperAttack(EnemyType::King);
    EXPECT_TRUE(Triggered(Zadd(), "SuperAttack"));
    // The blow falls 2.5 s after the call: 2.49 s is just before it, and 0.02 s more just after.
    Run(2.49f);
    EXPECT_FALSE(knight1->IsDead);
    EXPECT_EQ(flash->colorHover.a, 0);
    Run(0.02f);
    EXPECT_TRUE(knight1->IsDead);
    EXPECT_TRUE(knight2->IsDead);
    EXPECT_FALSE(king->IsDead) << "the king only takes a hit";
    EXPECT_GT(king->OccupiedDelay, 0);
    EXPECT_GT(flash->colorHover.a, 0) << "the flash has begun";
    EXPECT_EQ(KestradToolbox::Tempo::Instance().ValueCount() >= 4, true) << "two flashes, in and out each";
    Run(1);
    EXPECT_EQ(flash->colorHover.a, 0);
    EXPECT_FALSE(knight1) << "removed after dying";
    EXPECT_TRUE(king);
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(StoryMovesTest, ANormalAttackKillsAllButTheSparedKindAQuarterSecondLater) {
    const std::vector<Enemy*> enemies = KnightsAndKing();
    team->KillAllWithNormalAttack(EnemyType::KnightWhite);
    EXPECT_TRUE(Triggered(Zadd(), "Attack"));
    Run(0.26f);
    EXPECT_FALSE(enemies[0]->IsDead);
    EXPECT_FALSE(enemies[1]->IsDead);
    EXPECT_TRUE(enemies[2]->IsDead);
    // With no kind to spare, the knights left by the first attack die too.
    team->KillAllWithNormalAttack(std::nullopt);
    Run(0.26f);
    EXPECT_TRUE(enemies[0]->IsDead);
    EXPECT_EQ(flash->colorHover.a, 0) << "no flash";
}

TEST_F(StoryMovesTest, TheKingEscapesToTheRightFadingOutAndIsRemoved) {
    // A cast to a reference throws when the enemy is not an EnemyKing, so a wrong order in the
    // list cannot go unnoticed.
    auto& king = dynamic_cast<EnemyKing&>(*KnightsAndKing()[2]);
    const engine::Ref<Enemy> alive = king;
    const float x = king.GetTransform().Position().x;
    king.Escape();
    Run(0.5f);
    EXPECT_GT(king.GetTransform().Position().x, x + 0.7f) << "eased out: more than half way at half time";
    EXPECT_LT(king.SpriteRenderer()->color.a, 1);
    // 1.02 s in all, just past the end of the 1 s move; the 0.1 s below then leads past the
    // removal at 1.1 s.
    Run(0.52f);
    EXPECT_NEAR(king.GetTransform().Position().x, x + 1.4f, 1e-4);
    EXPECT_EQ(king.SpriteRenderer()->color, engine::Color(0, 0, 0, 0));
    Run(0.1f);
    EXPECT_FALSE(alive) << "removed 1.1 s after the escape began";
}

TEST_F(StoryMovesTest, TheKingJumpsTwiceInAngerInHisJumpsPlace) {
    KingJump& jump = AddKingJump();
    Frame();
    EXPECT_FALSE(jump.kingRenderer->Enabled()) << "hidden until the king is angry";
    EXPECT_FALSE(jump.shadowRenderer->Enabled());
    auto& king = dynamic_cast<EnemyKing&>(*KnightsAndKing()[2]);
    king.Angry();
    EXPECT_EQ(jump.GetTransform().Position(), king.GetTransform().Position());
    EXPECT_FALSE(king.SpriteRenderer()->Enabled());
    EXPECT_TRUE(jump.kingRenderer->Enabled());

    // The jump object stays in place and only its picture moves, so heights are measured from the
    // object.
    const float y0 = jump.GetTransform().Position().y;
    engine::Transform& picture = jump.kingRenderer->GetTransform();
    // The second jump repeats the first 0.6 s later: the height of 0.5 at 0.25 comes back at 0.85,
    // and the landing at 0.4 at 1.0. The entry at 0.42 is there to catch the shake just after the
    // first landing.
    const struct {
        float at;  // seconds from the anger
        float height;
    } heights[] = {{0.25f, 0.5f}, {0.4f, 0}, {0.42f, 0}, {0.85f, 0.5f}, {1.0f, 0}};
    float clock = 0;
    for (const auto& [at, height] : heights) {
        // The table gives times from the anger, while Run takes a duration, so only the difference
        // is run: 0.42 - 0.4 = 0.02 s.
        Run(at - clock);
        clock = at;
        EXPECT_NEAR(picture.Position().y - y0, height, 1e-3) << at << " s";
        // An exact comparison works here because the value is the same literal as in the table.
        if (at == 0.42f) {
            EXPECT_GT(shaker->strength, 0.08f) << "the landing shakes the camera";
        }
    }
    Run(0.02f);
    EXPECT_TRUE(king.SpriteRenderer()->Enabled()) << "the king is back after a second";
    EXPECT_FALSE(jump.kingRenderer->Enabled());
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(StoryMovesTest, TheKingsDeathTurnsHimAndThenTheWholeImageWhite) {
    auto& king = dynamic_cast<EnemyKing&>(*KnightsAndKing()[2]);
    king.Megadeath();
    EXPECT_EQ(king.SpriteRenderer()->GetMaterial().GetShader(), engine::Shaders::Find("Unlit/ColorHover"));
    Run(2.5f);
    EXPECT_GT(king.ColorHover().a, 0.4f);
    EXPECT_LT(shaker->strength, 0.01f) << "the trembling grows slowly";
    // 2.5 + 1.4 = 3.9 s, just before the image begins to fade.
    Run(1.4f);
    EXPECT_EQ(flash->colorHover.a, 0) << "the image waits 4 s";
    Run(1.1f);
    EXPECT_EQ(king.ColorHover(), engine::Color::White());
    EXPECT_NEAR(shaker->strength, 0.1f, 1e-4);
    // At 5 s the fade has run for 1 of its 3 seconds.
    EXPECT_NEAR(flash->colorHover.a, 1.f / 3, 1e-3) << "the image fades from 4 s to 7 s";
    Run(2.01f);
    EXPECT_EQ(flash->colorHover, engine::Color::White());
}

TEST_F(StoryMovesTest, TheWallTopplesSlidesAndBlinksOut) {
    engine::Object& object = engine->CreateObject("Wall");
    object.GetTransform().SetPosition({5, 0, 1});
    Wall& wall = object.AddComponent<Wall>();
    Frame();
    ASSERT_EQ(Wall::Instance(), &wall);
    wall.Trigger();
    Run(1.51f);
    // A quarter turn to the right is -90 degrees, which is read back as 270.
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 270, 1e-2) << "lying on its right side";
    EXPECT_NEAR(shaker->strength, 0.1f, 0.01f);
    Run(0.69f);
    // At 1.51 + 0.69 = 2.2 s the wall has slid 0.4 from its start at 5.
    EXPECT_NEAR(object.GetTransform().Position().x, 5.4f, 1e-4);
    Run(0.3f);
    EXPECT_TRUE(object.ActiveSelf()) << "on again at 2.5 s";
    Run(0.8f);
    EXPECT_FALSE(object.ActiveSelf()) << "off for good at 3.3 s";
    // Two more seconds show that the blinking does not switch it on again.
    Run(2);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(Wall::Instance(), &wall) << "still the scene's wall while off";
    EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
}  // namespace actors_testing
