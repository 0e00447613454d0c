#pragma once
// The overlay's input controls in its navigation box: the back control and the two arrows. Each takes a
// tap, and each frame (while its box is shown, outside a scene transition) its key or button: Cancel of the
// in-level actions for the back control, select-left and select-right of the menu actions for the arrows.

#include "engine/core/component.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

namespace QUOR::Menus::ChallengeMode {

// ChickenUIManager::Back().
class BackButton : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<BackButton>& m);

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Update() override;
};

// ChickenUIManager::Next() on the right arrow (`next`), Previous() on the left one.
class NavigationArrow : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<NavigationArrow>& m);

    bool next = false;  // scene setting: true on the right arrow

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
