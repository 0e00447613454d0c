/*
 * Shows one dialogue line at a time and drives it from opening to the callback that follows its
 * close. The Show variants all go through ShowText, which fills the parts bound in Awake and makes
 * them visible; from there either Update, on a button press, or a delayed Tempo call leads to
 * Hide, which schedules the callback. The line type, the callback and its delay are shared by
 * these steps and replaced by each new line. Visibility has no flag of its own: it is read back
 * from the active state of the text object.
 */
#include "toolkit/story/text/dialog_box.h"

#include "data/state/data_manager.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/zadd_actions.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/tempo/tempo.h"
#include "toolkit/text/glob.h"

namespace {

// Initialised for its side effect, the registration of the members declared below.
const bool kMembers = KestradToolbox::RegisterMembers<DialogBox>();

using Language = KestradToolbox::Text::Glob::Language;

// Every descendant, inactive ones included, parents before their children.
template <typename F>
void WalkDescendants(const engine::Object& object, F&& visit) {
    for (engine::Object* child : object.Children()) {
        visit(*child);
        WalkDescendants(*child, visit);
    }
}

}  // namespace

// The delayed calls in this file name their targets by string ("Hide", "ExecNextStep", "Unlock"),
// so renaming one of these here means changing those strings too.
void DialogBox::DeclareMembers(KestradToolbox::Members<DialogBox>& m) {
    m.Property("Show", &DialogBox::Show, &DialogBox::SetShow)
        .Property("Pause", &DialogBox::Pause, &DialogBox::SetPause)
        .Property("DefilSoundName", &DialogBox::DefilSoundName, &DialogBox::SetDefilSoundName)
        .Method("Hide", &DialogBox::Hide)
        .Method("ExecNextStep", &DialogBox::ExecNextStep)
        .Method("Unlock", &DialogBox::Unlock)
        .Method("PosUp", &DialogBox::PosUp)
        .Method("PosDown", &DialogBox::PosDown);
}

DialogBox* DialogBox::Instance() {
    static engine::Ref<DialogBox> instance;
    // A box being destroyed is not returned from the cache: the search runs again. A search that
    // finds nothing leaves the reference empty, so the next call searches anew.
    if (DialogBox* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<DialogBox>();
    return instance.Get();
}

void DialogBox::Awake() {
    // Taken before any move, since PosUp and PosDown both place the box relative to it.
    initPos_ = GetTransform().Position();
    // The later of two parts of the same name wins.
    WalkDescendants(GetObject(), [&](engine::Object& part) {
        if (part.name == "Foreground") {
            foreground = &part;
        } else if (part.name == "Background") {
            background = &part;
        } else if (part.name == "Text Content") {
            text = &part;
            smartText = part.GetComponent<engine::Text>();
        } else if (part.name == "Text Character Name") {
            characterNameText = part.GetComponent<engine::Text>();
        } else if (part.name == "Carret") {
            carret = &part;
        } else if (part.name == "Face") {
            face = &part;
            faceRenderer = part.GetComponent<engine::SpriteRenderer>();
        }
    });
}

void DialogBox::SetActive(const engine::Ref<engine::Object>& part, bool active) {
    if (engine::Object* object = part.Get()) object->SetActive(active);
}

bool DialogBox::Show() const {
    const engine::Object* shown = text.Get();
    return shown && shown->ActiveSelf();
}

void DialogBox::SetShow(bool value) {
    // The page goes back to 1 on hiding as well as on showing, and even when the game mode keeps
    // the box hidden.
    if (engine::Text* paged = smartText.Get()) paged->pageToDisplay = 1;
    const bool shown = value && DataManager::Instance().CurrentGameMode == DataManager::GameMode::Story;
    SetActive(background, shown);
    SetActive(foreground, shown);
    SetActive(text, shown);
    if (engine::Text* name = characterNameText.Get()) name->GetObject().SetActive(shown);
    SetActive(face, shown);
    SetActive(carret, false);
}

std::string DialogBox::DisplayedName(const std::string& characterName) {
    // The game preferences hold the text system's current language itself.
    const std::map<std::string, std::string>* names = nullptr;
    switch (KestradToolbox::Text::Glob::DefaultLanguage) {
        case Language::Korean:
            names = &KoreanNames;
            break;
        case Language::Japanese:
            names = &JapaneseNames;
            break;
        case Language::SimplifiedChinese:
            names = &SimplifiedChineseNames;
            break;
        case Language::TraditionalChinese:
            names = &TraditionalChineseNames;
            break;
        default:
            break;
    }
    // A language without a table, or a speaker missing from the table, shows the key itself.
    if (names)
        if (const auto found = names->find(characterName); found != names->end()) return found->second;
    return characterName;
}

void DialogBox::ShowText(DialogType type, const std::string& characterName, const std::string& line,
                         NextStep nextStep, float nextStepDelay, const std::string& characterFace) {
    auto& tempo = KestradToolbox::Tempo::Instance();
    // Both pending calls belong to the previous line. Left alive, its timer would close the new
    // line early, and its delayed ExecNextStep would run the new callback, because that method
    // reads nextStepMethod_ when it fires.
    tempo.CancelMethod(*this, "Hide");
    tempo.CancelMethod(*this, "ExecNextStep");
    currentType_ = type;
    if (engine::Text* name = characterNameText.Get()) name->text = DisplayedName(characterName);
    if (engine::Text* paged = smartText.Get()) paged->text = line;
    nextStepDelay_ = nextStepDelay;
    nextStepMethod_ = std::move(nextStep);
    if (engine::SpriteRenderer* renderer = faceRenderer.Get()) {
        const std::string& key = characterFace.empty() ? characterName : characterFace;
        // Cleared first, so that a speaker without an entry shows no face instead of the previous
        // speaker's. The first matching entry wins.
        renderer->sprite.reset();
        for (const DialogFace& entry : faces) {
            if (entry.name == key) {
                renderer->sprite = entry.face;
                break;
            }
        }
    }
    SetShow(true);
}

void DialogBox::ShowManual(const std::string& characterName, const std::string& line, NextStep nextStep,
                           float nextStepDelay, const std::string& characterFace) {
    ShowText(DialogType::Manual, characterName, line, std::move(nextStep), nextStepDelay, characterFace);
}

void DialogBox::ShowAuto(float length, const std::string& characterName, const std::string& line,
                         NextStep nextStep, float nextStepDelay, const std::string& characterFace) {
    ShowText(DialogType::Auto, characterName, line, std::move(nextStep), nextStepDelay, characterFace);
    // Must come after ShowText, which cancels any pending "Hide". The false argument keeps the
    // callback: with a length of 3 and a nextStepDelay of 0.5, the box closes after 3 seconds and
    // the callback runs at 3.5.
    KestradToolbox::Tempo::Instance().Method(*this, "Hide", length, {KestradToolbox::Value(false)});
}

void DialogBox::ShowManualBlocked(float length, const std::string& characterName, const std::string& line,
                                  NextStep nextStep, float nextStepDelay, const std::string& characterFace) {
    // Opened as Auto so that Update ignores the button and keeps the prompt hidden. No "Hide" is
    // scheduled, so the line stays open until Unlock makes it Manual.
    ShowText(DialogType::Auto, characterName, line, std::move(nextStep), nextStepDelay, characterFace);
    KestradToolbox::Tempo::Instance().Method(*this, "Unlock", length);
}

void DialogBox::Unlock() {
    currentType_ = DialogType::Manual;
}

void DialogBox::Hide(bool cancelNextStep) {
    auto& tempo = KestradToolbox::Tempo::Instance();
    // When the line closes before its timer, the timer must go too, or it would hide the box again
    // and schedule the callback a second time.
    tempo.CancelMethod(*this, "Hide");
    SetShow(false);
    if (!cancelNextStep) tempo.Method(*this, "ExecNextStep", nextStepDelay_);
    PosDown();
}

void DialogBox::ExecNextStep() {
    // Lines may come without a callback, and calling an empty std::function throws.
    if (nextStepMethod_) nextStepMethod_();
}

void DialogBox::PosUp() {
    // Computed from the starting place and not the current one, so repeated calls do not push the
    // box further up.
    GetTransform().SetPosition(initPos_ + engine::Vec3(0, UpShift, 0));
}

void DialogBox::PosDown() {
    GetTransform().SetPosition(initPos_);
}

void DialogBox::Update() {
    if (pause_) return;
    if (Show()) {
        // previousShow_ holds the visibility at the end of the last unpaused update. A press in
        // the first update that sees the box open is ignored, so the press that opened a line
        // cannot also turn its page.
        if (currentType_ == DialogType::Manual && Actions::Zadd().Interact.WasPressed() && previousShow_) {
            engine::Text* paged = smartText.Get();
            // With 3 pages, presses on pages 1 and 2 turn the page and a press on page 3 closes
            // the line. A missing text part also leads to closing.
            if (paged && paged->pageToDisplay < paged->PageCount())
                ++paged->pageToDisplay;
            else
                Hide(false);
            if (!defilSoundName_.empty())
                if (engine::SoundMixer* mixer =
                        KestradToolbox::ScriptMixer::For("DialogBox", defilSoundName_.c_str()))
                    mixer->PlaySound(defilSoundName_);
        }
        // Asked again because Hide may just have closed the box, and the prompt must then stay
        // hidden. Setting it here on each update also brings the prompt up once Unlock has changed
        // the type.
        if (Show()) SetActive(carret, currentType_ == DialogType::Manual);
    }
    previousShow_ = Show();
}
