#pragma once
// The first scene's controller: the studio logo and the publisher logo fade in, then the hub
// "ChallengeMapSelect" loads with the colour fade. Its start is the first use of the global state
// (DataManager), which runs the game's start-up.
//
//     0 s    both logos transparent; StartAnimation registered for 0.5 s
//     0.5 s  StartAnimation: the studio logo fades in over 1 s, the publisher logo 0.2 s later;
//            LoadNextScene registered for 3 s later
//     3.5 s  LoadNextScene: the hub, unless a transition runs already
//
// A press (a tap on the splash, Validate, Cancel or Start) runs every call still pending on the splash at
// once: before 0.5 s the fades begin and the load is then due 3 s after the press; later the hub loads at
// once. The logo fades belong to the logos and run on. Presses during a transition are ignored.
//
// Children: "Logo Brindlow" (the studio logo), "Logo Quennet" (the publisher logo).

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

namespace engine {
class UiImage;
}

namespace QUOR::Menus::ChallengeMode {

class SplashScreen : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* HubScene = "ChallengeMapSelect";
    static constexpr float AnimationDelay = 0.5f;  // seconds from the start to the fades
    static constexpr float FadeSeconds = 1;        // of each logo
    static constexpr float PublisherDelay = 0.2f;  // of the publisher logo's fade after the studio's
    static constexpr float LoadDelay = 3;          // seconds from StartAnimation to LoadNextScene

    // Names reached through Tempo: "StartAnimation", "LoadNextScene".
    static void DeclareMembers(KestradToolbox::Members<SplashScreen>& m);

    engine::Ref<engine::UiImage> brindlowLogo;  // "Logo Brindlow"
    engine::Ref<engine::UiImage> quennetLogo;   // "Logo Quennet"

    void StartAnimation();
    void LoadNextScene();
    // Runs every delayed call registered on the splash at once (nothing during a transition).
    void RunPendingSteps();

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

// The colour of the UI image on its object as a named member ("color", and so "color.a"), so that a tween
// of it belongs to that object: the splash's logos fade through theirs.
class ImageColor : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ImageColor>& m);

    // White without an image.
    engine::Color Color() const;
    void SetColor(engine::Color color);
};

}  // namespace QUOR::Menus::ChallengeMode
