/*
 * Holds the game's input action sets and the controllers of the multiplayer slots, reached through
 * one scene service. The static getters build a set the first time it is asked for. Awake fills
 * the slots from the multiplayer roster, Update empties them once multiplayer is over and picks
 * the skin to display, and LateUpdate refreshes the select status of the sets. When devices come
 * or go, MultiplayerBindingUpdate has to be called to bring the slots up to date, as no frame
 * method does it.
 */
#include "gameplay/input/actions.h"

#include <algorithm>
#include <vector>

#include "data/stats/multiplayer_data.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "gameplay/input/game_scene_actions.h"
#include "gameplay/input/input_game_state.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/input/sheet_editor_actions.h"
#include "gameplay/input/zadd_actions.h"
#include "toolkit/tempo/scene_service.h"

namespace {

// A function-local static is constructed on first use, so the cache is ready whoever asks first.
engine::Ref<Actions>& Cache() {
    static engine::Ref<Actions> cache;
    return cache;
}

// Builds a set on first use, with its default bindings.
template <typename Set>
Set& Built(std::unique_ptr<Set>& set) {
    // Default bindings are added only at creation; later calls return the same set untouched.
    if (!set) {
        set = std::make_unique<Set>();
        set->BindKeyboard();
        set->BindController();
    }
    return *set;
}

}  // namespace

Actions::Actions() = default;
Actions::~Actions() = default;

Actions& Actions::Instance() {
    return KestradToolbox::FindOrCreateSceneService(Cache(), "Actions");
}

MenuActions& Actions::Menu() {
    return Built(Instance().menu);
}

GameSceneActions& Actions::GameScene() {
    return Built(Instance().gameScene);
}

ZaddActions& Actions::Zadd() {
    return Built(Instance().zadd);
}

SheetEditorActions& Actions::SheetEditor() {
    return Built(Instance().sheetEditor);
}

Actions::ControllerSlots& Actions::MultiplayerControllers() {
    return Instance().multiplayerControllers;
}

Skin Actions::GetSkin(engine::ControllerStyle style) {
    switch (engine::FamilyOf(style)) {
        case engine::ControllerFamily::PlayStation:
            return Skin::PlayStation;
        case engine::ControllerFamily::Xbox:
        case engine::ControllerFamily::Switch:
        case engine::ControllerFamily::Generic:
            break;
    }
    return Skin::Xbox;
}

void Actions::Awake() {
    // The roster is dereferenced only after this check. A roster place without a player leaves its
    // slot empty, so slot numbers match player numbers here.
    if (!InputGameState::MultiplayerActive()) return;
    const MultiplayerData& roster = *InputGameState::Multiplayer();
    for (int slot = 0; slot < kControllerSlots; ++slot)
        if (const auto& identity = roster.players[static_cast<size_t>(slot)])
            multiplayerControllers[static_cast<size_t>(slot)].emplace(identity->ControllerAssigned);
}

void Actions::Update() {
    if (!InputGameState::MultiplayerActive()) DestroyControllers();
    UpdateSkin();
}

void Actions::UpdateSkin() {
    // In multiplayer the first slot alone decides: empty, it leaves the skin as it was; with a
    // controller that has no device, it gives the computer skin. Otherwise the menu set's last
    // input decides, and None keeps the previous skin.
    if (InputGameState::MultiplayerActive()) {
        const std::optional<MultiplayerController>& first = multiplayerControllers[0];
        if (!first) return;
        const engine::ControllerDevice* device = first->ControllerAssigned();
        CurrentSkinToDisplay = device ? GetSkin(device->Style()) : Skin::Computer;
        return;
    }
    const MenuActions& menuSet = Built(menu);
    switch (menuSet.LastInputKind()) {
        case engine::InputKind::None:
            break;
        case engine::InputKind::Controller:
            CurrentSkinToDisplay = GetSkin(menuSet.LastControllerStyle());
            break;
        case engine::InputKind::Keyboard:
        case engine::InputKind::Mouse:
        case engine::InputKind::UnknownDevice:
            CurrentSkinToDisplay = Skin::Computer;
            break;
    }
}

void Actions::LateUpdate() {
    // Built also creates the sets nobody has asked for yet, so all four exist after the first
    // LateUpdate.
    Built(menu).UpdateSelectStatus();
    Built(zadd).UpdateSelectStatus();
    Built(gameScene).UpdateSelectStatus();
    Built(sheetEditor).UpdateSelectStatus();
    for (auto& controller : multiplayerControllers)
        if (controller) controller->GameScene().UpdateSelectStatus();
}

void Actions::OnDestroy() {
    // Uses the plain pointers and not Built, so that tearing down does not create a set just to
    // destroy it.
    for (engine::InputActionSet* set : std::initializer_list<engine::InputActionSet*>{
             sheetEditor.get(), menu.get(), zadd.get(), gameScene.get()})
        if (set) set->Destroy();
    DestroyControllers();
}

void Actions::DestroyControllers() {
    for (auto& controller : multiplayerControllers) controller.reset();
}

void Actions::MultiplayerBindingUpdate() {
    if (!InputGameState::MultiplayerActive()) return;
    // The order matters: detached controllers leave gaps, the remaining players move down into
    // them, and only then do new devices fill what is free. Filling first would put a newcomer
    // ahead of players already there.
    DestroyDetachedControllers();
    ReorderControllers();
    AutoAssignNewControllers();
}

void Actions::Assign() {
    ReorderControllers();
    AutoAssignNewControllers();
}

void Actions::ClearAndReassign() {
    DestroyControllers();
    Assign();
}

void Actions::DestroyDetachedControllers() {
    for (auto& controller : multiplayerControllers)
        if (controller && !controller->IsAttached()) controller.reset();
}

void Actions::ReorderControllers() {
    auto& slots = multiplayerControllers;
    for (size_t empty = 0; empty + 1 < slots.size(); ++empty) {
        if (slots[empty]) continue;
        // Moves everything after the gap down by one, so A, empty, C becomes A, C, empty.
        for (size_t i = empty; i + 1 < slots.size(); ++i) slots[i] = std::move(slots[i + 1]);
        // A moved-from optional still holds a value, so the last slot must be emptied or it would
        // look occupied.
        slots.back().reset();
    }
}

void Actions::AutoAssignNewControllers() {
    auto& slots = multiplayerControllers;
    auto holdsDevice = [](const std::optional<MultiplayerController>& c) {
        return c && c->ControllerAssigned();
    };
    if (std::ranges::all_of(slots, holdsDevice)) return;

    // Connected devices that no slot holds yet, in the order the input system lists them.
    std::vector<const engine::ControllerDevice*> free;
    for (const engine::ControllerDevice* device : engine::Input::Current().Controllers())
        if (std::ranges::none_of(slots,
                                 [&](const auto& c) { return c && c->ControllerAssigned() == device; }))
            free.push_back(device);

    // Slots that are empty or have a controller without a device take the free devices in order.
    // When those run out, one controller without a device is added, unless a slot already has one.
    // With three empty slots and one free device, slot 0 gets the device, slot 1 the controller
    // without one, and slot 2 stays empty.
    for (auto& slot : slots) {
        if (holdsDevice(slot)) continue;
        if (!free.empty()) {
            slot.emplace(free.front());
            free.erase(free.begin());
        } else if (std::ranges::none_of(slots, [](const auto& c) { return c && !c->ControllerAssigned(); })) {
            slot.emplace(nullptr);
        }
    }
}
