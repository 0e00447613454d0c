/*
 * Fills the difficulty rows of the hub overlay from the current save and turns taps and menu input
 * into a change of difficulty. The manager passes a song id and a challenge number to its rows,
 * and each row looks up its own result for the game mode in force. The chosen difficulty is not
 * stored here: rows and manager read it from the save's preferences whenever they need it, so the
 * hover veils follow a change at the next Update. Score and medal, by contrast, change when
 * UpdateView is called, not by the frame.
 */
#include "frontend/hub/overlay/difficulty_box.h"

#include <cmath>

#include "data/saves/quor_game_save.h"
#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/text/glob_manager.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// The bool gives RegisterMembers a place to run while the program's statics are initialised; its
// value is not read here.
const bool kElementMembers = KestradToolbox::RegisterMembers<DifficultyBoxElement>();
const bool kBoxMembers = KestradToolbox::RegisterMembers<DifficultyBoxManager>();

// Without a current save the choice counts as Easy, so the Easy row shows bright and select-down
// leads to Normal.
Difficulty ChosenDifficulty() {
    const auto& save = DataManager::Instance().Save().Current;
    return save ? save->Preferences.Difficulty : Difficulty::Easy;
}

// A value outside the three gives nullptr, and Update then leaves the row's name text as it is.
const char* NameKey(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Normal:
            return "normal";
        case Difficulty::Hard:
            return "hard";
        default:
            return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------- DifficultyBoxElement

void DifficultyBoxElement::DeclareMembers(KestradToolbox::Members<DifficultyBoxElement>& m) {
    using T = DifficultyBoxElement;
    m.Field("difficultyName", &T::difficultyName)
        .Child("Difficulty Name")
        .Field("medalContentImage", &T::medalContentImage)
        .Child("MedalContent")
        .Field("hoverImage", &T::hoverImage)
        .Child("Hover")
        .Field("score", &T::score)
        .Child("Score");
}

void DifficultyBoxElement::Awake() {
    Wire(*this);
}

void DifficultyBoxElement::UpdateView(const std::string& songId, int challengeCount) {
    const auto& save = DataManager::Instance().Save().Current;
    // Challenge mode looks up by challenge number and ignores the song id; Arcade mode further
    // down does the reverse.
    if (DataManager::Instance().CurrentGameMode == DataManager::GameMode::Challenge) {
        if (score) score->GetObject().SetActive(false);
        const LevelValidation cleared =
            save ? save->GetChallengeValidation(challengeCount) : LevelValidation{};
        bool flag = false;
        switch (difficulty) {
            case Difficulty::Easy:
                flag = cleared.Easy;
                break;
            case Difficulty::Normal:
                flag = cleared.Normal;
                break;
            case Difficulty::Hard:
                flag = cleared.Hard;
                break;
            default:
                return;  // a row of another difficulty changes nothing more
        }
        // A challenge is either cleared or not, so one medal sprite serves all difficulties; a
        // null sprite stands for no medal.
        GradeMedals::ShowOn(medalContentImage, flag ? medalSprites.medalA : nullptr);
        return;
    }
    if (score) score->GetObject().SetActive(true);
    const double best = save ? save->GetHighScore(songId, difficulty) : 0;
    const std::optional<Grade> grade = save ? save->GetHighGrade(songId, difficulty) : std::nullopt;
    // The grade, not the score, decides whether a result exists: a row without a grade shows "--%"
    // whatever the score lookup returned.
    if (!grade) {
        GradeMedals::ShowOn(medalContentImage, nullptr);
        if (score) score->text = "--%";
        return;
    }
    // Truncating keeps "100%" for a full score: 0.999 becomes 99.9 and then "99%", where rounding
    // would show 100.
    if (score) score->text = std::to_string(static_cast<long long>(std::trunc(best * 100))) + "%";
    GradeMedals::ShowOn(medalContentImage, medalSprites.ForGrade(grade));
}

void DifficultyBoxElement::Update() {
    // The name is looked up anew each frame, so a change of the text table shows without a
    // refresh. Without a table the name becomes empty.
    if (const char* key = NameKey(difficulty); key && difficultyName) {
        const auto* table = KestradToolbox::Text::GlobManager::Sub();
        difficultyName->text = table ? table->Get(key) : std::string();
    }
    if (hoverImage) hoverImage->GetObject().SetActive(ChosenDifficulty() != difficulty);
}

void DifficultyBoxElement::OnPointerClick(const engine::PointerEvent&) {
    // A tap on the row already chosen stops here, so ChangeDifficulty is not called for a choice
    // that is in force.
    if (ChosenDifficulty() == difficulty) return;
    if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->ChangeDifficulty(difficulty);
}

// ---------------------------------------------------------------------------------- DifficultyBoxManager

void DifficultyBoxManager::DeclareMembers(KestradToolbox::Members<DifficultyBoxManager>& m) {
    using T = DifficultyBoxManager;
    m.Field("easyElement", &T::easyElement)
        .Child("Easy")
        .Field("normalElement", &T::normalElement)
        .Child("Normal")
        .Field("hardElement", &T::hardElement)
        .Child("Hard")
        .Property("Show", &T::Show, &T::SetShow);
}

void DifficultyBoxManager::Awake() {
    Wire(*this);
}

void DifficultyBoxManager::UpdateView(const std::string& songId, int challengeCount) {
    if (!easyElement) return;
    // The Normal and Hard rows may be missing one by one; a missing row is skipped and the others
    // still refresh.
    for (DifficultyBoxElement* row : {easyElement.Get(), normalElement.Get(), hardElement.Get()})
        if (row) row->UpdateView(songId, challengeCount);
}

bool DifficultyBoxManager::Show() const {
    return GetObject().ActiveSelf();
}

void DifficultyBoxManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

void DifficultyBoxManager::Update() {
    if (KestradToolbox::TransitionState::InTransition()) return;
    auto& menu = Actions::Menu();
    const Difficulty chosen = ChosenDifficulty();
    std::optional<Difficulty> next;
    // Up is tested first, so when both are pressed in one frame up wins, and down is not looked at
    // even if up has nowhere to go.
    if (menu.SelectUpWasPressed()) {
        // One press moves one step: from Hard to Normal, then from Normal to Easy. With Easy
        // chosen, next stays empty.
        if (chosen == Difficulty::Hard)
            next = Difficulty::Normal;
        else if (chosen == Difficulty::Normal)
            next = Difficulty::Easy;
    } else if (menu.SelectDownWasPressed()) {
        if (chosen == Difficulty::Easy)
            next = Difficulty::Normal;
        else if (chosen == Difficulty::Normal)
            next = Difficulty::Hard;
    }
    // An empty next means no press, or a press at the end of the list; neither reaches the
    // overlay.
    if (!next) return;
    if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->ChangeDifficulty(*next);
}

}  // namespace QUOR::Menus::ChallengeMode
