#pragma once
// The action-script core shared by the sequencer's scripts (KScript) and the older utility library's
// (CScript): an ordered list of timed actions played against a clock, each script class naming the clock it
// runs on.
//
// There is no cursor: every frame a script walks its top-level actions from the first, summing the
// durations before each one to find its start. A duration that becomes known late (an open-ended action
// that has just ended) shifts every later action, and a clock that jumps forward runs every passed action
// to its end within one frame, in order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KestradToolbox {

class ActionScript : public std::enable_shared_from_this<ActionScript> {
public:
    class Action;
    class MultiActionsAction;
    class MarkerAction;

    virtual ~ActionScript();
    ActionScript(const ActionScript&) = delete;
    ActionScript& operator=(const ActionScript&) = delete;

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

    // Moves the script's clock to the first unfinished top-level marker `markerId` of this script; false
    // (and nothing changes) when there is none.
    bool SkipToMarker(const std::string& markerId);

    // One line per action (at most 10 ended ones before the first unfinished), coloured by status with
    // rich-text tags.
    std::string ToStringVerbose() const;

    // A copy of the top-level actions.
    std::vector<Action*> ScriptActions() const;

    // Minutes (0..59), seconds and hundredths of a span of seconds: "mm:ss:hh".
    static std::string TimeSpanToString(float seconds);

protected:
    ActionScript() = default;

    // Appends to the open parallel block's last branch, or to the top-level actions. Returns the action.
    Action& AddAction(std::unique_ptr<Action> action);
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

    // The top-level actions, for subclasses that link scripts to them.
    const std::vector<std::unique_ptr<Action>>& Actions() const { return scriptActions_; }

    std::shared_ptr<ActionScript> parentScript;  // cleared once startAt is resolved
    Action* parentAction = nullptr;  // the parent's action after which this starts; null: after all

private:
    // The clock this script runs on: its unit, and a jump of it to `time`.
    virtual bool ClockCountsBeats() const = 0;
    virtual void SkipClock(float time) = 0;

    // Plays one action started at `start` up to `time`.
    static void ExecAction(Action& action, float time, float start);
    // Begins the action when needed, then plays it.
    static void RunAction(Action& action, float time, float start);
    static std::vector<Action*> GetAllActionsTill(const ActionScript& current, const Action* actionLimit);
    std::string ActionToString(const Action& action, std::optional<float> relativeTime) const;

    std::vector<std::unique_ptr<Action>> scriptActions_;
    std::unique_ptr<MultiActionsAction> currentMultiActions_;
};

// One timed action: Begin once, then Update with the progress ratio every frame it runs, Update(1) and End
// once its duration is reached. An open-ended action (no duration) gets Update(0) every frame, with
// timeElapsed set, until it calls GoToEnd().
class ActionScript::Action {
public:
    enum class Status { Created = 0, Exec = 1, Ended = 2 };

    virtual ~Action() = default;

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
class ActionScript::MultiActionsAction : public ActionScript::Action {
public:
    using Branch = std::vector<std::unique_ptr<Action>>;

    std::optional<float> Duration() const override;
    void SetDuration(std::optional<float>) override {}

    std::vector<Branch> actionsToExec;
};

// A named position in a script, a target for the clock's Skip(markerId).
class ActionScript::MarkerAction : public ActionScript::Action {
public:
    explicit MarkerAction(std::string id_) : id(std::move(id_)) { SetDuration(0.f); }
    std::string id;
};

}  // namespace KestradToolbox
