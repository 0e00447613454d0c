#pragma once
// Shows and hides its object's sprite at beats of the song, through the scene's beat events.
//
// The sprite is first shown at beatToShow. Without repeat it is hidden length beats later (never when
// length is 0 or less). With repeat it alternates: shown for repeatHideCustomTime beats (length when that
// is 0), hidden for length beats, and so on, for ever or until repeatCount shows have been made or
// StopRepeat() is called; the next switch after that leaves the sprite as endRepeatOnShow says. Before
// beatToShow the sprite is as the scene set it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class SpriteRenderer;
}

class ShowOnBeat : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<ShowOnBeat>& m);

    float beatToShow = 0;  // beats
    float length = 0;      // beats
    bool repeat = false;
    int repeatCount = 0;             // shows before the repetition ends; 0: no limit
    float repeatHideCustomTime = 0;  // beats of the shown phase in repeat mode; 0: length
    bool endRepeatOnShow = false;    // the sprite's visibility once the repetition ends

    engine::Ref<engine::SpriteRenderer> sr;
    bool stopRepeat = false;
    int repeatDone = 0;  // shows made in repeat mode

    // The next scheduled switch ends the repetition.
    void StopRepeat() { stopRepeat = true; }
    // Schedules one switch of the sprite at that beat.
    void SetSpriteShow(float beat, bool show);

protected:
    void Start() override;

private:
    void Switch(float beat, bool show);
};
