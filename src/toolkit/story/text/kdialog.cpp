/*
 * Turns script steps into calls on the scene's dialogue box. Speak and SpeakAuto queue the same
 * action, and the presence of a duration decides in Begin whether a timer or the player closes the
 * line.
 */
#include "toolkit/story/text/kdialog.h"

#include <stdexcept>

#include "gameplay/clock/rhythm_manager.h"
#include "toolkit/story/text/dialog_box.h"

namespace KestradToolbox {

namespace {

// Throws when the scene has no box, with the step's name in the message, so callers can use the
// reference unchecked.
DialogBox& Box(const char* step) {
    DialogBox* box = DialogBox::Instance();
    if (!box)
        throw std::runtime_error(std::string(step) + " needs a dialogue box in the scene, and it has none");
    return *box;
}

}  // namespace

KDialog& KDialog::Speak(std::string characterName, std::string text, std::string characterFace) {
    return Append<SpeakAction>(std::move(characterName), std::move(text), std::move(characterFace));
}

KDialog& KDialog::SpeakAuto(float duration, std::string characterName, std::string text,
                            std::string characterFace) {
    Add<SpeakAction>(std::move(characterName), std::move(text), std::move(characterFace))
        .SetDuration(duration);
    return *this;
}

KDialog& KDialog::PutUp() {
    return Append<BoxPositionAction>(true);
}

KDialog& KDialog::PutDown() {
    return Append<BoxPositionAction>(false);
}

void KDialog::SpeakAction::Begin() {
    DialogBox& box = Box("A dialogue line");
    if (const std::optional<float> duration = Duration()) {
        float seconds = *duration;
        if (KScriptManager::Instance().Mode() == KScriptManager::TimeMode::Beats) {
            RhythmManager* clock = RhythmManager::Instance();
            if (!clock) throw std::runtime_error("A dialogue line timed in beats needs the song clock");
            // ShowAuto takes seconds: 4 beats of 0.5 seconds become 2.
            seconds *= clock->BeatLength();
        }
        box.ShowAuto(seconds, CharacterName, Text, {}, 0, CharacterFace);
    } else {
        box.ShowManual(
            CharacterName, Text,
            [this, life = std::weak_ptr<bool>(life_)] {
                // The box may hold this callback longer than the action lives, so the token is
                // checked before `this` is used.
                if (!life.expired()) GoToEnd();
            },
            0, CharacterFace);
    }
}

void KDialog::SpeakAction::End() {
    // Hides the box when the step ends, whichever way the line was timed.
    Box("A dialogue line").Hide(false);
}

void KDialog::BoxPositionAction::End() {
    if (up_)
        Box("PutUp").PosUp();
    else
        Box("PutDown").PosDown();
}

}  // namespace KestradToolbox
