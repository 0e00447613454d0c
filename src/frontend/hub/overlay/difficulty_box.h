#pragma once
// The difficulty box of the map: one row per difficulty (Easy, Normal, Hard) with the best score and the
// medal of the selected point's song, and the choice of the difficulty the next level is played at.
//
// A row of the chosen difficulty shows bright; the others carry their "Hover" veil. A tap on another row,
// or select-up / select-down of the menu actions (not circular: up stops at Easy, down at Hard), changes
// the choice through ChickenUIManager::ChangeDifficulty.
//
// Arcade mode: "--%" and no medal before a grade is recorded, else the best score truncated to a whole
// percent ("98%" for 0.987) and the medal of its grade. Challenge mode: no score, and the cleared medal on
// each difficulty the challenge is cleared on.
//
// Children of the box: "Easy", "Normal", "Hard". Children of a row: "Difficulty Name", "MedalContent",
// "Hover", "Score".

#include <string>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "frontend/hub/overlay/songs_box.h"
#include "toolkit/base/members.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class DifficultyBoxElement : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<DifficultyBoxElement>& m);

    Difficulty difficulty = Difficulty::Easy;        // scene setting
    engine::Ref<engine::Text> difficultyName;        // "Difficulty Name"
    engine::Ref<engine::UiImage> medalContentImage;  // "MedalContent"
    engine::Ref<engine::UiImage> hoverImage;         // "Hover"
    engine::Ref<engine::Text> score;                 // "Score"
    GradeMedals medalSprites;                        // scene settings

    // The score and the medal of the song (Arcade) or of the challenge (Challenge) on this row's difficulty.
    void UpdateView(const std::string& songId, int challengeCount);

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    // The name in the second text table ("easy", "normal", "hard") and the hover, every frame.
    void Update() override;
};

class DifficultyBoxManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<DifficultyBoxManager>& m);

    engine::Ref<DifficultyBoxElement> easyElement, normalElement, hardElement;  // "Easy", "Normal", "Hard"

    // UpdateView on the three rows, Easy first; nothing without the Easy row.
    void UpdateView(const std::string& songId, int challengeCount);

    bool Show() const;
    void SetShow(bool shown);

protected:
    void Awake() override;
    // Select-up and select-down, outside a scene transition.
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
