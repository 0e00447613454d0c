#pragma once
// Action scripts: ordered lists of timed actions played against the scene's sequencer clock
// (KScriptManager: seconds of scaled frame time, or beats of the song). The timing rules are those of the
// shared core, ActionScript.
//
// Scripts are built with the fluent steps of KScriptEhanced<T> (kscript_ehanced.h) and created with
// T::New(...), which hands them to the sequencer clock; the clock drops a script once all its actions have
// ended. Whoever wants to keep one longer holds the std::shared_ptr from Share().

#include <memory>
#include <utility>

#include "toolkit/script/action_script.h"

namespace KestradToolbox {

class KScriptManager;

class KScript : public ActionScript {
public:
    // Only KScript makes one: scripts are created through New(), never on their own.
    class Passkey {
        Passkey() = default;
        friend class KScript;
    };

    using KScriptAction = ActionScript::Action;
    class WaitAction;
    class BooleanAction;
    class NextMethodAction;
    class UpdateMethodAction;
    class PlaySoundAction;
    class MoveGameObjectAction;
    class RotateEulerGameObjectAction;
    class MoveXYGameObjectAction;

    // `parallelScript` starts at the end of this script's last action added so far.
    KScript& StartParallel(KScript& parallelScript);
    // `nextScript` starts after all of this script's actions; returns it, so a chain goes on with it.
    template <typename T>
    T& Next(T& nextScript) {
        LinkNext(nextScript);
        return nextScript;
    }

    std::shared_ptr<KScript> Share() { return std::static_pointer_cast<KScript>(shared_from_this()); }

protected:
    explicit KScript(Passkey) {}

    // Creates a T (its constructor takes the Passkey first) and registers it with the sequencer clock.
    template <typename T, typename... Args>
    static T& Create(Args&&... args) {
        auto script = std::make_shared<T>(Passkey{}, std::forward<Args>(args)...);
        T& made = *script;
        Register(std::move(script));
        return made;
    }

private:
    static void Register(std::shared_ptr<KScript> script);
    void LinkNext(KScript& nextScript);
    bool ClockCountsBeats() const override;
    void SkipClock(float time) override;
};

}  // namespace KestradToolbox
