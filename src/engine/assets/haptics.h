#pragma once
// Haptic feedback. This machine has no vibration motor: each pulse is counted and written to the log, so
// tests and scripted runs can see what a phone would have felt.

namespace engine {

enum class HapticPulse { Selection, LightImpact, MediumImpact };

class Haptics {
public:
    static void Selection() { Play(HapticPulse::Selection); }
    static void LightImpact() { Play(HapticPulse::LightImpact); }
    static void MediumImpact() { Play(HapticPulse::MediumImpact); }
    static void Play(HapticPulse pulse);

    static int Count(HapticPulse pulse);
    static void ResetCounts();
};

}  // namespace engine
