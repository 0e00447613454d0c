#pragma once
// Subtitle lines timed against a clock: each line shows from its start to its end, fading in over its first
// FadeLength seconds and out over its last.
//
// TimedSpeechScene is the base of a scene that narrates: its subclass gives the clock (CurrentTime) and fills
// the list of lines when the scene starts (OnStart); every frame the first line of the list whose time span
// holds the clock is written into the SmartText of the same object, at its opacity. Between lines the text
// stays as it was, fully transparent.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class TextMesh;
}

namespace KestradToolbox::Text {

class SmartText;

class TimedSpeech {
public:
    TimedSpeech(std::string text, float startAt, float totalLength, float fadeLength)
        : Text(std::move(text)), StartAt(startAt), TotalLength(totalLength), FadeLength(fadeLength) {}

    std::string Text;
    float StartAt;      // seconds
    float TotalLength;  // seconds
    float FadeLength;   // seconds, at each end

    float EndAt() const { return StartAt + TotalLength; }

    // A line that starts `delay` seconds after this one ends.
    TimedSpeech GetAfter(std::string text, float totalLength, float fadeLength, float delay = 0) const;
    // 0..1: 0 outside the open span (StartAt, EndAt), ramps over the fades, 1 between them.
    float GetOpacity(float actualTime) const;
    // "[TimedSpeech from START to END] TEXT"
    std::string ToString() const;
};

class TimedSpeechScene : public engine::Component {
public:
    // The first line starts `delay` seconds into the clock; every later one `delay` seconds after the end of
    // the last line of the list.
    void AddSpeech(std::string text, float totalLength, float fadeLength, float delay = 0);
    const std::vector<TimedSpeech>& Speeches() const { return speeches; }

    // The alpha of the text mesh's colour (its red, green and blue kept).
    void SetTextOpacity(float opacity);

protected:
    // The scene's clock, in seconds.
    virtual float CurrentTime() const = 0;
    // Fills the list of lines; called once, when the component starts.
    virtual void OnStart() = 0;

    void Start() override;
    void Update() override;

    std::vector<TimedSpeech> speeches;
    engine::Ref<SmartText> smartText;
    engine::Ref<engine::TextMesh> textMesh;
};

}  // namespace KestradToolbox::Text
