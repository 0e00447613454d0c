#pragma once
// KScriptEhanced<T>: the fluent steps every script class gets. T is the script's own class (declared as
// `class KVoid : public KScriptEhanced<KVoid>`), so each step returns the script as a T and the class's own
// steps can follow in the same chain:
//
//     KVoid::New().StartScriptAtElapsedTime().Wait(0.5f).PlaySound("validate").AddMarker("menu")
//         .NextMethod([&] { menu.SetActive(true); });
//
// Each step appends one action; it takes effect when the sequencer clock reaches it, not when it is
// written. Durations are in clock units (seconds, or beats in beat mode).

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "toolkit/script/kscript.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/script/transition_state.h"

namespace KestradToolbox {

// Waits its duration and does nothing else.
class KScript::WaitAction : public KScript::KScriptAction {
public:
    explicit WaitAction(float delay) { SetDuration(delay); }
};

// Open-ended: ends in the first frame its predicate holds.
class KScript::BooleanAction : public KScript::KScriptAction {
public:
    explicit BooleanAction(std::function<bool()> predicate_) : predicate(std::move(predicate_)) {}
    void Update(float progressRatio) override;
    std::function<bool()> predicate;
};

// Zero length: calls its callback when it ends.
class KScript::NextMethodAction : public KScript::KScriptAction {
public:
    explicit NextMethodAction(std::function<void()> nextMethod_) : nextMethod(std::move(nextMethod_)) {
        SetDuration(0.f);
    }
    void End() override;
    std::function<void()> nextMethod;
};

// Hands its progress ratio to a callback every frame it runs (1 in its last).
class KScript::UpdateMethodAction : public KScript::KScriptAction {
public:
    UpdateMethodAction(float duration, std::function<void(float)> progressMethod_)
        : progressMethod(std::move(progressMethod_)) {
        SetDuration(duration);
    }
    void Update(float progressRatio) override;
    std::function<void(float)> progressMethod;
};

// Zero length: plays a named sound through the script mixer when it begins.
class KScript::PlaySoundAction : public KScript::KScriptAction {
public:
    explicit PlaySoundAction(std::string name_) : name(std::move(name_)) { SetDuration(0.f); }
    void Begin() override;
    std::string name;
};

// The mixer calls of the playlist and sound-loop steps (kept out of this header).
struct ScriptSoundSteps {
    static constexpr const char* kPlaylistControllerCinematicMain = "PlaylistControllerCinematicMain";
    static constexpr const char* kPlaylistControllerCinematicSub = "PlaylistControllerCinematicSub";
    static void StartPlaylist(const char* controller, const std::string& playlist);
    static void NextPlaylistClip(const char* controller);
    static void PausePlaylist(const char* controller);
    static void ResumePlaylist(const char* controller);
    static void PlaySoundLoop(const std::string& sound);
    static void StopSoundLoop(const std::string& sound);
};

template <typename T>
class KScriptEhanced : public KScript {
public:
    // Creates the script and hands it to the sequencer clock (created if the scene has none).
    template <typename... Args>
    static T& New(Args&&... args) {
        return KScript::Create<T>(std::forward<Args>(args)...);
    }

    T& Wait(float delay) { return Append<WaitAction>(delay); }
    // Waits until the predicate holds, checking it once a frame.
    T& Wait(std::function<bool()> predicate) { return Append<BooleanAction>(std::move(predicate)); }
    T& NextMethod(std::function<void()> nextMethod) {
        return Append<NextMethodAction>(std::move(nextMethod));
    }
    T& UpdateMethod(float duration, std::function<void(float)> progressMethod) {
        return Append<UpdateMethodAction>(duration, std::move(progressMethod));
    }
    T& PlaySound(std::string name) { return Append<PlaySoundAction>(std::move(name)); }
    // A target for KScriptManager::Skip(id).
    T& AddMarker(std::string id) { return Append<MarkerAction>(std::move(id)); }
    // Waits until the scene loader is not in a transition (TransitionState).
    T& WaitLoaderEndTransition();

    T& StartPlaylistOnMain(std::string playlistName) {
        return NextMethod([name = std::move(playlistName)] {
            ScriptSoundSteps::StartPlaylist(ScriptSoundSteps::kPlaylistControllerCinematicMain, name);
        });
    }
    T& StartPlaylistOnSub(std::string playlistName) {
        return NextMethod([name = std::move(playlistName)] {
            ScriptSoundSteps::StartPlaylist(ScriptSoundSteps::kPlaylistControllerCinematicSub, name);
        });
    }
    T& NextPlaylistClipOnMain() {
        return NextMethod(
            [] { ScriptSoundSteps::NextPlaylistClip(ScriptSoundSteps::kPlaylistControllerCinematicMain); });
    }
    T& NextPlaylistClipOnSub() {
        return NextMethod(
            [] { ScriptSoundSteps::NextPlaylistClip(ScriptSoundSteps::kPlaylistControllerCinematicSub); });
    }
    T& PausePlaylistOnMain() {
        return NextMethod(
            [] { ScriptSoundSteps::PausePlaylist(ScriptSoundSteps::kPlaylistControllerCinematicMain); });
    }
    T& PausePlaylistOnSub() {
        return NextMethod(
            [] { ScriptSoundSteps::PausePlaylist(ScriptSoundSteps::kPlaylistControllerCinematicSub); });
    }
    T& ResumePlaylistOnMain() {
        return NextMethod(
            [] { ScriptSoundSteps::ResumePlaylist(ScriptSoundSteps::kPlaylistControllerCinematicMain); });
    }
    T& ResumePlaylistOnSub() {
        return NextMethod(
            [] { ScriptSoundSteps::ResumePlaylist(ScriptSoundSteps::kPlaylistControllerCinematicSub); });
    }
    // Plays the sound and keeps it going until StopSoundLoop.
    T& PlaySoundLoop(std::string soundName) {
        return NextMethod([name = std::move(soundName)] { ScriptSoundSteps::PlaySoundLoop(name); });
    }
    T& StopSoundLoop(std::string soundName) {
        return NextMethod([name = std::move(soundName)] { ScriptSoundSteps::StopSoundLoop(name); });
    }

    T& StartParallel(KScript& parallelScript) {
        KScript::StartParallel(parallelScript);
        return Self();
    }
    // Starts the script at the clock's current time instead of clock 0 (for scripts built mid-scene).
    T& StartScriptAtElapsedTime() {
        startAt = KScriptManager::Instance().ElapsedTime();
        return Self();
    }

protected:
    explicit KScriptEhanced(Passkey key) : KScript(key) {}

    T& Self() { return static_cast<T&>(*this); }
    template <typename A, typename... Args>
    T& Append(Args&&... args) {
        Add<A>(std::forward<Args>(args)...);
        return Self();
    }

    // A step that ends the running scripts of class U that started strictly before this one and that
    // `targetComparer` accepts: each of their unfinished top-level actions gets Update(1) and End() (not
    // Begin()); the clock then drops them as finished.
    template <typename U>
    void AddActionEndOthers(std::function<bool(U&)> targetComparer) {
        NextMethod([this, targetComparer = std::move(targetComparer)] {
            for (const auto& script : KScriptManager::Instance().CurrentlyRunningScripts()) {
                auto* other = dynamic_cast<U*>(script.get());
                if (!other || script.get() == this || !other->startAt || !startAt ||
                    !(*other->startAt < *startAt) || !targetComparer(*other))
                    continue;
                for (KScriptAction* action : other->ScriptActions()) {
                    if (action->currentStatus == KScriptAction::Status::Ended) continue;
                    action->Update(1);
                    action->End();
                    action->currentStatus = KScriptAction::Status::Ended;
                }
            }
        });
    }
};

template <typename T>
T& KScriptEhanced<T>::WaitLoaderEndTransition() {
    return Wait([] { return !TransitionState::InTransition(); });
}

// A script without a target.
class KVoid : public KScriptEhanced<KVoid> {
public:
    explicit KVoid(Passkey key) : KScriptEhanced(key) {}
};

}  // namespace KestradToolbox
