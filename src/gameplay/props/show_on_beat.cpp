/*
 * Shows and hides a sprite through callbacks scheduled on song beats. Start plans the first
 * switch, and when repeating, each Switch plans the next one from its own beat, so late callbacks
 * do not add up to drift.
 */
#include "gameplay/props/show_on_beat.h"

#include "engine/render/sprite_renderer.h"
#include "toolkit/script/eb.h"

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<ShowOnBeat>();
}  // namespace

void ShowOnBeat::DeclareMembers(KestradToolbox::Members<ShowOnBeat>& m) {
    m.Field("beatToShow", &ShowOnBeat::beatToShow)
        .Field("length", &ShowOnBeat::length)
        .Field("repeat", &ShowOnBeat::repeat)
        .Field("repeatCount", &ShowOnBeat::repeatCount)
        .Field("repeatHideCustomTime", &ShowOnBeat::repeatHideCustomTime)
        .Field("endRepeatOnShow", &ShowOnBeat::endRepeatOnShow)
        .Method("StopRepeat", &ShowOnBeat::StopRepeat)
        .Method("SetSpriteShow", &ShowOnBeat::SetSpriteShow);
}

void ShowOnBeat::Start() {
    sr = GetComponent<engine::SpriteRenderer>();
    SetSpriteShow(beatToShow, true);
    // A repeating prop plans its hide in Switch, so planning it here too would start a second
    // chain.
    if (length > 0 && !repeat) SetSpriteShow(beatToShow + length, false);
}

void ShowOnBeat::SetSpriteShow(float beat, bool show) {
    // The callback may run after the component is gone, so it holds a reference to test, not a
    // bare pointer.
    engine::Ref<ShowOnBeat> self(this);
    EBMethod::New(beat, [self, beat, show] {
        if (ShowOnBeat* prop = self.Get()) prop->Switch(beat, show);
    });
}

void ShowOnBeat::Switch(float beat, bool show) {
    engine::SpriteRenderer* sprite = sr.Get();
    // With beat 4, length 1 and a count of 2, it shows at 4, hides at 5 and shows at 6; the switch
    // at 7 lands here, applies endRepeatOnShow and plans nothing more.
    if (stopRepeat || (repeatCount != 0 && repeatDone >= repeatCount)) {
        if (sprite) sprite->SetEnabled(endRepeatOnShow);
        return;
    }
    if (sprite) sprite->SetEnabled(show);
    if (!repeat) return;
    if (show) {
        ++repeatDone;
        SetSpriteShow(beat + (repeatHideCustomTime != 0 ? repeatHideCustomTime : length), false);
    } else {
        SetSpriteShow(beat + length, true);
    }
}
