#pragma once
// Action scripts: ordered lists of timed actions played against the scene's sequencer clock
// (KScriptManager: seconds of scaled frame time, or beats of the song).
//
// There is no cursor: every frame a script walks its top-level actions from the first, summing the
// durations before each one to find its start. A duration that becomes known late (an open-ended action
// that has just ended) shifts every later action, and a clock that jumps forward runs every passed action
// to its end within one frame, in order.
//
// Scripts are built with the fluent steps of KScriptEhanced<T> (kscript_ehanced.h) and created with
// T::New(...), which hands them to the sequencer clock; the clock drops a script once all its actions have
// ended. Whoever wants to keep one longer holds the std::shared_ptr from Share().

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KestradToolbox {

class KScriptManager;

class KScript : public std::enable_shared_from_this<KScript> {
public:
    // Only KScript makes one: scripts are created through New(), never on their own.
    class Passkey {
        Passkey() = default;
        friend class KScript;
    };

    class KScriptAction;
    class MultiActionsAction;
    class MarkerAction;
    class WaitAction;
    class BooleanAction;
    class NextMethodAction;
    class UpdateMethodAction;
    class PlaySoundAction;
    class MoveGameObjectAction;
    class RotateEulerGameObjectAction;
    class MoveXYGameObjectAction;

    virtual ~KScript();
    KScript(const KScript&) = delete;
    KScript& operator=(const KScript&) = delete;

    // The class name with every "KScript" removed.
    virtual std::string Name() const;

    // Clock time of the first action's start; unset while unresolved. Setting it fixes the start and makes
    // the link to a parent script irrelevant.
    std::optional<float> startAt;

    // Every top-level action has ended (true without actions).
    bool HasFinished() const;
    // Some top-level action is running.
    bool IsPlaying() const;
    // The class name of the first running top-level action.
    std::optional<std::string> PlayingActionName() const;

    // Plays the script up to the clock time `totalElapsedTime`.
    void ExecTime(float totalElapsedTime);

    // `parallelScript` starts at the end of this script's last action added so far.
    KScript& StartParallel(KScript& parallelScript);
    // `nextScript` starts after all of this script's actions; returns it, so a chain goes on with it.
    template <typename T>
    T& Next(T& nextScript) {
        LinkNext(nextScript);
        return nextScript;
    }

    // Moves the sequencer clock to the first unfinished top-level marker `markerId` of this script; false
    // (and nothing changes) when there is none.
    bool SkipToMarker(const std::string& markerId);

    // One line per action (at most 10 ended ones before the first unfinished), coloured by status with
    // rich-text tags.
    std::string ToStringVerbose() const;

    // A copy of the top-level actions.
    std::vector<KScriptAction*> ScriptActions() const;

    std::shared_ptr<KScript> Share() { return shared_from_this(); }

protected:
    explicit KScript(Passkey);

    // Creates a T (its constructor takes the Passkey first) and registers it with the sequencer clock.
    template <typename T, typename... Args>
    static T& Create(Args&&... args) {
        auto script = std::make_shared<T>(Passkey{}, std::forward<Args>(args)...);
        T& made = *script;
        Register(std::move(script));
        return made;
    }

    // Appends to the open parallel block's last branch, or to the top-level actions. Returns the action.
    KScriptAction& AddAction(std::unique_ptr<KScriptAction> action);
    template <typename A, typename... Args>
    A& Add(Args&&... args) {
        return static_cast<A&>(AddAction(std::make_unique<A>(std::forward<Args>(args)...)));
    }
    // Opens a new parallel block (replacing an open one), adds a branch to it, closes it.
    void StartMultiActionFlow();
    void NextMultiActionFlow();
    void EndMultiActionFlow();

    // Resolves startAt from the parent script once its start and the durations up to the link are known.
    void TryCalculateStartAt();

    std::shared_ptr<KScript> parentScript;  // cleared once startAt is resolved
    KScriptAction* parentAction = nullptr;  // the parent's action after which this starts; null: after all

private:
    static void Register(std::shared_ptr<KScript> script);
    void LinkNext(KScript& nextScript);
    // Plays one action started at `start` up to `time`.
    static void ExecAction(KScriptAction& action, float time, float start);
    // Begins the action when needed, then plays it.
    static void RunAction(KScriptAction& action, float time, float start);
    static std::vector<KScriptAction*> GetAllActionsTill(const KScript& current,
                                                         const KScriptAction* actionLimit);
    std::string KScriptActionToString(const KScriptAction& action, std::optional<float> relativeTime) const;

    std::vector<std::unique_ptr<KScriptAction>> scriptActions_;
    std::unique_ptr<MultiActionsAction> currentMultiActions_;
};

// One timed action: Begin once, then Update with the progress ratio every frame it runs, Update(1) and End
// once its duration is reached. An open-ended action (no duration) gets Update(0) every frame, with
// timeElapsed set, until it calls GoToEnd().
class KScript::KScriptAction {
public:
    enum class Status { Created = 0, Exec = 1, Ended = 2 };

    virtual ~KScriptAction() = default;

    virtual std::optional<float> Duration() const { return duration_; }
    virtual void SetDuration(std::optional<float> duration) { duration_ = duration; }
    virtual void Begin() {}
    virtual void Update(float /*progressRatio*/) {}
    virtual void End() {}

    Status currentStatus = Status::Created;
    float timeElapsed = 0;  // clock units since the start of an open-ended action

protected:
    // Ends an open-ended action: its duration becomes the time it has run.
    void GoToEnd();

private:
    std::optional<float> duration_;
};

// Branches played side by side from the block's start, each branch in sequence. Its duration is the longest
// branch's, unknown while any branch action is open-ended (or when there is no branch at all).
class KScript::MultiActionsAction : public KScript::KScriptAction {
public:
    using Branch = std::vector<std::unique_ptr<KScriptAction>>;

    std::optional<float> Duration() const override;
    void SetDuration(std::optional<float>) override {}

    std::vector<Branch> actionsToExec;
};

// A named position in a script, a target for KScriptManager::Skip(markerId).
class KScript::MarkerAction : public KScript::KScriptAction {
public:
    explicit MarkerAction(std::string id_) : id(std::move(id_)) { SetDuration(0.f); }
    std::string id;
};

}  // namespace KestradToolbox
