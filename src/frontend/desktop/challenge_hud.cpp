/*
 * Shows the selected challenge over the map and lets the player pick a difficulty for it. The HUD
 * and the chooser both poll SelectedChallenge::Now every time they update, so they follow the
 * map's selection and the save without being notified. The HUD opens and closes the chooser; the
 * chooser steps its own highlighted value, which reaches the save's preferences only when the HUD
 * handles a confirming Validate. Visibility is kept in the active state of the objects themselves,
 * not in separate flags.
 */
#include "frontend/desktop/challenge_hud.h"

#include <algorithm>
#include <array>
#include <exception>

#include "data/state/data_manager.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "frontend/desktop/map_titles.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_part.h"
#include "frontend/hub/map/map_point.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// The && chain runs in order and stops at the first registration that returns false, leaving the
// later ones undone.
const bool kMembers = KestradToolbox::RegisterMembers<ChallengeHud>() &&
                      KestradToolbox::RegisterMembers<ChallengeDifficultySelector>() &&
                      KestradToolbox::RegisterMembers<ChallengeDifficultyPanel>();

constexpr const char* kBackgroundLayer = "Background";
constexpr const char* kDefaultLayer = "Default";

// May be null, so callers test it. The pointer is borrowed from the save manager and fetched anew
// at each use rather than kept.
Kestrad::Saves::QuorGameSave* CurrentSave() {
    return DataManager::Instance().Save().Current.get();
}

void SetActive(engine::Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Builds a fresh snapshot on each call. Without a map or a numbered point, everything stays at its
// default; with a point but no current save, the point is set and the three medals stay false.
SelectedChallenge SelectedChallenge::Now() {
    SelectedChallenge selected;
    const ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance();
    if (!map) return selected;
    try {
        selected.point = &map->SelectedMapPoint();
    } catch (const std::exception&) {
        return selected;  // the map has not numbered its points yet
    }
    if (const auto* save = CurrentSave()) {
        const LevelValidation cleared = save->GetChallengeValidation(selected.point->ChallengeCount());
        selected.easy = cleared.Easy;
        selected.normal = cleared.Normal;
        selected.hard = cleared.Hard;
    }
    return selected;
}

// ---------------------------------------------------------------------------------------------- ChallengeHud

void ChallengeHud::DeclareMembers(KestradToolbox::Members<ChallengeHud>& m) {
    m.Name("QUOR::Menus::ChallengeMode::ChallengeHud")
        .Field("difficultySelector", &ChallengeHud::difficultySelector)
        .Child("DifficultySelector")
        .Field("handicap1", &ChallengeHud::handicap1)
        .Child("Handicap1")
        .Field("handicap2", &ChallengeHud::handicap2)
        .Child("Handicap2")
        .Field("handicap3", &ChallengeHud::handicap3)
        .Child("Handicap3")
        .Field("handicap4", &ChallengeHud::handicap4)
        .Child("Handicap4")
        .Field("medalEasyFull", &ChallengeHud::medalEasyFull)
        .Child("MedalEasyFull")
        .Field("medalNormalFull", &ChallengeHud::medalNormalFull)
        .Child("MedalNormalFull")
        .Field("medalHardFull", &ChallengeHud::medalHardFull)
        .Child("MedalHardFull")
        .Property("Show", &ChallengeHud::Show, &ChallengeHud::SetShow)
        .Property("DifficultySelectorShow", &ChallengeHud::DifficultySelectorShow);
}

engine::Ref<ChallengeHud>& ChallengeHud::StaticInstance() {
    static engine::Ref<ChallengeHud> instance;
    return instance;
}

// A remembered HUD that is gone or being destroyed is not returned; the scene is searched instead
// and the result remembered for the next call. A failed search stores null, so the next call
// searches again.
ChallengeHud* ChallengeHud::Instance() {
    engine::Ref<ChallengeHud>& instance = StaticInstance();
    if (ChallengeHud* hud = instance.Get(); hud && !hud->GetObject().IsDestroying()) return hud;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<ChallengeHud>(true);
    return instance.Get();
}

void ChallengeHud::Awake() {
    Wire(*this);
    StaticInstance() = this;
}

// The hiding comes last and goes through the object's active state, the same state DesktopMapFlow
// reads and later sets to show the HUD.
void ChallengeHud::Start() {
    Refresh();
    SetShow(false);
}

bool ChallengeHud::Show() const {
    return GetObject().ActiveSelf();
}

void ChallengeHud::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

// True implies that the selector exists; Update relies on this when it uses the selector pointer
// without another test.
bool ChallengeHud::DifficultySelectorShow() const {
    const ChallengeDifficultySelector* selector = difficultySelector.Get();
    return selector && selector->Show();
}

void ChallengeHud::Update() {
    // During a transition the controls are ignored, but the Refresh at the end still runs.
    if (!Loader::Instance().IsInTransition()) {
        MenuActions& menu = Actions::Menu();
        ChallengeDifficultySelector* selector = difficultySelector.Get();
        // The chooser's state is read once and the branches exclude each other, so the Validate
        // that opens the chooser can't also confirm the difficulty in the same pass.
        if (DifficultySelectorShow()) {
            if (menu.Validate.WasPressed()) {
                // In memory only: the level plays this difficulty, the medal screen saves it.
                if (auto* save = CurrentSave()) save->Preferences.Difficulty = selector->SelectedDifficulty();
                if (ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance())
                    map->ValidateChallenge();
                selector->SetShow(false);
                // DesktopMapFlow takes a HUD that was shown and is now hidden as the signal that
                // validation has begun, so this must follow the confirmation.
                SetShow(false);
            } else if (menu.Cancel.WasPressed()) {
                // Closing does not undo the steps made in the chooser: it keeps the last
                // highlighted difficulty, while the save's preference stays unchanged.
                selector->SetShow(false);
            }
        } else if (menu.Validate.WasPressed()) {
            if (selector) selector->SetShow(true);
        } else if (menu.Cancel.WasPressed()) {
            // The HUD is not hidden here. Hiding it would look like a validation to
            // DesktopMapFlow.
            Loader::Instance().LoadScene(LeaveScene, std::make_unique<FadeColorEffect>());
        }
    }
    Refresh();
}

// Safe to repeat with the same selection, since everything is set from the snapshot. When no point
// is selected, only the effect icons are cleared; the titles and medals keep what they last
// showed.
void ChallengeHud::Refresh() {
    const SelectedChallenge selected = SelectedChallenge::Now();
    const std::array<engine::SpriteRenderer*, HandicapSlots> slots = {handicap1.Get(), handicap2.Get(),
                                                                      handicap3.Get(), handicap4.Get()};
    // All slots are hidden first, otherwise a point with fewer icons would keep some of the
    // previous point's.
    for (engine::SpriteRenderer* slot : slots)
        if (slot) slot->GetObject().SetActive(false);
    if (!selected.point) return;
    MapPoint& point = *selected.point;

    if (ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance())
        for (const auto& part : map->MapParts()) {
            const auto& points = part->Points();
            // The region is the first part whose list holds this very point, compared by address.
            // If no part holds it, the title is left as it was.
            if (std::any_of(points.begin(), points.end(), [&](const auto& p) { return p.Get() == &point; })) {
                if (Title* title = Title::Instance()) title->SetText(*part);
                break;
            }
        }
    if (Subtitle* subtitle = Subtitle::Instance()) subtitle->SetText(point);

    const auto& icons = point.EffectIcons();
    // Bounded by both lists: six icons fill the four slots and the last two are dropped; two icons
    // leave slots three and four hidden.
    const size_t shown = std::min(icons.size(), slots.size());
    for (size_t k = 0; k < shown; ++k)
        if (engine::SpriteRenderer* slot = slots[k]) {
            slot->GetObject().SetActive(true);
            slot->SetSprite(icons[k]);
        }

    SetActive(medalEasyFull.Get(), selected.easy);
    SetActive(medalNormalFull.Get(), selected.normal);
    SetActive(medalHardFull.Get(), selected.hard);
}

// ---------------------------------------------------------------------------------------------- panel

void ChallengeDifficultyPanel::DeclareMembers(KestradToolbox::Members<ChallengeDifficultyPanel>& m) {
    m.Name("QUOR::Menus::ChallengeMode::ChallengeDifficultyPanel")
        .Field("hover", &ChallengeDifficultyPanel::hover)
        .Child("Hover")
        .Field("medalFull", &ChallengeDifficultyPanel::medalFull)
        .Child("MedalFull")
        .Field("medalEmpty", &ChallengeDifficultyPanel::medalEmpty)
        .Child("MedalEmpty")
        .Field("title", &ChallengeDifficultyPanel::title)
        .Child("DifficultyTitle")
        .Field("background", &ChallengeDifficultyPanel::background)
        .Self()
        .Property("MedalEarned", &ChallengeDifficultyPanel::MedalEarned,
                  &ChallengeDifficultyPanel::SetMedalEarned)
        .Property("Title", &ChallengeDifficultyPanel::Title, &ChallengeDifficultyPanel::SetTitle);
}

void ChallengeDifficultyPanel::Awake() {
    Wire(*this);
}

// The medal object's active state is the only record; a panel with no full medal wired reports
// false even after SetMedalEarned(true).
bool ChallengeDifficultyPanel::MedalEarned() const {
    const engine::SpriteRenderer* medal = medalFull.Get();
    return medal && medal->GetObject().ActiveSelf();
}

// Only the full medal is switched; the empty one keeps its state either way.
void ChallengeDifficultyPanel::SetMedalEarned(bool earned) {
    if (engine::SpriteRenderer* medal = medalFull.Get()) medal->GetObject().SetActive(earned);
}

void ChallengeDifficultyPanel::SetIsActive(bool active) {
    if (engine::SpriteRenderer* veil = hover.Get()) veil->color = active ? ActiveVeil : InactiveVeil;
}

void ChallengeDifficultyPanel::SetIsBackground(bool inBackground) {
    const char* layer = inBackground ? kBackgroundLayer : kDefaultLayer;
    // The list mixes sprite renderers with a text mesh, hence the casts to their common base. All
    // the parts change layer together, so that none is sorted apart from the rest of the panel.
    for (engine::Renderer* renderer :
         {static_cast<engine::Renderer*>(hover.Get()), static_cast<engine::Renderer*>(medalFull.Get()),
          static_cast<engine::Renderer*>(medalEmpty.Get()), static_cast<engine::Renderer*>(background.Get()),
          static_cast<engine::Renderer*>(title.Get())})
        if (renderer) renderer->sortingLayerName = layer;
}

std::string ChallengeDifficultyPanel::Title() const {
    const engine::TextMesh* text = title.Get();
    return text ? text->text : std::string();
}

void ChallengeDifficultyPanel::SetTitle(const std::string& text) {
    if (engine::TextMesh* mesh = title.Get()) mesh->text = text;
}

// ---------------------------------------------------------------------------------------------- selector

void ChallengeDifficultySelector::DeclareMembers(KestradToolbox::Members<ChallengeDifficultySelector>& m) {
    // The three panels have no child name to be found by, unlike the container and the arrows: the
    // scene has to set them.
    m.Name("QUOR::Menus::ChallengeMode::ChallengeDifficultySelector")
        .Field("easyPanel", &ChallengeDifficultySelector::easyPanel)
        .Field("normalPanel", &ChallengeDifficultySelector::normalPanel)
        .Field("hardPanel", &ChallengeDifficultySelector::hardPanel)
        .Field("panels", &ChallengeDifficultySelector::panels)
        .Child("Panels")
        .Field("arrowUp", &ChallengeDifficultySelector::arrowUp)
        .Child("Arrow Up")
        .Field("arrowDown", &ChallengeDifficultySelector::arrowDown)
        .Child("Arrow Down")
        .Property("Show", &ChallengeDifficultySelector::Show, &ChallengeDifficultySelector::SetShow);
}

void ChallengeDifficultySelector::Awake() {
    Wire(*this);
}

// Starts on the save's preferred difficulty, or Easy without a save. The chooser is hidden before
// the texts are looked up, so the early return for missing texts still leaves it closed, with the
// panels' titles untouched.
void ChallengeDifficultySelector::Start() {
    const auto* save = CurrentSave();
    SetSelectedDifficulty(save ? save->Preferences.Difficulty : Difficulty::Easy);
    SetShow(false);
    const auto* texts = KestradToolbox::Text::GlobManager::Sub();
    if (!texts) return;
    const std::pair<ChallengeDifficultyPanel*, const char*> titles[] = {
        {easyPanel.Get(), "easy"}, {normalPanel.Get(), "normal"}, {hardPanel.Get(), "hard"}};
    for (const auto& [panel, key] : titles)
        if (panel) panel->SetTitle((*texts)[key]);
}

bool ChallengeDifficultySelector::Show() const {
    return GetObject().ActiveSelf();
}

void ChallengeDifficultySelector::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

// Changes only the chooser's own state, never the save. Every panel is veiled first and the chosen
// one unveiled last, so no earlier choice has to be remembered.
void ChallengeDifficultySelector::SetSelectedDifficulty(Difficulty difficulty) {
    selectedDifficulty = difficulty;
    for (ChallengeDifficultyPanel* panel : {easyPanel.Get(), normalPanel.Get(), hardPanel.Get()})
        if (panel) panel->SetIsActive(false);
    ChallengeDifficultyPanel* chosen = nullptr;
    float y = 0;
    switch (difficulty) {
        case Difficulty::Easy:
            chosen = easyPanel.Get();
            // Easy sits one step above Normal, so the container moves down by 0.27 to bring it to
            // the middle; Hard needs the opposite move, and Normal stays at 0.
            y = -PanelStep;
            break;
        case Difficulty::Normal:
            chosen = normalPanel.Get();
            break;
        case Difficulty::Hard:
            chosen = hardPanel.Get();
            y = PanelStep;
            break;
        case Difficulty::Ubber:
            return;
    }
    if (engine::Object* container = panels.Get()) container->GetTransform().SetLocalPosition({0, y, 0});
    if (chosen) chosen->SetIsActive(true);
}

void ChallengeDifficultySelector::Update() {
    const SelectedChallenge selected = SelectedChallenge::Now();
    const std::pair<ChallengeDifficultyPanel*, bool> medals[] = {{easyPanel.Get(), selected.easy},
                                                                 {normalPanel.Get(), selected.normal},
                                                                 {hardPanel.Get(), selected.hard}};
    // Done before the input test below, which returns early on frames without a step; the medals
    // must follow the selection on those frames too.
    for (const auto& [panel, earned] : medals)
        if (panel) panel->SetMedalEarned(earned);

    MenuActions& menu = Actions::Menu();
    // Up takes precedence: if both are pressed in one frame, Down is not even queried.
    const bool up = menu.SelectUpWasPressed();
    if (!up && !menu.SelectDownWasPressed()) return;
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("difficulty selector", StepSound))
        mixer->PlaySound(StepSound);
    // The steps wrap round: Up from Easy gives Hard, Down from Hard gives Easy, and three Downs
    // return to the start. Ubber has no neighbours, so the value stays.
    switch (selectedDifficulty) {
        case Difficulty::Easy:
            SetSelectedDifficulty(up ? Difficulty::Hard : Difficulty::Normal);
            break;
        case Difficulty::Normal:
            SetSelectedDifficulty(up ? Difficulty::Easy : Difficulty::Hard);
            break;
        case Difficulty::Hard:
            SetSelectedDifficulty(up ? Difficulty::Normal : Difficulty::Easy);
            break;
        case Difficulty::Ubber:
            break;
    }
}

}  // namespace QUOR::Menus::ChallengeMode
