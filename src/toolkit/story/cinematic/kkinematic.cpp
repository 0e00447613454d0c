/*
 * Queues the closing steps of a cinematic script. One overload hands a given effect to the router;
 * the other takes the effect from the scene manager, queues a music fade matched to it, then calls
 * the first.
 */
#include "toolkit/story/cinematic/kkinematic.h"

#include <stdexcept>

#include "engine/audio/sound_mixer.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/transition_effect.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/story/cinematic/cinematic_manager_base.h"

namespace KestradToolbox {

KKinematic& KKinematic::NextScene(std::unique_ptr<TransitionEffect> effect) {
    // The step owns the effect until it hands it to the router.
    auto held = std::make_shared<std::unique_ptr<TransitionEffect>>(std::move(effect));
    // Holding the unique_ptr through a shared_ptr keeps the lambda copyable. Running the step
    // moves the effect out, so a second run would pass null.
    return NextMethod([held] { LevelLoader::Instance().GoToNextSceneKinematic(std::move(*held)); });
}

KKinematic& KKinematic::NextScene() {
    const CinematicManagerBase* manager = CinematicManagerBase::Instance();
    if (!manager)
        throw std::logic_error("A cinematic script's next scene needs the scene's cinematic manager");
    std::unique_ptr<TransitionEffect> effect = manager->TransitionAtEndWhenNext();
    // The fade time is read now because the effect is moved away below. A null effect fails the
    // cast as well and gets DefaultMusicFade.
    const auto* fade = dynamic_cast<const FadeColorEffect*>(effect.get());
    const float musicFade = fade ? fade->fadeOutDelay : DefaultMusicFade;
    NextMethod([musicFade] {
        if (engine::SoundMixer* mixer = ScriptMixer::For("A cinematic's end", "the fade of every playlist"))
            mixer->FadeAllPlaylists(0, musicFade);
    });
    return NextScene(std::move(effect));
}

}  // namespace KestradToolbox
