/*
 * Turns each pulse into a counter increment and a log line, both found by the enum's numeric
 * value.
 */
#include "engine/assets/haptics.h"

#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

// The order has to follow HapticPulse: LightImpact is 1 and picks "light impact".
constexpr const char* kPulseNames[] = {"selection", "light impact", "medium impact"};
int gCounts[std::size(kPulseNames)] = {};

}  // namespace

void Haptics::Play(HapticPulse pulse) {
    const auto index = static_cast<size_t>(pulse);
    ++gCounts[index];
    Log::Info("Haptic feedback: {}", kPulseNames[index]);
}

int Haptics::Count(HapticPulse pulse) {
    return gCounts[static_cast<size_t>(pulse)];
}

void Haptics::ResetCounts() {
    for (int& count : gCounts) count = 0;
}

}  // namespace engine
