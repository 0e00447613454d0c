/*
 * Lists the device preferences for JSON; a member missing from the text keeps its default, so
 * SyncDone stays false and the offsets stay 0.
 */
#include "data/saves/quor_local_preferences.h"

#include "data/saves/json_codec.h"

namespace Kestrad::Saves {

const JsonRecord<QuorLocalPreferences>& QuorLocalPreferences::JsonMembers() {
    static const auto record = MakeJsonRecord<QuorLocalPreferences>([](auto& r) {
        r.Field("AudioOffset", &QuorLocalPreferences::AudioOffset)
            .Field("InputOffset", &QuorLocalPreferences::InputOffset)
            .Field("SyncDone", &QuorLocalPreferences::SyncDone);
    });
    return record;
}

}  // namespace Kestrad::Saves
