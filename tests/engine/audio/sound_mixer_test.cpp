/*
 * Drives a SoundMixer by hand on a silent device, so playback positions can be checked to the
 * sample without real time passing. Clips are generated from paths that spell out name and length,
 * and definitions come from one JSON text that the tests share. A test loads the definitions,
 * starts sounds or playlists, moves time on in steps of 0.125 s and then reads voices, controller
 * states and log entries. The log is shared by the whole process, so the fixture empties it before
 * each test and warnings can be counted exactly.
 */
#include "engine/audio/sound_mixer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"

using namespace engine;
using audio_test::LogMentions;
using audio_test::Tone;

namespace {

// At 8000 samples a second one step of kStep covers 8000 * 0.125 = 1000 samples at pitch 1, the
// unit behind the positions expected below.
constexpr int kRate = 8000;
constexpr float kStep = 0.125f;  // exact in binary, so positions come out whole

// A silent device and a mixer on it, with clips of known lengths made on demand by path.
struct SoundMixerTest : ::testing::Test {
    // Declared before the mixer because the mixer is given its address: members are built in this
    // order and destroyed in reverse, so the device outlives the mixer.
    AudioDevice device{{.mode = AudioMode::Silent}};
    SoundMixer mixer{&device, 7};
    // Every path asked of the loader, in order and with repeats, so a test can count the loads.
    std::vector<std::string> requested;

    void SetUp() override {
        // Entries left by an earlier test would add to the counts that LogMentions returns.
        Log::Clear();
        Log::SetEcho(false);
    }
    void TearDown() override { Log::SetEcho(true); }

    // "name:seconds" gives a clip of that length; "missing:..." gives none.
    std::shared_ptr<AudioClip> Load(const std::string& path) {
        // Recorded before the check for missing clips, so failed loads are counted too.
        requested.push_back(path);
        if (path.starts_with("missing")) return nullptr;
        // "hubA:0.5" becomes a clip named hubA of 0.5 s, which is 4000 samples. A path needs the
        // colon: without it npos + 1 wraps to 0, std::stod gets the whole path and throws unless
        // that starts with a number.
        const auto colon = path.find(':');
        return Tone(path.substr(0, colon), std::stod(path.substr(colon + 1)), kRate);
    }
    // The loader holds a pointer to the fixture, so it must not be called after the test is over.
    SoundMixer::ClipLoader Loader() {
        return [this](const std::string& path) { return Load(path); };
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The device moves first, so the mixer's update follows the playback of the same step
            // when it looks for ended clips and fades volumes.
            device.Update(kStep);
            mixer.Update(kStep);
        }
    }
    // A missing voice or clip gives a name that equals no clip's, so the comparison fails instead
    // of dereferencing null.
    std::string ClipOf(const AudioVoice* voice) { return voice && voice->Clip() ? voice->Clip()->name : ""; }
};

// Each entry covers one case: a pitch range, two alternatives of different length, a sound whose
// only clip cannot be loaded, and one without clips. The path "validate:0.25" occurs in a sound
// and in a playlist on purpose, to show that it is loaded once.
constexpr const char* kDefinitions = R"({
  "sounds": {
    "validate": {"clips": ["validate:0.25"], "volume": 0.8, "pitch": [0.9, 1.1]},
    "step": {"clips": ["stepA:0.25", "stepB:0.5"]},
    "ghost": {"clips": ["missing:1"]},
    "broken": {"volume": 2}
  },
  "playlists": {
    "hub": {"clips": ["hubA:0.5", "hubB:0.5"]},
    "once": {"clips": ["onceA:0.5", "validate:0.25"], "loop": false}
  },
  "controllers": ["Music", "Ambience"]
})";

TEST_F(SoundMixerTest, LoadsDefinitionsThroughTheLoader) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    EXPECT_TRUE(mixer.HasSound("validate"));
    // A sound whose clip fails to load is still defined, while one that lists no clips is left
    // out. Neither makes the whole load fail.
    EXPECT_TRUE(mixer.HasSound("ghost"));
    EXPECT_FALSE(mixer.HasSound("broken"));
    EXPECT_TRUE(mixer.HasPlaylist("once"));
    EXPECT_TRUE(mixer.HasController("Ambience"));
    // One load per distinct path, even when two definitions share it.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), "validate:0.25"), 1);
    EXPECT_EQ(LogMentions(LogLevel::Warning, "missing:1"), 1);
    EXPECT_EQ(LogMentions(LogLevel::Error, "broken"), 1);

    // The text ends inside an array, so it cannot be parsed. The name passed as second argument
    // has to show up in the error.
    EXPECT_FALSE(mixer.LoadDefinitions("{\"sounds\": [", "cut.json", Loader()));
    EXPECT_EQ(LogMentions(LogLevel::Error, "cut.json"), 1);
}

TEST_F(SoundMixerTest, DefinitionsLoadedInTheBackgroundAreThereWhenFirstPlayed) {
    // Decoded on worker threads: the decoder touches nothing but its path.
    auto decoder = [](const std::string& path) -> AudioClip::Decoded {
        // A failed decode carries its reason in the second field, which is expected in the log
        // further down.
        if (path.starts_with("missing")) return {nullptr, "no clip at " + path};
        const auto colon = path.find(':');
        return {Tone(path.substr(0, colon), std::stod(path.substr(colon + 1)), kRate), {}};
    };
    // The results must be the same whether one thread decodes the clips or several share them.
    for (int workers : {1, 3}) {
        SoundMixer background(&device, 7);
        // The counts below are per round, so the entries of the round before have to go.
        Log::Clear();
        // Added before the decoding is done, this one stays.
        ASSERT_TRUE(background.LoadDefinitionsInBackground(kDefinitions, "mixer.json", decoder, workers));
        // The definitions have a "hub" too. Its clips arrive later and must not replace this one.
        background.AddPlaylist("hub", {{Tone("mine", 1, kRate)}});
        EXPECT_TRUE(background.Loading());
        // Names can be asked for while clips are still being decoded, and a definition without
        // clips is already turned down at this point.
        EXPECT_TRUE(background.HasSound("validate"));
        EXPECT_TRUE(background.HasPlaylist("once"));
        EXPECT_TRUE(background.HasController("Ambience"));
        EXPECT_FALSE(background.HasSound("broken"));
        // The first play waits for the clips.
        ASSERT_TRUE(background.PlaySound("step", {.variation = 1}));
        EXPECT_FALSE(background.Loading());
        EXPECT_EQ(ClipOf(background.Instances("step")[0]), "stepB");
        background.StartPlaylist("Music", "hub");
        EXPECT_EQ(ClipOf(background.ControllerVoice("Music")), "mine");
        background.StartPlaylist("Music", "once");
        EXPECT_EQ(ClipOf(background.ControllerVoice("Music")), "onceA");
        // The errors are told on the game's thread, as a load in the foreground tells them.
        EXPECT_EQ(LogMentions(LogLevel::Error, "no clip at missing:1"), 1);
        EXPECT_EQ(LogMentions(LogLevel::Warning, "missing:1"), 1);
        EXPECT_EQ(LogMentions(LogLevel::Error, "broken"), 1);
        // The definition exists, but its only clip failed to decode, so there is nothing to play.
        EXPECT_FALSE(background.PlaySound("ghost"));
    }
    // This is valid JSON but a list rather than an object, so it is refused by the call itself and
    // not later when clips arrive.
    EXPECT_FALSE(mixer.LoadDefinitionsInBackground("[1]", "list.json", decoder));
    EXPECT_EQ(LogMentions(LogLevel::Error, "list.json"), 1);
}

TEST_F(SoundMixerTest, PlaysANamedSoundWithItsVolumeAndPitch) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    ASSERT_TRUE(mixer.PlaySound("validate", {.volume = 0.5f}));
    ASSERT_TRUE(mixer.PlaySound("validate", {.pitch = 2.f}));
    const auto voices = mixer.Instances("validate");
    ASSERT_EQ(voices.size(), 2u);
    // The volume of the call multiplies that of the definition: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(voices[0]->Volume(), 0.4f);
    // With no pitch in the call, one is drawn from the defined range of 0.9 to 1.1. The second
    // voice shows that a given pitch replaces the range, as 2 lies outside it.
    EXPECT_GE(voices[0]->Pitch(), 0.9f);
    EXPECT_LE(voices[0]->Pitch(), 1.1f);
    EXPECT_FLOAT_EQ(voices[1]->Pitch(), 2.f);
    const float firstPitch = voices[0]->Pitch();
    Step();  // 0.125 s at pitch 2 is the whole clip
    ASSERT_EQ(mixer.InstanceCount("validate"), 1);
    // The voice moved 1000 samples times its pitch, and the cast drops the fraction just as the
    // reported position does. At pitch 0.95, for example, it stands at 950.
    EXPECT_EQ(mixer.Instances("validate")[0]->TimeSamples(), static_cast<int64_t>(1000 * firstPitch));

    // Loading already warned about the missing clip, and only the warnings of the two plays below
    // should count.
    Log::Clear();
    EXPECT_FALSE(mixer.PlaySound("nope"));
    EXPECT_FALSE(mixer.PlaySound("ghost"));
    EXPECT_EQ(LogMentions(LogLevel::Warning, "nope"), 1);
    EXPECT_EQ(LogMentions(LogLevel::Warning, "ghost"), 1);
}

TEST_F(SoundMixerTest, PlaysTheChosenAlternativeAndDrawsTheOthersFromTheSeed) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    for (int i = 0; i < 3; ++i) mixer.PlaySound("step", {.variation = 1});
    for (const auto* voice : mixer.Instances("step")) EXPECT_EQ(ClipOf(voice), "stepB");
    // Clears the three voices, so the draws below start with no instance of "step".
    mixer.StopAllSounds();

    // Plays the sound twelve times and collects the last letter of each clip name, giving a string
    // of A and B. Stopping after each play keeps the newest voice the only one.
    auto draws = [&](SoundMixer& m) {
        std::string names;
        for (int i = 0; i < 12; ++i) {
            m.PlaySound("step");
            names += ClipOf(m.Instances("step").back()).back();
            m.StopSound("step");
        }
        return names;
    };
    // It has the same seed as the fixture's mixer. That one has already played three sounds with a
    // set variation, so equal strings also need those plays to leave the random sequence
    // untouched.
    SoundMixer twin(&device, 7);
    twin.LoadDefinitions(kDefinitions, "mixer.json", Loader());
    const std::string drawn = draws(mixer);
    // Both letters have to occur, or two mixers that always pick the same clip would pass the
    // comparison below.
    EXPECT_NE(drawn.find('A'), std::string::npos);
    EXPECT_NE(drawn.find('B'), std::string::npos);
    EXPECT_EQ(drawn, draws(twin));
}

TEST_F(SoundMixerTest, DelayedAndScheduledSoundsStartOnTime) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    // The delay ends halfway through the second step, which shows that a start inside a step is
    // honoured to the sample. No time has passed yet, so the delay and the scheduled time of the
    // next line both count from 0.
    mixer.PlaySound("step", {.pitch = 1.f, .delay = 0.1875, .variation = 1});
    mixer.PlaySound("validate", {.pitch = 1.f, .scheduledTime = 0.25});
    Step();
    EXPECT_EQ(mixer.Instances("step")[0]->TimeSamples(), 0);
    EXPECT_TRUE(mixer.Instances("step")[0]->IsScheduled());
    Step(2);
    // After 0.375 s the delayed sound has played for 0.1875 s, or 1500 samples, and the scheduled
    // one for 0.125 s, or 1000.
    EXPECT_EQ(mixer.Instances("step")[0]->TimeSamples(), 1500);
    EXPECT_EQ(mixer.Instances("validate")[0]->TimeSamples(), 1000);
    Step();
    EXPECT_EQ(mixer.Instances("step")[0]->TimeSamples(), 2500);
    EXPECT_EQ(mixer.InstanceCount("validate"), 0) << "its 0.25 s are over";
}

TEST_F(SoundMixerTest, StopsEveryInstanceOfOneSoundOnly) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    mixer.PlaySound("step");
    // One plain and one chained instance of the same sound: a single stop has to end both.
    mixer.PlaySound("step", {.chain = true});
    mixer.PlaySound("validate");
    mixer.StopSound("step");
    EXPECT_EQ(mixer.InstanceCount("step"), 0);
    EXPECT_EQ(mixer.InstanceCount("validate"), 1);
    // One second is longer than either clip of "step", so a chain still alive would have started
    // another by now.
    Step(8);  // a stopped chain stays stopped
    EXPECT_EQ(mixer.InstanceCount("step"), 0);
    mixer.StopSound("nothing");
    EXPECT_EQ(LogMentions(LogLevel::Warning, "nothing"), 1);
}

TEST_F(SoundMixerTest, ChainingKeepsASoundGoingUntilStopped) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    mixer.PlaySound("validate", {.pitch = 1.f, .chain = true});  // one clip: a loop
    mixer.PlaySound("step", {.chain = true});                    // two clips: one after another
    mixer.PlaySound("step", {.pitch = 1.f, .variation = 0});     // not chained
    Step(12);                                                    // 1.5 s: several times each clip
    EXPECT_EQ(mixer.InstanceCount("validate"), 1);
    EXPECT_EQ(mixer.Instances("validate")[0]->TimeSamples(), 0);  // 1.5 s is six whole loops
    // The unchained instance ended after its 0.25 s, so the one left is the chain, whichever clip
    // it is playing.
    EXPECT_EQ(mixer.InstanceCount("step"), 1);
    mixer.StopSound("validate");
    mixer.StopSound("step");
    // Another 0.5 s gives a chain that was only cut short the time to start again.
    Step(4);
    EXPECT_EQ(mixer.InstanceCount("validate") + mixer.InstanceCount("step"), 0);
}

TEST_F(SoundMixerTest, PausingEverySoundFreezesThemUntilResumed) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    mixer.PlaySound("step", {.pitch = 1.f, .variation = 1});
    mixer.StartPlaylist("Music", "hub");
    Step();
    mixer.PauseAllSounds();
    Step(2);
    // The pointer is used again after resuming, so pausing and resuming must keep the same voice
    // and not make a new one.
    const AudioVoice* step = mixer.Instances("step")[0];
    EXPECT_TRUE(step->IsPaused());
    EXPECT_EQ(step->TimeSamples(), 1000);
    EXPECT_EQ(mixer.ControllerVoice("Music")->TimeSamples(), 3000) << "playlists are not sounds";
    mixer.ResumeAllSounds();
    Step();
    // One step before the pause and one after it make 2000 samples; the two paused steps add
    // nothing.
    EXPECT_EQ(step->TimeSamples(), 2000);
}

TEST_F(SoundMixerTest, PlaylistControllersPlayClipAfterClip) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    mixer.StartPlaylist("Music", "hub");
    mixer.StartPlaylist("Ambience", "once");
    // Reads a fresh copy on each call. The result is dereferenced unchecked, so the name has to be
    // a defined controller.
    auto state = [&](const char* controller) { return *mixer.ControllerState(controller); };
    EXPECT_EQ(ClipOf(mixer.ControllerVoice("Music")), "hubA");
    Step(5);  // 0.625 s: both moved to their second clip
    EXPECT_EQ(ClipOf(mixer.ControllerVoice("Music")), "hubB");
    EXPECT_EQ(state("Ambience").clipIndex, 1);
    Step(4);  // 1.125 s: the hub loops, "once" ran out
    // The hub is 1 s long and has wrapped to its first clip. "once" lasted 0.5 + 0.25 = 0.75 s and
    // does not loop, so its controller has let go of the playlist.
    EXPECT_EQ(state("Music").clipIndex, 0);
    EXPECT_TRUE(state("Music").playing);
    EXPECT_EQ(state("Ambience").playlist, "");
    EXPECT_FALSE(state("Ambience").playing);

    mixer.NextPlaylistClip("Music");
    EXPECT_EQ(state("Music").clipIndex, 1);
    EXPECT_EQ(mixer.ControllerVoice("Music")->TimeSamples(), 0);
    mixer.PausePlaylist("Music");
    // One second is twice the length of the clip, so a playlist that was not really paused would
    // have moved on.
    Step(8);
    EXPECT_TRUE(state("Music").paused);
    EXPECT_EQ(state("Music").clipIndex, 1);
    mixer.ResumePlaylist("Music");
    Step();
    // The clip was at 0 when paused, so one step after resuming puts it at 1000.
    EXPECT_EQ(mixer.ControllerVoice("Music")->TimeSamples(), 1000);
}

TEST_F(SoundMixerTest, FadesOneControllerOrEveryOne) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    mixer.StartPlaylist("Music", "hub");
    mixer.StartPlaylist("Ambience", "hub");
    // Fades to volume 0 over 1 s. Four steps are 0.5 s, half of the way, hence 0.5 below.
    mixer.FadePlaylist("Music", 0, 1);
    Step(4);
    EXPECT_FLOAT_EQ(mixer.ControllerState("Music")->volume, 0.5f);
    EXPECT_FLOAT_EQ(mixer.ControllerVoice("Music")->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(mixer.ControllerState("Ambience")->volume, 1.f);
    // This runs to 1.25 s, past the end of the fade and past two clip changes, so the volume must
    // stop at 0 and carry over to new clips.
    Step(6);
    EXPECT_FLOAT_EQ(mixer.ControllerVoice("Music")->Volume(), 0.f);
    EXPECT_TRUE(mixer.ControllerState("Music")->playing) << "a faded playlist keeps its place";
    EXPECT_FLOAT_EQ(mixer.ControllerVoice("Music")->Volume(), 0.f) << "the next clip keeps the faded volume";

    mixer.FadeAllPlaylists(0.25f, 0.5f);
    Step(2);
    // Each controller fades from its own current volume. Halfway to 0.25, Music has come from 0 to
    // 0.125 and Ambience from 1 to 0.625.
    EXPECT_FLOAT_EQ(mixer.ControllerState("Music")->volume, 0.125f);
    EXPECT_FLOAT_EQ(mixer.ControllerState("Ambience")->volume, 0.625f);
    // A fade of zero seconds applies at once, without a step, and replaces the fade still running.
    mixer.FadePlaylist("Ambience", 1, 0);
    EXPECT_FLOAT_EQ(mixer.ControllerVoice("Ambience")->Volume(), 1.f);
}

TEST_F(SoundMixerTest, UnknownPlaylistsAndControllersAreNamedInWarnings) {
    ASSERT_TRUE(mixer.LoadDefinitions(kDefinitions, "mixer.json", Loader()));
    // Here the controller is known and only the playlist is not, so the controller must stay idle.
    // The three calls after it name controllers that do not exist.
    mixer.StartPlaylist("Music", "Nowhere Song");
    mixer.StartPlaylist("Radio", "hub");
    mixer.FadePlaylist("Jukebox", 0, 1);
    mixer.NextPlaylistClip("Gramophone");
    for (const char* name : {"Nowhere Song", "Radio", "Jukebox", "Gramophone"})
        EXPECT_EQ(LogMentions(LogLevel::Warning, name), 1) << name;
    EXPECT_FALSE(mixer.ControllerState("Music")->playing);
}

}  // namespace
