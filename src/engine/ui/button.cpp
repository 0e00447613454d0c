/*
 * Turns pointer events into press and click callbacks, and in LateUpdate tints the target graphic
 * from the interactable state and the count of held pointers.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* Button::Target() const {
    if (targetGraphic) return targetGraphic.Get();
    return GetObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::At(GetObject()).interactable;
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++pressCount_;
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEvent&) {
    // The guard absorbs releases whose press was not counted, such as one made while not
    // interactable or cleared by OnDisable.
    if (pressCount_ > 0) --pressCount_;
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnDisable() {
    pressCount_ = 0;
    if (Graphic* g = Target()) g->tint = normalColor;
}

void Button::LateUpdate() {
    Graphic* g = Target();
    if (!g) return;
    g->tint = !IsInteractable() ? disabledColor : IsPressed() ? pressedColor : normalColor;
}

}  // namespace engine
