#pragma once
// KKinematic: the script of a cinematic scene. It starts by waiting for the incoming transition to end,
// plays the scene's pictures, sounds and dialogue, and ends by handing over to the next scene of the
// cinematic chain, the music fading out meanwhile.
//
//     KKinematic::New().WaitLoaderEndTransition().StartPlaylistOnMain("Opening").Wait(4)
//         .NextMethod([&] { title.SetActive(true); }).Wait(6).NextScene();

#include <memory>

#include "toolkit/script/kscript_ehanced.h"

class TransitionEffect;

namespace KestradToolbox {

class KKinematic : public KScriptEhanced<KKinematic> {
public:
    static constexpr float DefaultMusicFade = 1.0f;  // seconds, when the end transition is not a colour fade

    explicit KKinematic(Passkey key) : KScriptEhanced(key) {}

    // Zero length: when it ends, the level router goes to the next scene of the chain with `effect`.
    KKinematic& NextScene(std::unique_ptr<TransitionEffect> effect);
    // The scene manager's TransitionAtEndWhenNext (taken now): every playlist fades to silence over the
    // fade's cover time (DefaultMusicFade for another effect), then NextScene(effect), both in one frame.
    // Fails when the scene has no CinematicManagerBase.
    KKinematic& NextScene();
};

}  // namespace KestradToolbox
