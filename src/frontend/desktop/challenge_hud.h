#pragma once
// The desktop variant's head-up display over the hub map: for the selected point, the region's title, the
// challenge number and name, up to four effect icons and the three difficulty medals. Validate opens the
// difficulty chooser; a second Validate records the chosen difficulty and starts the map's validate
// animation; Cancel closes the chooser, or leaves the map for the desktop's level menu "LevelSelect".
//
// Children: "DifficultySelector", "Handicap1" .. "Handicap4" (sprite renderers), "MedalEasyFull",
// "MedalNormalFull", "MedalHardFull". The HUD hides itself when it starts; the desktop map flow shows it.

#include <string>

#include "data/saves/game_enums.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class ChallengeDifficultySelector;
class MapPoint;

class ChallengeHud : public engine::Component {
public:
    static constexpr int HandicapSlots = 4;
    static constexpr const char* LeaveScene = "LevelSelect";

    static void DeclareMembers(KestradToolbox::Members<ChallengeHud>& m);

    // The one made last, else the first found in the scene; nullptr when the scene has none.
    static ChallengeHud* Instance();

    engine::Ref<ChallengeDifficultySelector> difficultySelector;  // "DifficultySelector"
    engine::Ref<engine::SpriteRenderer> handicap1, handicap2, handicap3, handicap4;
    engine::Ref<engine::Object> medalEasyFull, medalNormalFull, medalHardFull;

    // Whether the HUD's own object is active.
    bool Show() const;
    void SetShow(bool shown);
    bool DifficultySelectorShow() const;

    // The texts, icons and medals of the selected point.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static engine::Ref<ChallengeHud>& StaticInstance();
};

// One difficulty of the chooser: its background, title, earned or empty medal, and a dark veil over it
// unless it is the chosen one.
//
// Children: "Hover" (the veil), "MedalFull", "MedalEmpty", "DifficultyTitle" (a text mesh); the background
// is the sprite renderer of the panel's own object.
class ChallengeDifficultyPanel : public engine::Component {
public:
    static constexpr engine::Color ActiveVeil{0, 0, 0, 0};
    static constexpr engine::Color InactiveVeil{0, 0, 0, 0.5f};

    static void DeclareMembers(KestradToolbox::Members<ChallengeDifficultyPanel>& m);

    engine::Ref<engine::SpriteRenderer> hover, medalFull, medalEmpty;
    engine::Ref<engine::TextMesh> title;
    engine::Ref<engine::SpriteRenderer> background;

    // Whether the earned medal's object is active.
    bool MedalEarned() const;
    void SetMedalEarned(bool earned);
    // The chosen panel has no veil.
    void SetIsActive(bool active);
    // Draws the panel on the sorting layer "Background" (true) or "Default" (false).
    void SetIsBackground(bool inBackground);
    std::string Title() const;
    void SetTitle(const std::string& text);

protected:
    void Awake() override;
};

// The three panels stacked in a container that slides so that the chosen one sits in the middle: Easy on
// top, Hard at the bottom. Up and Down step through them, round the ends.
//
// Children: "Panels" (the container), "Arrow Up", "Arrow Down"; the three panels are scene settings.
class ChallengeDifficultySelector : public engine::Component {
public:
    static constexpr float PanelStep = 0.27f;  // local units between two panels
    static constexpr const char* StepSound = "defil";

    static void DeclareMembers(KestradToolbox::Members<ChallengeDifficultySelector>& m);

    engine::Ref<ChallengeDifficultyPanel> easyPanel, normalPanel, hardPanel;
    engine::Ref<engine::Object> panels;
    engine::Ref<engine::Object> arrowUp, arrowDown;

    Difficulty SelectedDifficulty() const { return selectedDifficulty; }
    // Veils every panel but the chosen one and slides the container to it; another value (Ubber) is kept
    // with every panel veiled and the container where it was.
    void SetSelectedDifficulty(Difficulty difficulty);
    bool Show() const;
    void SetShow(bool shown);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Difficulty selectedDifficulty = Difficulty::Easy;
};

// The challenge the map has selected, and whether the game save has it cleared on each difficulty.
struct SelectedChallenge {
    MapPoint* point = nullptr;  // nullptr without a map or a selected point
    bool easy = false, normal = false, hard = false;

    static SelectedChallenge Now();
};

}  // namespace QUOR::Menus::ChallengeMode
