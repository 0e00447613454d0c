#pragma once
// The hub overlay drawn over the map: the world previews (one world per song pack, chosen with the arrows)
// and the map view (one point per level). A scene singleton with its own state machine:
//
//     Transition --ShowUI()--> WorldPreviews --Validate--> (crop, hover, pixels) --> Map --Validate--> level
//          ^                       |  Back: to the start screen             |  Back: world previews (Classic)
//          +-----------------------+----------------------------------------+        or start screen (weekly)
//
// Every change is a script of the sequencer timed in seconds, started when the operation is called; while it
// runs the state is Transition and Validate, Back, Next and Previous are ignored. A validation whose song
// must be downloaded hands over to the download overlay and stays in Transition until EndDownloading.
//
// Two files implement it. flow/chicken_ui_manager.cpp: DeclareMembers (with the child wiring), Instance,
// Awake (which calls SetUpView), Start, Update (which calls UpdateViewEachFrame), the state machine and the
// Show... forwarding. overlay/chicken_ui_view.cpp: SetUpView (wiring, shaders, cameras and effects),
// UpdateViewEachFrame, SetGameMode, ShowSongsBoxOrSongsInfos, UpdateView and GetSongPackFromChallenge.
//
// Children: "WorldPreview", "SongsBox", "Title Box", "Navigation Box", "DifficultyBox", "SongInfosBox".

#include <string>
#include <vector>

#include "data/saves/game_enums.h"
#include "data/state/data_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Camera;
class Shader;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine
namespace KestradToolbox {
class KVoid;
}
class CropImageEffect;
class ColorHoverImageEffect;
class GlitchImageEffect;
class SongPack;

namespace QUOR::Menus::ChallengeMode {

class WorldPreviewManager;
class SongsBoxManager;
class TitleBoxManager;
class NavigationBoxManager;
class DifficultyBoxManager;
class SongInfosBoxManager;

class ChickenUIManager : public engine::Component {
public:
    enum class State { Transition = 0, WorldPreviews = 1, Map = 2 };

    // The graphics of one world, one entry per song pack id (scene setting).
    struct WorldGraphicsPack {
        std::string _songPackId;
        engine::Color _shadowColor{0, 0, 0, 1};
        const engine::Sprite* _illustration = nullptr;
        const engine::Sprite* _palette = nullptr;
    };

    static constexpr const char* SwapColorShaderName = "UI/Default Swap Palette";

    static void DeclareMembers(KestradToolbox::Members<ChickenUIManager>& m);

    // The scene's overlay, found on first use and cached; nullptr when the scene has none.
    static ChickenUIManager* Instance();

    // ---- state machine
    State CurrentState() const { return currentState_; }
    void SetCurrentState(State state) { currentState_ = state; }
    bool CanInteract() const { return currentState_ != State::Transition; }
    bool CanGoBack() const { return true; }

    // Enters WorldPreviews: songs box, title box and navigation box shown, view refreshed.
    void ShowUI();
    // One world (WorldPreviews) or one point (Map) along; neither wraps around.
    void Next();
    void Previous();
    // The difficulty the next level is played at (in memory; saved with the next save).
    void ChangeDifficulty(Difficulty difficulty);
    // Map: previews the selected point's song; otherwise stops the preview.
    void TryToPlayPreviewSong();
    // The play button (false) and the end of a download (true, without a second haptic or sound).
    void Validate(bool fromEndDownloading);
    // The download overlay hands back: Map, then the level unless the player cancelled.
    void EndDownloading(bool canceled);
    // The script that reveals the map (0.8 s, ending in Map); it starts when chained after another script.
    KestradToolbox::KVoid& ShowMapAnimation();
    // The back control: from the world previews to the start screen, from the map to the world previews
    // (Classic) or to the start screen (WeeklyFreeSongs).
    void Back();

    // ---- boxes (each forwards to one box's Show)
    bool ShowWorldPreview() const;
    void SetShowWorldPreview(bool shown);
    bool ShowSongsBox() const;
    void SetShowSongsBox(bool shown);
    bool ShowTitleBox() const;
    void SetShowTitleBox(bool shown);
    bool ShowNavigationBox() const;
    void SetShowNavigationBox(bool shown);
    bool ShowDifficultyBox() const;
    void SetShowDifficultyBox(bool shown);
    bool ShowSongTitle() const;
    void SetShowSongTitle(bool shown);
    bool ShowSongChallengeInfos() const;
    void SetShowSongChallengeInfos(bool shown);

    ColorHoverImageEffect* ColorHover() const;

    // ---- view side (overlay/chicken_ui_view.cpp)
    // Switches the game mode and re-skins; without force only a real change outside Transition acts.
    void SetGameMode(DataManager::GameMode gameMode, bool force);
    // The boxes of the Map state: song title, challenge infos in Challenge mode, difficulty box.
    void ShowSongsBoxOrSongsInfos();
    // One full refresh of every box from the catalogue and the game save.
    void UpdateView();
    // The world of a 0-based map index: the pack at index / 5 of SongPack::All().
    static const SongPack& GetSongPackFromChallenge(int challengeIndex);

    // Scene settings of the view side.
    const engine::Sprite* _sideSprite = nullptr;
    std::vector<WorldGraphicsPack> _worldGraphicsPacks;
    const engine::Sprite* _evilPalette = nullptr;
    engine::Color _evilShadowColor{0.3f, 0, 0.1f, 1};

    engine::Ref<WorldPreviewManager> _worldPreviewManager;    // "WorldPreview"
    engine::Ref<SongsBoxManager> _songsBoxManager;            // "SongsBox"
    engine::Ref<TitleBoxManager> _titleBoxManager;            // "Title Box"
    engine::Ref<NavigationBoxManager> _navigationBoxManager;  // "Navigation Box"
    engine::Ref<DifficultyBoxManager> _difficultyBoxManager;  // "DifficultyBox"
    engine::Ref<SongInfosBoxManager> _songInfosBoxManager;    // "SongInfosBox"

    // Id of the song pack whose world is shown.
    std::string _currentSongPackId;

    engine::Shader* swapColorShader = nullptr;
    engine::Shader* textBitmapShadowShader = nullptr;
    std::vector<engine::Ref<engine::UiImage>> swappableImages;
    std::vector<engine::Ref<engine::Text>> bitmapShadowTexts;
    engine::Ref<GlitchImageEffect> glitchImageEffect;
    engine::Ref<CropImageEffect> cropImageEffect;
    engine::Ref<ColorHoverImageEffect> colorHoverImageEffect;
    engine::Ref<engine::Camera> spritesCamera, mainCamera, zidezorCamera;
    int lastScreenWidth = 0, lastScreenHeight = 0;  // pixels, at the last refresh
    bool firstFrameDone = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // View side: the wiring and the set-up of shaders, cameras and effects (called from Awake).
    void SetUpView();
    // View side: the per-frame refresh (first frame, screen-size changes; called from Update).
    void UpdateViewEachFrame();

    State currentState_ = State::Transition;
};

}  // namespace QUOR::Menus::ChallengeMode
