#pragma once
// The opening of the hub scene "ChallengeMapSelect": what the player sees first.
//
// - First arrival (no song to play, as after the splash screen): the hub music starts at full volume, the
//   start screen's backdrop appears, the king background fades out over 1 s, then the start screen takes
//   presses.
// - Back from a level (DataManager::SongToPlay set): the screen stays black (the overlay's colour hover)
//   until the scene loader's transition ends; then the map is revealed in 0.8 s on the point just played.
//
// Both wait for the end of the loader's transition before anything moves. A full opening sequence (a
// castle, narrative texts, the title and a prompt) belongs to the desktop variant and runs only when
// DataManager::IsMobileVersion is false and DataManager::PlayChallengeIntro is true.
//
// Children: "Castle", "KingBackground", "KingHead", "WingRight", "WingLeft", "NarrativeText",
// "ClearBackground", "Characters", "Title", "Copyright", "WhiteHover", "PressButton" (with a MeshBlink),
// "Intro Chicken King", "Intro Start Screen".

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine
namespace KestradToolbox {
class KScript;
class KVoid;
}  // namespace KestradToolbox

namespace QUOR::Menus::ChallengeMode {

class Intro : public engine::Component {
public:
    enum class Phase { KingCastle = 0, StartScreenIntro = 1, StartScreen = 2, StartScreenOutro = 3 };

    static constexpr const char* MapPlaylist = "Map";
    static constexpr const char* OpeningPlaylist = "Opening";
    static constexpr const char* TitlePlaylist = "Title";
    static constexpr const char* ValidSound = "Chicken menu valid";

    static void DeclareMembers(KestradToolbox::Members<Intro>& m);

    // The scene's intro, found on first use; nullptr when the scene has none.
    static Intro* Instance();

    engine::Ref<engine::SpriteRenderer> castle, kingBackground, kingHead, wingRight, wingLeft;
    engine::Ref<engine::TextMesh> narrativeText;
    engine::Ref<engine::SpriteRenderer> clearBackground, characters, title, copyright, whiteHover;
    engine::Ref<engine::TextMesh> pressButton;
    engine::Ref<engine::Object> introChickenKing, introStartScreen;

    Phase currentPhase = Phase::KingCastle;

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool playing) { isPlaying_ = playing; }

    // The closing script of every opening: the hub music, then the map (back from a level) or the start
    // screen.
    KestradToolbox::KVoid& GetShowMapScript();
    // The end of the full sequence; after `parent` when given, else from the sequencer's current time.
    void AddEndIntroKScript(KestradToolbox::KScript* parent);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartFullSequence();

    bool isPlaying_ = false;
};

}  // namespace QUOR::Menus::ChallengeMode
