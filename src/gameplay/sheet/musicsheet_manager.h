#pragma once
// The sheet runtime of a level: it holds the ticks of the played version that are not on screen yet,
// spawns a pooled view for each as soon as it enters the playfield's look-ahead window, shows and hides the
// targets, finds for each key the nearest unjudged view, and hands the player's presses to those views.
// It also starts the song half a second after it starts.
//
// It owns TickValidated, raised once for every judged tick head (after Stats counted it) to the player
// status, the level controller, the feedback and the fights, in subscription order. Its object is the
// parent of every tick view, popup and burst, and the frame in which the playfield places them.
//
// Each frame, in this order: scale the targets, drop the views gone back to their pools, show or hide the
// trigger targets and the button targets, spawn, find the nearest views, judge the presses. It steps after
// the song clock, the inputs and the playfield, and before the views.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/sheet/music_sheet.h"
#include "data/stats/tick_validation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "gameplay/sheet/signal.h"
#include "toolkit/base/members.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

class TickBehaviour;

class MusicsheetManager : public engine::Component {
public:
    using ValidationHandler = std::function<void(const QUORLibrary::Tick& linkedTick, TickValidation)>;
    // Per player slot: the beat at which that player judged the tick.
    using PlayersValidation = std::array<std::optional<float>, 4>;

    static constexpr const char* kValidationPool = "tickvalidation";
    static constexpr const char* kBurstPool = "tickburst";
    static constexpr const char* kButtonPool = "tickbutton";
    static constexpr const char* kTriggerPool = "ticktrigger";
    static constexpr float kSongStartDelay = 0.5f;  // seconds from the start to the song

    static void DeclareMembers(KestradToolbox::Members<MusicsheetManager>& m);

    // The cached manager while its object lives, else the first one among the active objects; nullptr when
    // the loaded scenes have none.
    static MusicsheetManager* Instance();

    MusicsheetManager() = default;
    // A copy has the settings and no state: no pending ticks, no views, no listeners.
    MusicsheetManager(const MusicsheetManager& other);

    Signal<const QUORLibrary::Tick&, TickValidation> TickValidated{"MusicsheetManager::TickValidated"};

    bool autoplay = false;                         // plays every tick by itself; cleared when started
    std::optional<QUORLibrary::MusicSheet> sheet;  // written by the level controller when created

    // The templates; left empty, they are built from the packaged templates of those names when started.
    engine::Ref<engine::Object> TickButtonModel, TickTriggerModel, TickBurstModel, ValidationModel;

    // Local multiplayer only: per tick, the beat each player judged it at.
    std::map<const QUORLibrary::Tick*, PlayersValidation> MultiplayerValidation;

    // The version of `sheet` for the saved difficulty; nullptr without a sheet or for another value.
    QUORLibrary::MSVersion* CurrentSheetVersion();
    // The views spawned and still on screen, in spawn order (the pads light up from it). Each is alive:
    // views go back to their pools, they are not destroyed, while the manager lives.
    std::span<const engine::Ref<TickBehaviour>> TicksInScreen() const { return ticksInScreen_; }
    // The ticks not spawned yet, in the version's order.
    const std::vector<std::shared_ptr<QUORLibrary::Tick>>& TicksLeft() const { return ticksLeft_; }
    int CreatedTicks() const { return createdTicks_; }

    // Calls every listener with (tick, judgement); only the tick views' judgement does.
    void FireValidation(const QUORLibrary::Tick& tick, TickValidation judgement) const {
        TickValidated.Raise(tick, judgement);
    }
    // Only when forced, in Story mode, or back to the editor: drops the pending ticks with
    // startBeat <= Beat < startBeat + length and Beat - Duration < startBeat + length.
    void RemoveTicks(float startBeat, float length, bool force);
    // Pending ticks with beatStart <= Beat <= beatEnd.
    int GetTicksCountBetween(float beatStart, float beatEnd) const;
    // Story mode only: appends a pending tick.
    void AddTick(std::shared_ptr<QUORLibrary::Tick> tick);
    // Drops the pending ticks and sends every view on screen back to its pool.
    void ClearTicks();
    // Local multiplayer: whether that player has judged the tick.
    bool PlayerTickIsValidated(const QUORLibrary::Tick& tick, int playerIndex) const;
    // Judges the button ticks under the touches that began this frame (a direct-touch mode the game does
    // not use).
    void SearchTouchTicks();

    // The scheduled start of the song: plays the clock unless the song has started already (an early
    // unpause plays it), which would otherwise start it over.
    void StartSong();

    // The key of a tick: "X", "Y", "A", "B", "Right" or "Left", after the player's index in multiplayer.
    static std::string KeyOf(const QUORLibrary::Tick& tick, std::optional<int> playerIndex = std::nullopt);

    int ExecutionOrder() const override { return -100; }

protected:
    void Start() override;
    void Update() override;

private:
    void CreatePools();
    void FindTargets();
    void ScaleTargets();
    void UpdateTriggerTargets(float currentBeat);
    void UpdateButtonTargets(float currentBeat);
    void SpawnTicks();
    void FindCloserTicks();
    void ReadPresses();
    void ValidateKey(const std::string& key, std::optional<int> playerIndex);
    engine::Object& Template(engine::Ref<engine::Object>& model, const char* name);

    std::vector<std::shared_ptr<QUORLibrary::Tick>> ticksLeft_;
    std::map<std::string, TickBehaviour*, std::less<>> closerTicks_;
    std::vector<engine::Ref<TickBehaviour>> ticksInScreen_;
    int createdTicks_ = 0;

    engine::Ref<engine::Object> triggerTargetLeft, triggerTargetRight;
    engine::Ref<engine::Object> triggerTargetLeftArrow, triggerTargetRightArrow;
    engine::Ref<engine::Object> buttonTarget;
    engine::Ref<engine::Object> buttonTargetDDRUp, buttonTargetDDRDown, buttonTargetDDRLeft,
        buttonTargetDDRRight;
    engine::Ref<engine::Animator> buttonTargetBump, triggerTargetLeftBump, triggerTargetRightBump;
    engine::Ref<engine::Object> templates_;  // inactive holder of the templates built here
};
