#pragma once
// The game-over screen: when the player dies the level stops (music, animators, tweens; the game itself is
// not paused) and a staged sequence plays on the level's Tempo: after `delay` the two bands slide in
// (Phase1), 1.5 s later the red veil, the shake, the falling chicks, the dancing hero and the title come in
// (Phase2), and 1.9 s later the choices are accepted (Phase3): retry, quit, and with a keyboard or controller
// retry one difficulty lower. On phones the touch pad's retry and quit faces offer the same, and the phone
// HUD's game-over picture takes the place of the title and buttons. Nothing is saved.
//
// Parts, found by name among all its descendants: "Quillo Front", "Upper Back", "Lower Back", "Upper Text",
// "Lower Text", "Particle System", "Red Hover", "ButtonRetry", "ButtonEasier", "ButtonQuit".

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/level/level_screens.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace engine {
class AudioClip;
class Object;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
}  // namespace engine
namespace KestradToolbox {
class GameObjectShaker2D;
}

namespace QUOR::Levels {

// A choice of the game-over screen: its face, the button prompt beside its label, and the label.
class QuilloButton : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<QuilloButton>& m);

    engine::Ref<engine::TextMesh> text;                        // the child "Text"
    engine::Ref<engine::SpriteRenderer> spriteRenderer;        // on its own object
    engine::Ref<engine::SpriteRenderer> actionButtonRenderer;  // the child "ActionButton"

    // Its own sprite's alpha (0 without one).
    float Opacity() const;
    // White with that alpha on the face, the prompt and the label.
    void SetOpacity(float opacity);
    void SetText(const std::string& label);

protected:
    void Awake() override;
};

class QuilloManager : public engine::Component, public LevelGameOver {
public:
    static constexpr float UpperBackFinalPosition = -2.05f;
    static constexpr float LowerBackFinalPosition = 1.43f;
    static constexpr int DanceIndex = 12;           // the hero's animator integer "dance" while dancing
    static constexpr float ButtonSpacing3 = 6.26f;  // x of the outer buttons with three choices
    static constexpr float ButtonSpacing2 = 2.84f;  // with two

    static void DeclareMembers(KestradToolbox::Members<QuilloManager>& m);

    QuilloManager() = default;
    explicit QuilloManager(KestradToolbox::Text::TextAsset table) : globJson(std::move(table)) {}
    QuilloManager(const QuilloManager& other);

    // The scene's screen, found on first use; nullptr when the scene has none.
    static QuilloManager* Instance();

    // --- scene settings
    float delay = 0.5f;                        // seconds from Show to Phase1
    KestradToolbox::Text::TextAsset globJson;  // keys "retry", "easier", "quit", "sub1".."sub3"
    std::string fallingQuilloChicken = "gameover/chick/down";  // the falling pictures ("atlas/sprite")
    std::shared_ptr<engine::AudioClip> clip;  // played by the screen's own audio source in Phase2

    KestradToolbox::Text::Glob glob;
    engine::Ref<engine::SpriteRenderer> quilloFront;
    engine::Ref<engine::Object> upperBack, lowerBack;
    engine::Ref<engine::SpriteRenderer> upperText;
    engine::Ref<engine::TextMesh> lowerText;
    engine::Ref<KestradToolbox::GameObjectShaker2D> shaker;
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::SpriteRenderer> redHover;
    engine::Ref<QuilloButton> retryButton, easierButton, quitButton;
    bool allowQuit = false;

    // LevelGameOver
    void Show() override;
    bool AllowQuit() const override { return allowQuit; }

    void Phase1();
    void Phase2();
    void Phase3();

    // Alphas of the parts, tweened by name.
    float QuilloAlpha() const;
    void SetQuilloAlpha(float alpha);
    float RedHoverAlpha() const;
    void SetRedHoverAlpha(float alpha);
    float UpperTextAlpha() const;
    void SetUpperTextAlpha(float alpha);
    float LowerTextAlpha() const;
    void SetLowerTextAlpha(float alpha);

    // A retry one difficulty lower is offered: the saved difficulty is not Easy and the song is not the
    // mountain stage.
    static bool OffersEasier();

protected:
    void Awake() override;
    void Update() override;

private:
    void FindParts();
};

}  // namespace QUOR::Levels
