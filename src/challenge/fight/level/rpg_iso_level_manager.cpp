/*
 * Runs a level of the fight scene from the chosen variation to the blows of its fights. The
 * variation lives in a process-wide table, so it outlasts the manager, which reads it on start to
 * choose between a challenge, a default fight, a story level or a tool. For a challenge or default
 * level, a fight is drawn, its enemies' health is computed from the song's ticks, and the result
 * is appended to a hero-team script. SetNextFight then creates the enemies and replaces the
 * current fight, and tick judgements are turned into actions on that fight according to the
 * current phase.
 */
#include "challenge/fight/level/rpg_iso_level_manager.h"

#include <cmath>
#include <stdexcept>

#include "challenge/fight/actors/enemies_manager.h"
#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/fights/kteam.h"
#include "challenge/fight/level/challenge_descriptor.h"
#include "data/songs/song_pack.h"
#include "effects/special/special_effect_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/loader/level_variations.h"
#include "gameplay/screens/screen_texts.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/script/kscript_manager.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

using Variation = RpgIsoLevelManager::LevelVariation;

constexpr const char* kDefaultShader = "Sprites/Default";
constexpr const char* kBehindObjectShader = "Sprites/Behind Object";
constexpr float kFightLength = 8;          // beats of the run to a fight, and of each phase
constexpr float kLastWindowLength = 5.6f;  // beats of the fourth attack phase that still count

// The song of challenge 1..55: slot s of world k is challenge (k - 1) * 5 + s, as the song packs list them.
const std::string& ChallengeSongId(int challenge) {
    // Challenge 12 gives 11 / 5 = 2 and 11 % 5 = 1, so the second song of the third pack.
    // Numbering starts at 1: a challenge of 0 would give a remainder of -1 and index far out of
    // range.
    return *SongPack::All()[static_cast<size_t>((challenge - 1) / 5)]
                ->Songs()[static_cast<size_t>((challenge - 1) % 5)];
}

// The table the gameplay layer's level routing and level controller read once installed.
class ChallengeVariations final : public LevelVariations {
public:
    // Copies every id out of the song packs, so the packs must hold all 55 songs by the time
    // Table() is first called.
    ChallengeVariations() {
        for (int challenge = 1; challenge <= 55; ++challenge)
            songs_.emplace_back(ForChallenge(challenge), ChallengeSongId(challenge));
    }
    std::span<const std::pair<int, std::string>> ChallengeSongs() const override { return songs_; }
    int CurrentLevelVariation() const override { return current_; }
    void SetCurrentLevelVariation(int variation) override { current_ = variation; }

private:
    // Filled by the constructor and not changed afterwards, which keeps the spans handed out by
    // ChallengeSongs valid.
    std::vector<std::pair<int, std::string>> songs_;
    int current_ = Unknown;
};

// InstallVariations hands out the address of this object, so it has to be a static that outlives
// every scene.
ChallengeVariations& Table() {
    static ChallengeVariations table;
    return table;
}

// Any judgement other than these two counts as a failure, in attack and in defence alike.
bool IsSuccess(TickValidation judgement) {
    return judgement == TickValidation::Cool || judgement == TickValidation::Perfect;
}

// Passes a missing hero on as a null renderer, which SetSeeThroughWalls filters out at the end.
engine::SpriteRenderer* HeroRenderer(TeamMember* hero) {
    return hero ? hero->SpriteRenderer() : nullptr;
}

}  // namespace

std::string ToString(RpgIsoLevelManager::LevelVariation variation) {
    const int value = static_cast<int>(variation);
    switch (variation) {
        case Variation::Unknown:
            return "Unknown";
        case Variation::FightCreator:
            return "FightCreator";
        case Variation::Main1:
            return "Main1";
        case Variation::Main2:
            return "Main2";
        case Variation::Editor:
            return "Editor";
        default:
            break;
    }
    // The inverse of ChallengeVariation: 16 becomes "Challenge12", while a value outside the
    // enumeration, such as 60, falls through to its plain number.
    if (value >= 5 && value <= 59) return "Challenge" + std::to_string(value - 4);
    return std::to_string(value);
}

std::string ToString(RpgIsoLevelManager::Phase phase) {
    switch (phase) {
        case RpgIsoLevelManager::Phase::Exploration:
            return "Exploration";
        case RpgIsoLevelManager::Phase::FightAttack:
            return "FightAttack";
        case RpgIsoLevelManager::Phase::FightDefend:
            return "FightDefend";
        case RpgIsoLevelManager::Phase::Story:
            return "Story";
    }
    // Reached only by a value that is none of the four enumerators, as each of those returns
    // above.
    return std::to_string(static_cast<int>(phase));
}

// ---------------------------------------------------------------------------------------------- run-long
// state

Variation RpgIsoLevelManager::CurrentLevelVariation() {
    // Goes through whichever table is installed at the moment, so reads and writes also work
    // before InstallVariations and its hand-over keeps their value.
    return static_cast<Variation>(LevelVariations::Get().CurrentLevelVariation());
}

void RpgIsoLevelManager::SetCurrentLevelVariation(Variation variation) {
    LevelVariations::Get().SetCurrentLevelVariation(static_cast<int>(variation));
}

bool RpgIsoLevelManager::IsInChallengeMode() {
    // Tests only the lower bound, so a value above 59 counts as challenge mode too. It gets no
    // descriptor, and Start then logs an error and builds no fight script.
    return static_cast<int>(CurrentLevelVariation()) > static_cast<int>(Variation::Editor);
}

std::span<const std::pair<Variation, std::string>> RpgIsoLevelManager::ChallengeSongs() {
    // Built once, on the first call, and never altered, so the returned span stays valid. The rows
    // are typed with the enumeration, unlike the int rows of the gameplay layer's table.
    static const std::vector<std::pair<Variation, std::string>> songs = [] {
        std::vector<std::pair<Variation, std::string>> rows;
        for (int challenge = 1; challenge <= 55; ++challenge)
            rows.emplace_back(ChallengeVariation(challenge), ChallengeSongId(challenge));
        return rows;
    }();
    return songs;
}

std::optional<std::string> RpgIsoLevelManager::ChallengeSong(Variation variation) {
    for (const auto& [row, song] : ChallengeSongs())
        if (row == variation) return song;
    return std::nullopt;
}

void RpgIsoLevelManager::InstallVariations() {
    LevelVariations& current = LevelVariations::Get();
    if (&current == &Table()) return;
    // Carries the chosen variation over before the switch, so that whoever reads through the new
    // table finds it there at once. The reference taken above still names the old table.
    Table().SetCurrentLevelVariation(current.CurrentLevelVariation());
    LevelVariations::Install(&Table());
}

RpgIsoLevelManager* RpgIsoLevelManager::Instance() {
    static engine::Ref<RpgIsoLevelManager> cache;
    // The cache outlives scenes, so a manager whose object is being destroyed must not be handed
    // out; a new search runs instead. A search that finds nothing is repeated on the next call.
    if (RpgIsoLevelManager* cached = cache.Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    cache = engine::Engine::Current().FindObjectOfType<RpgIsoLevelManager>();
    return cache.Get();
}

// ---------------------------------------------------------------------------------------------- the rules

std::array<std::pair<float, float>, 4> RpgIsoLevelManager::HealthWindows(float s, float c) {
    // Summed left to right in single precision, as the beats of the script add up.
    std::array<std::pair<float, float>, 4> windows;
    for (int k = 0; k < 4; ++k) {
        // One attack and one defence phase of 8 beats each put 16 beats between windows. With s =
        // 0 and c = 2 the windows are 10 to 18, 26 to 34, 42 to 50 and 58 to 63.6. The 8 beats
        // before the opening are the run, so this must agree with the lengths GenerateAutoKScript
        // gives its script.
        const float start =
            k == 0 ? s + kFightLength + c : s + kFightLength + c + 16.f * static_cast<float>(k);
        windows[static_cast<size_t>(k)] = {start, start + (k == 3 ? kLastWindowLength : kFightLength)};
    }
    return windows;
}

// Each share is rounded on its own, so the points need not add up to the ticks. Six enemies of
// multiplier 1 sharing 100 ticks get 17 each, 102 in all; with 15 ticks each share is 2.5 and
// rounds to 2, 12 in all. No enemies give an empty result without any division, and zero ticks
// give every enemy zero points. The result keeps the order of the enemies, repeated kinds
// included.
std::vector<int> RpgIsoLevelManager::ShareHealthPoints(int ticks, std::span<const EnemyType> enemies) {
    double sum = 0;
    for (EnemyType type : enemies) sum += EnemiesManager::GetHealthPointsMultiplier(type);
    const float multipliers = static_cast<float>(sum);
    std::vector<int> points;
    points.reserve(enemies.size());
    for (EnemyType type : enemies) {
        // Single precision and dividing before multiplying are part of the result: another order
        // of operations could move a share across a half and change an enemy's points.
        const float share =
            static_cast<float>(ticks) / multipliers * EnemiesManager::GetHealthPointsMultiplier(type);
        // The default rounding mode rounds halves to the even integer.
        points.push_back(static_cast<int>(std::nearbyint(share)));
    }
    return points;
}

FightDescriptor RpgIsoLevelManager::DefaultFight() {
    return FightDescriptor(std::vector<EnemyType>(6, EnemyType::ClassicBlack), FightFormation::E6Classic);
}

// ---------------------------------------------------------------------------------------------- the level

void RpgIsoLevelManager::Awake() {
    // Looked up once here, because SetSeeThroughWalls may switch between the two repeatedly during
    // the level.
    defaultShader_ = engine::Shaders::Find(kDefaultShader);
    behindObjectShader_ = engine::Shaders::Find(kBehindObjectShader);
    // Only the second story level keeps its story character.
    if (engine::Object* character = GetObject().FindDescendant(StoryCharacterName);
        character && CurrentLevelVariation() != Variation::Main2)
        engine::Engine::Current().Destroy(*character);
}

void RpgIsoLevelManager::Start() {
    // Read once, so that the descriptor, the log message and the choice of script below all
    // concern the same variation.
    const Variation variation = CurrentLevelVariation();
    if (IsInChallengeMode()) {
        descriptor_ = ChallengeDescriptor::GetChallengeDescriptor(static_cast<int>(variation));
        if (!descriptor_)
            // No fight can be drawn: the song plays without enemies.
            engine::Log::Error("No challenge descriptor found for {}. Please edit ChallengeDescriptor class.",
                               ToString(variation));
        // Without a descriptor, no effects: those of the level played before must not run again.
        SpecialEffectManager::SpecialEffects =
            descriptor_ ? descriptor_->SpecialEffects : SpecialEffectManager::EffectList{};
    }

    // The story levels' texts, and the camera the second one pans.
    if (!globJson.text.empty()) LevelGlob = ScreenTexts::Read(globJson);
    cameraLink = engine::Engine::Current().FindObjectOfType<KestradToolbox::CameraLink>();

    // Every script of the level is made after this: the switch drops the scripts that exist.
    KestradToolbox::KScriptManager::Instance().ChangeTimeMode(
        KestradToolbox::KScriptManager::TimeMode::Beats);

    // The scripts are built after the descriptor, the texts, the camera link and the time mode,
    // since they may depend on each of them.
    switch (variation) {
        case Variation::FightCreator:
            BuildFightCreator();
            break;
        case Variation::Editor:
            BuildEditor();
            break;
        case Variation::Main1:
            BuildMain1();
            break;
        case Variation::Main2:
            BuildMain2();
            break;
        default:
            // Unknown is not a challenge and gets a default fight. A challenge whose descriptor
            // was not found gets no script at all, rather than a default fight.
            if (!IsInChallengeMode() || descriptor_) {
                KTeam& script = KTeam::New();
                script.ExecTime(
                    0);  // a script without a parent starts at 0: the first fight runs from beat 0
                GenerateAutoKScript(script);
            }
            break;
    }

    // The handle is stored in a member because the handler captures this manager. Without a sheet
    // nothing is subscribed, and no judgement reaches a fight from here.
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        validated_ =
            sheet->TickValidated.Subscribe([this](const QUORLibrary::Tick& tick, TickValidation judgement) {
                Instance_TickValidated(tick, judgement);
            });
}

void RpgIsoLevelManager::Update() {
    if (CurrentLevelVariation() == Variation::FightCreator) UpdateFightCreator();
}

// Draws a fight, counts the ticks of its four attack windows, shares them out as health points and
// appends the steps that lead into the fight. The enemies themselves are not created here: their
// descriptors travel with the script. The script's start beat must be settled before the call,
// since the windows are measured from it.
void RpgIsoLevelManager::GenerateAutoKScript(KTeam& autoScript) {
    FightDescriptor fight;
    if (descriptor_) {
        const auto& fights = descriptor_->FightDescriptors;
        // Checked before the draw, because an empty range has no index to give. The script is left
        // as it was.
        if (fights.empty()) {
            engine::Log::Error("The challenge {} has no fight: no fight is set up",
                               ToString(CurrentLevelVariation()));
            return;
        }
        // The index relies on Range leaving out its upper bound: three fights must yield 0, 1 or
        // 2. Nothing remembers earlier draws, so the same fight can come up twice in a row.
        fight = fights[static_cast<size_t>(
            engine::Engine::Current().random.Range(0, static_cast<int>(fights.size())))];
    } else {
        fight = DefaultFight();
    }

    const float c = static_cast<float>(KTeam::StartFightDuration());
    const float s = autoScript.startAt.value_or(0.f);
    // Stays 0 when there is no sheet, which gives every enemy zero health points.
    int ticks = 0;
    if (const MusicsheetManager* sheet = MusicsheetManager::Instance())
        for (const auto& [start, end] : HealthWindows(s, c)) ticks += sheet->GetTicksCountBetween(start, end);

    const std::vector<int> points = ShareHealthPoints(ticks, fight.Enemies);
    std::vector<EnemyDescriptor> enemies;
    enemies.reserve(fight.Enemies.size());
    // ShareHealthPoints returns one value per enemy in the same order, so index i pairs a kind
    // with its own share.
    for (size_t i = 0; i < fight.Enemies.size(); ++i) enemies.emplace_back(fight.Enemies[i], points[i]);

    // The run of 8 beats and the opening place this attack exactly on the first health window:
    // from beat 10 to 18 when s = 0 and c = 2. Changing a length here without HealthWindows would
    // size the enemies from the wrong ticks.
    autoScript.RunToNextFight(kFightLength, std::move(enemies), fight.Formation)
        .StartFight()
        .Attack(kFightLength);
}

void RpgIsoLevelManager::SetNextFight(std::span<const EnemyDescriptor> enemies,
                                      engine::Vec3 enemiesBasePosition, FightFormation formation) {
    EnemiesManager* factory = EnemiesManager::Instance();
    // Thrown before anything is touched, so the previous fight stays current.
    if (!factory) throw std::logic_error("A fight needs the scene's EnemiesManager");
    auto fight = std::make_shared<Fight>();
    for (const EnemyDescriptor& descriptor : enemies)
        fight->Enemies.emplace_back(factory->GenerateEnemy(descriptor.Enemy, descriptor.HealthPoints));
    // The fight becomes current only once all its enemies exist, and before they are placed,
    // because the placing call works on CurrentFight and returns early when there is none.
    CurrentFight = std::move(fight);
    SetCurrentFightRelativeEnemyPositions(enemiesBasePosition, Fight::GetFormationPositions(formation));
}

void RpgIsoLevelManager::SetCurrentFightRelativeEnemyPositions(engine::Vec3 basePosition,
                                                               FightFormation formation) {
    SetCurrentFightRelativeEnemyPositions(basePosition, Fight::GetFormationPositions(formation));
}

// Slots and enemies are paired by index and the shorter list ends the loop: with three slots and
// five enemies, the last two stay where they are. An enemy that no longer exists is skipped
// without shifting the others to new slots.
void RpgIsoLevelManager::SetCurrentFightRelativeEnemyPositions(engine::Vec3 basePosition,
                                                               std::span<const FormationSlot> slots) {
    if (!CurrentFight) return;
    const auto& fighters = CurrentFight->Enemies;
    for (size_t i = 0; i < slots.size() && i < fighters.size(); ++i)
        if (Enemy* enemy = fighters[i].Get())
            enemy->SetRelativeEnemyPosition(basePosition, slots[i].gridX, slots[i].gridY);
}

void RpgIsoLevelManager::Instance_TickValidated(const QUORLibrary::Tick&, TickValidation tickValidation) {
    // Ticks can be judged before the first fight has been set up, during the first run for
    // instance.
    if (!CurrentFight) return;
    const bool success = IsSuccess(tickValidation);
    switch (CurrentPhase) {
        case Phase::FightDefend:
            // In the formation tester the enemies' attacks miss whatever the judgement, so the
            // heroes take no blow there.
            if (success || CurrentLevelVariation() == Variation::FightCreator)
                CurrentFight->EnemyAttackMiss();
            else
                CurrentFight->EnemyAttack();
            break;
        case Phase::FightAttack:
            if (success)
                CurrentFight->TeamAttack();
            else
                CurrentFight->TeamAttackMiss();
            break;
        // Between fights and in story scenes a judgement has no effect on the fight, even though
        // the last one may still be set.
        case Phase::Exploration:
        case Phase::Story:
            break;
    }
}

// Affects only the heroes and the enemies alive at the time of the call. Enemies created later are
// not covered, so the setting has to be applied again for a new fight.
void RpgIsoLevelManager::SetSeeThroughWalls(bool value) {
    engine::Shader* shader = value ? behindObjectShader_.Get() : defaultShader_.Get();
    if (!shader) return;  // logged when it was looked up
    std::vector<engine::SpriteRenderer*> renderers;
    if (Team* team = Team::Instance()) {
        renderers.push_back(HeroRenderer(team->Zadd()));
        renderers.push_back(HeroRenderer(team->Pelk()));
    }
    if (CurrentFight)
        for (Enemy* enemy : CurrentFight->AliveEnemies()) renderers.push_back(enemy->SpriteRenderer());
    for (engine::SpriteRenderer* renderer : renderers)
        if (renderer) renderer->GetMaterial().SetShader(shader);
}

}  // namespace QUOR::Levels::RpgIsoFight
