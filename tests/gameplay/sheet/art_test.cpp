// The sheet runtime dressed with the game's art: every sprite and clip it names exists in the baked atlas,
// heads and tails take their button's sprites, and the popup, burst and pulse animations play.

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/sheet_art.h"
#include "gameplay/sheet/tick_templates.h"
#include "sheet_fixture.h"
#include "toolkit/base/util.h"

namespace sheet_testing {
namespace {

class SheetArtTest : public SheetTest {
protected:
    // Templates are registered by name and outlast a test. A name dressed by the game art but left
    // out of this list would keep that art in later tests.
    void TearDown() override {
        for (const char* name : {Util::Prefabs::TickButton, Util::Prefabs::TickTrigger,
                                 Util::Prefabs::TickBurst, Util::Prefabs::ValidationEffect})
            TickTemplates::Register(name, {});  // the built-in templates for the other tests
        SheetTest::TearDown();
    }
    // Gives an empty name both for a missing renderer and for a renderer without a sprite, so a
    // comparison fails with a readable message instead of dereferencing null.
    static std::string SpriteOf(const engine::Object& object) {
        const auto* renderer = object.GetComponent<engine::SpriteRenderer>();
        return renderer && renderer->sprite ? renderer->sprite->name : "";
    }
    // The result is a snapshot: an object that goes back to its pool later stays in the returned
    // list, which is why the test calls this again after letting time pass.
    static std::vector<engine::Object*> Busy(const char* pool) {
        std::vector<engine::Object*> objects;
        for (auto* entry : KestradToolbox::PoolManager::Instance().GetActive(pool))
            objects.push_back(entry->gameObject.Get());
        return objects;
    }
};

TEST_F(SheetArtTest, TheDressedTemplatesShowTheirButtonAndAnimate) {
    SheetArt::UseGameArt();
    BuildLevel(SheetOf(120, {ButtonTick(8, Button::B, 0, Side::Right), ButtonTick(12, Button::A, 1),
                             TriggerTick(16, TickTrigger::Trigger::Right)}),
               0, [](engine::Object& sheetObject) { SheetArt::BuildTargets(sheetObject); });
    Hold();
    // At 7.9 the tick at 12 is still 4.1 beats away, just outside the 4-beat approach, so the tick
    // at 8 is alone on screen.
    AdvanceTo(7.9f);
    ASSERT_EQ(sheet->TicksInScreen().size(), 1u);
    const engine::Object& right = sheet->TicksInScreen()[0]->GetObject();
    EXPECT_EQ(SpriteOf(*right.FindDescendant("ButtonLeft")), "gameplay/tick_head_right");
    EXPECT_EQ(SpriteOf(*right.FindDescendant("Sprite Key")), "gameplay/key_right");
    EXPECT_FALSE(right.FindDescendant("ButtonLine")->GetComponent<engine::SpriteRenderer>()->Enabled())
        << "a plain tick has no tail";
    EXPECT_EQ(SpriteOf(Target("Button Target")), "gameplay/target_center");

    // 0.2 beat late at 120 bpm is 0.1 s: past the Perfect window of 0.12 beat and inside the Cool
    // window of 0.3.
    PressAt(8.2f, "Right");
    ASSERT_EQ(judged.size(), 1u);
    Frame();
    const auto popups = Busy(MusicsheetManager::kValidationPool);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->GetComponent<engine::Animator>()->CurrentStateInfo().IsName("Cool"));
    EXPECT_EQ(SpriteOf(*popups[0]), "gameplay/popup_cool/normal");
    ASSERT_EQ(Busy(MusicsheetManager::kBurstPool).size(), 1u);
    EXPECT_EQ(SpriteOf(*Busy(MusicsheetManager::kBurstPool)[0]), "gameplay/burst/1");
    // 15 frames at 60 fps are 0.25 s, a little more than the burst's 0.2 s.
    Frames(15);
    EXPECT_TRUE(Busy(MusicsheetManager::kBurstPool).empty()) << "its animation freed it after 0.2 s";

    // The tick at 12 is now first in the list: the one at 8 has left the screen and the trigger at
    // 16 is still 4.5 beats away.
    AdvanceTo(11.5f);
    const engine::Object& down = sheet->TicksInScreen()[0]->GetObject();
    const auto& tail = *down.FindDescendant("ButtonLine")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(tail.sprite->name, "gameplay/hold_body_down");
    EXPECT_TRUE(tail.Enabled());
    EXPECT_EQ(tail.drawMode, engine::SpriteDrawMode::Tiled);
    EXPECT_FLOAT_EQ(tail.size.x, 1.2f) << "1 beat = 4.8 units at the view's scale of 4";
    // The tail gets its length from the tiled size, not from a scale, so the body art repeats
    // instead of stretching.
    EXPECT_EQ(down.FindDescendant("ButtonLine")->GetTransform().LocalScale(), engine::Vec3(1));

    // Runs past the trigger tick at 16, so that its art has been used as well before the log is
    // read.
    AdvanceTo(17);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0)
        << "every sprite and clip named exists: " << engine::Log::Entries().front().message;
}

}  // namespace
}  // namespace sheet_testing
