// The story scenes' scripts on their targets: the camera target's moves, the isometric and side-view
// characters, the text fades and the beat-timed move, played against a clock given by hand.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "toolkit/story/scripts/c_iso_character.h"
#include "toolkit/story/scripts/c_sprite_character.h"
#include "toolkit/story/scripts/eb_move.h"
#include "toolkit/story/scripts/kcam.h"
#include "toolkit/story/scripts/kiso_character.h"
#include "toolkit/story/scripts/ksprite_character.h"
#include "toolkit/story/scripts/ktext.h"
#include "toolkit/story/text/smart_text.h"

using engine::Vec3;
using KestradToolbox::CSpriteCharacter;
using KestradToolbox::DirectionLeftRight;
using KestradToolbox::KCam;
using KestradToolbox::KIsoCharacter;
using KestradToolbox::KSpriteCharacter;
using KestradToolbox::KText;

namespace {

// The animator integers and trigger the characters write.
std::shared_ptr<const engine::AnimatorController> CharacterController() {
    // Parsed on the first call and shared by every character afterwards; it is const, so no test
    // can alter it for another. The names must match those the characters write.
    static const auto controller = engine::AnimatorController::Parse(
        R"({"parameters": {"Status": "int", "Direction": "int", "AnimationIndex": "int", "Bow": "trigger"},
            "states": {"Idle": {}}})",
        "character");
    return controller;
}

// No host and no frames here: each script moves when ExecTime is called with a time in seconds, so
// the tests choose the exact moments. Each test gets its own engine.
struct StoryScriptTest : ::testing::Test {
    engine::Engine engine;

    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // The renderer and the animator are in place before a test adds the character component that
    // drives them. The object belongs to the engine.
    engine::Object& Character(const char* name) {
        engine::Object& object = engine.CreateObject(name);
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::Animator>(CharacterController());
        return object;
    }
    static void ExpectNear(Vec3 actual, Vec3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5);
        EXPECT_NEAR(actual.y, expected.y, 1e-5);
        EXPECT_NEAR(actual.z, expected.z, 1e-5);
    }
};

}  // namespace

TEST_F(StoryScriptTest, TheCameraTargetMovesAlongTheMapAxesAtItsSpeed) {
    // All start at (1, 2, 3). Right and UpRight add to x, Left and DownLeft take from it, UpLeft
    // adds to z and DownRight takes from it. Up and Down match no axis: nothing moves and the
    // duration is 0.
    const struct {
        Direction8 direction;
        // The duration is the distance over the speed factor: 4 units at 2 take 2 s. A factor of 0
        // gives a duration of 0 and no move, not a division by zero.
        float units, speedFactor;
        Vec3 end;
        float duration;
    } cases[] = {
        {Direction8::Right, 4, 1, {5, 2, 3}, 4},     {Direction8::Right, 4, 2, {5, 2, 3}, 2},
        {Direction8::UpRight, 2, 1, {3, 2, 3}, 2},   {Direction8::Left, 2, 1, {-1, 2, 3}, 2},
        {Direction8::DownLeft, 2, 1, {-1, 2, 3}, 2}, {Direction8::UpLeft, 1, 1, {1, 2, 4}, 1},
        {Direction8::DownRight, 1, 1, {1, 2, 2}, 1}, {Direction8::Up, 3, 1, {1, 2, 3}, 0},
        {Direction8::Down, 3, 1, {1, 2, 3}, 0},      {Direction8::Right, 4, 0, {1, 2, 3}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction) << ", " << c.units
                                        << " units at speed " << c.speedFactor);
        // A new target for each case, so that no script of an earlier case acts on it.
        engine::Object& target = engine.CreateObject("Camera Target");
        target.GetTransform().SetLocalPosition({1, 2, 3});
        auto& script = KCam::New(target).Move(c.direction, c.units, c.speedFactor);
        script.ExecTime(0);
        script.ExecTime(0);
        const auto duration = script.ScriptActions()[0]->Duration();
        // The duration is optional, so its presence is checked before it is read.
        ASSERT_TRUE(duration);
        EXPECT_NEAR(*duration, c.duration, 1e-5);
        // Halfway in time must be halfway in space: 4 units to the right from x 1 pass x 3. The
        // cases without a duration have no midpoint to look at.
        if (c.duration > 0) {
            script.ExecTime(c.duration / 2);
            ExpectNear(target.GetTransform().LocalPosition(), (Vec3(1, 2, 3) + c.end) / 2.f);
        }
        // For the cases of no duration this is time 0 again, and the script must be finished all
        // the same.
        script.ExecTime(c.duration);
        ExpectNear(target.GetTransform().LocalPosition(), c.end);
        EXPECT_TRUE(script.HasFinished());
    }
}

TEST_F(StoryScriptTest, ANewerCameraScriptEndsTheOlderOnesOfItsTargetOnly) {
    engine::Object& target = engine.CreateObject("Camera Target");
    engine::Object& other = engine.CreateObject("Other Target");
    // Ten units at one a second: after the second played below, both targets are at x 1 with nine
    // seconds still to go.
    auto& old = KCam::New(target).Move(Direction8::Right, 10);
    auto& untouched = KCam::New(other).Move(Direction8::Right, 10);
    old.ExecTime(0);
    untouched.ExecTime(0);
    old.ExecTime(1);
    untouched.ExecTime(1);

    auto& cut = KCam::New(target).EndOthers().Move(Direction8::UpLeft, 1);
    // The clock is given by hand, so the start is too: the move of one unit then runs from second
    // 1 to second 2.
    cut.startAt = 1;
    cut.ExecTime(1);
    EXPECT_TRUE(old.HasFinished());
    EXPECT_FALSE(untouched.HasFinished());
    ExpectNear(target.GetTransform().LocalPosition(), {10, 0, 0});  // the old move lands on its end
    // The new move starts from where the old one landed, x 10. It must therefore read its start
    // position after the others have been ended, not when it is created.
    cut.ExecTime(2);
    ExpectNear(target.GetTransform().LocalPosition(), {10, 0, 1});
    ExpectNear(other.GetTransform().LocalPosition(), {1, 0, 0});
}

TEST_F(StoryScriptTest, AnIsometricCharacterFacesEightWaysWithFiveViews) {
    auto& character = Character("Zadd").AddComponent<CIsoCharacter>();
    auto& animator = *character.GetComponent<engine::Animator>();
    // Views 0 to 4 go from Up to Down. The three in between serve two directions each, the second
    // by a negative x scale. The unmirrored side is not the same for all: Right and UpRight, but
    // DownLeft.
    const struct {
        Direction8 direction;
        int view;
        float scale;
    } cases[] = {{Direction8::Up, 0, 1},       {Direction8::UpLeft, 1, -1}, {Direction8::Left, 2, -1},
                 {Direction8::DownLeft, 3, 1}, {Direction8::Down, 4, 1},    {Direction8::DownRight, 3, -1},
                 {Direction8::Right, 2, 1},    {Direction8::UpRight, 1, 1}};
    // An odd scale on every axis, to show that setting a direction overwrites the whole scale and
    // does not just flip its sign.
    character.GetTransform().SetLocalScale({3, 2, 5});
    for (const auto& c : cases) {
        character.SetCurrentDirection(c.direction);
        EXPECT_EQ(animator.GetInteger("Direction"), c.view) << static_cast<int>(c.direction);
        EXPECT_EQ(character.GetTransform().LocalScale(), Vec3(c.scale, 1, 1))
            << static_cast<int>(c.direction);
    }

    // Angles go clockwise from Up in sectors of 45 degrees centred on the directions. A sector
    // includes its lower edge: 22.4 is still Up, 22.5 is UpRight, and 337.5 is back to Up.
    const struct {
        float angle;
        Direction8 direction;
    } angles[] = {{0, Direction8::Up},          {22.4f, Direction8::Up},
                  {22.5f, Direction8::UpRight}, {112.5f, Direction8::DownRight},
                  {180, Direction8::Down},      {247.4f, Direction8::DownLeft},
                  {292.5f, Direction8::UpLeft}, {337.5f, Direction8::Up},
                  {359, Direction8::Up}};
    for (const auto& a : angles)
        EXPECT_EQ(CIsoCharacter::GetDirectionFromAngle(a.angle), a.direction) << a.angle << " degrees";
    // A cell (a, b) lies at x (a - b) * 0.2 and y -(a + b) * 0.1, so (3, 1) gives 0.4 and -0.4.
    // The cells used in the next test follow the same rule.
    EXPECT_EQ(CIsoCharacter::GetPositionFromGrid({3, 1}), engine::Vec2(0.4f, -0.4f));
}

TEST_F(StoryScriptTest, AnIsometricCharacterRunsToItsCellAndStandsThere) {
    auto& character = Character("Zadd").AddComponent<CIsoCharacter>();
    EXPECT_EQ(character.Status(), 0) << "idle from creation";
    // Queued one after the other: the order and the animation wait for the run to arrive.
    auto& script =
        KIsoCharacter::New(character).Run({2, 0}).Order(7).Animation(KIsoCharacter::Zadd::SearchDoor);
    script.ExecTime(0);
    script.ExecTime(0.1f);
    EXPECT_EQ(character.CurrentDirection(), Direction8::DownRight);
    EXPECT_EQ(character.Status(), static_cast<int>(CIsoCharacter::CharacterStatus::Running));
    // The run takes 1.1 s for each unit of distance: the cell (2, 0) is about 0.447 units away,
    // which makes about 0.492 s.
    const float length = std::sqrt(0.4f * 0.4f + 0.2f * 0.2f) * 1.1f;
    EXPECT_NEAR(*script.ScriptActions()[0]->Duration(), length, 1e-5);
    ExpectNear(character.GetTransform().Position(), Vec3(0.4f, -0.2f, 0) * (0.1f / length));

    // Just past the arrival at 0.492 s. The same call ends the run and carries out the two instant
    // steps behind it.
    script.ExecTime(0.5f);
    ExpectNear(character.GetTransform().Position(), {0.4f, -0.2f, 0});
    EXPECT_EQ(character.OrderInLayer(), 7);
    // The arrival sets the idle status first and the animation then replaces it; the other way
    // round, 0 would be read here.
    EXPECT_EQ(character.Status(), 30) << "the door search, after the idle stand of the arrival";

    auto& back = KIsoCharacter::New(character).SetPosition({0, 1}).Stand(Direction8::Left);
    // Neither step takes time, so one call at time 0 carries out both.
    back.ExecTime(0);
    ExpectNear(character.GetTransform().Position(), {-0.2f, -0.1f, 0});
    EXPECT_EQ(character.CurrentDirection(), Direction8::Left);
    EXPECT_EQ(character.Status(), 0);
}

TEST_F(StoryScriptTest, ASideViewCharacterWalksMirroredAndStandsFacingTheSameWay) {
    engine::Object& object = Character("Brevan");
    object.GetTransform().SetPosition({1, 0, 4});
    // The size of 2 must survive: the character changes the sign of the x scale and keeps its
    // magnitude.
    object.GetTransform().SetLocalScale({2, 1, 1});
    auto& brevan = object.AddComponent<CSpriteCharacter>();
    brevan.SetWalkSpeed(1.5f);
    auto& animator = *object.GetComponent<engine::Animator>();

    auto& script = KSpriteCharacter::New(brevan).Walk(Direction4::Left, 3);
    EXPECT_EQ(script.Name(), "KSpriteCharacter (Brevan)");
    // 3 units at the walk speed of 1.5 take 2 s, so after one second he is at 1 - 1.5 = -0.5.
    EXPECT_EQ(*script.ScriptActions()[0]->Duration(), 2);
    script.ExecTime(0);
    script.ExecTime(1);
    EXPECT_EQ(animator.GetInteger("AnimationIndex"), 4);
    EXPECT_EQ(object.GetTransform().LocalScale().x, -2) << "the art faces right";
    ExpectNear(object.GetTransform().Position(), {-0.5f, 0, 4});
    script.ExecTime(2);
    ExpectNear(object.GetTransform().Position(), {-2, 0, 4});
    // The end of the walk puts him in the side-view stand by itself, still mirrored.
    EXPECT_EQ(animator.GetInteger("AnimationIndex"), 1);
    EXPECT_EQ(object.GetTransform().LocalScale().x, -2);

    // From here on the art counts as facing left, so it is walking or running right that mirrors
    // it.
    brevan.SetSideBaseDirection(DirectionLeftRight::Left);
    const struct {
        // A pointer to the method under test, so that one loop covers Stand, Walk and Run. Each
        // has its own group of indices, ordered up, side, down: Stand begins at 0, Walk at 3, and
        // Run has 7 for the side and 8 for down.
        void (CSpriteCharacter::*move)(Direction4);
        Direction4 direction;
        int index;
        float scale;
    } cases[] = {{&CSpriteCharacter::Stand, Direction4::Up, 0, 2},
                 {&CSpriteCharacter::Walk, Direction4::Left, 4, 2},
                 {&CSpriteCharacter::Run, Direction4::Right, 7, -2},
                 {&CSpriteCharacter::Run, Direction4::Down, 8, 2},
                 {&CSpriteCharacter::Walk, Direction4::Up, 3, 2},
                 {&CSpriteCharacter::Stand, Direction4::Down, 2, 2}};
    for (const auto& c : cases) {
        // Mirrored on purpose before each case: facing up or down must bring back the positive
        // scale, not leave the old one.
        object.GetTransform().SetLocalScale({-2, 1, 1});
        (brevan.*c.move)(c.direction);
        EXPECT_EQ(animator.GetInteger("AnimationIndex"), c.index);
        EXPECT_EQ(object.GetTransform().LocalScale().x, c.scale) << c.index;
    }
    // A number goes to the integer parameter and a name sets the trigger of that name; both take
    // no time and run in this one call.
    KSpriteCharacter::New(brevan).Animation(12).Animation("Bow").ExecTime(0);
    EXPECT_EQ(animator.GetInteger("AnimationIndex"), 12);
    // The controller has no transition that would use up the trigger, so it can still be read as
    // set.
    EXPECT_TRUE(animator.GetBool("Bow"));
}

TEST_F(StoryScriptTest, TextsFadeAndTakeNewTexts) {
    engine::Object& object = engine.CreateObject("Caption");
    auto& mesh = object.AddComponent<engine::TextMesh>();
    // Sits on the same object as the mesh, which is how a script made for the mesh reaches it.
    auto& paged = object.AddComponent<KestradToolbox::Text::SmartText>();
    mesh.color = engine::Color(0.2f, 0.4f, 0.8f, 0.6f);

    // Fades to an alpha of 0 over one second, then changes the two texts in turn.
    auto& script =
        KText::New(mesh).Opacity(0, 1).ChangeText("Later that night").ChangeSmartText("The owl sang.");
    script.ExecTime(0);
    script.ExecTime(0.5f);
    // The fade starts from the mesh's own alpha, not from 1: halfway from 0.6 to 0 is 0.3. The
    // colour channels stay as they were.
    EXPECT_NEAR(mesh.color.a, 0.3f, 1e-6);
    EXPECT_EQ(mesh.color.b, 0.8f);
    // Still empty, because the text change waits for the fade to end.
    EXPECT_EQ(mesh.text, "");
    script.ExecTime(1);
    EXPECT_EQ(mesh.color.a, 0);
    EXPECT_EQ(mesh.text, "Later that night");
    EXPECT_EQ(paged.text, "The owl sang.");

    engine::TextMesh& bare = engine.CreateObject("Bare").AddComponent<engine::TextMesh>();
    // Building the script is fine; the paged text is looked for when the step runs, and that is
    // where it throws.
    auto& failing = KText::New(bare).ChangeSmartText("Nobody pages this.");
    EXPECT_THROW(failing.ExecTime(0), std::logic_error) << "the object has no paged text";
}

TEST_F(StoryScriptTest, ABeatMoveSlidesBetweenItsBeatsAndKeepsDepth) {
    engine::Object& boat = engine.CreateObject("Boat");
    boat.GetTransform().SetPosition({1, 0, 5});
    // Moves from beat 8 to beat 12 towards x 3 and y 0. The target has no z, so the depth of 5
    // must be kept.
    EBMove& move = EBMove::New(boat, 8, 12, {3, 0});
    EXPECT_FALSE(move.Update(7));
    // The start is taken when the move begins, not when it is created, so it stays unset before
    // beat 8.
    EXPECT_FALSE(move.startPosition);
    // Beat 10 is halfway from 8 to 12, so x is halfway from 1 to 3.
    EXPECT_FALSE(move.Update(10));
    ExpectNear(boat.GetTransform().Position(), {2, 0, 5});
    // Half a beat late: the position stops at the target and does not overshoot to 3.25, and true
    // tells that the move is over.
    EXPECT_TRUE(move.Update(12.5f));
    ExpectNear(boat.GetTransform().Position(), {3, 0, 5});

    // In local coordinates, and with no time to move: it jumps at its start beat.
    engine::Object& parent = engine.CreateObject("Dock");
    parent.GetTransform().SetPosition({10, 10, 0});
    engine::Object& crate = parent.Child("Crate");
    // The start and end beats are equal, so there is no span to divide by: the move goes from not
    // begun to finished in one update.
    EBMove& jump = EBMove::New(crate, 4, 4, {-1, 2}, true);
    EXPECT_FALSE(jump.Update(3.9f));
    EXPECT_TRUE(jump.Update(4));
    ExpectNear(crate.GetTransform().LocalPosition(), {-1, 2, 0});
    // The dock stands at (10, 10), so the local (-1, 2) is (9, 12) in the world.
    ExpectNear(crate.GetTransform().Position(), {9, 12, 0});
}
