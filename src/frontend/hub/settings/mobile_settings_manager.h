#pragma once
// The hub's settings screen: the main menu with three boxes (text language, vibration strength, and a link
// box that shows the audio offset and opens the calibration) and the calibration menu, where a short beat
// loop plays while a tick falls towards a line once per beat and the player moves the audio offset by
// 0.01 s until tick and sound agree.
//
//     hidden --ShowMainSettings--> main settings --link box--> calibration
//                                  |   ^                           |
//        Back: saves the device    |   +------- Back ("validate") -+
//        preferences, then the     v
//        automatic save, and goes to the start screen (MobileMenuManager::GoToStartScreen)
//
// Leaving the main menu is one of the only two moments the game saves (the other is the medal screen).
// Changes of language, vibrations and offset act at once in memory.
//
// Children: "Main Settings Menu" (MobileMainSettingsMenuManager), "Sync Menu" (MobileSyncMenuManager).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace QUOR::Menus::ChallengeMode {

class MobileMainSettingsMenuManager;
class MobileSyncMenuManager;

class MobileSettingsManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileSettingsManager>& m);

    MobileSettingsManager() = default;
    MobileSettingsManager(KestradToolbox::Text::TextAsset options, KestradToolbox::Text::TextAsset vibrations)
        : optionsGlob(std::move(options)), vibrationsGlob(std::move(vibrations)) {}

    // The scene's settings screen, found on first use and cached; nullptr when the scene has none.
    static MobileSettingsManager* Instance();

    engine::Ref<MobileSyncMenuManager> syncMenu;                  // "Sync Menu"
    engine::Ref<MobileMainSettingsMenuManager> mainSettingsMenu;  // "Main Settings Menu"
    KestradToolbox::Text::TextAsset optionsGlob;     // scene setting: "Language", "Vibrations", "Synchro"
    KestradToolbox::Text::TextAsset vibrationsGlob;  // scene setting: "disabled", "force1", "force2"

    const KestradToolbox::Text::Glob& OptionsGlob() const { return optionsTable_; }
    void SetOptionsGlob(KestradToolbox::Text::Glob table) { optionsTable_ = std::move(table); }
    const KestradToolbox::Text::Glob& VibrationsGlob() const { return vibrationsTable_; }
    void SetVibrationsGlob(KestradToolbox::Text::Glob table) { vibrationsTable_ = std::move(table); }

    // Shows the main menu with every box refreshed; leaves the calibration (its loop stopped) when shown.
    void ShowMainSettings();
    // Hides the main menu and shows the calibration with its loop; nothing more when it is shown already.
    void ShowSyncMenu();
    // From the main menu: both saves, then the start screen. From the calibration: the main menu again.
    void Back();

protected:
    void Awake() override;
    // Cancel of the menu actions calls Back(), outside a scene transition.
    void Update() override;

private:
    KestradToolbox::Text::Glob optionsTable_;
    KestradToolbox::Text::Glob vibrationsTable_;
};

// The main settings menu: the language, vibrations and link boxes.
// Children: "Language Box", "Vibrations Box", "Sync Link Box".
class MobileLanguageBoxManager;
class MobileVibrationsBoxManager;
class MobileSyncLinkBoxManager;

class MobileMainSettingsMenuManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<MobileMainSettingsMenuManager>& m);

    static MobileMainSettingsMenuManager* Instance();

    engine::Ref<MobileLanguageBoxManager> languageBox;      // "Language Box"
    engine::Ref<MobileVibrationsBoxManager> vibrationsBox;  // "Vibrations Box"
    engine::Ref<MobileSyncLinkBoxManager> syncLinkBox;      // "Sync Link Box"

    // Its own object active.
    bool Show() const;
    void SetShow(bool shown);
    // Rewrites the language, vibrations and link boxes, in that order.
    void UpdateAllBoxViews();

protected:
    void Awake() override;
};

// The save button of the main menu: a tap is Back().
class MobileSaveSettingsButton : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

// The settings button of the start screen: a tap opens the settings (MobileMenuManager::GoToSettings).
class MobileSettingsButton : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace QUOR::Menus::ChallengeMode
