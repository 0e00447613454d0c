/*
 * Plays scripts bound to an object, a sprite or a text against engine objects, then reads
 * position, rotation, colour, text and animator parameters back between updates. Outside the
 * EndOthers test, ExecTime drives one script directly; its argument is an absolute clock time, not
 * a step, and the scripts start at 0. The EndOthers test uses engine.Frame instead, because it
 * needs several scripts run in turn by the shared clock.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "script_fixture.h"
#include "toolkit/script/kgame_object.h"
#include "toolkit/script/ksprite.h"
#include "toolkit/script/ktext_pro.h"

using namespace script_test;
using KestradToolbox::KGameObject;
using KestradToolbox::KSprite;
using KestradToolbox::KTextPro;

namespace {

// The base class, and with it engine, is constructed before these members, so their initialisers
// can already create objects. panelTransform is taken from panel and must stay declared after it.
struct ObjectScriptTest : ScriptTest {
    engine::Object& panel = engine.CreateObject("Panel");
    engine::SpriteRenderer& medal = engine.CreateObject("Medal").AddComponent<engine::SpriteRenderer>();
    engine::TextMesh& title = engine.CreateObject("Title").AddComponent<engine::TextMesh>();
    engine::Transform& panelTransform = panel.GetTransform();
};

// Blended channels come out of float arithmetic, so they are compared with a tolerance instead of
// for equality.
void ExpectNear(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6);
    EXPECT_NEAR(actual.g, expected.g, 1e-6);
    EXPECT_NEAR(actual.b, expected.b, 1e-6);
    EXPECT_NEAR(actual.a, expected.a, 1e-6);
}

}  // namespace

TEST_F(ObjectScriptTest, MovesStartFromWhereTheTargetIsWhenReached) {
    panelTransform.SetLocalPosition({0, 1, 7});
    auto& script = KGameObject::New(panel);
    // MoveY runs from 1 to 1.5 and MoveXY sits at 1.5. Neither names z, so the 7 has to survive
    // both.
    script.Wait(1).MoveY(5, 0.5f).MoveXY(2, 3, 0);
    panelTransform.SetLocalPosition({0, 2, 7});  // before the script reaches the move
    script.ExecTime(1.f);
    EXPECT_EQ(panelTransform.LocalPosition(), engine::Vec3(0, 2, 7));
    panelTransform.SetLocalPosition({4, 2, 7});  // x moves meanwhile: the move keeps it
    // Half of MoveY has passed: y = 2 + (5 - 2) * 0.5 = 3.5. The start is the 2 found at clock 1,
    // not the 1 that was there when the script was built.
    script.ExecTime(1.25f);
    EXPECT_EQ(panelTransform.LocalPosition(), engine::Vec3(4, 3.5f, 7));
    script.ExecTime(1.5f);
    EXPECT_EQ(panelTransform.LocalPosition(), engine::Vec3(2, 3, 7)) << "MoveXY with no time jumps at once";
}

TEST_F(ObjectScriptTest, MovesAndRotationsInWorldOrLocalSpace) {
    auto& parent = engine.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    // With false the panel keeps its local position, so it starts at world x 10 and the move to
    // world 0 passes 5 at half time, which is local -5.
    panel.SetParent(&parent, false);
    panelTransform.SetLocalEulerAngles({0, 0, 350});

    auto& script = KGameObject::New(panel);
    script.MultiActions({[](KGameObject& k) {
                             k.Move({0, 0, 0}, 1, false);
                         },
                         [](KGameObject& k) {
                             k.Rotate({0, 0, 10}, 1);
                         }});
    script.ExecTime(0.5f);
    EXPECT_EQ(panelTransform.Position(), engine::Vec3(5, 0, 0));
    EXPECT_EQ(panelTransform.LocalPosition(), engine::Vec3(-5, 0, 0));
    // From 350 to 10 the plain blend gives 350 + (10 - 350) * 0.5 = 180; the short way over 360
    // would give 0.
    EXPECT_NEAR(panelTransform.LocalEulerAngles().z, 180, 1e-3)
        << "the angle runs down from 350, not the short way";
}

TEST_F(ObjectScriptTest, ABlockLastsAsLongAsItsLongestBranch) {
    bool after = false;
    auto& script = KSprite::New(medal);
    // The first branch lasts 1, the second 0.5 + 1 = 1.5, so the Set that follows is due at 1.5.
    // At 1.4 both property changes have already reached their targets.
    script.MultiActions({[](KSprite& k) { k.MoveX(2, 1); }, [](KSprite& k) { k.Opacity(0, 0.5f).Wait(1); }});
    script.Set([&](engine::SpriteRenderer&) { after = true; });
    script.ExecTime(1.4f);
    EXPECT_FALSE(after);
    EXPECT_EQ(medal.GetObject().GetTransform().LocalPosition().x, 2);
    EXPECT_EQ(medal.color.a, 0);
    script.ExecTime(1.5f);
    EXPECT_TRUE(after);
}

TEST_F(ObjectScriptTest, OpacityAndColourChangeOnlyWhatTheySay) {
    medal.color = {0.2f, 0.4f, 0.6f, 0.8f};
    auto& fade = KSprite::New(medal);
    // The fade takes alpha alone from 0.8 to 0 by 0.4. Color follows and blends all four channels
    // from the values it finds then, alpha 0 included.
    fade.Opacity(0, 0.4f).Color({1, 1, 1, 1}, 1, KestradToolbox::Power(2).colorEasing);
    fade.ExecTime(0.2f);
    ExpectNear(medal.color, {0.2f, 0.4f, 0.6f, 0.4f});
    fade.ExecTime(0.4f);
    ExpectNear(medal.color, {0.2f, 0.4f, 0.6f, 0});
    // Color has run 0.5 of 1, and squaring gives 0.25. Red is then 0.2 + 0.8 * 0.25 = 0.4, and
    // alpha 0.25.
    fade.ExecTime(0.9f);  // half way, eased to a quarter, from where the colour stood
    ExpectNear(medal.color, {0.4f, 0.55f, 0.7f, 0.25f});

    title.color.a = 1;
    auto& text = KTextPro::New(title);
    text.ChangeText("Perfect!").Opacity(0.5f, 1).Rotate({0, 0, 90}, 1);
    text.ExecTime(0.5f);
    EXPECT_EQ(title.text, "Perfect!");
    EXPECT_FLOAT_EQ(title.color.a, 0.75f);
    text.ExecTime(1.5f);
    EXPECT_NEAR(title.GetObject().GetTransform().LocalEulerAngles().z, 45, 1e-3);
}

TEST_F(ObjectScriptTest, AnimationStepsDriveTheSpritesAnimator) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"AnimationIndex", engine::AnimatorParameterType::Int},
                              {"Spin", engine::AnimatorParameterType::Trigger}};
    controller->states = {{"Idle"}};
    auto& animator = medal.GetObject().AddComponent<engine::Animator>(controller);
    // The number goes to the integer parameter AnimationIndex, the string names a trigger. No
    // engine frame runs before the checks, so the trigger has not been consumed.
    KSprite::New(medal).Animation(3).Animation("Spin").ExecTime(0);
    EXPECT_EQ(animator.GetInteger("AnimationIndex"), 3);
    EXPECT_TRUE(animator.GetBool("Spin"));

    auto& plain = engine.CreateObject("Plain").AddComponent<engine::SpriteRenderer>();
    const int warnings = Warnings();
    // A sprite without an animator costs one warning that names its object; the step does not
    // throw.
    KSprite::New(plain).Animation(1).ExecTime(0);
    EXPECT_EQ(Warnings(), warnings + 1);
    EXPECT_NE(engine::Log::Entries().back().message.find("Plain"), std::string::npos);
}

TEST_F(ObjectScriptTest, EndOthersCutsOffOlderScriptsOfTheSameSprite) {
    auto& other = engine.CreateObject("Other").AddComponent<engine::SpriteRenderer>();
    medal.color = {0.5f, 0.5f, 0.5f, 1};
    KSprite::New(medal).Opacity(0, 10).MoveX(3, 1).Color({0.1f, 0.7f, 0.3f, 1}, 1);
    KSprite::New(other).Opacity(0, 10);
    engine.Frame(1.f);
    EXPECT_FLOAT_EQ(medal.color.a, 0.9f);

    // This script and the newest one both start at clock 1, which is why EndOthers spares this one
    // and cuts the script started at 0.
    KSprite::New(medal).StartScriptAtElapsedTime().Opacity(0.5f, 10);
    auto& newest = KSprite::New(medal).StartScriptAtElapsedTime();
    newest.EndOthers();
    EXPECT_EQ(Clock().ScriptsCount(), 4);
    // Scripts run in the order they were built. At clock 2 the oldest sets alpha to 0.8, the
    // second starts its fade from there, and then the newest ends the oldest, which leaves the
    // colour at its final target with alpha 1.
    engine.Frame(1.f);
    EXPECT_EQ(medal.GetObject().GetTransform().LocalPosition().x, 3) << "cut before it began: at its target";
    EXPECT_EQ(medal.color, engine::Color(0.1f, 0.7f, 0.3f, 1)) << "the same for the colour after the fade";
    EXPECT_FLOAT_EQ(other.color.a, 0.8f) << "another sprite's script goes on";
    // A frame of no length lets the surviving fade write again: 0.8 + (0.5 - 0.8) * 0.1 = 0.77. It
    // touches alpha only, so red stays at the cut script's target.
    engine.Frame(0.f);
    EXPECT_FLOAT_EQ(medal.color.a, 0.77f) << "the script that started with the cutting one goes on";
    EXPECT_EQ(medal.color.r, 0.1f);
    EXPECT_EQ(Clock().ScriptsCount(), 2) << "the cut script and the finished newest one leave";
}

TEST_F(ObjectScriptTest, ScriptsNameTheirTargetAndSkipADestroyedOne) {
    EXPECT_EQ(KGameObject::New(panel).Name(), "KGameObject (Panel)");
    EXPECT_EQ(KSprite::New(medal).Name(), "KSprite (Medal)");
    EXPECT_EQ(KTextPro::New(title).Name(), "KTextPro");

    bool called = false;
    auto& script = KGameObject::New(panel);
    script.Move({1, 1, 1}, 1).Set([&](engine::Object&) { called = true; });
    script.ExecTime(0.5f);
    engine.DestroyImmediate(panel);
    // The timeline still plays to its end without the panel, so the script counts as finished
    // although its callback was left out.
    script.ExecTime(2.f);
    EXPECT_FALSE(called);
    EXPECT_TRUE(script.HasFinished());
}
