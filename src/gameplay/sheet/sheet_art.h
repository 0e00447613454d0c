#pragma once
// The game's look for the sheet runtime: the four templates and the targets dressed with the sprites of the
// "gameplay" atlas, with animator controllers made here for the judgement popups (by "Status", rainbow at
// full fury with "Multicolor"), the bursts (by "BurstType"; the animation frees its pooled entry when it
// ends) and the beat pulses of the targets ("Bump").
//
// The level scene calls UseGameArt() before its sheet runtime starts, and builds the targets under the
// runtime's object with BuildTargets().

namespace engine {
class Object;
}

class SheetArt {
public:
    static constexpr const char* kAtlas = "gameplay";
    // Sorting orders within the default layer: targets under pulses under ticks under bursts under popups.
    static constexpr int kTargetOrder = 0;
    static constexpr int kBumpOrder = 1;
    static constexpr int kTailOrder = 10;
    static constexpr int kHeadOrder = 12;
    static constexpr int kKeyOrder = 13;
    static constexpr int kBurstOrder = 20;
    static constexpr int kPopupOrder = 30;

    // Registers the dressed builders of "TickButton", "TickTrigger", "TickBurst" and "ValidationEffect".
    static void UseGameArt();
    // Adds the named targets, their pulses and the trigger arrows under the sheet runtime's object.
    static void BuildTargets(engine::Object& sheetObject);
};
