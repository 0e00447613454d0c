#pragma once
// KDialog: the dialogue script. Each Speak step shows one line in the scene's dialogue box (DialogBox) when
// the sequencer reaches it: an open-ended line waits for the player to close it, a line with a duration
// closes by itself (the duration is in the sequencer's unit: beats when it runs on the song).
//
//     KDialog::New().SpeakAuto(10.5f, "Pio", glob["m1s1-chick1"]).Wait(0.5f)
//         .SpeakAuto(10.5f, "Zadd", glob["m1s1-zadd1"]);

#include <memory>
#include <string>

#include "toolkit/script/kscript_ehanced.h"

namespace KestradToolbox {

class KDialog : public KScriptEhanced<KDialog> {
public:
    class SpeakAction;
    class BoxPositionAction;

    explicit KDialog(Passkey key) : KScriptEhanced(key) {}

    // A line that waits for the player. An empty face looks the face up by the speaker's key.
    KDialog& Speak(std::string characterName, std::string text, std::string characterFace = {});
    // A line that closes by itself after `duration`.
    KDialog& SpeakAuto(float duration, std::string characterName, std::string text,
                       std::string characterFace = {});
    // Zero-length steps that move the box to the top of the screen, and back down.
    KDialog& PutUp();
    KDialog& PutDown();
};

class KDialog::SpeakAction : public KScript::KScriptAction {
public:
    SpeakAction(std::string characterName, std::string text, std::string characterFace)
        : CharacterName(std::move(characterName)),
          Text(std::move(text)),
          CharacterFace(std::move(characterFace)) {}

    void Begin() override;
    void End() override;

    std::string CharacterName;
    std::string Text;
    std::string CharacterFace;

private:
    // The box keeps the closing callback of an open-ended line; it is ignored once the action is gone.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

class KDialog::BoxPositionAction : public KScript::KScriptAction {
public:
    explicit BoxPositionAction(bool up) : up_(up) { SetDuration(0.f); }
    void End() override;

private:
    bool up_;
};

}  // namespace KestradToolbox
