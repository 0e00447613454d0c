/*
 * Runs a scene change from covering the old scene to uncovering the new one. LoadScene stores the
 * effect, the target and the preparation steps and enters the Before stage; EndOfBefore then
 * starts a routine that loads the loading scene, runs the steps and loads the target. StartAfter
 * and EndOfAfter lead the effect through the uncovering. The status decides which hook Update
 * calls and which of these calls is accepted, so a repeated or late one does nothing. An effect
 * that throws is dropped and the change goes on without it.
 */
#include "gameplay/loader/loader.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/loader/transition_effect.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<Loader>();

engine::Ref<Loader>& Cache() {
    static engine::Ref<Loader> cache;
    return cache;
}

}  // namespace

void Loader::DeclareMembers(KestradToolbox::Members<Loader>& m) {
    // The name "StartAfter" is also the string that GoToNextScene gives to Tempo, so the two must
    // stay the same.
    m.Property("IsInTransition", &Loader::IsInTransition)
        .Method("EndOfBefore", &Loader::EndOfBefore)
        .Method("StartAfter", &Loader::StartAfter)
        .Method("EndOfAfter", &Loader::EndOfAfter)
        .Method("SearchForEffectCamera", &Loader::SearchForEffectCamera);
}

Loader::~Loader() = default;

Loader& Loader::Instance() {
    if (Loader* cached = Cache().Get(); cached && !cached->GetObject().IsDestroying()) return *cached;
    engine::Engine& engine = engine::Engine::Current();
    Loader* found = engine.FindObjectOfType<Loader>(true);
    if (!found) {
        engine::Object& object = engine.CreateObject("Loader");
        found = &object.AddComponent<Loader>();
    }
    Cache() = found;
    return *found;
}

void Loader::Awake() {
    engine::Engine& engine = engine::Engine::Current();
    if (!GetObject().Parent()) engine.DontDestroyOnLoad(GetObject());
    // The switch is set before anything reads input in a frame, so input is ignored for exactly the frames
    // of a transition: from the frame after the request to the frame in which it ends.
    engine.AddSystem(engine::Phase::BeginFrame, [self = engine::Ref<Loader>(this)] {
        // The system holds a Ref instead of a plain pointer, since it may still run after the
        // component is gone.
        Loader* loader = self.Get();
        if (!loader || loader->GetObject().IsDestroying() || !engine::Input::Exists()) return;
        if (&Loader::Instance() != loader) return;  // a second loader placed in a scene drives nothing
        const bool inTransition = loader->IsInTransition();
        engine::Input::Current().ignoreAll = inTransition;
        // Remembered so that OnDestroy lifts the block only if this loader had set it.
        loader->ignoringInput_ = inTransition;
    });
}

void Loader::OnDestroy() {
    if (ignoringInput_ && engine::Input::Exists()) engine::Input::Current().ignoreAll = false;
}

bool Loader::IsInTransition() const {
    // Both tests are needed: status is empty between EndOfBefore and the Through stage, and a
    // change without an effect has only its status to show.
    return status.has_value() || transitionEffect_ != nullptr;
}

void Loader::LoadScene(const std::string& name, std::unique_ptr<TransitionEffect> effect,
                       std::vector<engine::Routine> routines) {
    if (IsInTransition()) return;
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.HasScene(name)) {
        engine::Log::Error("Scene \"{}\" doesn't exist: no transition, the game stays on \"{}\"", name,
                           engine.ActiveScene().Name());
        return;
    }
    // All state is in place before the first hook, because StartBefore may itself lead to
    // EndOfBefore, which accepts only the Before status.
    transitionEffect_ = std::move(effect);
    nextSceneName_ = name;
    routines_ = std::move(routines);
    status = LoadingStatus::Before;
    SearchForEffectCamera();
    if (transitionEffect_)
        CallEffect(&TransitionEffect::StartBefore, "StartBefore");
    else
        EndOfBefore();
}

void Loader::Update() {
    // Finished effects are destroyed here and not where the transition ends, because a hook can
    // end the transition while it is still running. Freeing the object inside that call would pull
    // it away under its own method.
    retired_.clear();
    if (!nextSceneName_ || !transitionEffect_ || !status) return;
    switch (*status) {
        case LoadingStatus::Before:
            CallEffect(&TransitionEffect::UpdateBefore, "UpdateBefore");
            break;
        case LoadingStatus::Through:
            CallEffect(&TransitionEffect::UpdateThrough, "UpdateThrough");
            break;
        case LoadingStatus::After:
            CallEffect(&TransitionEffect::UpdateAfter, "UpdateAfter");
            break;
        case LoadingStatus::DelayedAfter:
            break;
    }
}

void Loader::EndOfBefore() {
    if (status != LoadingStatus::Before) return;   // the cover ends once
    engine::Engine::Current().time.timeScale = 1;  // a paused game runs at normal speed from here on
    status.reset();
    // A request accepted while an effect-less one was still loading the loading screen replaces it.
    if (running_) StopRoutine(*running_);
    running_ = StartRoutine(GoToLoadingScene());
}

engine::Routine Loader::GoToLoadingScene() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine.HasScene(LoadingSceneName))
        co_await engine.LoadSceneAsync(LoadingSceneName);
    else
        engine::Log::Warning("Scene \"{}\" doesn't exist: \"{}\" loads without it", LoadingSceneName,
                             nextSceneName_.value_or(""));
    // The camera found earlier may have gone with the scene just left, so it is looked up again
    // before the next hook can use it.
    SearchForEffectCamera();
    status = LoadingStatus::Through;
    if (transitionEffect_) CallEffect(&TransitionEffect::StartThrough, "StartThrough");
    co_await GoToNextScene();
}

engine::Routine Loader::GoToNextScene() {
    std::vector<engine::Routine> routines = std::exchange(routines_, {});
    for (size_t i = 0; i < routines.size(); ++i)
        co_await Guarded(std::move(routines[i]), static_cast<int>(i));
    if (!nextSceneName_) co_return;  // ended meanwhile

    engine::Engine& engine = engine::Engine::Current();
    // Read after the steps because one of them may have called Redirect: a level aimed at
    // "RpgIsoFight" then loads "ChallengeMapSelect" instead. A Redirect after this line no longer
    // changes the scene that loads.
    const std::string target = *nextSceneName_;
    if (auto load = engine.LoadSceneAsync(target))
        co_await load;
    else  // the engine has logged it; uncover what is shown rather than keep the game covered
        engine::Log::Error("The transition to \"{}\" ends on \"{}\"", target, engine.ActiveScene().Name());
    SearchForEffectCamera();

    if (!transitionEffect_) {
        EndTransition();
    } else if (!transitionEffect_->delayAfter) {
        StartAfter();
    } else {
        status = LoadingStatus::DelayedAfter;
        // On the arriving scene's Tempo: it stops while that Tempo is paused.
        KestradToolbox::Tempo::Instance().Method(*this, "StartAfter", *transitionEffect_->delayAfter);
    }
}

engine::Routine Loader::Guarded(engine::Routine routine, int index) {
    for (;;) {
        // An exception leaves this at true, so a failed step counts as finished and the next one
        // runs. A routine that finishes on its third Step costs two frames of waiting; one that
        // finishes at once costs none.
        bool done = true;
        try {
            done = routine.Step();
        } catch (const std::exception& e) {
            engine::Log::Error("Scene change: preparation step {} failed and is skipped: {}", index + 1,
                               e.what());
        } catch (...) {
            engine::Log::Error("Scene change: preparation step {} failed and is skipped", index + 1);
        }
        if (done) co_return;
        co_await engine::NextFrame{};
    }
}

void Loader::StartAfter() {
    // A late or second call ends here: once the status is After or empty, the effect is not
    // started again.
    if (!nextSceneName_ || (status != LoadingStatus::Through && status != LoadingStatus::DelayedAfter))
        return;
    status = LoadingStatus::After;
    if (!transitionEffect_)
        EndTransition();
    else
        CallEffect(&TransitionEffect::StartAfter, "StartAfter");
}

void Loader::EndOfAfter() {
    if (status != LoadingStatus::After) return;
    EndTransition();
}

void Loader::EndTransition() {
    status.reset();
    if (transitionEffect_) retired_.push_back(std::move(transitionEffect_));  // it may be in a hook now
    nextSceneName_.reset();
    // The handle is dropped without StopRoutine, as this can be called from inside that very
    // routine, by GoToNextScene.
    running_.reset();
}

bool Loader::Redirect(const std::string& sceneName) {
    if (!nextSceneName_) {
        engine::Log::Warning("Loader: no transition to send to \"{}\"", sceneName);
        return false;
    }
    if (!engine::Engine::Current().HasScene(sceneName)) {
        engine::Log::Error("Scene \"{}\" doesn't exist: the transition keeps its target \"{}\"", sceneName,
                           *nextSceneName_);
        return false;
    }
    // Only the name changes; the effect, the status and the steps still to run stay as they are.
    nextSceneName_ = sceneName;
    return true;
}

void Loader::SearchForEffectCamera() {
    engine::Engine& engine = engine::Engine::Current();
    for (engine::Camera* camera : engine.FindObjectsOfType<engine::Camera>()) {
        if (camera->GetObject().name.find(LevelCameraName) != std::string::npos) {
            effectCamera = camera;
            return;
        }
    }
    effectCamera = engine::Camera::Main();
}

bool Loader::CallEffect(void (TransitionEffect::*hook)(), const char* hookName) {
    TransitionEffect* effect = transitionEffect_.get();
    if (!effect) return false;
    try {
        (effect->*hook)();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Transition effect failed in {}: {}; the scene change goes on without it",
                           hookName, e.what());
    } catch (...) {
        engine::Log::Error("Transition effect failed in {}; the scene change goes on without it", hookName);
    }
    // The hook may have ended the transition before it threw; the effect is then already in
    // retired_ and must not be aborted or ended a second time. Because retired_ keeps it alive, a
    // newer effect cannot have the same address.
    if (transitionEffect_.get() == effect) {
        engine::Engine::Guarded("transition effect abort", [effect] { effect->Abort(); });
        retired_.push_back(std::move(transitionEffect_));
        ContinueWithoutEffect();
    }
    return false;
}

// Makes the call that the failed effect can no longer make: EndOfBefore starts the loading, and
// EndTransition stands in for EndOfAfter.
void Loader::ContinueWithoutEffect() {
    if (status == LoadingStatus::Before)
        EndOfBefore();
    else if (status == LoadingStatus::After)
        EndTransition();
    // Otherwise the loading routine or the delayed StartAfter finishes the transition on its own.
}
