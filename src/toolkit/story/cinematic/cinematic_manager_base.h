#pragma once
// CinematicManagerBase: the manager of a cinematic scene (a story intro or outro, the congratulation
// scene between two others). Each scene derives its own and names the transition that ends it; the scene's
// script (KKinematic) and its pause menu (KinematicPauseScreen) hand over to the next scene of the chain
// with it.
//
// The scene's music plays on the sound mixer's two cinematic playlist controllers.

#include <memory>

#include "engine/core/component.h"

class TransitionEffect;

class CinematicManagerBase : public engine::Component {
public:
    static constexpr const char* PlaylistControllerCinematicMain = "PlaylistControllerCinematicMain";
    static constexpr const char* PlaylistControllerCinematicSub = "PlaylistControllerCinematicSub";
    static constexpr float DelayAfterWhenNext = 0.8f;  // seconds between the next scene's load and its reveal
    static constexpr float FadeOutWhenPass = 1.0f;  // seconds of a colour fade out when the scene is passed

    // The scene's manager, found by type on first use and cached; nullptr when the scene has none.
    static CinematicManagerBase* Instance();

    // A new effect each call, never null.
    virtual std::unique_ptr<TransitionEffect> TransitionAtEnd() const = 0;
    // TransitionAtEnd, revealing the next scene 0.8 s after it has loaded.
    std::unique_ptr<TransitionEffect> TransitionAtEndWhenNext() const;
    // TransitionAtEndWhenNext; a colour fade also covers the scene over 1 s.
    std::unique_ptr<TransitionEffect> TransitionAtEndWhenPass() const;
};
