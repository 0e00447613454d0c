#pragma once
// Routes pointers (touches, and the mouse as one finger) to UI elements and keeps track of the focused one.
//
// Once a frame, before the game's updates, the event system reads Input's touches. A touch that begins finds
// the topmost raycast-target graphic under it (overlay canvases over camera and world canvases, higher
// sorting orders first, later elements of a canvas over earlier ones); the nearest PointerHandler at or above
// that graphic's object gets OnPointerDown, and the nearest FocusHandler becomes the focused element (a touch
// on nothing focusable clears the focus). When the touch ends, the handler that took the press gets
// OnPointerUp, and OnPointerClick as well when the touch ends over it. A graphic that is a raycast target
// blocks whatever lies under it, even when nothing above it handles pointers.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Graphic;
class Object;

struct PointerEvent {
    int64_t pointerId = 0;        // the touch id (Input::kMouseTouchId for the mouse)
    Vec2 position{0};             // screen pixels, origin top left
    Vec2 pressPosition{0};        // where the pointer went down
    Ref<Graphic> pressedGraphic;  // the raycast target hit when the pointer went down
    Ref<Graphic> currentGraphic;  // the raycast target under the pointer now
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

class FocusHandler {
public:
    virtual ~FocusHandler() = default;
    virtual void OnFocus() {}
    virtual void OnBlur() {}
};

class EventSystem : public Component {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The enabled event system (the last one enabled), or nullptr.
    static EventSystem* Current();

    // The raycast-target graphics under a screen point (pixels, origin top left), topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    // The topmost one, or nullptr.
    Graphic* Raycast(Vec2 screenPoint);

    // The focused element's object, or nullptr.
    Object* Focused() const;
    // Gives the focus to the nearest FocusHandler at or above the object (nullptr clears it).
    void SetFocused(Object* object);

    int ExecutionOrder() const override { return -10000; }  // before the game reads its input

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Pressed {
        int64_t pointerId;
        Ref<Component> handler;  // the PointerHandler component that took the press, may be empty
        Ref<Graphic> graphic;
        Vec2 pressPosition;
    };

    void Press(int64_t id, Vec2 position);
    void Release(int64_t id, Vec2 position, bool canceled);

    std::vector<Pressed> pressed_;
    Ref<Component> focused_;
};

// The nearest component at or above the object that implements Handler (a PointerHandler or FocusHandler),
// enabled and active; nullptr when none.
template <typename Handler>
Component* FindHandler(Object& object) {
    for (Object* o = &object; o; o = o->Parent())
        for (Component* c : o->GetComponents<Component>())
            if (dynamic_cast<Handler*>(c) && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// The screen rectangle an object covers (pixels, origin top left, the way touches report positions), so that
// scripted runs can tap an object by its centre. For a UI element, the box around its rectangle's corners;
// for anything else, its renderer's bounds (else its position, as an empty rectangle) through the last-drawn
// camera that shows its layer on the screen. None outside every canvas, without such a camera, or behind it.
std::optional<Rect> ScreenRectOf(Object& object);

}  // namespace engine
