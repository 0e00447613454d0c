#pragma once
// The end-of-level medal screen ("EndLevelMedal"), reached when a level ends alive.
//
// When it starts it reports the finished level to the analytics log ("levelCompleted"), shows the score
// ratio as a whole percentage, records the result in the game save (a story song or a challenge cleared on
// the played difficulty and every easier one, or an arcade score with its grade) and writes the automatic
// save before it returns. Then a short sequence plays: the medal rises while it spins twice, the title fades
// in, the unlock lines (desktop builds only) and the prompt to go on appear.
//
// Unlocks are announced off the phone build only (DataManager::IsMobileVersion).
//
// Presses (a click, a touch in its first frame, or Validate / Cancel of the menu actions) skip the sequence
// in two steps, to its markers "Unlock" and "End"; a further press fades to the menu scene (on phones the hub
// "ChallengeMapSelect", where the point just played is selected again). Presses during a scene transition
// are ignored.
//
// Children: "MedalQUOR" (the medal), "ButtonNext" (the prompt, a sprite), "Unlock1" to "Unlock3" and "Score"
// (text meshes); the title is EndLevelMedalTitleManager's.

#include <optional>
#include <string>
#include <vector>

#include "data/state/data_manager.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
class SpriteRenderer;
class Text;
class TextMesh;
}  // namespace engine
namespace KestradToolbox {
class KGameObject;
}

// Holds the screen's title text.
class EndLevelMedalTitleManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<EndLevelMedalTitleManager>& m);

    // The scene's title manager, found on first use; nullptr when the scene has none.
    static EndLevelMedalTitleManager* Instance();

    engine::Ref<engine::Text> title;  // the child "Title"

    void SetTitle(const std::string& text);
    void SetColor(engine::Color color);
    // White with alpha 1 once faded in; clear without a title.
    engine::Color TitleColor() const;

protected:
    void Awake() override;
};

class EndLevelMedalManager : public engine::Component {
public:
    enum class Phase { Intro = 0, Unlock = 1, End = 2 };

    static constexpr const char* UnlockMarker = "Unlock";
    static constexpr const char* EndMarker = "End";
    static constexpr const char* AnalyticsEvent = "levelCompleted";
    // Tall screens (width / height below this) show the medal at width / height + 0.2.
    static constexpr float TallScreenRatio = 0.8f;

    static void DeclareMembers(KestradToolbox::Members<EndLevelMedalManager>& m);

    engine::Ref<engine::Object> medal;  // "MedalQUOR"
    engine::Ref<engine::SpriteRenderer> buttonNext;
    engine::Ref<engine::TextMesh> unlock1, unlock2, unlock3;
    engine::Ref<engine::TextMesh> score;

    Phase currentPhase = Phase::Intro;
    std::vector<std::string> unlockStrings;
    bool needsToSave = false;

    // The score text of a ratio: its whole percentage, truncated toward zero ("89%" for 0.8999).
    static std::string ScoreText(double ratio);

    // Adds the unlock lines of a song (and, for "veltrane", of "marmite" first) and unlocks it in arcade.
    void UnlockSong(const std::string& songId);
    void UnlockArcadeAndMultiplayer();

    // The unlock steps of the sequence for 0 to 3 lines; each returns the sequence to go on with.
    KestradToolbox::KGameObject& Unlock0Animation(KestradToolbox::KGameObject& sequence);
    KestradToolbox::KGameObject& Unlock1Animation(KestradToolbox::KGameObject& sequence);
    KestradToolbox::KGameObject& Unlock2Animation(KestradToolbox::KGameObject& sequence);
    KestradToolbox::KGameObject& Unlock3Animation(KestradToolbox::KGameObject& sequence);

protected:
    void Start() override;
    void Update() override;

private:
    void SendAnalytics() const;
    void PoseMedal();
    void HideTexts();
    void BuildSequence();
    void RecordResult();
    void Leave();
    // One unlock line: put at y, the "unlock" sound, then faded in while it rises 0.1 over 0.5 s.
    void LineStep(KestradToolbox::KGameObject& sequence, const engine::Ref<engine::TextMesh>& line,
                  size_t index, float y);
    void PlaceAt(KestradToolbox::KGameObject& sequence, engine::Ref<engine::Object> target, float y);
};
