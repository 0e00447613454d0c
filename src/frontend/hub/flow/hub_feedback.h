#pragma once
// The feedback every press of the hub gives: a selection haptic and, when named, one sound of the mixer
// ("validate" when a screen is confirmed or changed, "back" when going back, "defil" when a value or a
// selection steps).

#include <string_view>

namespace QUOR::Menus::ChallengeMode {

struct HubFeedback {
    static constexpr const char* Validate = "validate";
    static constexpr const char* Back = "back";
    static constexpr const char* Defil = "defil";
    // The playlist controller that plays the hub's music.
    static constexpr const char* MusicController = "PlaylistControllerCinematicMain";

    // The selection haptic, then the sound when one is named.
    static void Press(std::string_view sound = {});
    // One sound of the mixer, without haptic; a mixer-less run logs nothing and plays nothing.
    static void Sound(std::string_view sound);
    // Fades the hub's music to `volume` over `seconds`.
    static void FadeMusic(float volume, float seconds);
};

}  // namespace QUOR::Menus::ChallengeMode
