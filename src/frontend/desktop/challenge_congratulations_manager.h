#pragma once
// The scene "ChallengeCongratulations", shown on the desktop after the last challenge: once the colour fade
// has uncovered it, the heroes rise into view and the congratulation lettering fades in; from then on any of
// Cancel, Validate, Side action or Start goes on to the hub map, the music fading out with the screen.
//
// Children: "CongratulationsText" and "Heroes" (sprite renderers). The scene holds a dialogue box, whose
// scroll sound is set when the scene starts.

#include <memory>

#include "engine/core/ref.h"
#include "toolkit/base/members.h"
#include "toolkit/story/cinematic/cinematic_manager_base.h"

namespace engine {
class SpriteRenderer;
}

class ChallengeCongratulationsManager : public CinematicManagerBase {
public:
    static constexpr const char* DialogScrollSound = "dialog-defil";
    static constexpr const char* Playlist = "Song";
    static constexpr float EndFade = 2;            // seconds of the fade out, and of the music's
    static constexpr float HeroesStartY = -0.45f;  // local y the heroes rise from

    static void DeclareMembers(KestradToolbox::Members<ChallengeCongratulationsManager>& m);

    engine::Ref<engine::SpriteRenderer> congratulationsText;  // "CongratulationsText"
    engine::Ref<engine::SpriteRenderer> heroes;               // "Heroes"
    bool canSkip = false;  // set once the lettering is in, cleared by the press that leaves

    // A colour fade covering the scene over 2 s.
    std::unique_ptr<TransitionEffect> TransitionAtEnd() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
