#include "gameplay/clock/song_clock.h"

#include <algorithm>
#include <cmath>

void SongClock::Step(const AudioReading& audio, double advance) {
    if (!audio.playing) return;  // a paused source freezes the clock
    if (audio.timeSamples == 0) {
        // Rewound, or not heard yet: the next frame snaps to the audio again. From more than kLoopFallBack
        // seconds on, this is the clip starting over right on its first sample, a loop like any other.
        if (correctedTime_ > kLoopFallBack) ++loopCount_;
        correctedTime_ = shownTime_ = 0;
        return;
    }
    const double sampleTime = static_cast<double>(audio.timeSamples) / audio.frequency;
    double c = correctedTime_;
    bool jumped = false;
    if (c == 0) {
        c = sampleTime;
        jumped = true;
    } else if (sampleTime < c - kLoopFallBack) {
        ++loopCount_;
        c = sampleTime;
        jumped = true;
    } else {
        c += advance;
    }

    lagSum_ += c - sampleTime;
    if (++lagCount_ >= kLagWindow) {
        c -= lagSum_ / lagCount_;
        lagSum_ = 0;
        lagCount_ = 0;
    }
    correctedTime_ = c;
    shownTime_ = jumped ? c : std::max(shownTime_, c);
}

void SongClock::SetTime(double seconds) {
    correctedTime_ = shownTime_ = seconds;
}

double SongClock::Beat(double offset, double bpm, std::optional<double> clipLength) const {
    const double beatLength = 60.0 / bpm;
    double beats = (shownTime_ - offset) / beatLength;
    if (loopCount_ > 0 && clipLength) beats += loopCount_ * std::nearbyint(*clipLength / beatLength);
    return beats;
}
