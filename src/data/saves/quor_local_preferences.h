#pragma once
// The device preferences ("local.pref"): kept per device, not in the game save.

#include "data/saves/game_save.h"
#include "data/saves/json_record.h"

namespace Kestrad::Saves {

class QuorLocalPreferences : public LocalPreferences {
public:
    float AudioOffset = 0;  // seconds, added to the sheet offset; the calibration keeps it within 0..1
    float InputOffset = 0;  // read by the tick timing; nothing changes it
    bool SyncDone = false;  // calibration done

    bool operator==(const QuorLocalPreferences& other) const {
        return AudioOffset == other.AudioOffset && InputOffset == other.InputOffset &&
               SyncDone == other.SyncDone;
    }

    static const JsonRecord<QuorLocalPreferences>& JsonMembers();
};

}  // namespace Kestrad::Saves
