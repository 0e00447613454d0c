#pragma once
// The audio-locked song clock, apart from any engine object so that both song clocks share it and a test
// can feed it any audio positions.
//
// Between audio readings the clock runs on frame time (dead reckoning); every kLagWindow played frames it
// subtracts the mean lag of those frames (clock minus audio), which pulls it onto the audio without the
// jitter of the audio position, reported in mixer-sized steps. It snaps to the audio on its first played
// frame and when the audio falls back by more than kLoopFallBack seconds (the clip started over, also when
// the fall lands exactly on sample 0).
//
// The time readers see never goes back while the audio plays on: when a correction would move it behind
// the previous frame's time, it holds there until the audio-locked time catches up. Seeks, loops and a
// rewound source still jump.

#include <cstdint>
#include <optional>

// What the audio source in use reports in one frame.
struct AudioReading {
    bool playing = false;
    int64_t timeSamples = 0;  // position in the clip, in samples per channel
    int frequency = 1;        // samples per second of the clip
};

class SongClock {
public:
    static constexpr int kLagWindow = 30;         // played frames between two corrections
    static constexpr double kLoopFallBack = 3.0;  // seconds the audio may fall behind before it is a loop

    // One frame. `advance` is the dead-reckoning step in seconds: the frame time, times the source's pitch
    // for a clock that follows the pitch.
    void Step(const AudioReading& audio, double advance);
    // A seek: the clock reads `seconds` from now on. Loops already counted stay counted.
    void SetTime(double seconds);

    // Seconds of song time; 0 until the audio has started.
    double Time() const { return shownTime_; }
    // Times the clip has been seen to start over; never decreases.
    int LoopCount() const { return loopCount_; }

    // The song position in beats for this tempo (beats per minute, > 0) and offset (seconds of audio
    // before beat 0). Each loop adds the clip's length in whole beats (halves round to even).
    double Beat(double offset, double bpm, std::optional<double> clipLength) const;
    // Seconds of audio where `beat` lies (the inverse of Beat without loops).
    static double TimeOfBeat(double beat, double offset, double bpm) { return offset + beat * 60.0 / bpm; }

private:
    double correctedTime_ = 0;  // audio-locked estimate; a correction may move it back
    double shownTime_ = 0;      // what readers see
    double lagSum_ = 0;         // seconds, over the lags collected since the last correction
    int lagCount_ = 0;          // always below kLagWindow between frames
    int loopCount_ = 0;
};
