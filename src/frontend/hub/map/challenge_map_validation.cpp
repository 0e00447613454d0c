// The desktop variant's validate animation of ChallengeMapSelectManager. Times are seconds of Tempo.

#include <string>

#include "effects/image/image_effects.h"
#include "engine/audio/sound_mixer.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/map_validation_cast.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "toolkit/base/camera_components.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/script_mixer.h"
#include "toolkit/tempo/tempo.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

constexpr const char* kValidateSound = "validate";
constexpr const char* kChickenSound = "Challenge poule";
constexpr const char* kMusicController = "PlaylistControllerCinematicMain";
constexpr const char* kBlackoutPlaylist = "Map Blackout";

constexpr float kDarken = 1;  // the map goes dark over this long
constexpr float kPointsFadeDelay = 0.8f;
constexpr float kPointsFade = 0.5f;
constexpr float kNoEnemyLoad = 2;       // without icons, the level loads this long after the marker arrives
constexpr float kCameraShiftDelay = 1;  // then the camera moves one unit right in a second
constexpr float kCameraShift = 1;
constexpr float kChickenDelay = 2;  // the chicken fades in over half a second, two seconds in
constexpr float kChickenFade = 0.5f;
constexpr float kChickenAhead = 2.1f;  // world units right of the marker
constexpr float kAttackAt = 2.8f;
constexpr float kIconsDelay = 0.5f;  // after the attack, the first icon; one every 0.2 s after it
constexpr float kIconStep = 0.2f;
constexpr float kLoadAfterIcons = 2.4f;  // after the attack, with one icon; plus a step per further icon
constexpr float kMusicFade = 1;

// Without a mixer the sound is left out and the animation goes on.
void Play(const char* sound) {
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("map validation", sound))
        mixer->PlaySound(sound);
}

// Gives null when no engine exists, and the steps below then leave out what they do with the
// camera.
engine::Camera* MainCamera() {
    return engine::Engine::Exists() ? engine::Camera::Main() : nullptr;
}

template <typename T>
T* InScene() {
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<T>() : nullptr;
}

}  // namespace

// Starts a chain in which each step schedules the next: the marker's arrival calls the first, and
// the third loads the level. Without a marker the first step runs at once. An index outside the
// current path throws before the marker is sent off.
void ChallengeMapSelectManager::ValidateChallenge() {
    Play(kValidateSound);
    ZaddSelecter* marker = ZaddSelecter::Instance();
    if (!marker) {
        ValidatePointAnimationStart();
        return;
    }
    marker->GoToPoint(CurrentPathPoint(selectedMapPoint), false, true, KestradToolbox::ObjectRef::Of(*this),
                      "ValidatePointAnimationStart");
}

void ChallengeMapSelectManager::ValidatePointAnimationStart() {
    auto& tempo = KestradToolbox::Tempo::Instance();
    ZaddSelecter* marker = ZaddSelecter::Instance();
    // Camera and chicken are placed relative to this x, which is 0 when there is no marker.
    const float markerX = marker ? marker->GetTransform().Position().x : 0.f;
    engine::Camera* camera = MainCamera();
    float offsetX = 0;

    if (camera) {
        if (auto* link = camera->GetComponent<KestradToolbox::CameraLink>()) {
            // Following has to stop before the camera is moved by hand, or the link would pull x
            // back to the marker and undo the shift below. Its offset is kept so that the camera
            // stands where following would have put it.
            link->followX = false;
            offsetX = link->offset.x;
        }
        engine::Transform& t = camera->GetTransform();
        const engine::Vec3 at = t.Position();
        t.SetPosition({markerX + offsetX, at.y, at.z});
    }
    if (marker) marker->SetStatus(0);
    if (camera)
        if (auto* hover = camera->GetComponent<ColorHoverImageEffect>()) {
            // Enabled before its alpha is animated, so that the darkening shows from the
            // beginning.
            hover->SetEnabled(true);
            tempo.Value(*hover, "ColorHover.a", 1.f, kDarken);
        }
    // The points of the current path turn transparent between 0.8 and 1.3 seconds, overlapping the
    // end of the darkening. A point without a renderer is passed over.
    for (const auto& point : CurrentPathMapPoints())
        if (engine::SpriteRenderer* renderer = point->SpriteRenderer())
            tempo.Value(*renderer, "color", engine::Color(0, 0, 0, 0), kPointsFade, {}, kPointsFadeDelay);

    const auto& icons = SelectedMapPoint().EffectIcons();
    // Without icons there is no playlist change, camera shift or chicken, and the second step is
    // skipped: the level loads 2 seconds after this step begins.
    if (icons.empty()) {
        tempo.Method(*this, "ValidatePointAnimationStart3", kNoEnemyLoad);
        return;
    }
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::For("map validation", kBlackoutPlaylist))
        mixer->StartPlaylist(kMusicController, kBlackoutPlaylist);
    // The target is an absolute x, one unit right of the position set above, reached between
    // seconds 1 and 2.
    if (camera)
        tempo.Value(*camera, "transform.position.x", markerX + offsetX + kCameraShift, 1.f, {},
                    kCameraShiftDelay);
    if (ValidationChicken* chicken = InScene<ValidationChicken>())
        if (engine::SpriteRenderer* renderer = chicken->SpriteRenderer()) {
            // The fade runs from 2 to 2.5 seconds, so it is over before the attack at 2.8. The
            // chicken is moved into place right away, ahead of the fade, keeping its own y and z.
            tempo.Value(*renderer, "color", engine::Color::White(), kChickenFade, {}, kChickenDelay);
            engine::Transform& t = renderer->GetTransform();
            const engine::Vec3 at = t.Position();
            t.SetPosition({markerX + kChickenAhead, at.y, at.z});
        }
    tempo.Method(*this, "ValidatePointAnimationStart2", kAttackAt);
}

void ChallengeMapSelectManager::ValidatePointAnimationStart2() {
    if (ValidationChicken* chicken = InScene<ValidationChicken>()) chicken->Attack();
    Play(kChickenSound);
    const auto& icons = SelectedMapPoint().EffectIcons();
    // The row is handed the address of the point's own list, not a copy made here.
    if (ValidationIcons* row = InScene<ValidationIcons>()) row->SetIcons(&icons, kIconsDelay);
    // The test for an empty list keeps the unsigned size() - 1 from wrapping round. Three icons
    // add 0.4, so the level loads 2.8 seconds after the attack. The last icon is due at 0.9, and
    // whatever the number of icons 1.9 seconds remain after it.
    const float extra = icons.empty() ? 0.f : static_cast<float>(icons.size() - 1) * kIconStep;
    KestradToolbox::Tempo::Instance().Method(*this, "ValidatePointAnimationStart3", extra + kLoadAfterIcons);
}

// Both routes end here. The index is read again rather than carried along from the first step, so
// the selection has to stay unchanged while the animation runs.
void ChallengeMapSelectManager::ValidatePointAnimationStart3() {
    CurrentPathPoint(selectedMapPoint).Validate();
    if (engine::SoundMixer* mixer = KestradToolbox::ScriptMixer::Get())
        mixer->FadeAllPlaylists(0, kMusicFade);
}

}  // namespace QUOR::Menus::ChallengeMode
