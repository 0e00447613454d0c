/*
 * Runs the sheet during a level: moves ticks from the list of those to come into pooled views,
 * shows and hides the targets and turns presses into validations. Each Update drops inactive
 * views, refreshes the targets, spawns what has entered the look-ahead, rebuilds the map of the
 * nearest tick per key and only then reads the presses against that map. The map's keys are
 * strings, "A" alone or "0A" for player 0, which KeyOf and ReadPresses must build alike. Start
 * prepares the pools, the target references and the tick list, and has the song started after a
 * delay.
 */
#include "gameplay/sheet/musicsheet_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/saves/quor_game_save.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/input/ticks_input_manager.h"
#include "gameplay/sheet/musicsheet_canvas.h"
#include "gameplay/sheet/tick_behaviour.h"
#include "gameplay/sheet/tick_templates.h"
#include "toolkit/base/pool_manager.h"
#include "toolkit/base/util.h"
#include "toolkit/tempo/tempo.h"

using QUORLibrary::MSVersion;
using QUORLibrary::Tick;
using QUORLibrary::TickButton;
using QUORLibrary::TickTrigger;

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<MusicsheetManager>();

constexpr float kTargetScale = 4;
constexpr float kBumpBeat = 2;  // no bump before this beat: the first targets appear silently

float SongBeat() {
    const RhythmManager* clock = RhythmManager::Instance();
    return clock ? clock->CurrentBeat() : 0.f;
}

bool Shown(const engine::Ref<engine::Object>& object) {
    const engine::Object* o = object.Get();
    return o && o->ActiveSelf();
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void Place(engine::Object* object, engine::Vec2 position) {
    if (!object) return;
    // Only x and y move; the object keeps the z it already has.
    const float z = object->GetTransform().LocalPosition().z;
    object->GetTransform().SetLocalPosition({position, z});
}

void Bump(const engine::Ref<engine::Animator>& bump) {
    if (engine::Animator* animator = bump.Get()) animator->SetTrigger("Bump");
}

// The six inputs in the order a frame reads them, with their keys.
struct KeyPress {
    // A pointer to a method, so that one loop can put the same six questions to any player's
    // input.
    bool (TicksInput::*justPressed)() const;
    const char* key;
};
// These key strings must match the ones KeyOf builds, because both are used to index closerTicks_.
constexpr KeyPress kPresses[] = {
    {&TicksInput::UpButtonJustPressed, "Y"},       {&TicksInput::RightButtonJustPressed, "B"},
    {&TicksInput::LeftButtonJustPressed, "X"},     {&TicksInput::DownButtonJustPressed, "A"},
    {&TicksInput::LeftTriggerJustPressed, "Left"}, {&TicksInput::RightTriggerJustPressed, "Right"},
};

bool MultiplayerActive() {
    return DataManager::Instance().Multiplayer.Activated;
}

}  // namespace

// The method names are used as strings elsewhere: Start hands "StartSong" to Tempo, so renaming it
// here alone would break the delayed start.
void MusicsheetManager::DeclareMembers(KestradToolbox::Members<MusicsheetManager>& m) {
    m.Field("autoplay", &MusicsheetManager::autoplay)
        .Field("TickButtonModel", &MusicsheetManager::TickButtonModel)
        .Field("TickTriggerModel", &MusicsheetManager::TickTriggerModel)
        .Field("TickBurstModel", &MusicsheetManager::TickBurstModel)
        .Field("ValidationModel", &MusicsheetManager::ValidationModel)
        .Method("StartSong", &MusicsheetManager::StartSong)
        .Method("ClearTicks", &MusicsheetManager::ClearTicks);
}

MusicsheetManager* MusicsheetManager::Instance() {
    static engine::Ref<MusicsheetManager> instance;
    if (MusicsheetManager* cached = instance.Get(); cached && !cached->GetObject().IsDestroying())
        return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<MusicsheetManager>();
    return instance.Get();
}

// Members not named here start out fresh. The copy's own Start fills its tick list and target
// references; a copied closerTicks_ or templates_ would point at the original's views and holder.
MusicsheetManager::MusicsheetManager(const MusicsheetManager& other)
    : engine::Component(other),
      TickValidated(other.TickValidated),
      autoplay(other.autoplay),
      sheet(other.sheet),
      TickButtonModel(other.TickButtonModel),
      TickTriggerModel(other.TickTriggerModel),
      TickBurstModel(other.TickBurstModel),
      ValidationModel(other.ValidationModel) {}

// Follows the difficulty preference at the moment of the call. The result is null without a sheet
// or a current save, so callers have to test it.
MSVersion* MusicsheetManager::CurrentSheetVersion() {
    if (!sheet) return nullptr;
    const auto& save = DataManager::Instance().Save().Current;
    if (!save) return nullptr;
    return sheet->Version(static_cast<int>(save->Preferences.Difficulty));
}

std::string MusicsheetManager::KeyOf(const Tick& tick, std::optional<int> playerIndex) {
    std::string key = playerIndex ? std::to_string(*playerIndex) : std::string();
    if (const TickButton* button = tick.AsButton()) {
        static constexpr const char* kButtons[] = {"X", "Y", "A", "B"};
        // The mask keeps the index within the four names, whatever value the tick holds.
        key += kButtons[static_cast<int>(button->ButtonType) & 3];
    } else if (const TickTrigger* trigger = tick.AsTrigger()) {
        key += trigger->TypeTrigger == TickTrigger::Trigger::Right ? "Right" : "Left";
    }
    // A tick that is neither button nor trigger yields only the player prefix, which matches no
    // entry of kPresses.
    return key;
}

// ------------------------------------------------------------------------------------------------ start

void MusicsheetManager::Start() {
    CreatePools();
    FindTargets();
    ticksLeft_.clear();
    // The list is copied, so taking ticks out during play leaves the sheet version's own list
    // whole.
    if (const MSVersion* version = CurrentSheetVersion())
        ticksLeft_ = version->Ticks;
    else
        engine::Log::Warning("MusicsheetManager: no sheet version to play on '{}'", GetObject().name);
    // Gives each tick an empty record, keyed by its address, before it can be spawned and judged.
    if (MultiplayerActive())
        for (const auto& tick : ticksLeft_) MultiplayerValidation[tick.get()] = {};
    // The delayed call goes through StartSong, which leaves a song alone that has begun in the
    // meantime.
    KestradToolbox::Tempo::Instance().Method(this, "StartSong", kSongStartDelay);
    autoplay = false;
    Show(triggerTargetLeftArrow, true);
    Show(triggerTargetRightArrow, true);
    if (!MusicsheetCanvas::Instance())
        engine::Log::Error("MusicsheetManager: the scene has no MusicsheetCanvas, so no tick is spawned");
}

// Returns the model set in the scene, or else builds one by name. The built object is written back
// into the setting, so a second call for the same model returns it at the first line.
engine::Object& MusicsheetManager::Template(engine::Ref<engine::Object>& model, const char* name) {
    if (engine::Object* given = model.Get()) return *given;
    if (!templates_.Get()) {
        engine::Object& holder = GetObject().Child("Templates");
        // The holder is inactive, and FindTargets does not descend into inactive objects, so
        // nothing inside a template can be mistaken for a target.
        holder.SetActive(false);
        templates_ = &holder;
    }
    engine::Object* built = TickTemplates::Build(name, *templates_);
    // A name no builder knows still gives an (empty) model, so that the pools work.
    if (!built) built = &templates_->Child(name);
    model = built;
    return *built;
}

void MusicsheetManager::CreatePools() {
    KestradToolbox::PoolManager& pools = KestradToolbox::PoolManager::Instance();
    engine::Object& self = GetObject();
    // SpawnTicks later draws from the button and trigger pools by the same ids, so both have to
    // exist before the first Update.
    pools.CreatePool(kValidationPool, self, Template(ValidationModel, Util::Prefabs::ValidationEffect), 20);
    pools.CreatePool(kBurstPool, self, Template(TickBurstModel, Util::Prefabs::TickBurst), 10);
    pools.CreatePool(kButtonPool, self, Template(TickButtonModel, Util::Prefabs::TickButton), 30);
    pools.CreatePool(kTriggerPool, self, Template(TickTriggerModel, Util::Prefabs::TickTrigger), 30);
}

void MusicsheetManager::FindTargets() {
    // Active descendants, the manager itself included; for several objects of one name the last wins.
    const auto visit = [this](auto& self, engine::Object& object) -> void {
        // Ends the descent here: children of an inactive object are not visited even when they are
        // active themselves.
        if (!object.ActiveSelf()) return;
        const std::string& name = object.name;
        if (name == "Trigger Target Left")
            triggerTargetLeft = &object;
        else if (name == "Trigger Target Right")
            triggerTargetRight = &object;
        else if (name == "Trigger Target Left Arrow")
            triggerTargetLeftArrow = &object;
        else if (name == "Trigger Target Right Arrow")
            triggerTargetRightArrow = &object;
        else if (name == "Button Target")
            buttonTarget = &object;
        else if (name == "DDR Up")
            buttonTargetDDRUp = &object;
        else if (name == "DDR Left")
            buttonTargetDDRLeft = &object;
        else if (name == "DDR Right")
            buttonTargetDDRRight = &object;
        else if (name == "DDR Down")
            buttonTargetDDRDown = &object;
        else if (name == "Target Bump")
            buttonTargetBump = object.GetComponent<engine::Animator>();
        else if (name == "Trigger Bump Left")
            triggerTargetLeftBump = object.GetComponent<engine::Animator>();
        else if (name == "Trigger Bump Right")
            triggerTargetRightBump = object.GetComponent<engine::Animator>();
        for (engine::Object* child : object.Children()) self(self, *child);
    };
    // The lambda is passed to itself, because it has no name of its own to recurse by.
    visit(visit, GetObject());
}

// ------------------------------------------------------------------------------------------------ frame

void MusicsheetManager::Update() {
    const MusicsheetCanvas* canvas = MusicsheetCanvas::Instance();
    if (canvas) ScaleTargets();
    // The only place that takes views off this list. It runs before SpawnTicks: a view that went
    // back to its pool and is handed out again would otherwise be listed twice.
    std::erase_if(ticksInScreen_, [](const engine::Ref<TickBehaviour>& view) {
        const TickBehaviour* v = view.Get();
        return !v || !v->GetObject().ActiveSelf();
    });
    // Without a canvas no target moves and no tick is spawned, but the steps below still let
    // existing views be judged.
    if (canvas) {
        const float beat = SongBeat();
        UpdateTriggerTargets(beat);
        UpdateButtonTargets(beat);
        SpawnTicks();
    }
    // The map holds plain view pointers, so it is rebuilt each frame right before the presses use
    // it.
    FindCloserTicks();
    ReadPresses();
}

void MusicsheetManager::ScaleTargets() {
    // A size ratio of 0.5 gives a scale of 2.
    const float s = kTargetScale * MusicsheetCanvas::Instance()->TicksSizeRatio;
    const engine::Vec3 scale{s, s, s};
    for (const auto* target : {&buttonTarget, &triggerTargetLeft, &triggerTargetRight, &buttonTargetDDRUp,
                               &buttonTargetDDRDown, &buttonTargetDDRLeft, &buttonTargetDDRRight})
        if (engine::Object* o = target->Get()) o->GetTransform().SetLocalScale(scale);
    if (auto* bump = buttonTargetBump.Get()) bump->GetTransform().SetLocalScale(scale);
    if (auto* bump = triggerTargetLeftBump.Get()) bump->GetTransform().SetLocalScale(scale);
    // The negative x mirrors the right bump horizontally.
    if (auto* bump = triggerTargetRightBump.Get()) bump->GetTransform().SetLocalScale({-s, s, s});
}

void MusicsheetManager::UpdateTriggerTargets(float currentBeat) {
    const MusicsheetCanvas& canvas = *MusicsheetCanvas::Instance();
    // With a margin of 4, a trigger tick calls the targets up once it is less than 2.4 beats
    // ahead, as 1 - 2.4 / 4 = 0.4. A tick past its beat counts for as long as its view is listed.
    const bool active = std::any_of(ticksInScreen_.begin(), ticksInScreen_.end(), [&](const auto& view) {
        const TickBehaviour* v = view.Get();
        return v && v->LinkedTick && v->LinkedTick->AsTrigger() &&
               canvas.GetTickProgress(*v->LinkedTick, currentBeat) > 0.4f;
    });
    const bool bothShown = Shown(triggerTargetLeft) && Shown(triggerTargetRight);
    const bool anyShown = Shown(triggerTargetLeft) || Shown(triggerTargetRight);
    // One hidden target is enough to show and place both again. While both are shown they are not
    // moved, so a new viewport size reaches them at their next appearance.
    if (active && !bothShown) {
        Show(triggerTargetLeft, true);
        Show(triggerTargetRight, true);
        const engine::Vec2 left =
            canvas.GetTriggerTargetPosition(static_cast<int>(TickTrigger::Trigger::Left));
        const engine::Vec2 right =
            canvas.GetTriggerTargetPosition(static_cast<int>(TickTrigger::Trigger::Right));
        Place(triggerTargetLeft.Get(), left);
        Place(triggerTargetRight.Get(), right);
        if (auto* bump = triggerTargetLeftBump.Get()) Place(&bump->GetObject(), left);
        if (auto* bump = triggerTargetRightBump.Get()) Place(&bump->GetObject(), right);
    } else if (!active && anyShown) {
        Show(triggerTargetLeft, false);
        Show(triggerTargetRight, false);
        // Bumps the button target once per disappearance of the triggers, since anyShown is false
        // from the next frame on.
        if (Shown(buttonTarget) && currentBeat > kBumpBeat) Bump(buttonTargetBump);
    }
}

void MusicsheetManager::UpdateButtonTargets(float currentBeat) {
    const MusicsheetCanvas& canvas = *MusicsheetCanvas::Instance();
    // Button ticks count later than trigger ticks: with a margin of 4, from less than 2 beats
    // ahead.
    const bool active = std::any_of(ticksInScreen_.begin(), ticksInScreen_.end(), [&](const auto& view) {
        const TickBehaviour* v = view.Get();
        return v && v->LinkedTick && v->LinkedTick->AsButton() &&
               canvas.GetTickProgress(*v->LinkedTick, currentBeat) > 0.5f;
    });
    const engine::Ref<engine::Object>* columns[] = {&buttonTargetDDRUp, &buttonTargetDDRLeft,
                                                    &buttonTargetDDRRight, &buttonTargetDDRDown};
    if (!active) {
        if (Shown(buttonTarget)) {
            Show(buttonTarget, false);
            // UpdateTriggerTargets has already run this frame, so this bumps only trigger targets
            // that remain on screen while the button target goes.
            if (Shown(triggerTargetLeft) && currentBeat > kBumpBeat) {
                Bump(triggerTargetLeftBump);
                Bump(triggerTargetRightBump);
            }
        }
        // The columns are hidden without asking DDRMode, which may have changed since they were
        // shown.
        for (const auto* column : columns)
            if (Shown(*column)) Show(*column, false);
    } else if (canvas.DDRMode) {
        if (std::any_of(std::begin(columns), std::end(columns), [](const auto* c) { return !Shown(*c); })) {
            const engine::Vec2 size = canvas.CurrentSize();
            const float y = MusicsheetCanvas::TriggersPositionY * size.y;
            // Same order as the columns array, and the same fractions as
            // GetButtonTargetDDRPosition. On a width of 19.2 the Left column lands at x 1.92.
            const float xs[] = {0.22f, 0.10f, 0.28f, 0.16f};  // Up, Left, Right, Down
            for (size_t i = 0; i < std::size(columns); ++i) {
                Show(*columns[i], true);
                Place(columns[i]->Get(), {xs[i] * size.x, y});
            }
        }
    } else if (!Shown(buttonTarget)) {
        Show(buttonTarget, true);
        const engine::Vec2 target = canvas.GetButtonTargetPosition();
        Place(buttonTarget.Get(), target);
        if (auto* bump = buttonTargetBump.Get()) Place(&bump->GetObject(), target);
    }
}

void MusicsheetManager::SpawnTicks() {
    // The ticks inside the look-ahead window, in the sheet's order; nothing below moves the beat or the
    // margin, so one pass finds them all.
    const MusicsheetCanvas& canvas = *MusicsheetCanvas::Instance();
    // At beat 10 with a margin of 4, each tick before beat 14 is due. There is no lower limit, so
    // a tick whose beat has already passed is spawned too.
    const float horizon = SongBeat() + canvas.BeatMargin;
    // Collected first because the loop below erases from ticksLeft_, which would invalidate an
    // iteration over it. The shared pointers also keep the ticks alive after that.
    std::vector<std::shared_ptr<Tick>> due;
    for (const std::shared_ptr<Tick>& tick : ticksLeft_)
        if (tick->Beat < horizon) due.push_back(tick);
    if (due.empty()) return;

    KestradToolbox::PoolManager& pools = KestradToolbox::PoolManager::Instance();
    for (const std::shared_ptr<Tick>& tick : due) {
        KestradToolbox::PooledObject& entry =
            pools.GetObjectFromPool(tick->AsButton() ? kButtonPool : kTriggerPool);
        engine::Object& object = *entry.gameObject;
        if (object.Parent() != &GetObject()) object.SetParent(&GetObject(), false);
        // Starts far outside the playfield. z grows by 0.01 per spawned tick, giving successive
        // ticks different depths: with 250 created before it, a tick gets 2.5.
        object.GetTransform().SetLocalPosition({-1000, -1000, static_cast<float>(createdTicks_) / 100.f});
        ++createdTicks_;
        // Erased before the view is checked, so a tick whose template has no view is reported once
        // and dropped instead of being tried again every frame.
        std::erase(ticksLeft_, tick);
        TickBehaviour* view = object.GetComponent<TickBehaviour>();
        if (!view) {
            engine::Log::Error("The tick template \"{}\" has no tick view", object.name);
            continue;
        }
        // A pooled view may still hold the state of its previous tick. The link is set after the
        // reset, which therefore cannot undo it, and before InitValues, which then has its tick.
        view->ResetValues();
        view->LinkedTick = tick;
        ticksInScreen_.emplace_back(view);
        view->InitValues();
    }
}

void MusicsheetManager::FindCloserTicks() {
    closerTicks_.clear();
    const float beat = SongBeat();
    const auto consider = [&](TickBehaviour* view, std::optional<int> player) {
        std::string key = KeyOf(*view->LinkedTick, player);
        // An existing entry is left alone and returned, so distances are compared only when two
        // views share a key. At beat 10, a tick on 9.5 wins over one on 10.75 (0.5 against 0.75
        // beats), whether early or late.
        auto [it, added] = closerTicks_.try_emplace(std::move(key), view);
        // Strictly nearer: on equal distances the view met first stays.
        if (!added && std::abs(it->second->LinkedTick->Beat - beat) > std::abs(view->LinkedTick->Beat - beat))
            it->second = view;
    };
    // Searches the children rather than ticksInScreen_, so views without a tick can turn up and
    // have to be passed over.
    const std::vector<TickBehaviour*> views = GetObject().GetComponentsInChildren<TickBehaviour>();
    if (!MultiplayerActive()) {
        for (TickBehaviour* view : views)
            if (view->LinkedTick && !view->Validated) consider(view, std::nullopt);
        return;
    }
    TicksInputManager* inputs = TicksInputManager::Instance();
    // The map was cleared above, so without inputs it stays empty and no key finds a tick.
    if (!inputs) return;
    const auto& players = inputs->Players();
    for (size_t p = 0; p < players.size(); ++p) {
        // The slot index is the player number, so an empty slot is skipped without renumbering:
        // slot 2 keeps the key "2A" when slot 1 is empty.
        if (!players[p]) continue;
        const int player = static_cast<int>(p);
        for (TickBehaviour* view : views)
            if (view->LinkedTick && !view->Validated && !PlayerTickIsValidated(*view->LinkedTick, player))
                consider(view, player);
    }
}

void MusicsheetManager::ValidateKey(const std::string& key, std::optional<int> playerIndex) {
    const auto it = closerTicks_.find(key);
    // A press with no open tick for its key has no effect here.
    if (it == closerTicks_.end()) return;
    it->second->Validate(playerIndex);
}

void MusicsheetManager::ReadPresses() {
    if (autoplay) {
        // Every key's nearest tick is played as soon as its beat has passed, with the hit sound.
        const float beat = SongBeat();
        const auto play = [&](std::optional<int> player) {
            for (const KeyPress& press : kPresses) {
                const std::string key = (player ? std::to_string(*player) : std::string()) + press.key;
                const auto it = closerTicks_.find(key);
                if (it == closerTicks_.end()) continue;
                TickBehaviour* view = it->second;
                // The map was built before this loop, so Validated is tested again: another
                // player's turn may have settled the same view already. A tick exactly on the
                // current beat waits for a later frame.
                if (!(view->LinkedTick->Beat < beat) || view->Validated) continue;
                view->Validate(player);
                if (auto* sound = GetObject().GetComponent<engine::AudioSource>(); sound && !sound->Mute())
                    sound->Play();
            }
        };
        if (!MultiplayerActive()) {
            play(std::nullopt);
        } else if (TicksInputManager* inputs = TicksInputManager::Instance()) {
            for (size_t p = 0; p < inputs->Players().size(); ++p)
                if (inputs->Players()[p]) play(static_cast<int>(p));
        }
        // With autoplay on, real presses are not read at all.
        return;
    }

    TicksInputManager* inputs = TicksInputManager::Instance();
    if (!inputs) return;
    if (!MultiplayerActive()) {
        const TicksInput& input = inputs->Main();
        for (const KeyPress& press : kPresses)
            if ((input.*press.justPressed)()) ValidateKey(press.key, std::nullopt);
        return;
    }
    auto& players = inputs->Players();
    for (size_t p = 0; p < players.size(); ++p) {
        if (!players[p]) continue;
        // The same number goes into the key and into Validate, so the press is credited to the
        // player whose nearest tick was looked up.
        const int player = static_cast<int>(p);
        for (const KeyPress& press : kPresses)
            if (((*players[p]).*press.justPressed)()) ValidateKey(std::to_string(player) + press.key, player);
    }
}

// ------------------------------------------------------------------------------------------------ ticks

void MusicsheetManager::StartSong() {
    RhythmManager* clock = RhythmManager::Instance();
    if (!clock) return;
    const engine::AudioSource* source = clock->Source();
    // A paused source, or one past time 0, counts as started, so the delayed call does not play
    // over a song that was begun and then paused.
    const bool started = clock->IsPlaying() || (source && (source->IsPaused() || source->Time() > 0));
    if (!started) clock->Play();
}

void MusicsheetManager::RemoveTicks(float startBeat, float length, bool force) {
    // Unless forced, this has an effect only in story mode or with the editor menu.
    const DataManager& data = DataManager::Instance();
    if (!force && data.CurrentGameMode != DataManager::GameMode::Story &&
        data.MenuToUse != DataManager::Menu::Editor)
        return;
    const float end = startBeat + length;
    // Only ticks not yet spawned are affected. The start is included and the end is not: from beat
    // 8 with length 4, a tick on 8 can go while one on 12 stays.
    std::erase_if(ticksLeft_, [&](const std::shared_ptr<Tick>& tick) {
        return startBeat <= tick->Beat && tick->Beat < end && tick->Beat - tick->Duration < end;
    });
}

// Both ends count here: between 8 and 12, a tick on 12 is included. Ticks already spawned have
// left the list and are not counted.
int MusicsheetManager::GetTicksCountBetween(float beatStart, float beatEnd) const {
    return static_cast<int>(std::count_if(ticksLeft_.begin(), ticksLeft_.end(), [&](const auto& tick) {
        return beatStart <= tick->Beat && tick->Beat <= beatEnd;
    }));
}

void MusicsheetManager::AddTick(std::shared_ptr<Tick> tick) {
    if (!tick || DataManager::Instance().CurrentGameMode != DataManager::GameMode::Story) return;
    // Has to come before the move below, which leaves the local pointer empty.
    if (MultiplayerActive()) MultiplayerValidation[tick.get()] = {};
    // Appended without sorting; SpawnTicks scans the whole list, so a late entry with an early
    // beat is still found.
    ticksLeft_.push_back(std::move(tick));
}

void MusicsheetManager::ClearTicks() {
    ticksLeft_.clear();
    KestradToolbox::PoolManager& pools = KestradToolbox::PoolManager::Instance();
    // Each view goes back to the pool it names itself. The list entries stay until Update removes
    // them.
    for (const auto& view : ticksInScreen_)
        if (TickBehaviour* v = view.Get()) pools.FreeGameObject(v->PoolId(), v->GetObject());
}

bool MusicsheetManager::PlayerTickIsValidated(const Tick& tick, int playerIndex) const {
    const auto it = MultiplayerValidation.find(&tick);
    // A tick without a record, or a player number outside it, counts as not judged, so
    // FindCloserTicks keeps it open for that player.
    if (it == MultiplayerValidation.end() || playerIndex < 0 ||
        playerIndex >= static_cast<int>(it->second.size()))
        return false;
    return it->second[static_cast<size_t>(playerIndex)].has_value();
}

void MusicsheetManager::SearchTouchTicks() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || !engine::Input::Exists()) return;
    const engine::Input& input = engine::Input::Current();
    const float height = static_cast<float>(input.ScreenSize().y);
    const engine::Vec3 cameraPosition = camera->GetTransform().Position();
    // Loops over a copy, so a change to ticksInScreen_ set off by Validate cannot invalidate the
    // iteration.
    const std::vector<engine::Ref<TickBehaviour>> views = ticksInScreen_;
    for (const auto& ref : views) {
        for (const engine::Touch& touch : input.Touches()) {
            // Fetched and tested again for each touch, because an earlier touch in this loop may
            // have settled the view.
            TickBehaviour* view = ref.Get();
            if (!view || view->Validated || touch.phase != engine::TouchPhase::Began) continue;
            const engine::Vec3 world =
                camera->ScreenToWorldPoint({touch.position.x, height - touch.position.y, 0});
            // The offsets are half the default playfield of 19.2 x 10.8: a touch at the camera's
            // own position becomes (9.6, 5.4), the centre measured from the lower left corner.
            const engine::Vec2 point{world.x - cameraPosition.x + 9.6f, world.y - cameraPosition.y + 5.4f};
            engine::Log::Info("Touch on the playfield at ({}, {})", point.x, point.y);
            if (!view->LinkedTick || !view->LinkedTick->AsButton()) continue;
            const engine::Vec3 target = view->FinalPosition();
            // The touch area is a square reaching 2 units to each side of the target, edges
            // excluded: with the target at x 9.6, an x of 11.5 counts and 11.7 does not.
            if (std::abs(point.x - target.x) < 2 && std::abs(point.y - target.y) < 2) view->Validate();
        }
    }
}
