#pragma once
// A tap target: takes presses on its graphic (or anything inside it) and tints the graphic by its state.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    // The graphic tinted by the state; none: the graphic on the button's own object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

    UiEvent<> onPress;  // a pointer went down on it
    UiEvent<> onClick;  // a pointer that went down on it came up over it

    // Held down by at least one pointer.
    bool IsPressed() const { return pressCount_ > 0; }
    // Interactable, and not silenced by a canvas group.
    bool IsInteractable() const;
    // What a tap does, without a pointer (keyboard and controller menus, scripts).
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    Graphic* Target() const;
    int pressCount_ = 0;
};

}  // namespace engine
