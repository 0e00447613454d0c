/*
 * Shows the player's settings as text and changes them in memory when an arrow is tapped. An arrow
 * calls Left() or Right() on its box; the box changes the preference and then rewrites its view
 * from the stored data, so the text is not tracked separately. Titles come from the options table
 * held by MobileSettingsManager, which is looked up at each write and may be absent. Language and
 * vibrations live in the current save's preferences, the audio offset in the local preferences of
 * the device. Writing any of this to storage is left to MobileSettingsManager::Back().
 */
#include "frontend/hub/settings/settings_boxes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/saves/game_enums.h"
#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "gameplay/clock/rhythm_manager.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kMembers =
    KestradToolbox::RegisterMembers<SettingsBox>() && KestradToolbox::RegisterMembers<SettingsBoxArrow>();

constexpr float kArrowPressDepth = 2;     // units the arrow sinks while pressed
constexpr float kArrowResetDelay = 0.1f;  // seconds before it comes back

// A borrowed pointer that the save data still owns. The callers test it for null and then show an
// offset of 0 or skip the change.
Kestrad::Saves::QuorLocalPreferences* LocalPreferences() {
    return DataManager::Instance().Save().LocalPreferences.get();
}

// Points into the manager's own table, so use it at once rather than keep it.
const KestradToolbox::Text::Glob* OptionsTable() {
    const MobileSettingsManager* settings = MobileSettingsManager::Instance();
    return settings ? &settings->OptionsGlob() : nullptr;
}

void RefreshMainMenu() {
    if (MobileMainSettingsMenuManager* menu = MobileMainSettingsMenuManager::Instance())
        menu->UpdateAllBoxViews();
}

}  // namespace

// -------------------------------------------------------------------------------------------- SettingsBox

void SettingsBox::DeclareMembers(KestradToolbox::Members<SettingsBox>& m) {
    m.Field("titleText", &SettingsBox::titleText)
        .Child("Title")
        .Field("valueText", &SettingsBox::valueText)
        .Child("ValueText")
        .Method("UpdateView", &SettingsBox::UpdateView)
        .Method("Left", &SettingsBox::Left)
        .Method("Right", &SettingsBox::Right);
}

void SettingsBox::Awake() {
    Wire(*this);
}

std::string SettingsBox::OffsetText(float audioOffsetSeconds) {
    // Single precision, as stored; nearbyint rounds halves to the even neighbour in the default mode.
    const float hundredths = audioOffsetSeconds * 100.f;
    // Rounding hides the small errors that repeated steps of 0.01 leave in a float. A tie shows
    // the even rule: 0.125 s gives 12.5, which becomes 12 and then "120 ms", while 0.375 s gives
    // 37.5, then 38 and "380 ms".
    const long milliseconds = std::lrint(hundredths) * 10;
    return std::to_string(milliseconds) + " ms";
}

void SettingsBox::Write(const char* titleKey, const std::string& value) {
    if (titleText) {
        const KestradToolbox::Text::Glob* table = OptionsTable();
        // Without a table the title is emptied, but the value below is still written.
        titleText->text = table ? table->Get(titleKey) : std::string();
    }
    if (valueText) valueText->text = value;
}

// ------------------------------------------------------------------------------------------ language box

void MobileLanguageBoxManager::UpdateView() {
    // Reads the language the text tables use, not the preference that Step sets, so a new choice
    // shows here once the tables' language has changed.
    Write("Language", DataManager::LanguageToString(KestradToolbox::Text::Glob::DefaultLanguage));
}

void MobileLanguageBoxManager::Left() {
    Step(-1);
}

void MobileLanguageBoxManager::Right() {
    Step(1);
}

void MobileLanguageBoxManager::Step(int direction) {
    HubFeedback::Press(HubFeedback::Defil);
    const auto& languages = DataManager::SupportedLanguages;
    auto& preferences = DataManager::Instance().Save().Current->Preferences;
    const auto found = std::find(languages.begin(), languages.end(), preferences.Language());
    // A language that is not in the list gets -1. Left then does nothing, since -1 is not above 0,
    // and Right moves to index 0, the first one offered.
    const int position =
        found == languages.end() ? -1 : static_cast<int>(std::distance(languages.begin(), found));
    const int last = static_cast<int>(languages.size()) - 1;
    if (direction < 0 && position > 0) preferences.SetLanguage(languages[static_cast<size_t>(position - 1)]);
    if (direction > 0 && position < last)
        preferences.SetLanguage(languages[static_cast<size_t>(position + 1)]);
    // The titles and the vibration level are texts in the chosen language too, so the whole menu
    // is rewritten and not just this box.
    RefreshMainMenu();
}

// ---------------------------------------------------------------------------------------- vibrations box

void MobileVibrationsBoxManager::UpdateView() {
    const MobileSettingsManager* settings = MobileSettingsManager::Instance();
    const VibrationType level = DataManager::Instance().Save().Current->Preferences.Vibrations;
    const char* key = nullptr;
    switch (level) {
        case VibrationType::Disabled:
            key = "disabled";
            break;
        case VibrationType::Force1:
            key = "force1";
            break;
        case VibrationType::Force2:
            key = "force2";
            break;
    }
    // Starts from the text already shown, so that a missing manager or a level without a key
    // leaves the value as it is instead of blanking it.
    std::string value = valueText ? valueText->text : std::string();
    if (key && settings) value = settings->VibrationsGlob().Get(key);
    Write("Vibrations", value);
}

void MobileVibrationsBoxManager::Left() {
    Step(-1);
}

void MobileVibrationsBoxManager::Right() {
    Step(1);
}

void MobileVibrationsBoxManager::Step(int direction) {
    DataManager& data = DataManager::Instance();
    HubFeedback::Press(HubFeedback::Defil);
    // A reference into the preferences, so the assignments below change the setting itself; the
    // copy in "before" tells whether the press moved it.
    VibrationType& level = data.Save().Current->Preferences.Vibrations;
    const VibrationType before = level;
    // The else chain allows one step a press. With separate tests, Right from Disabled would reach
    // Force1 and then go straight on to Force2.
    if (direction < 0 && level == VibrationType::Force2)
        level = VibrationType::Force1;
    else if (direction < 0 && level == VibrationType::Force1)
        level = VibrationType::Disabled;
    else if (direction > 0 && level == VibrationType::Disabled)
        level = VibrationType::Force1;
    else if (direction > 0 && level == VibrationType::Force1)
        level = VibrationType::Force2;
    // The new strength, felt at once (nothing when they are now disabled).
    if (level != before) data.HapticFeedback(false);
    UpdateView();
}

// -------------------------------------------------------------------------------------------- link box

void MobileSyncLinkBoxManager::UpdateView() {
    const auto* preferences = LocalPreferences();
    Write("Synchro", OffsetText(preferences ? preferences->AudioOffset : 0));
}

void MobileSyncLinkBoxManager::OnPointerClick(const engine::PointerEvent&) {
    if (MobileSettingsManager* settings = MobileSettingsManager::Instance()) settings->ShowSyncMenu();
    HubFeedback::Press(HubFeedback::Defil);
}

// ------------------------------------------------------------------------------------------ offset box

void MobileSyncBoxManager::UpdateView() {
    const auto* preferences = LocalPreferences();
    Write("Synchro", OffsetText(preferences ? preferences->AudioOffset : 0));
}

void MobileSyncBoxManager::Left() {
    HubFeedback::Press();
    // The lower limit catches a step that would pass zero: 0.004 - 0.01 becomes 0, not -0.006.
    // Right does the same at 1.
    if (auto* preferences = LocalPreferences())
        preferences->AudioOffset = std::max(0.f, preferences->AudioOffset - Step);
    UpdateView();
}

void MobileSyncBoxManager::Right() {
    HubFeedback::Press();
    if (auto* preferences = LocalPreferences())
        preferences->AudioOffset = std::min(1.f, preferences->AudioOffset + Step);
    UpdateView();
}

void MobileSyncBoxManager::OnEnable() {
    // Refreshes the offset each time the calibration is shown. While the title is not yet wired
    // this does nothing, and Start writes the first view.
    if (titleText) UpdateView();
}

void MobileSyncBoxManager::Update() {
    RhythmManager* clock = RhythmManager::Instance();
    const auto* preferences = LocalPreferences();
    // Copied each frame, so Left and Right need only change the preference and the clock picks it
    // up at the next update.
    if (clock && preferences) clock->offset = preferences->AudioOffset;
}

// ------------------------------------------------------------------------------------------------ arrows

void SettingsBoxArrow::DeclareMembers(KestradToolbox::Members<SettingsBoxArrow>& m) {
    m.Field("right", &SettingsBoxArrow::right).Method("ResetPosition", &SettingsBoxArrow::ResetPosition);
}

void SettingsBoxArrow::Awake() {
    // A box set in the scene takes precedence; the parents are searched only when there is none,
    // and again at the click if this finds nothing.
    if (!box) box = GetObject().GetComponentInParent<SettingsBox>();
}

void SettingsBoxArrow::OnPointerDown(const engine::PointerEvent&) {
    // Relative to where the layout puts it, which is known only once the canvas has laid it out.
    if (!sunk)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() -
                                        engine::Vec3(0, kArrowPressDepth, 0));
    sunk = true;
    auto& tempo = KestradToolbox::Tempo::Instance();
    // A new press replaces the pending reset, so presses at 0 s and 0.06 s bring the arrow back
    // once, at about 0.16 s. The name must match the one registered in DeclareMembers.
    tempo.CancelMethod(this, "ResetPosition");
    tempo.Method(this, "ResetPosition", kArrowResetDelay);
}

void SettingsBoxArrow::OnPointerClick(const engine::PointerEvent&) {
    if (!box) box = GetObject().GetComponentInParent<SettingsBox>();
    if (!box) return;
    if (right)
        box->Right();
    else
        box->Left();
}

void SettingsBoxArrow::ResetPosition() {
    // Undoes exactly one sinking, for example from 48 back to 50. Without the flag, a second press
    // before the reset would sink the arrow by 4 with only 2 given back, and a reset at rest would
    // lift it too high.
    if (sunk)
        GetTransform().SetLocalPosition(GetTransform().LocalPosition() +
                                        engine::Vec3(0, kArrowPressDepth, 0));
    sunk = false;
}

// ------------------------------------------------------------------------------------------------ labels

void SettingsLabel::UpdateView() {
    auto* text = GetComponent<engine::Text>();
    const KestradToolbox::Text::Glob* table = OptionsTable();
    // Returning before shownLanguage is set makes Update try again each frame until the table can
    // be found.
    if (!text || !table) return;
    text->text = table->Get(key);
    shownLanguage = KestradToolbox::Text::Glob::DefaultLanguage;
}

void SettingsLabel::Update() {
    // An empty optional differs from every language, so a label that has not been written yet also
    // counts as outdated.
    if (shownLanguage != KestradToolbox::Text::Glob::DefaultLanguage) UpdateView();
}

}  // namespace QUOR::Menus::ChallengeMode
