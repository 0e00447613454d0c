/*
 * Plays the end of a lost level as a chain of timed steps. Awake looks up the parts and
 * deactivates them, Show activates those needed first, and each phase starts its tweens and
 * schedules the next one through Tempo. Tempo is given methods and properties by name, so the
 * strings passed here have to match those in DeclareMembers. Button presses are ignored until the
 * last phase sets allowQuit; from then on Update turns a menu action into a restart or a return to
 * the menu. A part that is not found leaves a null reference, which is tested before use.
 */
#include "gameplay/screens/quillo_manager.h"

#include <memory>
#include <string>

#include "data/achievements/game_achievements.h"
#include "data/songs/song.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/level/level_manager.h"
#include "gameplay/level/mobile_game_ui_manager.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "gameplay/screens/screen_texts.h"
#include "toolkit/base/motion_components.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/tempo/easing.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Levels {

namespace {

using KestradToolbox::Tempo;

// Registration is a side effect of initialising these two constants. Nothing in this file reads
// their values, but without them the names in DeclareMembers would not be registered here.
const bool kButtonMembers = KestradToolbox::RegisterMembers<QuilloButton>();
const bool kMembers = KestradToolbox::RegisterMembers<QuilloManager>();

constexpr const char* kMountainStage = "mountainstage";
// Alpha 0 keeps the subtitle invisible when Show activates it. Phase2 raises only the alpha, so
// this tint stays.
constexpr engine::Color kSubtitleColor = engine::Color::Rgba8(213, 248, 14, 0);
constexpr float kQuilloHeight = 0.2f;  // the hero's local y while it dances
constexpr float kChickRate =
    40;  // falling pictures per second over the 44-unit width: a scatter the title reads through
constexpr float kPrewarmSeconds = 10;  // the screen is already full of them when they show
// 10 s in steps of 0.05 s makes about 200 simulation steps, all run inside one Phase2 call, and at
// 40 pictures per second about 400 are emitted.
constexpr float kPrewarmStep = 0.05f;  // seconds per simulation step of the prewarm

template <typename T>
T* Part(const engine::Object& root, const char* name) {
    engine::Object* object = root.FindDescendant(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Changes the alpha alone, so the tint survives a fade: the veil stays pure red while it goes from
// 1 to 0.6.
void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

void SetActive(engine::Component* part, bool active) {
    if (part) part->GetObject().SetActive(active);
}

void SetActive(engine::Object* part, bool active) {
    if (part) part->SetActive(active);
}

// Returns a reference into the current save's preferences, so Update can assign a new difficulty
// through it. A current save must exist.
Difficulty& SavedDifficulty() {
    return DataManager::Instance().Save().Current->Preferences.Difficulty;
}

// One step down per call: Hard gives Normal, and a second call gives Easy. Easy and Ubber come
// back unchanged.
Difficulty Easier(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard:
            return Difficulty::Normal;
        case Difficulty::Normal:
            return Difficulty::Easy;
        case Difficulty::Easy:
        case Difficulty::Ubber:
            break;
    }
    return difficulty;
}

void SetX(engine::Component* part, float x) {
    if (!part) return;
    engine::Vec3 p = part->GetTransform().LocalPosition();
    p.x = x;
    part->GetTransform().SetLocalPosition(p);
}

}  // namespace

// ------------------------------------------------------------------------------------------------ button

void QuilloButton::DeclareMembers(KestradToolbox::Members<QuilloButton>& m) {
    m.Property("Opacity", &QuilloButton::Opacity, &QuilloButton::SetOpacity);
}

// The lookups come before SetOpacity, which skips references that are not set. The button then
// stays transparent until Phase2 fades it in.
void QuilloButton::Awake() {
    text = Part<engine::TextMesh>(GetObject(), "Text");
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    actionButtonRenderer = Part<engine::SpriteRenderer>(GetObject(), "ActionButton");
    SetOpacity(0);
}

// The face can answer for the prompt and the label too, because SetOpacity gives all three the
// same alpha.
float QuilloButton::Opacity() const {
    const engine::SpriteRenderer* face = spriteRenderer.Get();
    return face ? face->color.a : 0.f;
}

void QuilloButton::SetOpacity(float opacity) {
    const engine::Color color(1, 1, 1, opacity);
    if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->color = color;
    if (engine::SpriteRenderer* prompt = actionButtonRenderer.Get()) prompt->color = color;
    if (engine::TextMesh* label = text.Get()) label->color = color;
}

void QuilloButton::SetText(const std::string& label) {
    if (engine::TextMesh* mesh = text.Get()) mesh->text = label;
}

// ------------------------------------------------------------------------------------------------ screen

void QuilloManager::DeclareMembers(KestradToolbox::Members<QuilloManager>& m) {
    // Two entries differ only in case: "allowQuit" is the field, "AllowQuit" a property with a
    // getter and no setter.
    m.Field("delay", &QuilloManager::delay)
        .Field("allowQuit", &QuilloManager::allowQuit)
        .Property("AllowQuit", &QuilloManager::AllowQuit)
        .Property("QuilloAlpha", &QuilloManager::QuilloAlpha, &QuilloManager::SetQuilloAlpha)
        .Property("RedHoverAlpha", &QuilloManager::RedHoverAlpha, &QuilloManager::SetRedHoverAlpha)
        .Property("UpperTextAlpha", &QuilloManager::UpperTextAlpha, &QuilloManager::SetUpperTextAlpha)
        .Property("LowerTextAlpha", &QuilloManager::LowerTextAlpha, &QuilloManager::SetLowerTextAlpha)
        .Method("Show", &QuilloManager::Show)
        .Method("Phase1", &QuilloManager::Phase1)
        .Method("Phase2", &QuilloManager::Phase2)
        .Method("Phase3", &QuilloManager::Phase3);
}

// Copies only the scene settings. The part references, the text table and allowQuit keep their
// defaults, so a copy does not point at the original's children; its own Awake fills them in.
QuilloManager::QuilloManager(const QuilloManager& other)
    : engine::Component(other),
      LevelGameOver(other),
      delay(other.delay),
      globJson(other.globJson),
      fallingQuilloChicken(other.fallingQuilloChicken),
      clip(other.clip) {}

QuilloManager* QuilloManager::Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<QuilloManager>::Find();
}

// With no song chosen only the difficulty decides. The answer is worked out afresh in Awake, Show,
// Phase2 and Update, so the saved difficulty must not change in between, or the layout and the
// accepted actions would disagree.
bool QuilloManager::OffersEasier() {
    const auto& song = DataManager::Instance().SongToPlay;
    return SavedDifficulty() != Difficulty::Easy && !(song && song->Id == kMountainStage);
}

void QuilloManager::FindParts() {
    const engine::Object& root = GetObject();
    quilloFront = Part<engine::SpriteRenderer>(root, "Quillo Front");
    upperBack = root.FindDescendant("Upper Back");
    lowerBack = root.FindDescendant("Lower Back");
    upperText = Part<engine::SpriteRenderer>(root, "Upper Text");
    lowerText = Part<engine::TextMesh>(root, "Lower Text");
    shaker = GetComponent<KestradToolbox::GameObjectShaker2D>();
    particles = Part<engine::ParticleSystem>(root, "Particle System");
    redHover = Part<engine::SpriteRenderer>(root, "Red Hover");
    retryButton = Part<QuilloButton>(root, "ButtonRetry");
    easierButton = Part<QuilloButton>(root, "ButtonEasier");
    quitButton = Part<QuilloButton>(root, "ButtonQuit");
}

void QuilloManager::Awake() {
    FindParts();
    if (engine::TextMesh* subtitle = lowerText.Get()) subtitle->color = kSubtitleColor;
    for (engine::SpriteRenderer* hidden : {quilloFront.Get(), upperText.Get()})
        if (hidden) hidden->color = engine::Color(1, 1, 1, 0);
    // The veil starts at full alpha, unlike the other parts, but its object is inactive until
    // Phase2, where it appears as solid red and settles to 0.6.
    if (engine::SpriteRenderer* veil = redHover.Get()) veil->color = engine::Color(1, 0, 0, 1);

    // With three choices easier, retry and quit stand at x -6.26, 0 and 6.26; with two, retry and
    // quit stand at -2.84 and 2.84, and the easier button is never activated.
    if (OffersEasier()) {
        SetX(easierButton.Get(), -ButtonSpacing3);
        SetX(retryButton.Get(), 0);
        SetX(quitButton.Get(), ButtonSpacing3);
    } else {
        SetX(retryButton.Get(), -ButtonSpacing2);
        SetX(quitButton.Get(), ButtonSpacing2);
    }

    glob = ScreenTexts::Read(globJson);
    // The upper bound is excluded, so this picks "sub1", "sub2" or "sub3".
    if (engine::TextMesh* subtitle = lowerText.Get())
        subtitle->text = glob["sub" + std::to_string(engine::Engine::Current().random.Range(1, 4))];

    for (engine::Object* part : {upperBack.Get(), lowerBack.Get()}) SetActive(part, false);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (engine::Component* part :
         {static_cast<engine::Component*>(quilloFront.Get()),
          static_cast<engine::Component*>(upperText.Get()), static_cast<engine::Component*>(lowerText.Get()),
          static_cast<engine::Component*>(particles.Get()), static_cast<engine::Component*>(redHover.Get()),
          static_cast<engine::Component*>(retryButton.Get()),
          static_cast<engine::Component*>(easierButton.Get()),
          static_cast<engine::Component*>(quitButton.Get())})
        SetActive(part, false);
}

// With the default delay of 0.5 s, Phase1 runs 0.5 s after this call, Phase2 at 2.0 s and Phase3
// at 3.9 s. The hero, title and subtitle are activated here but are still at alpha 0.
void QuilloManager::Show() {
    if (engine::SpriteRenderer* hero = quilloFront.Get()) {
        engine::Vec3 p = hero->GetTransform().LocalPosition();
        p.y = kQuilloHeight;
        hero->GetTransform().SetLocalPosition(p);
    }
    // If the sprite is not found, the particle system keeps the one it already has.
    if (engine::ParticleSystem* chicks = particles.Get())
        if (const engine::Sprite* sprite = engine::Sprites::Get(fallingQuilloChicken))
            chicks->sprite = *sprite;

    for (engine::Object* part : {upperBack.Get(), lowerBack.Get()}) SetActive(part, true);
    for (engine::Component* part :
         {static_cast<engine::Component*>(quilloFront.Get()),
          static_cast<engine::Component*>(upperText.Get()), static_cast<engine::Component*>(lowerText.Get()),
          static_cast<engine::Component*>(particles.Get())})
        SetActive(part, true);
    if (OffersEasier() && easierButton) {
        SetActive(easierButton.Get(), true);
        // SetText does nothing until the button's Awake has found its label, so the button is
        // activated first.
        easierButton->SetText(ScreenTexts::Upper(glob["easier"]));
    }
    for (const auto& [button, key] : {std::pair{quitButton, "quit"}, std::pair{retryButton, "retry"}}) {
        if (!button) continue;
        SetActive(button.Get(), true);
        button->SetText(ScreenTexts::Upper(glob[key]));
    }
    if (engine::SpriteRenderer* hero = quilloFront.Get())
        if (auto* animator = hero->GetComponent<engine::Animator>())
            animator->SetInteger("dance", DanceIndex);

    LevelManager* level = LevelManager::Instance();
    if (level) level->SetPauseMusic(true);
    Tempo& tempo = Tempo::Instance();
    // The cancel must come before Phase1 is scheduled, or it would remove that call as well and
    // the sequence would never start.
    tempo.CancelEverything(false, false);
    if (level) level->SetPauseAnimations(true);
    tempo.Method(*this, "Phase1", delay);
}

void QuilloManager::Phase1() {
    Tempo& tempo = Tempo::Instance();
    const KestradToolbox::Power slide(5);
    if (upperBack)
        tempo.Value(upperBack, "transform.localPosition.y", UpperBackFinalPosition, 1.5f, slide.floatEasing);
    if (lowerBack)
        tempo.Value(lowerBack, "transform.localPosition.y", LowerBackFinalPosition, 1.5f, slide.floatEasing);
    // Equal to the duration of the slides, so Phase2 begins as the bands come to rest.
    tempo.Method(*this, "Phase2", 1.5f);
}

void QuilloManager::Phase2() {
    Tempo& tempo = Tempo::Instance();
    SetActive(redHover.Get(), true);
    if (engine::ParticleSystem* chicks = particles.Get()) {
        chicks->rateOverTime = kChickRate;
        chicks->Play();
        // In steps, so that the pictures already spread over the whole fall.
        for (float t = 0; t < kPrewarmSeconds; t += kPrewarmStep) chicks->Simulate(kPrewarmStep);
    }
    // The shake starts at its strongest and dies out over 0.7 s.
    if (shaker) {
        shaker->strength = 0.4f;
        tempo.Value(shaker, "strength", 0.f, 0.7f);
    }
    // The last argument is the wait before a fade. The title is complete at 0.7 + 0.5 = 1.2 s, the
    // subtitle at 1.4 s, the hero at 1.7 s and the buttons at 1.9 s.
    tempo.Value(*this, "QuilloAlpha", 1.f, 0.5f, {}, 1.2f);
    tempo.Value(*this, "RedHoverAlpha", 0.6f, 0.5f);
    // On phones the title, subtitle and buttons are not faded in and so stay at alpha 0; only the
    // HUD's picture is raised.
    if (DataManager::IsMobileVersion) {
        if (MobileGameUIManager* hud = MobileGameUIManager::Instance())
            tempo.Value(*hud, "GameOverOpacity", 1.f, 0.5f, {}, 0.7f);
    } else {
        tempo.Value(*this, "UpperTextAlpha", 1.f, 0.5f, {}, 0.7f);
        tempo.Value(*this, "LowerTextAlpha", 1.f, 0.5f, {}, 0.9f);
        if (retryButton) tempo.Value(retryButton, "Opacity", 1.f, 0.5f, {}, 1.4f);
        if (quitButton) tempo.Value(quitButton, "Opacity", 1.f, 0.5f, {}, 1.4f);
        if (easierButton && OffersEasier()) tempo.Value(easierButton, "Opacity", 1.f, 0.5f, {}, 1.4f);
    }
    // Without a clip of its own the screen plays whatever the audio source already holds.
    if (auto* source = GetComponent<engine::AudioSource>()) {
        if (clip) source->SetClip(clip);
        source->Play();
    }
    // 1.9 s is when the button fades end (1.4 + 0.5), so choices open once the buttons are fully
    // visible. Lengthening a fade means moving this too.
    tempo.Method(*this, "Phase3", 1.9f);
}

void QuilloManager::Phase3() {
    const auto& achievements = DataManager::Instance().Achievements;
    achievements.UpdateCompletion<DanceDanceAchievement>();
    achievements.UpdateCompletion<SleepingAchievement>();
    achievements.UpdateCompletion<YouSuckAchievement>();
    // Set after the achievement updates, so Update cannot leave the level before they have run.
    allowQuit = true;
}

void QuilloManager::Update() {
    // The transition test keeps a further press from starting another load while one is under way.
    if (!allowQuit || KestradToolbox::TransitionState::InTransition()) return;
    MenuActions& menu = Actions::Menu();
    // At most one choice is taken per update; if several are pressed together, retry wins over
    // quit, and quit over the easier retry.
    if (menu.Validate.WasPressed()) {
        LevelLoader::Instance().RestartLevel();
    } else if (menu.Cancel.WasPressed()) {
        Loader::Instance().LoadScene(LevelLoader::MenuSceneName(), std::make_unique<FadeColorEffect>());
    } else if (menu.SideAction.WasPressed() && OffersEasier()) {
        // Stored before the restart is requested, so the lower difficulty is already in the
        // preferences when RestartLevel runs.
        SavedDifficulty() = Easier(SavedDifficulty());
        LevelLoader::Instance().RestartLevel();
    }
}

// ------------------------------------------------------------------------------------------------ alphas

float QuilloManager::QuilloAlpha() const {
    // The getters below give 0 for a missing part and the setters ignore it, so tweening the alpha
    // of an absent part does no harm.
    return quilloFront ? quilloFront->color.a : 0.f;
}
void QuilloManager::SetQuilloAlpha(float alpha) {
    SetAlpha(quilloFront.Get(), alpha);
}
float QuilloManager::RedHoverAlpha() const {
    return redHover ? redHover->color.a : 0.f;
}
void QuilloManager::SetRedHoverAlpha(float alpha) {
    SetAlpha(redHover.Get(), alpha);
}
float QuilloManager::UpperTextAlpha() const {
    return upperText ? upperText->color.a : 0.f;
}
void QuilloManager::SetUpperTextAlpha(float alpha) {
    SetAlpha(upperText.Get(), alpha);
}
float QuilloManager::LowerTextAlpha() const {
    return lowerText ? lowerText->color.a : 0.f;
}
void QuilloManager::SetLowerTextAlpha(float alpha) {
    // Written out because SetAlpha takes a sprite renderer and the subtitle is a text mesh.
    if (engine::TextMesh* subtitle = lowerText.Get()) subtitle->color.a = alpha;
}

}  // namespace QUOR::Levels
