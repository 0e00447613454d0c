/*
 * Gives the sheet's templates and targets their sprites and animations. UseGameArt registers
 * builders that first run the plain TickTemplates builder and then dress its result, so the work
 * happens when a template is built, not at registration. BuildTargets acts at once on the object
 * it is given. Both go through Dress for sprites and Controller for the animator controllers
 * described by the JSON texts here, and both carry on with a plain or still look when a sprite or
 * controller is not found.
 */
#include "gameplay/sheet/sheet_art.h"

#include <array>
#include <memory>
#include <string>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/tick_button_behaviour.h"
#include "gameplay/sheet/tick_templates.h"
#include "toolkit/base/util.h"

namespace {

// The popup of each judgement (TickValidation order), plain and rainbow.
constexpr const char* kPopupController = R"({
  "atlas": "gameplay",
  "parameters": {"Status": "int", "Multicolor": "bool"},
  "clips": {
    "miss": {"frames": ["popup_miss/normal"]},
    "bad": {"frames": ["popup_bad/normal"]},
    "cool": {"frames": ["popup_cool/normal"]},
    "perfect": {"frames": ["popup_perfect/normal"]},
    "missRainbow": {"fps": 12, "frames": ["popup_miss/rainbow1", "popup_miss/rainbow2", "popup_miss/rainbow3", "popup_miss/rainbow4"]},
    "badRainbow": {"fps": 12, "frames": ["popup_bad/rainbow1", "popup_bad/rainbow2", "popup_bad/rainbow3", "popup_bad/rainbow4"]},
    "coolRainbow": {"fps": 12, "frames": ["popup_cool/rainbow1", "popup_cool/rainbow2", "popup_cool/rainbow3", "popup_cool/rainbow4"]},
    "perfectRainbow": {"fps": 12, "frames": ["popup_perfect/rainbow1", "popup_perfect/rainbow2", "popup_perfect/rainbow3", "popup_perfect/rainbow4"]}
  },
  "default": "Miss",
  "states": {
    "Miss": {"clip": "miss"}, "Bad": {"clip": "bad"}, "Cool": {"clip": "cool"}, "Perfect": {"clip": "perfect"},
    "MissRainbow": {"clip": "missRainbow"}, "BadRainbow": {"clip": "badRainbow"},
    "CoolRainbow": {"clip": "coolRainbow"}, "PerfectRainbow": {"clip": "perfectRainbow"}
  },
  "transitions": [
    {"from": "Any", "to": "Miss", "when": ["Status == 0", "!Multicolor"]},
    {"from": "Any", "to": "Bad", "when": ["Status == 1", "!Multicolor"]},
    {"from": "Any", "to": "Cool", "when": ["Status == 2", "!Multicolor"]},
    {"from": "Any", "to": "Perfect", "when": ["Status == 3", "!Multicolor"]},
    {"from": "Any", "to": "MissRainbow", "when": ["Status == 0", "Multicolor"]},
    {"from": "Any", "to": "BadRainbow", "when": ["Status == 1", "Multicolor"]},
    {"from": "Any", "to": "CoolRainbow", "when": ["Status == 2", "Multicolor"]},
    {"from": "Any", "to": "PerfectRainbow", "when": ["Status == 3", "Multicolor"]}
  ]
})";

// A burst plays once and frees its pooled entry on its last frame; BurstType 4 is a trigger's.
constexpr const char* kBurstController = R"({
  "atlas": "gameplay",
  "parameters": {"BurstType": "int"},
  "clips": {
    "button": {"fps": 30, "loop": false,
               "frames": ["burst/0", "burst/1", "burst/2", "burst/3", "burst/4", "burst/5"],
               "events": [{"frame": 5, "name": "FreeGameObject"}]},
    "trigger": {"fps": 30, "loop": false,
                "frames": ["burst_trigger/0", "burst_trigger/1", "burst_trigger/2", "burst_trigger/3",
                           "burst_trigger/4", "burst_trigger/5"],
                "events": [{"frame": 5, "name": "FreeGameObject"}]}
  },
  "default": "Button",
  "states": {"Button": {"clip": "button"}, "Trigger": {"clip": "trigger"}},
  "transitions": [{"from": "Any", "to": "Trigger", "when": ["BurstType == 4"]}]
})";

// A target's pulse: unseen until "Bump", then the swelling ring once.
std::string BumpController(const std::string& file) {
    // The file name is spliced into the four frame paths, so "bump" gives "bump/0" to "bump/3",
    // which last 0.2 seconds at 20 fps. Alpha is keyed in both clips because Idle hides the
    // renderer through it and Pulse has to bring it back. The "toSelf" flag lets a new beat
    // restart a pulse that is still playing, and the exit time returns to the hidden state once
    // the clip has ended.
    return R"({
  "atlas": "gameplay",
  "parameters": {"Bump": "trigger"},
  "clips": {
    "idle": {"curves": [{"property": "color.a", "interpolation": "step", "keys": [[0, 0]]}]},
    "pulse": {"fps": 20, "loop": false,
              "frames": [")" +
           file + R"(/0", ")" + file + R"(/1", ")" + file + R"(/2", ")" + file + R"(/3"],
              "curves": [{"property": "color.a", "interpolation": "step", "keys": [[0, 1]]}]}
  },
  "default": "Idle",
  "states": {"Idle": {"clip": "idle"}, "Pulse": {"clip": "pulse"}},
  "transitions": [{"from": "Any", "to": "Pulse", "when": ["Bump"], "toSelf": true},
                  {"from": "Pulse", "to": "Idle", "exitTime": 1}]
})";
}

// Two frames at 8 fps make a lit and dim cycle of a quarter second. There are no parameters or
// transitions, so nothing has to drive it.
constexpr const char* kArrowController = R"({
  "atlas": "gameplay",
  "clips": {"blink": {"fps": 8, "frames": ["trigger_arrow/lit", "trigger_arrow/dim"]}},
  "states": {"Blink": {"clip": "blink"}}
})";

// Names are given without the atlas: "key_left" is looked up as "gameplay/key_left". An unknown
// name gives an empty optional, which lets the callers go on without that sprite.
std::optional<engine::Sprite> Art(const std::string& name) {
    const engine::Sprite* sprite = engine::Sprites::Get(std::string(SheetArt::kAtlas) + "/" + name);
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

// Reuses a renderer that the plain builder already added, so an object does not end up with two. A
// missing sprite leaves the renderer's current one in place, but the sorting order is set either
// way. The reference is returned for settings beyond these, such as flipping or tiling.
engine::SpriteRenderer& Dress(engine::Object& object, const std::string& sprite, int order) {
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer) renderer = &object.AddComponent<engine::SpriteRenderer>();
    if (auto art = Art(sprite)) renderer->sprite = *art;
    renderer->sortingOrder = order;
    return *renderer;
}

// The callers test the result and add no Animator when it is null, which leaves the still sprite
// set by Dress.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name,
                                                             const std::string& json) {
    return engine::AnimationLibrary::AddController(name, json);
}

// By TickButton::Button: X is the left (blue) button, Y up (yellow), A down (green), B right (red).
constexpr std::array<const char*, 4> kDirections = {"left", "up", "down", "right"};

}  // namespace

void SheetArt::UseGameArt() {
    TickTemplates::Register(Util::Prefabs::TickButton, [](engine::Object& object) {
        // The plain builder has to come first: the view component and the named descendants used
        // below are dereferenced without a test, so their names must stay in step with what it
        // creates.
        TickTemplates::BuildTickButton(object);
        auto& view = *object.GetComponent<TickButtonBehaviour>();
        view.pcLeft = Art("key_left");
        view.pcUp = Art("key_up");
        view.pcDown = Art("key_down");
        view.pcRight = Art("key_right");
        // The index is the button's number, so the three arrays must follow the order of
        // kDirections. Index 0 takes "tick_head_left", "hold_body_left" and "hold_end_left";
        // reordering the names would put the wrong art on the buttons.
        for (size_t i = 0; i < kDirections.size(); ++i) {
            const std::string direction = kDirections[i];
            view.heads[i] = Art("tick_head_" + direction);
            view.tails[i] = Art("hold_body_" + direction);
            view.ends[i] = Art("hold_end_" + direction);
        }
        Dress(*object.FindDescendant("ButtonLeft"), "tick_head_up", kHeadOrder);
        // One above the tail puts the hold's end at 11, over its body at 10 and still under the
        // head at 12.
        Dress(*object.FindDescendant("ButtonRight"), "hold_end_up", kTailOrder + 1);
        auto& line = Dress(*object.FindDescendant("ButtonLine"), "hold_body_up", kTailOrder);
        // Tiling repeats the body art along a hold instead of stretching it. The width starts at
        // 0, so no body shows until a length is set, while the height comes from the sprite
        // itself, or is 0 when there is none.
        line.drawMode = engine::SpriteDrawMode::Tiled;
        line.size = {0, line.sprite ? line.sprite->Size().y : 0.f};
        Dress(*object.FindDescendant("Sprite Key"), "key_up", kKeyOrder);
    });
    TickTemplates::Register(Util::Prefabs::TickTrigger, [](engine::Object& object) {
        TickTemplates::BuildTickTrigger(object);
        Dress(object, "tick_trigger", kHeadOrder);
    });
    // Made once here and captured by value, so the stored builder keeps the controller alive after
    // this function returns and each template it builds shares it.
    const auto burst = Controller("sheet/burst", kBurstController);
    TickTemplates::Register(Util::Prefabs::TickBurst, [burst](engine::Object& object) {
        TickTemplates::BuildTickBurst(object);
        Dress(object, "burst/0", kBurstOrder);
        // The event that frees the entry belongs to the controller's clips, on the last of six
        // frames, about 0.17 seconds in at 30 fps. Without the Animator, that event never comes.
        if (burst) object.AddComponent<engine::Animator>(burst);
    });
    const auto popup = Controller("sheet/popup", kPopupController);
    TickTemplates::Register(Util::Prefabs::ValidationEffect, [popup](engine::Object& object) {
        TickTemplates::BuildValidationEffect(object);
        Dress(object, "popup_perfect/normal", kPopupOrder);
        // The popup's state follows from two parameters: Status 2 shows Cool, and with Multicolor
        // set it shows CoolRainbow, whose four frames take a third of a second at 12 fps.
        if (popup) object.AddComponent<engine::Animator>(popup);
    });
}

// Only the arrows get a position and a scale here; the other targets and the pulses get just their
// look.
void SheetArt::BuildTargets(engine::Object& sheet) {
    const float targetScale = 4;  // what the runtime gives every target each frame
    Dress(sheet.Child("Button Target"), "target_center", kTargetOrder);
    Dress(sheet.Child("Trigger Target Left"), "target_trigger", kTargetOrder);
    // The right target is the left one's art mirrored, so a single sprite serves both sides.
    Dress(sheet.Child("Trigger Target Right"), "target_trigger", kTargetOrder).flipX = true;
    const struct {
        const char* name;
        const char* sprite;
    } columns[] = {{"DDR Up", "target_column_up"},
                   {"DDR Down", "target_column_down"},
                   {"DDR Left", "target_column_left"},
                   {"DDR Right", "target_column_right"}};
    for (const auto& column : columns) Dress(sheet.Child(column.name), column.sprite, kTargetOrder);

    const struct {
        const char* name;
        const char* file;
    } bumps[] = {{"Target Bump", "bump"},
                 {"Trigger Bump Left", "bump_trigger"},
                 {"Trigger Bump Right", "bump_trigger"}};
    for (const auto& bump : bumps) {
        engine::Object& object = sheet.Child(bump.name);
        Dress(object, std::string(bump.file) + "/0", kBumpOrder);
        // Both trigger pulses use the same file, so the second pass registers the same text again
        // under "sheet/bump_trigger".
        if (auto controller = Controller(std::string("sheet/") + bump.file, BumpController(bump.file)))
            object.AddComponent<engine::Animator>(controller);
    }

    // The chevrons under the trigger targets, which trigger ticks rise through; they keep their place.
    const engine::Vec2 size = MusicsheetCanvas::kDefaultSize;
    // The right arrow's place is derived from this rounded value, which keeps the pair symmetric:
    // with a width of 16 and a left of 2, the right one stands at 14.
    const float left = MusicsheetCanvas::Round2(MusicsheetCanvas::TriggersPositionX * size.x);
    // The 1.1 is taken off after rounding, so the arrows sit exactly that far below the rounded
    // trigger height.
    const float y = MusicsheetCanvas::Round2(MusicsheetCanvas::TriggersPositionY * size.y) - 1.1f;
    const auto arrows = Controller("sheet/trigger_arrow", kArrowController);
    for (const auto& [name, x] : {std::pair{"Trigger Target Left Arrow", left},
                                  std::pair{"Trigger Target Right Arrow", size.x - left}}) {
        engine::Object& arrow = sheet.Child(name);
        Dress(arrow, "trigger_arrow/lit", kBumpOrder);
        arrow.GetTransform().SetLocalPosition({x, y, 0});
        arrow.GetTransform().SetLocalScale({targetScale, targetScale, targetScale});
        if (arrows) arrow.AddComponent<engine::Animator>(arrows);
    }
}
