#pragma once
// The level manager of the fight scene "RpgIsoFight", the scene every level is played in.
//
// The level variation (which challenge the scene plays) is run-long state: the hub and the level routing
// write it before the scene loads, through the gameplay layer's variation table that this class installs.
// When the scene starts, the manager fetches the challenge from the catalogue, hands its special effects to
// the scheduler, switches the sequencer to song beats and builds the heroes' first fight script; then it
// draws each fight of the challenge and sizes its enemies' health points from the ticks the song holds in
// the fight's attack phases, and it turns every tick judgement into a blow, a missed blow, a hit taken or a
// dodge.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "challenge/types/fight_types.h"
#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "gameplay/sheet/signal.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace QUORLibrary {
class Tick;
}
namespace engine {
class Shader;
}
namespace KestradToolbox {
class CameraLink;
}

namespace QUOR::Levels::RpgIsoFight {

class ChallengeDescriptor;
class Fight;
class KTeam;

class RpgIsoLevelManager : public engine::Component {
public:
    // The level kinds of the scene. Challenge N is N + 4.
    enum class LevelVariation : int32_t {
        Unknown = 0,  // nothing chosen yet: endless default fights
        FightCreator = 1,
        Main1 = 2,
        Main2 = 3,
        Editor = 4,
        Challenge1 = 5,
        Challenge2 = 6,
        Challenge3 = 7,
        Challenge4 = 8,
        Challenge5 = 9,
        Challenge6 = 10,
        Challenge7 = 11,
        Challenge8 = 12,
        Challenge9 = 13,
        Challenge10 = 14,
        Challenge11 = 15,
        Challenge12 = 16,
        Challenge13 = 17,
        Challenge14 = 18,
        Challenge15 = 19,
        Challenge16 = 20,
        Challenge17 = 21,
        Challenge18 = 22,
        Challenge19 = 23,
        Challenge20 = 24,
        Challenge21 = 25,
        Challenge22 = 26,
        Challenge23 = 27,
        Challenge24 = 28,
        Challenge25 = 29,
        Challenge26 = 30,
        Challenge27 = 31,
        Challenge28 = 32,
        Challenge29 = 33,
        Challenge30 = 34,
        Challenge31 = 35,
        Challenge32 = 36,
        Challenge33 = 37,
        Challenge34 = 38,
        Challenge35 = 39,
        Challenge36 = 40,
        Challenge37 = 41,
        Challenge38 = 42,
        Challenge39 = 43,
        Challenge40 = 44,
        Challenge41 = 45,
        Challenge42 = 46,
        Challenge43 = 47,
        Challenge44 = 48,
        Challenge45 = 49,
        Challenge46 = 50,
        Challenge47 = 51,
        Challenge48 = 52,
        Challenge49 = 53,
        Challenge50 = 54,
        Challenge51 = 55,
        Challenge52 = 56,
        Challenge53 = 57,
        Challenge54 = 58,
        Challenge55 = 59,
    };
    static constexpr LevelVariation ChallengeVariation(int challenge) {
        return static_cast<LevelVariation>(challenge + 4);
    }

    enum class Phase : int32_t { Exploration = 0, FightAttack = 1, FightDefend = 2, Story = 3 };

    // x distance from the end of the heroes' run to the base position of the next fight's enemies.
    static constexpr float EnemiesDistanceFromHeroes = 2.38f;

    // --- run-long state

    // Kept until written again, across scenes; Unknown before the first write.
    static LevelVariation CurrentLevelVariation();
    static void SetCurrentLevelVariation(LevelVariation variation);
    // Any challenge variation, in arcade mode as well.
    static bool IsInChallengeMode();
    // Variation -> song id, Challenge1 to Challenge55 in that order. Never changes.
    static std::span<const std::pair<LevelVariation, std::string>> ChallengeSongs();
    // The song of a challenge variation; nullopt for any other.
    static std::optional<std::string> ChallengeSong(LevelVariation variation);
    // Makes the gameplay layer's level routing and level controller read and write this class's
    // variation and song table. Idempotent; the variation written so far is kept.
    static void InstallVariations();

    // The scene's manager while its object lives, else the first one found; nullptr when there is none.
    static RpgIsoLevelManager* Instance();

    // --- the level

    // The fight set up last; none until the first run to a fight, then replaced by each next one.
    std::shared_ptr<Fight> CurrentFight;
    Phase CurrentPhase = Phase::Exploration;
    // Fights won since the scene started.
    int FightsWon = 0;

    // Scene setting: the variation to play when a level is started without a chosen song (development).
    LevelVariation debugLevelVariation = LevelVariation::Unknown;
    LevelVariation DebugLevelVariation() const { return debugLevelVariation; }

    // --- the development and story variations (story/story_levels.cpp)

    // The name of the story character that only the second story level keeps among the manager's
    // descendants.
    static constexpr const char* StoryCharacterName = "Brevan";

    // Scene settings: the level's text table (its story dialogue), and the fight the formation tester
    // shows (none while empty).
    KestradToolbox::Text::TextAsset globJson;
    std::vector<EnemyType> testerEnemies;
    FightFormation testerFightFormation = FightFormation::E3Classic;
    // The tester list applied last; none until the tester first applies one.
    std::optional<std::vector<EnemyType>> currentTesterEnemies;
    // Scene settings of the first story level, in beats: its three runs, and the phases of its three fights
    // (attack at each even index, defence at each odd one).
    int main1Exploration1Duration = 4;
    int main1Exploration2Duration = 4;
    int main1Exploration3Duration = 4;
    std::vector<int> main1Fight1Durations{2, 2};
    std::vector<int> main1Fight2Durations{2, 2};
    std::vector<int> main1Fight3Durations{2, 2};

    // The level's text table, read from globJson when the scene starts.
    KestradToolbox::Text::Glob LevelGlob;
    // The scene's camera link, found when the scene starts (the second story level pans it).
    engine::Ref<KestradToolbox::CameraLink> cameraLink;

    // The challenge played, fetched when the scene starts; none for Unknown.
    const std::shared_ptr<ChallengeDescriptor>& Descriptor() const { return descriptor_; }

    // The heroes and the living enemies of the current fight drawn so that they show through the scenery
    // in front of them (true), or plainly (false).
    void SetSeeThroughWalls(bool value);

    // Appends one random fight of the challenge to a hero-team script: the run to it, its opening and its
    // first attack phase, the enemies' health points sized from the ticks of its attack phases.
    void GenerateAutoKScript(KTeam& autoScript);
    // Creates the enemies of a fight on a formation and makes it the current fight.
    void SetNextFight(std::span<const EnemyDescriptor> enemies, engine::Vec3 enemiesBasePosition,
                      FightFormation formation);
    void SetCurrentFightRelativeEnemyPositions(engine::Vec3 basePosition, FightFormation formation);
    // Enemy i on slot i, for as many as both have.
    void SetCurrentFightRelativeEnemyPositions(engine::Vec3 basePosition,
                                               std::span<const FormationSlot> slots);

    // The judgement of a tick as a fight action of the current phase.
    void Instance_TickValidated(const QUORLibrary::Tick& linkedTick, TickValidation tickValidation);

    // --- the rules, apart from the scene

    // The four windows (start, end: both included) whose ticks size a fight whose script starts at beat
    // `scriptStart` and opens in `startFightDuration` beats: the first three attack phases and the first
    // 5.6 beats of the fourth.
    static std::array<std::pair<float, float>, 4> HealthWindows(float scriptStart, float startFightDuration);
    // `ticks` shared among the enemy kinds in proportion to their multipliers, each rounded to the nearest
    // integer, halves to the even one.
    static std::vector<int> ShareHealthPoints(int ticks, std::span<const EnemyType> enemies);
    // The fight of a level without a challenge.
    static FightDescriptor DefaultFight();

    // After the sheet runtime, which takes the level's ticks in its own start (the health sizing counts
    // them), and after the level controller.
    int ExecutionOrder() const override { return -50; }

protected:
    void Awake() override;
    void Start() override;
    // The formation tester's step; nothing in the other variations.
    void Update() override;

private:
    // The scripts of the tools' and story levels' variations (story/story_levels.cpp).
    void BuildFightCreator();
    void BuildEditor();
    void BuildMain1();
    void BuildMain2();
    // Shows the tester's fight: built anew when its list changed, placed again on its formation.
    void UpdateFightCreator();

    engine::Vec3 testerBasePosition_{0};
    std::shared_ptr<ChallengeDescriptor> descriptor_;
    engine::Ref<engine::Shader> defaultShader_;
    engine::Ref<engine::Shader> behindObjectShader_;
    Signal<const QUORLibrary::Tick&, TickValidation>::Subscription validated_;
};

// The enumeration name of a variation ("Challenge12"), its number when it has none.
std::string ToString(RpgIsoLevelManager::LevelVariation variation);
std::string ToString(RpgIsoLevelManager::Phase phase);

}  // namespace QUOR::Levels::RpgIsoFight
