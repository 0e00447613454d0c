/*
 * Finds the UI graphics under a screen point and turns touch phases into press, release, click and
 * focus calls. Update feeds touches to Press and Release, which share the pressed_ list keyed by
 * pointer id. Press raycasts to choose the handler, and Release raycasts again to decide whether
 * letting go counts as a click. Enabled systems sit in a registry whose last entry is the current
 * one. ScreenRectOf works the other way, from an object to the screen pixels it covers.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the registry doesn't depend on the order in
// which globals are initialized.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Which of two canvases is drawn later (on top): overlays over camera and world canvases; overlays by
// sorting order; the others by camera depth, sorting layer and order, then nearer first.
struct CanvasRank {
    int overlay = 0;
    float cameraDepth = 0;
    int layer = 0;
    int order = 0;
    float nearness = 0;
    size_t enableIndex = 0;

    // Tuples compare field by field and the first difference decides, so the order of the fields
    // here is the priority. The enable index comes last and only breaks ties.
    auto Tuple() const { return std::tie(overlay, cameraDepth, layer, order, nearness, enableIndex); }
    bool operator>(const CanvasRank& o) const { return Tuple() > o.Tuple(); }
};

CanvasRank RankOf(const Canvas& canvas, size_t enableIndex) {
    CanvasRank rank;
    const Canvas& sorting = canvas.SortingCanvas();
    rank.order = sorting.sortingOrder;
    rank.enableIndex = enableIndex;
    if (canvas.Space() == DrawSpace::Overlay) {
        rank.overlay = 1;
        // Overlays leave the camera, layer and nearness fields at zero, so among themselves only
        // sorting order and then enable index count.
        return rank;
    }
    // An unknown sorting layer name ranks as layer value 0.
    rank.layer =
        SortingLayers::Exists(sorting.sortingLayerName) ? SortingLayers::Value(sorting.sortingLayerName) : 0;
    if (const Camera* camera = canvas.EventCamera()) {
        rank.cameraDepth = camera->depth;
        const Transform& ct = camera->GetTransform();
        // The distance along the camera's forward axis is negated so that greater means nearer: a
        // canvas 3 units ahead gets -3 and beats one 10 units ahead at -10.
        rank.nearness = -glm::dot(canvas.GetTransform().Position() - ct.Position(), ct.Forward());
    }
    return rank;
}

bool Interactable(const Component& handler) {
    return CanvasGroup::At(handler.GetObject()).interactable;
}

}  // namespace

// Only the component base is copied. The copy starts with no presses and no focus, so it sends no
// release for a pointer it never saw go down.
EventSystem::EventSystem(const EventSystem& other) : Component(other) {}

EventSystem::~EventSystem() {
    // Erasing an entry that is already gone does nothing, so this is harmless after OnDisable and
    // still covers destruction without it.
    std::erase(Registry(), this);
}

EventSystem* EventSystem::Current() {
    auto& all = Registry();
    return all.empty() ? nullptr : all.back();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
    SetFocused(nullptr);
    // The member list is emptied before any handler runs, so a handler that calls back into this
    // system finds no press pending. Presses ended this way get OnPointerUp with no current
    // graphic, and no click.
    for (auto& p : std::exchange(pressed_, {}))
        if (auto* handler = dynamic_cast<PointerHandler*>(p.handler.Get())) {
            PointerEvent event{p.pointerId, p.pressPosition, p.pressPosition, p.graphic, {}};
            Engine::Guarded("OnPointerUp", [&] { handler->OnPointerUp(event); });
        }
}

std::vector<Graphic*> EventSystem::RaycastAll(Vec2 screenPoint) {
    struct Hit {
        Graphic* graphic;
        CanvasRank rank;
        size_t drawIndex;
    };
    std::vector<Hit> hits;
    // A copy of the list, so that a canvas enabled or disabled during a rebuild doesn't disturb
    // the loop or the indices used for ranking.
    const auto canvases = Canvas::All();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        if (!canvas->IsActiveAndEnabled()) continue;
        if (!canvas->IsRootCanvas() && !canvas->overrideSorting) continue;  // its graphics are its parent's
        // Hit tests read the elements' Transforms, so the layout is brought up to date first;
        // otherwise a point would be tested against older positions.
        canvas->ForceRebuild();
        const CanvasRank rank = RankOf(*canvas, i);
        const std::vector<Graphic*> order = canvas->DrawOrder();
        for (size_t d = 0; d < order.size(); ++d) {
            Graphic* g = order[d];
            if (!g->raycastTarget) continue;
            if (!CanvasGroup::At(g->GetObject()).blocksRaycasts) continue;
            const std::optional<Vec2> local = g->GetRectTransform().ScreenToLocal(screenPoint);
            if (!local || !g->HitTest(*local)) continue;
            hits.push_back({g, rank, d});
        }
    }
    // Ranks include the canvas's index, so equal ranks mean the same canvas. There the later-drawn
    // graphic wins: draw index 5 comes before draw index 2.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.rank > b.rank) return true;
        if (b.rank > a.rank) return false;
        return a.drawIndex > b.drawIndex;
    });
    std::vector<Graphic*> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.graphic);
    return out;
}

Graphic* EventSystem::Raycast(Vec2 screenPoint) {
    const auto all = RaycastAll(screenPoint);
    return all.empty() ? nullptr : all.front();
}

Object* EventSystem::Focused() const {
    Component* c = focused_.Get();
    return c ? &c->GetObject() : nullptr;
}

void EventSystem::SetFocused(Object* object) {
    Component* next = object ? FindHandler<FocusHandler>(*object) : nullptr;
    Component* current = focused_.Get();
    // Pressing inside the element that already has the focus causes neither a blur nor a second
    // focus call.
    if (next == current) return;
    // Stored before the callbacks, so that Focused() already reports the new element when they
    // run.
    focused_ = next;
    // Blur must come before focus: when focus passes between two input fields, the first stops SDL
    // text input and the second starts it, and the reverse order would leave it stopped.
    if (auto* blurred = dynamic_cast<FocusHandler*>(current))
        Engine::Guarded("OnBlur", [&] { blurred->OnBlur(); });
    if (auto* focused = dynamic_cast<FocusHandler*>(next))
        Engine::Guarded("OnFocus", [&] { focused->OnFocus(); });
}

void EventSystem::Update() {
    if (!Input::Exists()) return;
    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(touch.id, touch.position);
                break;
            case TouchPhase::Ended:
                Release(touch.id, touch.position, false);
                break;
            case TouchPhase::Canceled:
                Release(touch.id, touch.position, true);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    }
    // A press whose touch vanished without ending (input torn down, focus lost) is let go.
    std::vector<int64_t> lost;
    // Ids are gathered first because Release erases from pressed_, which would invalidate this
    // loop.
    for (const Pressed& p : pressed_) {
        const auto touches = input.Touches();
        if (std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == p.pointerId; }))
            lost.push_back(p.pointerId);
    }
    // The position is unknown, so zero is passed; as a canceled release it does no raycast and
    // gives no click.
    for (int64_t id : lost) Release(id, {}, true);
}

void EventSystem::Press(int64_t id, Vec2 position) {
    Release(id, position, true);  // the same id pressing again: the old press is over
    Graphic* hit = Raycast(position);
    Component* handler = hit ? FindHandler<PointerHandler>(hit->GetObject()) : nullptr;
    // A handler in a non-interactable group gets no pointer events. The press is still recorded
    // with an empty handler, so Release removes it and returns quietly.
    if (handler && !Interactable(*handler)) handler = nullptr;
    // Focus moves before OnPointerDown is sent. InputField relies on this: it places its caret on
    // a tap only if it is already focused.
    SetFocused(hit ? &hit->GetObject() : nullptr);
    pressed_.push_back({id, Ref<Component>(handler), Ref<Graphic>(hit), position});
    if (auto* h = dynamic_cast<PointerHandler*>(handler)) {
        PointerEvent event{id, position, position, Ref<Graphic>(hit), Ref<Graphic>(hit)};
        Engine::Guarded("OnPointerDown", [&] { h->OnPointerDown(event); });
    }
}

void EventSystem::Release(int64_t id, Vec2 position, bool canceled) {
    auto it =
        std::find_if(pressed_.begin(), pressed_.end(), [&](const Pressed& p) { return p.pointerId == id; });
    if (it == pressed_.end()) return;
    // Copied and erased before any callback, so a handler that leads to another release of this id
    // can't receive OnPointerUp twice for one press.
    const Pressed p = *it;
    pressed_.erase(it);
    // Empty when nothing took the press or the component has since been destroyed; the cast of
    // null gives null.
    auto* handler = dynamic_cast<PointerHandler*>(p.handler.Get());
    if (!handler) return;
    Graphic* over = canceled ? nullptr : Raycast(position);
    PointerEvent event{id, position, p.pressPosition, p.graphic, Ref<Graphic>(over)};
    Engine::Guarded("OnPointerUp", [&] { handler->OnPointerUp(event); });
    if (canceled || !over) return;
    // Released over the element that took the press (or something inside it): a click.
    if (FindHandler<PointerHandler>(over->GetObject()) == p.handler.Get() && p.handler)
        Engine::Guarded("OnPointerClick", [&] { handler->OnPointerClick(event); });
}

// ---------------------------------------------------------------- screen rectangles

namespace {

// The last-drawn camera that shows the object's layer on the screen.
const Camera* CameraShowing(const Object& object) {
    // The mask keeps the shift within 0 to 31; layer 3 gives bit value 8.
    const unsigned layerBit = 1u << (object.layer & 31);
    const auto cameras = Camera::All();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (((*it)->cullingMask & layerBit) && !(*it)->targetTexture) return *it;
    return nullptr;
}

// The smallest rectangle around the projected points: (10, 20) and (30, 50) give x 10, y 20, width
// 20, height 30. One point that can't be projected makes the whole result empty, as does an empty
// list.
std::optional<Rect> BoundingRect(std::span<const Vec3> points, const auto& toScreen) {
    std::optional<Vec2> lo, hi;
    for (const Vec3& point : points) {
        const std::optional<Vec2> p = toScreen(point);
        if (!p) return std::nullopt;
        lo = lo ? glm::min(*lo, *p) : *p;
        hi = hi ? glm::max(*hi, *p) : *p;
    }
    if (!lo) return std::nullopt;
    return Rect{lo->x, lo->y, hi->x - lo->x, hi->y - lo->y};
}

}  // namespace

std::optional<Rect> ScreenRectOf(Object& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) {
        Canvas* canvas = rt->GetCanvas();
        if (!canvas) return std::nullopt;
        const Canvas& root = canvas->RootCanvas();
        const auto corners = rt->WorldCorners();
        return BoundingRect(corners, [&](Vec3 p) { return root.WorldToScreen(p); });
    }
    // Anything else is seen through the camera that shows it: its renderer's bounds, else its position.
    const Camera* camera = CameraShowing(object);
    if (!camera) return std::nullopt;
    const float height = static_cast<float>(Engine::Current().screen.height);
    const auto toScreen = [&](Vec3 world) -> std::optional<Vec2> {
        const Vec3 s = camera->WorldToScreenPoint(world);
        if (s.z <= 0) return std::nullopt;  // behind the camera
        // Flips y from the camera's bottom-left origin to the top-left origin of touches: on a
        // screen 960 high, 900 becomes 60.
        return Vec2(s.x, height - s.y);
    };
    if (auto* renderer = object.GetComponent<Renderer>()) {
        const Bounds b = renderer->GetBounds();
        const Vec3 lo = b.Min(), hi = b.Max();
        // All eight corners are projected because, with a turned or perspective camera, any of
        // them may be the outermost on the screen.
        const Vec3 corners[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z},
                                 {hi.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                                 {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
        return BoundingRect(corners, toScreen);
    }
    const Vec3 position = object.GetTransform().Position();
    return BoundingRect(std::span<const Vec3>(&position, 1), toScreen);
}

}  // namespace engine
