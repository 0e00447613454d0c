/*
 * Turns a list of lines and a clock into text and transparency on one object. Lines are chained
 * end to start as they are added, and the first one spanning the clock wins each frame. Start
 * fetches both components before OnStart runs, so a subclass can already set the opacity there.
 */
#include "toolkit/story/text/timed_speech.h"

#include <fmt/format.h>

#include "engine/render/text_mesh.h"
#include "toolkit/story/text/smart_text.h"

namespace KestradToolbox::Text {

TimedSpeech TimedSpeech::GetAfter(std::string text, float totalLength, float fadeLength, float delay) const {
    return TimedSpeech(std::move(text), StartAt + TotalLength + delay, totalLength, fadeLength);
}

float TimedSpeech::GetOpacity(float t) const {
    if (!(StartAt < t && t < EndAt())) return 0;
    // Strict bounds above keep a zero FadeLength away from both divisions. With start 2, length 4
    // and fade 1, t = 2.5 gives 0.5 and t = 5.75 gives 0.25; where fades overlap, the fade-in
    // wins.
    if (t < StartAt + FadeLength) return (t - StartAt) / FadeLength;
    if (t > EndAt() - FadeLength) return (EndAt() - t) / FadeLength;
    return 1;
}

std::string TimedSpeech::ToString() const {
    return fmt::format("[TimedSpeech from {} to {}] {}", StartAt, EndAt(), Text);
}

void TimedSpeechScene::AddSpeech(std::string text, float totalLength, float fadeLength, float delay) {
    if (speeches.empty())
        speeches.emplace_back(std::move(text), delay, totalLength, fadeLength);
    else
        speeches.push_back(speeches.back().GetAfter(std::move(text), totalLength, fadeLength, delay));
}

void TimedSpeechScene::SetTextOpacity(float opacity) {
    if (engine::TextMesh* mesh = textMesh.Get()) mesh->color.a = opacity;
}

void TimedSpeechScene::Start() {
    smartText = GetComponent<SmartText>();
    textMesh = GetComponent<engine::TextMesh>();
    OnStart();
}

void TimedSpeechScene::Update() {
    const float t = CurrentTime();
    for (const TimedSpeech& speech : speeches) {
        if (speech.StartAt < t && t < speech.EndAt()) {
            if (SmartText* text = smartText.Get()) text->text = speech.Text;
            SetTextOpacity(speech.GetOpacity(t));
            return;
        }
    }
    SetTextOpacity(0);
}

}  // namespace KestradToolbox::Text
