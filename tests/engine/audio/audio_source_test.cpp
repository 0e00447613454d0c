/*
 * Drives AudioSource as a component inside a running engine, checking how object state controls
 * playback. Each step advances the engine and then renders the same span on the loopback device,
 * whose rendered frames move the play position. The count of device sources in use shows whether
 * playback released what it held.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"

using namespace engine;
using audio_test::Tone;

namespace {

// A loopback device, so that a source that is heard holds one of the device's OpenAL sources.
struct AudioSourceTest : ::testing::Test {
    // Declared before the engine so that it is destroyed after it, and the components go while
    // their device still exists.
    AudioDevice device{{.mode = AudioMode::Loopback}};
    Engine engine{1};

    void Frame() {
        engine.Frame(0.125f);
        device.Render(AudioDevice::kLoopbackFrequency / 8);
    }
};

TEST_F(AudioSourceTest, PlaysOnTheCurrentDeviceAndStopsWhenDisabledOrDestroyed) {
    auto& object = engine.CreateObject("Song");
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Tone("song", 2, 48000));
    source.SetPitch(1.5f);
    source.Play();
    Frame();
    // An eighth of a second is 6000 frames at 48 kHz, and pitch 1.5 turns them into 9000 clip
    // samples.
    EXPECT_EQ(source.TimeSamples(), 9000);
    EXPECT_EQ(device.SourcesInUse(), 1);

    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
    EXPECT_EQ(device.SourcesInUse(), 0);

    object.SetActive(true);
    source.Play();
    auto& copy = engine.Instantiate(object);  // settings copied, playback not
    auto* copied = copy.GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_FLOAT_EQ(copied->Pitch(), 1.5f);
    EXPECT_EQ(copied->Clip(), source.Clip());

    engine.Destroy(object);
    Frame();
    EXPECT_EQ(device.SourcesInUse(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto& object = engine.CreateObject("Ambience");
    // Inactive first, so that the clip and playOnAwake are set before the object is first enabled
    // with the component on it.
    object.SetActive(false);
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Tone("wind", 1, 8000));
    source.playOnAwake = true;
    EXPECT_FALSE(source.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    Frame();
    EXPECT_EQ(source.TimeSamples(), 1000);
}

}  // namespace
