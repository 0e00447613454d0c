#pragma once
// The owner of a scene's action sets: menu, in-level, walkable hero and sheet editor, each built and bound
// on first use, plus the four local-multiplayer controller slots and the button-icon family every prompt
// shows.
//
// One per scene: reached through the static accessors, which find the scene's Actions or create the object
// "Actions". Its sets are unregistered when it is destroyed with its scene, so every edge (selection, press
// edges, touch flags) starts clean in the next scene; only the icon family carries over.
//
// Each frame: the multiplayer clean-up and the icon family in its per-frame step; after every other late
// step, the selection state of each set for the next frame's "was pressed".

#include <array>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/input/controller_device.h"
#include "gameplay/input/multiplayer_controller.h"

class MenuActions;
class GameSceneActions;
class ZaddActions;
class SheetEditorActions;

// The family of button icons prompts show.
enum class Skin { Xbox = 0, PlayStation = 1, Computer = 2, Mobile = 3, Switch = 4 };

class Actions : public engine::Component {
public:
    static constexpr int kControllerSlots = 4;
    using ControllerSlots = std::array<std::optional<MultiplayerController>, kControllerSlots>;

    Actions();
    ~Actions() override;

    // Phones have neither keyboard nor controller until one is used. Lasts for the run.
    static inline Skin CurrentSkinToDisplay = Skin::Mobile;

    // The scene's owner: the cached one while it lives, else the first in the loaded scenes, else a new
    // object "Actions".
    static Actions& Instance();
    static MenuActions& Menu();
    static GameSceneActions& GameScene();
    static ZaddActions& Zadd();
    static SheetEditorActions& SheetEditor();
    static ControllerSlots& MultiplayerControllers();
    static Skin SkinToDisplay() { return CurrentSkinToDisplay; }
    // Xbox styles give Xbox, PlayStation styles PlayStation, any other Xbox.
    static Skin GetSkin(engine::ControllerStyle style);

    // Local-multiplayer upkeep (only while multiplayer is active).
    void MultiplayerBindingUpdate();
    void Assign();
    void ClearAndReassign();
    void DestroyDetachedControllers();
    // One compaction pass towards slot 0.
    void ReorderControllers();
    // Gives each slot without a controller device the next free attached controller, else (once) the
    // keyboard player.
    void AutoAssignNewControllers();

    // After the game's steps, so that the late step stores the selection state once every reader has seen it.
    int ExecutionOrder() const override { return 9000; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateSkin();
    void DestroyControllers();

    std::unique_ptr<SheetEditorActions> sheetEditor;
    std::unique_ptr<GameSceneActions> gameScene;
    std::unique_ptr<ZaddActions> zadd;
    std::unique_ptr<MenuActions> menu;
    ControllerSlots multiplayerControllers;
};
