#pragma once
// The scene loader: every change of scene goes through the one persistent Loader.
//
// A change is a transition: a TransitionEffect covers the departing scene, the loading screen
// ("LoadingScene") is loaded, the preparation routines run one after the other, the target scene is loaded,
// and the effect uncovers it. While a transition runs the engine input ignores every action and further
// requests are dropped; screens read IsInTransition() to stand still.
//
//     Loader::Instance().LoadScene("RpgIsoFight", std::make_unique<FadeColorEffect>(), std::move(routines));
//
// Phases (status): Before while the effect covers; none while the loading screen loads; Through while the
// routines run and the target loads; DelayedAfter while the effect's delayAfter runs out; After while the
// effect uncovers. Without an effect the request goes straight to the loading screen, no phase is driven
// while it loads, and the transition ends as soon as the target is loaded.
//
// A scene that does not exist is refused with a logged error before anything is covered, so the game stays
// where it is and usable. A preparation routine that fails is logged and skipped; an effect whose hook
// fails is logged and dropped, and the transition finishes without it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "toolkit/base/members.h"
#include "toolkit/script/transition_state.h"

namespace engine {
class Camera;
}
class TransitionEffect;

class Loader : public engine::Component, public KestradToolbox::TransitionState {
public:
    enum class LoadingStatus { Before = 0, Through = 1, DelayedAfter = 2, After = 3 };

    static constexpr const char* LoadingSceneName = "LoadingScene";
    // The level camera's object name holds this; effects draw on it, else on the main camera.
    static constexpr const char* LevelCameraName = "Zidezor Camera";

    static void DeclareMembers(KestradToolbox::Members<Loader>& m);

    Loader() = default;
    Loader(const Loader&) = delete;
    ~Loader() override;

    // The loader of the run: the cached one, else one found in the loaded scenes, else a new persistent
    // object "Loader" carrying one.
    static Loader& Instance();

    // Starts a transition to `name`. Ignored while a transition runs; refused with a logged error when no
    // scene has that name. `routines` run in order while the loading screen is shown.
    void LoadScene(const std::string& name, std::unique_ptr<TransitionEffect> effect = nullptr,
                   std::vector<engine::Routine> routines = {});
    bool IsInTransition() const override;

    // The running phase; none when no phase is being driven.
    std::optional<LoadingStatus> status;
    // The camera of the scene shown, which effects draw on; empty when there is none.
    engine::Ref<engine::Camera> effectCamera;

    TransitionEffect* Effect() const { return transitionEffect_.get(); }
    const std::optional<std::string>& NextSceneName() const { return nextSceneName_; }
    // Sends the running transition elsewhere: a preparation routine that finds the target cannot start uses
    // it to fall back. A scene that does not exist is refused with a logged error (false).
    bool Redirect(const std::string& sceneName);

    // Called by the effect once its cover is complete (once; later calls are ignored).
    void EndOfBefore();
    // Starts the "after" part; also called by name from a delayed call when the effect has a delayAfter.
    void StartAfter();
    // Called by the effect once the arriving scene is uncovered: the transition is over, and the next frame
    // releases the input.
    void EndOfAfter();
    // The first camera of the loaded scenes whose object name holds LevelCameraName, else the main camera.
    void SearchForEffectCamera();

    int ExecutionOrder() const override { return 100; }  // after Tempo, so this frame's fades are seen

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine GoToLoadingScene();
    engine::Routine GoToNextScene();
    // Runs one preparation routine, logging what it throws instead of ending the transition with it.
    static engine::Routine Guarded(engine::Routine routine, int index);
    // Calls a hook of the effect; a failure drops the effect (logged) and returns false.
    bool CallEffect(void (TransitionEffect::*hook)(), const char* hookName);
    // The effect is gone mid-transition: finish its part without it.
    void ContinueWithoutEffect();
    void EndTransition();

    std::unique_ptr<TransitionEffect> transitionEffect_;
    // Effects that have just finished or failed, freed outside their hooks (one may still be running).
    std::vector<std::unique_ptr<TransitionEffect>> retired_;
    std::optional<std::string> nextSceneName_;
    std::vector<engine::Routine> routines_;
    std::optional<engine::RoutineHandle> running_;  // the loading routine of the current transition
    bool ignoringInput_ = false;                    // this loader set the input's ignore switch
};
