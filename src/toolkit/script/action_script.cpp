/*
 * Plays a list of timed actions against a clock value passed to ExecTime. Subclasses fill the list
 * through AddAction, optionally grouping actions into parallel blocks. Each ExecTime call first
 * resolves the script's start, then recomputes every start time from the durations before it and
 * hands due actions to RunAction, which moves them from Created through Exec to Ended.
 * SkipToMarker uses the same sums to find a clock position, and the text methods use them to print
 * start times.
 */
#include "toolkit/script/action_script.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace KestradToolbox {

namespace {

// The class name without its namespaces or enclosing classes ("WaitAction", "KVoid").
std::string ClassName(const std::type_info& type) {
    // The demangled buffer is allocated with malloc and owned here, hence the copy into a string
    // before the free. When demangling fails the raw type name is used.
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        if (name[i] == '>') --depth;
        // Only a "::" outside angle brackets moves the start, so "a::B<c::D>" becomes "B<c::D>"
        // rather than "D>".
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

// The sign is kept out of the padding: -5 gives "-05", where a plain two-wide format would give
// "-5".
std::string TwoDigits(long long value) {
    return value < 0 ? fmt::format("-{:02d}", -value) : fmt::format("{:02d}", value);
}

}  // namespace

// Rounds to whole milliseconds first, then splits: 75.25 seconds is 75250 ms, giving "01:15:25".
// Minutes wrap at 60, so a full hour shows as "00:00:00".
std::string ActionScript::TimeSpanToString(float seconds) {
    const long long milliseconds = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long hundredths = std::lround(static_cast<double>(milliseconds % 1000) / 10.0);
    return TwoDigits(milliseconds / 60000 % 60) + ":" + TwoDigits(milliseconds / 1000 % 60) + ":" +
           TwoDigits(hundredths);
}

namespace {

// "0000.00": at least four integer digits and two decimals.
std::string BeatsToString(float beats) {
    // The width of 7 counts the point and decimals, so 12.5 becomes "0012.50"; the sign is added
    // in front and doesn't use up a digit.
    return fmt::format("{}{:07.2f}", beats < 0 ? "-" : "", std::fabs(beats));
}

}  // namespace

// ---------------------------------------------------------------------------------------------- actions

void ActionScript::Action::GoToEnd() {
    // A duration already set is kept, so a second call can't shift the actions that follow.
    // ExecAction stores timeElapsed before Update(0), so a call from Update records the current
    // run time.
    if (!duration_) duration_ = timeElapsed;
}

std::optional<float> ActionScript::MultiActionsAction::Duration() const {
    if (actionsToExec.empty()) return std::nullopt;
    float longest = 0;
    for (const Branch& branch : actionsToExec) {
        float sum = 0;
        for (const auto& action : branch) {
            const std::optional<float> d = action->Duration();
            // One unknown duration makes the whole block open-ended, which holds back the
            // top-level actions after it. With all known, branches of 1 + 2 and 2.5 give 3.
            if (!d) return std::nullopt;
            sum += *d;
        }
        longest = std::max(longest, sum);
    }
    return longest;
}

// ---------------------------------------------------------------------------------------------- script

ActionScript::~ActionScript() = default;

std::string ActionScript::Name() const {
    std::string name = ClassName(typeid(*this));
    // Searches from the beginning after each erase; 7 is the length of "KScript".
    for (size_t at; (at = name.find("KScript")) != std::string::npos;) name.erase(at, 7);
    return name;
}

bool ActionScript::HasFinished() const {
    return std::all_of(scriptActions_.begin(), scriptActions_.end(),
                       [](const auto& a) { return a->currentStatus == Action::Status::Ended; });
}

bool ActionScript::IsPlaying() const {
    return std::any_of(scriptActions_.begin(), scriptActions_.end(),
                       [](const auto& a) { return a->currentStatus == Action::Status::Exec; });
}

std::optional<std::string> ActionScript::PlayingActionName() const {
    for (const auto& a : scriptActions_)
        if (a->currentStatus == Action::Status::Exec) return ClassName(typeid(*a));
    return std::nullopt;
}

// The pointers are borrowed: the script keeps ownership, so they must not outlive it.
std::vector<ActionScript::Action*> ActionScript::ScriptActions() const {
    std::vector<Action*> actions;
    actions.reserve(scriptActions_.size());
    for (const auto& a : scriptActions_) actions.push_back(a.get());
    return actions;
}

ActionScript::Action& ActionScript::AddAction(std::unique_ptr<Action> action) {
    // Taken before the move; the action itself stays at the same heap address whichever list
    // receives it.
    Action& added = *action;
    if (currentMultiActions_) {
        if (currentMultiActions_->actionsToExec.empty())
            throw std::logic_error(
                "An action was added to a parallel block before its first branch was opened");
        currentMultiActions_->actionsToExec.back().push_back(std::move(action));
    } else {
        scriptActions_.push_back(std::move(action));
    }
    return added;
}

// A block is built as StartMultiActionFlow, then NextMultiActionFlow before each branch's actions,
// then EndMultiActionFlow. Until it is closed the block is not in the top-level list and isn't
// played.
void ActionScript::StartMultiActionFlow() {
    currentMultiActions_ = std::make_unique<MultiActionsAction>();
}

void ActionScript::NextMultiActionFlow() {
    if (currentMultiActions_) currentMultiActions_->actionsToExec.emplace_back();
}

void ActionScript::EndMultiActionFlow() {
    // The move leaves the pointer null, which sends later AddAction calls to the top level again.
    if (currentMultiActions_) scriptActions_.push_back(std::move(currentMultiActions_));
}

// Returns with startAt unset while the parent's start or a needed duration is unknown, and
// ExecTime tries again on its next call. The linked action's own duration is included: a parent
// starting at 10 with durations 2 and 3, linked to the second, gives 15. Once resolved, the parent
// is released.
void ActionScript::TryCalculateStartAt() {
    if (startAt) return;
    if (!parentScript) {
        startAt = 0.f;
        return;
    }
    if (!parentScript->startAt) return;
    float sum = 0;
    for (const auto& action : parentScript->scriptActions_) {
        const std::optional<float> d = action->Duration();
        if (!d) return;
        sum += *d;
        if (action.get() == parentAction) break;
    }
    startAt = *parentScript->startAt + sum;
    parentScript.reset();
    parentAction = nullptr;
}

void ActionScript::ExecAction(Action& action, float time, float start) {
    if (const std::optional<float> d = action.Duration()) {
        // The zero test comes first to avoid dividing by zero, and lets markers end as soon as
        // they are reached. A late clock still delivers exactly 1: with start 4 and duration 2,
        // time 5 gives 0.5, and time 7 gives Update(1) and End.
        if (*d == 0 || (time - start) / *d >= 1) {
            action.Update(1);
            action.End();
            action.currentStatus = Action::Status::Ended;
        } else {
            action.Update((time - start) / *d);
        }
    } else {
        action.timeElapsed = time - start;
        action.Update(0);
    }
}

void ActionScript::RunAction(Action& action, float time, float start) {
    switch (action.currentStatus) {
        case Action::Status::Created:
            // Begin runs before ExecAction asks for the duration, so an action may still set its
            // duration there. The first Update follows in the same call.
            action.Begin();
            action.currentStatus = Action::Status::Exec;
            ExecAction(action, time, start);
            break;
        case Action::Status::Exec:
            ExecAction(action, time, start);
            break;
        case Action::Status::Ended:
            break;
    }
}

// Traced with startAt 0, durations 2, 1 and 4, and a clock jumping to 3.5: the first two actions
// begin and end in this call, and the third starts at 3 and gets the ratio 0.125.
void ActionScript::ExecTime(float totalElapsedTime) {
    const float t = totalElapsedTime;
    TryCalculateStartAt();
    if (!startAt) return;
    float rel = *startAt;
    // Actions appended while this runs are first visited by the next call.
    const size_t count = scriptActions_.size();
    // Indexed because an action may append to the list while it runs, which would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        Action& action = *scriptActions_[i];
        // Fails only for the first action, when the clock is still before startAt; later starts
        // beyond the clock have already returned below.
        if (rel <= t) {
            RunAction(action, t, rel);
            // Branches are walked even when the block has just ended or ended earlier, so that
            // branch actions still unfinished after a clock jump receive their final Update and
            // End.
            if (auto* block = dynamic_cast<MultiActionsAction*>(&action)) {
                for (const MultiActionsAction::Branch& branch : block->actionsToExec) {
                    float b = rel;
                    for (const auto& branchAction : branch) {
                        // Strictly before: a branch action starting at the clock time waits a frame.
                        if (b < t) RunAction(*branchAction, t, b);
                        const std::optional<float> d = branchAction->Duration();
                        // An open-ended action holds back only the rest of its own branch; the
                        // other branches go on.
                        if (!d) break;
                        b += *d;
                    }
                }
            }
        }
        // Read after the action ran, since it may have called GoToEnd just now. One started at 2
        // and ended so at clock 5 has duration 3, and the next action begins at 5 within this same
        // call.
        const std::optional<float> d = action.Duration();
        if (!d) return;
        rel += *d;
        if (rel > t) return;
    }
}

// Parents come first, each cut off after the action its child is linked to, so the list is in play
// order. The limit is included, and a null limit takes the whole script.
std::vector<ActionScript::Action*> ActionScript::GetAllActionsTill(const ActionScript& current,
                                                                   const Action* actionLimit) {
    std::vector<Action*> actions;
    if (current.parentScript) actions = GetAllActionsTill(*current.parentScript, current.parentAction);
    for (const auto& action : current.scriptActions_) {
        actions.push_back(action.get());
        if (action.get() == actionLimit) break;
    }
    return actions;
}

bool ActionScript::SkipToMarker(const std::string& markerId) {
    MarkerAction* marker = nullptr;
    for (const auto& action : scriptActions_) {
        auto* m = dynamic_cast<MarkerAction*>(action.get());
        if (m && m->id == markerId && m->currentStatus != Action::Status::Ended) {
            marker = m;
            break;
        }
    }
    if (!marker) return false;

    float time = 0;
    for (Action* action : GetAllActionsTill(*this, marker)) {
        // Unknown durations count as 0: with startAt 10 and durations 2, unknown and 3 before the
        // marker, the clock is sent to 15.
        time += action->Duration().value_or(0.f);
        // An open-ended action not yet begun ends as soon as it is reached.
        if (action->currentStatus == Action::Status::Created && !action->Duration()) action->SetDuration(0.f);
    }
    // The chain's times count from the start of its first script: this one once resolved, else the
    // topmost parent reached.
    const ActionScript* root = this;
    while (root->parentScript) root = root->parentScript.get();
    // A topmost script with no start yet counts as 0, the same value TryCalculateStartAt would
    // give it.
    time += root->startAt.value_or(0.f);
    SkipClock(time);
    return true;
}

std::string ActionScript::ActionToString(const Action& action, std::optional<float> relativeTime) const {
    const char* colour = "white";
    switch (action.currentStatus) {
        case Action::Status::Ended:
            colour = "grey";
            break;
        case Action::Status::Exec:
            colour = "green";
            break;
        case Action::Status::Created:
            colour = "yellow";
            break;
    }
    const bool beats = ClockCountsBeats();
    std::string time;
    // After an unknown duration or before startAt is resolved there is no start to show, so a
    // placeholder in the clock's own format stands in.
    if (relativeTime && startAt) {
        const float t = *relativeTime + *startAt;
        time = beats ? BeatsToString(t) : TimeSpanToString(t);
    } else {
        time = beats ? "0000.00" : "--:--:--";
    }
    std::string name = ClassName(typeid(action));
    // Every action class ends in "Action".
    if (name.size() >= 6) name.resize(name.size() - 6);
    return fmt::format("<color={}>{} | {}</color>", colour, time, name);
}

std::string ActionScript::ToStringVerbose() const {
    std::string text = "<color=white>== " + Name() + "</color>\n";
    size_t ended = 0;
    // Counts only the unbroken run of ended actions at the front. With 14 of them, the first
    // printed is index 4.
    while (ended < scriptActions_.size() && scriptActions_[ended]->currentStatus == Action::Status::Ended)
        ++ended;
    const size_t first = ended > 10 ? ended - 10 : 0;
    std::optional<float> relative = 0.f;
    // Starts at 0 even when lines are hidden, because their durations are needed for the start
    // times printed later.
    for (size_t i = 0; i < scriptActions_.size(); ++i) {
        if (i >= first) text += ActionToString(*scriptActions_[i], relative) + "\n";
        if (relative) {
            if (const std::optional<float> d = scriptActions_[i]->Duration())
                *relative += *d;
            else
                relative.reset();
        }
    }
    return text;
}

}  // namespace KestradToolbox
