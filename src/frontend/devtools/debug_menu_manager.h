#pragma once
// The scene "DebugMenu": save presets that put the game into known states, a restart through the splash
// screen, and the achievement reset.
//
// A preset replaces the game save by an empty one (the preferences kept, the device preferences new),
// applies its changes, writes the automatic save, waits for it, and restarts the game. The changes of each
// preset are listed by Changes(), so the menu and its tests read one table.

#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace Kestrad::Saves {
class QuorGameSave;
}
class DataManager;

class DebugMenuManager : public engine::Component {
public:
    enum class Preset {
        ResetSave,
        SaveToSpace,
        SaveToMagicalFlute,
        SaveToEndOfStory,
        SaveToEverythingUnlocked
    };

    static constexpr const char* FirstScene = "SplashScreen";
    // The songs the story presets unlock, in the order they are appended: the first 11 for SaveToSpace, 15
    // for SaveToMagicalFlute, all 19 for SaveToEndOfStory.
    static constexpr std::string_view StorySongs[] = {
        "marmite",      "veltrane",      "megalonaan",     "kurakura",       "major9",
        "tolvane",      "hundreddollar", "capriccio",      "isocity",        "blackhattower",
        "lobsterloser", "korobeiniki",   "bandana",        "balladcoolfish", "magicalflute",
        "godotvalley",  "bloodybeaks",   "nefariouscrown", "8bitdojo"};
    static constexpr int SpaceSongs = 11, MagicalFluteSongs = 15, EndOfStorySongs = 19;
    // The challenges SaveToEverythingUnlocked clears on every difficulty (the last world's stay closed).
    static constexpr int EverythingUnlockedChallenges = 50;

    static void DeclareMembers(KestradToolbox::Members<DebugMenuManager>& m);

    // Scene settings: the menu's canvas for computers and its console variant.
    engine::Ref<engine::Object> standaloneCanvas;
    engine::Ref<engine::Object> switchCanvas;

    // The presets, bound to the menu's buttons.
    void ResetSave() { Apply(Preset::ResetSave); }
    void SaveToSpace() { Apply(Preset::SaveToSpace); }
    void SaveToMagicalFlute() { Apply(Preset::SaveToMagicalFlute); }
    void SaveToEndOfStory() { Apply(Preset::SaveToEndOfStory); }
    void SaveToEverythingUnlocked() { Apply(Preset::SaveToEverythingUnlocked); }
    // The run starts over on the splash screen with fresh per-run state; nothing during a transition.
    void RestartGame();
    // Changes nothing: the save edits refuse only outside play, and the game always plays; it has no
    // achievement service of its own to reset.
    void ResetAchievements() {}

    // What a preset changes in the save just emptied (and in the per-run counters of `data`).
    static void Changes(Preset preset, Kestrad::Saves::QuorGameSave& save, DataManager& data);
    // Steps 1 to 3 of a preset: the empty save, the changes, the automatic save written (waited for).
    static void WritePreset(Preset preset);

protected:
    void Awake() override;

private:
    void Apply(Preset preset);
};
