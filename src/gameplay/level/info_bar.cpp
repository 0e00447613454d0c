/*
 * Shows the title, progress and projected score of the song being played and tints them with a
 * grade's colour. Awake() finds the child parts, Start() counts the ticks and holds of the current
 * version, and Update() projects the score from these counts in each frame. Hide() and Show()
 * tween the local y between two fixed heights.
 */
#include "gameplay/level/info_bar.h"

#include <fmt/format.h>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/sheet/musicsheet_manager.h"
#include "toolkit/tempo/tempo.h"

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<InfoBar>();

// Start() and Instance() share this one cached reference.
engine::Ref<InfoBar>& Registered() {
    static engine::Ref<InfoBar> registered;
    return registered;
}

engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1};
}

// A child with the right name but without the component is passed over, and an empty reference
// comes back when none fits.
template <typename T>
engine::Ref<T> DirectChild(const engine::Object& parent, const char* name) {
    for (const engine::Object* child : parent.Children())
        if (child->name == name)
            if (T* component = child->GetComponent<T>()) return *component;
    return {};
}

}  // namespace

const std::array<engine::Color, 7> InfoBar::GradeColors = {
    Rgb(46, 230, 221), Rgb(205, 192, 13), Rgb(182, 192, 196), Rgb(237, 163, 99),
    Rgb(100, 200, 64), Rgb(152, 133, 94), Rgb(85, 85, 85)};

engine::Color InfoBar::GradeColor(Grade grade) {
    const auto index = static_cast<size_t>(grade);
    // A value outside the table takes the last colour instead of reading past the array.
    return index < GradeColors.size() ? GradeColors[index] : GradeColors.back();
}

void InfoBar::DeclareMembers(KestradToolbox::Members<InfoBar>& m) {
    m.Method("Hide", &InfoBar::Hide).Method("Show", &InfoBar::Show);
}

InfoBar* InfoBar::Instance() {
    // A bar being destroyed is not handed out; the search below then replaces the cached entry,
    // even with null.
    if (InfoBar* registered = Registered().Get(); registered && !registered->GetObject().IsDestroying())
        return registered;
    InfoBar* found = engine::Engine::Current().FindObjectOfType<InfoBar>();
    Registered() = found;
    return found;
}

void InfoBar::Awake() {
    progressBar = DirectChild<engine::SpriteRenderer>(GetObject(), "Progress Bar");
    titleMesh = DirectChild<engine::TextMesh>(GetObject(), "Title");
    scoreMesh = DirectChild<engine::TextMesh>(GetObject(), "Score");
}

void InfoBar::Start() {
    if (DataManager::IsMobileVersion) {
        // Registered while still active, so Instance() can return it later without a search.
        Registered() = *this;
        GetObject().SetActive(false);
        return;
    }
    defaultPosition = GetTransform().LocalPosition().y;
    ticksCount = holdsCount = 0;
    if (MusicsheetManager* sheet = MusicsheetManager::Instance())
        if (const QUORLibrary::MSVersion* version = sheet->CurrentSheetVersion()) {
            ticksCount = static_cast<int>(version->Ticks.size());
            // Durations of 0, 0 and 2 give three ticks, one of them a hold.
            for (const auto& tick : version->Ticks) holdsCount += tick->Duration > 0 ? 1 : 0;
        }
    if (engine::TextMesh* score = scoreMesh.Get())
        score->GetObject().SetActive(DataManager::Instance().CurrentGameMode ==
                                     DataManager::GameMode::Arcade);
}

void InfoBar::Update() {
    if (DataManager::IsMobileVersion) return;
    const Stats& stats = DataManager::Instance().CurrentStats;
    const double ratio = stats.GetProjectedScorePercent(ticksCount, holdsCount);
    engine::TextMesh* score = scoreMesh.Get();
    const bool scoreShown = score && score->GetObject().ActiveSelf();
    // While the score is hidden, title and bar keep the colour of grade A whatever the ratio is.
    const engine::Color color = GradeColor(scoreShown ? Stats::GetGradeForScoreRatio(ratio) : Grade::A);
    if (score) score->GetMaterial().SetColor("_UnderlayColor", color);
    if (engine::TextMesh* title = titleMesh.Get()) title->GetMaterial().SetColor("_OutlineColor", color);
    if (engine::SpriteRenderer* bar = progressBar.Get()) {
        bar->color = color;
        const RhythmManager* clock = RhythmManager::Instance();
        // The x scale is the progress itself: 0.25 draws a quarter of the bar, and no clock draws
        // none.
        bar->GetTransform().SetLocalScale({clock ? clock->TotalProgress() : 0.f, 1, 1});
    }
    SetScore(ScoreText(ratio));
}

void InfoBar::SetTitle(const std::string& title) {
    if (engine::TextMesh* mesh = titleMesh.Get()) mesh->text = title;
}

void InfoBar::SetScore(const std::string& score) {
    if (engine::TextMesh* mesh = scoreMesh.Get()) mesh->text = score;
}

std::string InfoBar::ScoreText(double ratio) {
    // A ratio of 0.9876 reads "98.76%".
    return fmt::format("{:.2f}%", ratio * 100);
}

void InfoBar::Hide(float length) {
    if (DataManager::Instance().CurrentGameMode != DataManager::GameMode::Story) return;
    // The target is an absolute height, so hiding twice doesn't sink the bar further.
    KestradToolbox::Tempo::Instance().Value(*this, "transform.localPosition.y", defaultPosition - 1, length);
}

void InfoBar::Show(float length) {
    // Not limited to story mode, unlike Hide(); a bar that never moved is tweened to the height it
    // already has.
    KestradToolbox::Tempo::Instance().Value(*this, "transform.localPosition.y", defaultPosition, length);
}
