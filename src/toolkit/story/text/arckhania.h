#pragma once
// The story's opening fresco: the story song plays while twenty-eight narration lines, in French, follow
// one another over it, each seven seconds long with a one-second fade at each end and one second of
// silence between two lines (the first starts four seconds in, the last ends at 227 s).

#include "toolkit/story/text/timed_speech.h"

class Arckhania : public KestradToolbox::Text::TimedSpeechScene {
public:
    static constexpr float StandardLength = 7.0f;  // seconds a line shows
    static constexpr float StandardFade = 1.0f;    // seconds of fade at each end
    static constexpr int LineCount = 28;

protected:
    // The song clock's time.
    float CurrentTime() const override;
    // Plays the song and adds the fresco's lines.
    void OnStart() override;
};
