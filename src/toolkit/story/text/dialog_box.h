#pragma once
// DialogBox: the one dialogue box of a story scene, at the bottom of the screen: the speaker's face and
// name over the line, laid out in pages by a paged text.
//
// A line either waits for the player (Manual), who turns the pages and closes the box with the walkable
// hero's Interact button, or closes by itself after a time (Auto). Once a line closes, an optional
// next-step callback runs after a delay; the dialogue scripts (KDialog) chain their lines through it.
// The box only shows in the Story game mode: elsewhere every line leaves it hidden.
//
// The box binds its parts by object name among its descendants when it is created: "Background",
// "Foreground", "Face" (a sprite renderer), "Text Content" (the paged text; its active state is the box's
// visibility), "Text Character Name" and "Carret" (the advance prompt). Timed closes and callbacks are
// delayed calls of Tempo, so they wait while Tempo is paused and are dropped with the scene.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class SpriteRenderer;
class Text;
}  // namespace engine

// A speaker's face: the sprite shown for the speaker key `name`.
struct DialogFace {
    std::string name;
    std::optional<engine::Sprite> face;
};

class DialogBox : public engine::Component {
public:
    enum class DialogType {
        Manual = 0,  // the player turns the pages and closes the line
        Auto = 1,    // the player cannot advance: a timer closes the line, or unlocks it later
    };
    using NextStep = std::function<void()>;

    static constexpr float UpShift = 6.16f;  // world units from the bottom place to the top of the screen

    static void DeclareMembers(KestradToolbox::Members<DialogBox>& m);

    // The speaker keys the dialogue scripts write, each with its name in the four languages whose scripts
    // are not Latin (the same keys in all four).
    static const std::map<std::string, std::string> JapaneseNames;
    static const std::map<std::string, std::string> KoreanNames;
    static const std::map<std::string, std::string> TraditionalChineseNames;
    static const std::map<std::string, std::string> SimplifiedChineseNames;

    // The scene's box, found by type on first use and cached; nullptr when the scene has none.
    static DialogBox* Instance();

    // Whether the box is visible.
    bool Show() const;
    // Back to page 1; shows the parts only in the Story game mode; always hides the prompt.
    void SetShow(bool value);

    // Shows one line. An empty `characterFace` looks the face up by `characterName`.
    void ShowText(DialogType type, const std::string& characterName, const std::string& text,
                  NextStep nextStep, float nextStepDelay, const std::string& characterFace = {});
    void ShowManual(const std::string& characterName, const std::string& text, NextStep nextStep = {},
                    float nextStepDelay = 0, const std::string& characterFace = {});
    // Closes by itself after `length` seconds.
    void ShowAuto(float length, const std::string& characterName, const std::string& text,
                  NextStep nextStep = {}, float nextStepDelay = 0, const std::string& characterFace = {});
    // Cannot be advanced for `length` seconds, then behaves as a manual line.
    void ShowManualBlocked(float length, const std::string& characterName, const std::string& text,
                           NextStep nextStep = {}, float nextStepDelay = 0,
                           const std::string& characterFace = {});
    void Unlock();
    // Closes the line (and brings the box back down); unless `cancelNextStep`, the callback runs
    // nextStepDelay seconds later.
    void Hide(bool cancelNextStep);
    void ExecNextStep();

    // To the top of the screen, and back to where the box was created.
    void PosUp();
    void PosDown();

    bool Pause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }
    const std::string& DefilSoundName() const { return defilSoundName_; }
    void SetDefilSoundName(std::string name) { defilSoundName_ = std::move(name); }

    DialogType CurrentType() const { return currentType_; }
    // The speaker's name as shown for that key in the current text language.
    static std::string DisplayedName(const std::string& characterName);

    std::vector<DialogFace> faces;  // scene setting

    // The parts, bound when the box is created.
    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> foreground;
    engine::Ref<engine::Object> text;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> smartText;
    engine::Ref<engine::Object> carret;
    engine::Ref<engine::Object> face;
    engine::Ref<engine::SpriteRenderer> faceRenderer;

protected:
    void Awake() override;
    void Update() override;

private:
    static void SetActive(const engine::Ref<engine::Object>& part, bool active);

    NextStep nextStepMethod_;
    float nextStepDelay_ = 0;  // seconds
    DialogType currentType_ = DialogType::Manual;
    bool previousShow_ = false;
    engine::Vec3 initPos_{0};
    bool pause_ = false;
    std::string defilSoundName_;
};
