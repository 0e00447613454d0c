#pragma once
// The hub overlay placed into the hub scene: the world previews with their title, the songs box and its
// tabs, the navigation box with the play button, the difficulty and song-info boxes of the map, the
// download overlay over everything, and the song preview player.
//
//     auto overlay = HubOverlayScene::Build(scene, uiCamera);  // before the map's controller starts
//
// The overlay is one canvas, "ChickenUI", carrying ChickenUIManager with its world graphics (one entry per
// song pack: illustration, palette, shadow colour), the side illustration and the challenge-mode skin. It
// faces `camera` (a screen-space camera canvas, so that camera's image effects cover it) or, without one,
// lies over the screen. Its layout fits portrait and landscape screens: the boxes stack in a column on a
// tall screen and stand side by side on a wide one.
//
// Text tables: the overlay reads the scene's GlobManager, main table `MainTextTable` (pack ids,
// "weeklyfreesongs", "challenge1" .. "challenge55") and second table `SubTextTable` ("easy", "normal",
// "hard", "arcade").

#include <vector>

#include "frontend/hub/flow/chicken_ui_manager.h"

namespace engine {
class Camera;
class Object;
class Scene;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class DownloadSongMenuManager;
class SongPreviewManager;

struct HubOverlayParts {
    engine::Object* overlay = nullptr;  // "ChickenUI": the canvas carrying the manager
    ChickenUIManager* manager = nullptr;
    engine::Object* download = nullptr;  // "DownloadSongMenu": its own canvas, over the overlay
    DownloadSongMenuManager* downloadManager = nullptr;
    SongPreviewManager* preview = nullptr;  // on "SongPreview", with its audio source
};

class HubOverlayScene {
public:
    static constexpr const char* MainTextTable = "main";  // content/text/main.json
    static constexpr const char* SubTextTable = "main";
    static constexpr int SortingOrder = 50;          // of the overlay's canvas
    static constexpr int DownloadSortingOrder = 60;  // of the download overlay's canvas

    static HubOverlayParts Build(engine::Scene& scene, engine::Camera* camera = nullptr);

    // The scene settings of the overlay's view: one world graphics entry per pack of SongPack::All(), in
    // map order.
    static std::vector<ChickenUIManager::WorldGraphicsPack> WorldGraphics();
};

}  // namespace QUOR::Menus::ChallengeMode
