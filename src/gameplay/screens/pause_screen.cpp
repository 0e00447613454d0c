/*
 * Runs the desktop pause screen: a three-item list with a moving cursor and a choice of difficulty
 * for the restart. The level's pause event shows or hides it, and each showing starts again from
 * Continue and the saved difficulty. While it is shown and no transition runs, Update passes the
 * menu input to Navigate, which changes the selection, and then to Validate, which acts on the
 * level. Redraw then derives the colours and the cursor from SelectedItem, so the input code never
 * touches them.
 */
#include "gameplay/screens/pause_screen.h"

#include <array>
#include <cmath>

#include "data/songs/song.h"
#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/transition_state.h"

namespace QUOR::Levels {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<PauseScreen>();

constexpr const char* kMountainStage = "mountainstage";  // restarts on its own difficulty only

// The restart's difficulty one step left (towards easier, Easy wrapping to Hard) or right.
Difficulty Cycle(Difficulty difficulty, bool right) {
    constexpr std::array<Difficulty, 3> order = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
    int index = 2;  // Ubber counts as Hard
    for (int i = 0; i < 3; ++i)
        if (order[static_cast<size_t>(i)] == difficulty) index = i;
    // Adding 2 modulo 3 is one step back without going negative: Easy to the left is (0 + 2) % 3 =
    // 2, Hard, and Hard to the right is (2 + 1) % 3 = 0, Easy. Ubber, starting from 2, goes left
    // to Normal and right to Easy.
    index = (index + (right ? 1 : 2)) % 3;
    return order[static_cast<size_t>(index)];
}

// With no song chosen this is false, so the difficulty can be changed.
bool PlayingMountainStage() {
    const auto& song = DataManager::Instance().SongToPlay;
    return song && song->Id == kMountainStage;
}

// Returns a reference into the current save's preferences, so assigning to the result changes the
// save's data. A current save has to exist.
Difficulty& SavedDifficulty() {
    return DataManager::Instance().Save().Current->Preferences.Difficulty;
}

}  // namespace

void PauseScreen::DeclareMembers(KestradToolbox::Members<PauseScreen>& m) {
    m.Field("title", &PauseScreen::title)
        .Child("Title")
        .Field("background", &PauseScreen::background)
        .Child("Background")
        .Field("textContinue", &PauseScreen::textContinue)
        .Child("Continue")
        .Field("textRestart", &PauseScreen::textRestart)
        .Child("Restart")
        .Field("textExit", &PauseScreen::textExit)
        .Child("Exit")
        .Field("selecter", &PauseScreen::selecter)
        .Child("Selecter")
        .Field("difficultySelecter", &PauseScreen::difficultySelecter)
        .Child("Difficulty")
        .Field("difficultyText", &PauseScreen::difficultyText)
        .Child("Difficulty Text")
        .Property("Show", &PauseScreen::Show, &PauseScreen::SetShow);
}

// Leaves out the references to the children and the pause subscription, which belong to the
// original. The copy's own Start wires its children and subscribes with its own pointer.
PauseScreen::PauseScreen(const PauseScreen& other)
    : engine::Component(other),
      SelectedItem(other.SelectedItem),
      globJson(other.globJson),
      glob(other.glob),
      selecterSprites(other.selecterSprites),
      retryDifficulty(other.retryDifficulty) {}

void PauseScreen::Start() {
    Wire(*this);
    // The handler captures this, so the subscription must not outlive the screen.
    if (LevelManager* level = LevelManager::Instance())
        pauseChanged_ = level->PauseChanged().Subscribe([this](bool paused) { OnPauseChanged(paused); });
    // Has to come before the first showing, as SetRetryDifficulty also takes its label from this
    // table.
    glob = ScreenTexts::Read(globJson);
    const std::pair<engine::TextMesh*, const char*> items[] = {
        {textContinue.Get(), "continue"}, {textRestart.Get(), "restart"}, {textExit.Get(), "exit"}};
    for (const auto& [text, key] : items)
        if (text) text->text = ScreenTexts::Upper(glob[key]);
    SetShow(false);
}

void PauseScreen::OnPauseChanged(bool paused) {
    // On the mobile version the pause event is ignored, so this screen stays hidden there.
    if (!DataManager::IsMobileVersion) SetShow(paused);
}

bool PauseScreen::Show() const {
    return background && background->ActiveSelf();
}

void PauseScreen::SetShow(bool shown) {
    for (engine::Object* part : {background.Get(), title.Get(), difficultySelecter.Get()})
        if (part) part->SetActive(shown);
    // These are components, so it is their objects that get switched; the casts give the list one
    // common type.
    for (engine::Component* part :
         {static_cast<engine::Component*>(textContinue.Get()),
          static_cast<engine::Component*>(textRestart.Get()), static_cast<engine::Component*>(textExit.Get()),
          static_cast<engine::Component*>(selecter.Get())})
        if (part) part->GetObject().SetActive(shown);
    // Hiding keeps the selection and the difficulty; only a new showing resets them, which drops a
    // difficulty that was picked but never used for a restart.
    if (!shown) return;
    SetRetryDifficulty(SavedDifficulty());
    SelectedItem = MenuItem::Continue;
}

void PauseScreen::SetRetryDifficulty(Difficulty difficulty) {
    retryDifficulty = difficulty;
    const char* key = nullptr;
    engine::Color color;
    switch (difficulty) {
        case Difficulty::Hard:
            key = "hard";
            color = {1, 0, 0, 1};
            break;
        case Difficulty::Normal:
            key = "normal";
            color = {1, 0.92f, 0.016f, 1};
            break;
        case Difficulty::Easy:
            key = "easy";
            color = {0, 1, 0, 1};
            break;
        case Difficulty::Ubber:
            // The value is already stored, so a restart without a left or right press saves Ubber
            // again; only the label is left alone.
            return;
    }
    if (engine::TextMesh* text = difficultyText.Get()) {
        text->text = glob[key];
        text->color = color;
    }
}

// May return null when the scene lacks that text, so callers check the result.
engine::TextMesh* PauseScreen::Item(MenuItem item) const {
    switch (item) {
        case MenuItem::Continue:
            return textContinue.Get();
        case MenuItem::Restart:
            return textRestart.Get();
        case MenuItem::Exit:
            break;
    }
    return textExit.Get();
}

void PauseScreen::Update() {
    if (Show() && !KestradToolbox::TransitionState::InTransition()) {
        // Repeated on every such frame because SetShow switches the difficulty part back on with
        // the rest.
        if (PlayingMountainStage() && difficultySelecter) difficultySelecter->SetActive(false);
        // Moves before validating, so when both are pressed in one frame the newly selected item
        // is the one carried out.
        Navigate();
        if (Actions::Menu().Validate.WasPressed()) Validate();
    }
    Redraw();
}

void PauseScreen::Navigate() {
    MenuActions& menu = Actions::Menu();
    // One chain, so a frame makes at most one change: up wins over down, and left or right count
    // only when neither was pressed. The list doesn't wrap: up on Continue and down on Exit do
    // nothing.
    if (menu.SelectUpWasPressed()) {
        if (SelectedItem == MenuItem::Exit)
            SelectedItem = MenuItem::Restart;
        else if (SelectedItem == MenuItem::Restart)
            SelectedItem = MenuItem::Continue;
    } else if (menu.SelectDownWasPressed()) {
        if (SelectedItem == MenuItem::Continue)
            SelectedItem = MenuItem::Restart;
        else if (SelectedItem == MenuItem::Restart)
            SelectedItem = MenuItem::Exit;
    } else if (SelectedItem == MenuItem::Restart && !PlayingMountainStage()) {
        if (menu.SelectLeftWasPressed())
            SetRetryDifficulty(Cycle(retryDifficulty, false));
        else if (menu.SelectRightWasPressed())
            SetRetryDifficulty(Cycle(retryDifficulty, true));
    }
}

void PauseScreen::Validate() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    switch (SelectedItem) {
        case MenuItem::Continue:
            level->SetPause(false);
            break;
        case MenuItem::Restart:
            // Stored before the restart is asked for, so the level restarts with the new
            // preference already in place. On the mountain stage Navigate never changes the value,
            // so the one read at showing is written back.
            SavedDifficulty() = retryDifficulty;
            level->RestartLevel();
            break;
        case MenuItem::Exit:
            level->ExitLevel();
            break;
    }
}

void PauseScreen::Redraw() {
    for (MenuItem item : {MenuItem::Continue, MenuItem::Restart, MenuItem::Exit})
        if (engine::TextMesh* text = Item(item))
            text->color = item == SelectedItem ? SelectedColor : NotSelectedColor;
    engine::SpriteRenderer* cursor = selecter.Get();
    if (!cursor) return;
    if (const engine::TextMesh* text = Item(SelectedItem)) {
        // Works on a copy, so the text stays put. The position is local, so the cursor lines up
        // only if it shares its parent's space with the texts.
        engine::Vec3 p = text->GetTransform().LocalPosition();
        p.x += SelecterOffset;
        cursor->GetTransform().SetLocalPosition(p);
    }
    // Without sprites the cycle below would be zero, and fmod by zero gives NaN.
    if (selecterSprites.empty()) return;
    const float cycle = static_cast<float>(selecterSprites.size()) * SelecterFrameSeconds;
    // Unscaled time keeps the cursor moving even when the game's time scale is zero. The remainder
    // keeps the time within one cycle: with four sprites, 4.5 frame lengths becomes 0.5 and shows
    // sprite 0 again.
    selecterAnimationTime =
        std::fmod(selecterAnimationTime + engine::Engine::Current().time.unscaledDeltaTime, cycle);
    // The cap covers rounding: a time just under the full cycle could divide to exactly the sprite
    // count, one past the last index.
    const auto frame = std::min(static_cast<size_t>(selecterAnimationTime / SelecterFrameSeconds),
                                selecterSprites.size() - 1);
    cursor->SetSprite(engine::Sprites::Get(selecterSprites[frame]));
}

}  // namespace QUOR::Levels
