#pragma once
// The songs box of the world previews: the five songs of the world shown, each row with its title and a
// medal per difficulty, and the two game-mode tabs above it.
//
// Medals: in Arcade mode each difficulty shows the medal of the grade of its best recorded score (none
// before a grade is recorded); in Challenge mode the cleared medal (grade A's) on each difficulty the
// song's challenge is cleared on. A tap on a row previews its song; a tap while that preview plays stops it.
//
// Children of the box: "SongElement 1" .. "SongElement 5", "Tab Classic", "Tab Challenge". Children of a
// row: "Easy Medal", "Normal Medal", "Hard Medal", "Text", "Medals" (the medals' group), "PlayIcons" (two
// play markers "PlayOn" and "PlayOff", hidden whenever the row shows a song).

#include <memory>
#include <optional>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

class Song;
class SongPack;
namespace engine {
class Object;
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class GameModeTab;

// The medal sprites of a box row, one per grade (scene settings).
struct GradeMedals {
    const engine::Sprite* medalS = nullptr;
    const engine::Sprite* medalA = nullptr;
    const engine::Sprite* medalB = nullptr;
    const engine::Sprite* medalC = nullptr;
    const engine::Sprite* medalD = nullptr;
    const engine::Sprite* medalE = nullptr;
    const engine::Sprite* medalF = nullptr;

    // The medal of a grade; nullptr for none.
    const engine::Sprite* ForGrade(std::optional<Grade> grade) const;
    // The hub's medals ("hub/medal_s" .. "hub/medal_f").
    static GradeMedals Hub();
    // Gives the image the medal; without one the image is switched off (it would draw a flat rectangle).
    static void ShowOn(const engine::Ref<engine::UiImage>& image, const engine::Sprite* medal);
};

class SongBoxElement : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* NoSongTitle = "---";

    static void DeclareMembers(KestradToolbox::Members<SongBoxElement>& m);

    engine::Ref<engine::UiImage> easyMedal, normalMedal, hardMedal;  // "Easy Medal", "Normal Medal", ...
    engine::Ref<engine::Text> songTitle;                             // "Text"
    engine::Ref<engine::Object> medals;                              // "Medals"
    engine::Ref<engine::Object> playIcons;                           // "PlayIcons"
    engine::Ref<engine::UiImage> playOn, playOff;                    // "PlayOn", "PlayOff"
    GradeMedals medalSprites;                                        // scene settings

    const std::shared_ptr<Song>& SongToDisplay() const { return songToDisplay; }
    // Stores the song (none: the title "---") and refreshes the row.
    void SetSongToDisplay(std::shared_ptr<Song> song);
    void RefreshShownValues();
    // The medal of the best grade recorded for this row's song on `difficulty` in the current save.
    const engine::Sprite* GetMedalSprite(Difficulty difficulty) const;

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<Song> songToDisplay;
};

class SongsBoxManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<SongsBoxManager>& m);

    engine::Ref<SongBoxElement> songBoxElement1, songBoxElement2, songBoxElement3, songBoxElement4,
        songBoxElement5;                                // "SongElement 1" .. "SongElement 5"
    engine::Ref<GameModeTab> tabClassic, tabChallenge;  // "Tab Classic", "Tab Challenge"

    // Row k shows the catalogue's song of slot k (none when the catalogue lacks it), then UpdateView().
    // Nothing without a first row.
    void SetCurrentSongPack(const SongPack& pack);
    // Shows both tabs and selects the one of the current game mode (Classic for Arcade, Challenge for any
    // other); the desktop variant hides them.
    void UpdateView();

    bool Show() const;
    void SetShow(bool shown);

protected:
    void Awake() override;
};

}  // namespace QUOR::Menus::ChallengeMode
