#pragma once
// Whether the scene loader is running a transition, as scripts see it. The loader sits above the toolkit,
// so the toolkit owns this interface and the loader implements it: a scene component deriving from both
// engine::Component and TransitionState is found by InTransition().

namespace KestradToolbox {

class TransitionState {
public:
    virtual ~TransitionState() = default;
    virtual bool IsInTransition() const = 0;

    // Whether the loaded scenes' loader runs a transition; false when there is no loader.
    static bool InTransition();
};

}  // namespace KestradToolbox
