/*
 * Exercises the beat-driven props and the animation sound trigger in a bare engine with silent
 * audio. Each test builds its objects, places the song clock on a beat, runs one frame and then
 * reads the sprite, scale or log that results. The log, the EB action queue and the ScriptMixer
 * pointer are reached through statics and outlive a test, so what one test leaves there would be
 * seen by the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_events.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/props/beat_visualizer.h"
#include "gameplay/props/named_sound_trigger.h"
#include "gameplay/props/show_on_beat.h"
#include "toolkit/script/eb.h"
#include "toolkit/script/script_mixer.h"

namespace {

// A scene whose song clock, at 120 bpm on a silent clip, reads the beat the test places.
struct PropsTest : ::testing::Test {
    // Declared before the engine so that it is destroyed after it.
    engine::AudioDevice audio{{.mode = engine::AudioMode::Silent}};
    engine::Engine engine;
    RhythmManager* clock = nullptr;

    PropsTest() {
        engine::Log::SetEcho(false);
        // Clearing here lets a test's error count cover only its own messages.
        engine::Log::Clear();
        engine::Object& song = engine.CreateObject("Song");
        // 60,000 samples at 1000 a second last 60 s, or 120 beats at 120 bpm, well past the
        // highest beat placed here, 9.5.
        song.AddComponent<engine::AudioSource>().SetClip(
            std::make_shared<engine::AudioClip>("song", 1, 1000, std::vector<int16_t>(60 * 1000)));
        clock = &song.AddComponent<RhythmManager>();
        clock->bpm = 120;
        engine.Frame(1.f / 60);
    }
    ~PropsTest() override { engine::Log::SetEcho(true); }

    // The beat is set before the frame runs, so the props update against the new value and the
    // caller can check the result at once.
    void At(float beat) {
        clock->SetCurrentBeat(beat);
        engine.Frame(1.f / 60);
    }

    // A sprite object with the prop, its sprite hidden or shown as the scene sets it.
    ShowOnBeat& Prop(bool shownAtFirst) {
        // No frame runs in here, so the caller can still fill in the prop's fields before its
        // first update.
        engine::Object& object = engine.CreateObject("Prop");
        object.AddComponent<engine::SpriteRenderer>().SetEnabled(shownAtFirst);
        return object.AddComponent<ShowOnBeat>();
    }
    // The sprite's visibility at each beat, moving forward 1/20 of a beat a frame.
    std::string Timeline(const ShowOnBeat& prop, float to) {
        std::string out;
        // Counting in whole steps keeps rounding errors from piling up. For `to` = 8, i runs from
        // 0 to 160 inclusive and every tenth step leaves a mark, 17 in all; mark n stands for beat
        // n / 2.
        for (int i = 0; i <= static_cast<int>(to * 20); ++i) {
            At(static_cast<float>(i) / 20);
            if (i % 10 == 0) out += prop.GetComponent<engine::SpriteRenderer>()->Enabled() ? '#' : '.';
        }
        return out;  // one mark every half beat, from beat 0
    }
};

TEST_F(PropsTest, ShowOnBeatSwitchesTheSpriteAtItsBeats) {
    const struct {
        const char* what;
        bool repeat;
        // When repeating, `custom` is the time shown and `length` the time hidden; with `custom`
        // 0, `length` serves for both. Without repeating, `length` is the time shown, and 0 means
        // it is never hidden.
        float length, custom;
        // The number of shows when repeating; 0 repeats without end.
        int count;
        bool endOnShow;
        bool shownAtFirst;
        const char* expected;  // a mark every half beat from 0 to 8
    } cases[] = {
        // Shown at 4, hidden at 4.5, shown at 5.5, and at 6 the two shows are done.
        {"two shows of half a beat", true, 1, 0.5f, 2, false, false, "........#..#....."},
        {"ending shown", true, 1, 0.5f, 2, true, false, "........#..######"},
        {"shown one beat, hidden one, for ever", true, 1, 0, 0, false, false, "........##..##..#"},
        {"once for two beats", false, 2, 0, 0, false, false, "........####....."},
        {"once and left shown", false, 0, 0, 0, false, false, "........#########"},
        {"visible before its beat as the scene set it", false, 1, 0, 0, false, true, "##########......."},
    };
    for (const auto& c : cases) {
        // The previous case left the clock at beat 8, so it goes back before the new prop exists.
        At(0);
        ShowOnBeat& prop = Prop(c.shownAtFirst);
        prop.beatToShow = 4;
        prop.repeat = c.repeat;
        prop.length = c.length;
        prop.repeatHideCustomTime = c.custom;
        prop.repeatCount = c.count;
        prop.endRepeatOnShow = c.endOnShow;
        EXPECT_EQ(Timeline(prop, 8), c.expected) << c.what;
        if (c.count != 0) {
            EXPECT_EQ(EB::Instance().Actions().size(), 0u) << c.what << ": nothing more comes";
        }
        // The endless case still has a switch queued at beat 8; it must not reach the next case or
        // outlive its prop.
        EB::Instance().CancelAll();
        engine.Destroy(prop.GetObject());
    }
}

TEST_F(PropsTest, StopRepeatEndsTheRepetitionAtTheNextSwitch) {
    ShowOnBeat& prop = Prop(false);
    prop.beatToShow = 1;
    prop.repeat = true;
    prop.length = 1;
    prop.endRepeatOnShow = true;
    At(0);
    for (float beat = 0; beat < 2.4f; beat += 0.05f) At(beat);
    ASSERT_FALSE(prop.GetComponent<engine::SpriteRenderer>()->Enabled()) << "hidden from 2 to 3";
    // Called while hidden, this leaves the queued switch at 3 in place. That switch still shows
    // the sprite, because endRepeatOnShow is set, but it is not counted in repeatDone and queues
    // nothing further.
    prop.StopRepeat();
    for (float beat = 2.4f; beat < 6; beat += 0.05f) At(beat);
    EXPECT_TRUE(prop.GetComponent<engine::SpriteRenderer>()->Enabled()) << "the switch at 3 ended it, shown";
    EXPECT_EQ(EB::Instance().Actions().size(), 0u);
    EXPECT_EQ(prop.repeatDone, 1) << "one show, from 1 to 2";
}

TEST_F(PropsTest, BeatVisualizerGrowsItsFrontChildWithinEachBeat) {
    engine::Object& object = engine.CreateObject("Visualizer");
    object.Child("Back");
    // Neither name is exactly "Front", so the match is on part of the name, and the earlier child
    // wins.
    engine::Object& front = object.Child("Front Ring");
    engine::Object& other = object.Child("Front Glow");
    object.AddComponent<BeatVisualizer>();
    // The scale is the fraction of the current beat on every axis: 7.25 gives 0.25, and 8.9 gives
    // 0.9.
    At(7.25f);
    EXPECT_NEAR(front.GetTransform().LocalScale().x, 0.25f, 1e-3f);
    EXPECT_NEAR(front.GetTransform().LocalScale().z, 0.25f, 1e-3f);
    At(8.9f);
    EXPECT_NEAR(front.GetTransform().LocalScale().y, 0.9f, 1e-3f);
    EXPECT_EQ(other.GetTransform().LocalScale(), engine::Vec3(1)) << "only the first child named Front";

    engine::Object& bare = engine.CreateObject("Bare");
    bare.Child("Back");
    bare.AddComponent<BeatVisualizer>();
    At(9.5f);
    EXPECT_EQ(bare.FindDescendant("Back")->GetTransform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0) << "nothing to scale is no fault";
}

// An animation event named "TriggerSound" plays the sound its text names.
TEST_F(PropsTest, NamedSoundTriggerPlaysTheSoundAnAnimationNames) {
    engine::SoundMixer mixer(&audio);
    // The clip lasts half a second and no frame runs after the event, so the instance is still
    // there to be counted.
    mixer.AddSound("chime",
                   {{std::make_shared<engine::AudioClip>("chime", 1, 1000, std::vector<int16_t>(500))}});
    KestradToolbox::ScriptMixer::Set(&mixer);
    engine::Object& object = engine.CreateObject("Drum");
    object.AddComponent<NamedSoundTrigger>();
    EXPECT_EQ(engine::AnimationEvents::Dispatch(object, {.name = "TriggerSound", .stringParameter = "chime"}),
              1);
    EXPECT_EQ(mixer.InstanceCount("chime"), 1);
    // The mixer is a local, so the shared pointer is cleared before it goes out of scope.
    KestradToolbox::ScriptMixer::Set(nullptr);
}

}  // namespace
