/*
 * Drives a blinking button prompt: every Refresh recomputes both the blink phase and the icon,
 * keeping no blink state between frames. The phase is measured from the time Awake records, so
 * Awake has to run before the first Refresh.
 */
#include "frontend/desktop/challenge_action_button.h"

#include <cmath>
#include <optional>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/skin_icons.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<ChallengeActionButton>();
}

void ChallengeActionButton::DeclareMembers(KestradToolbox::Members<ChallengeActionButton>& m) {
    m.Name("QUOR::Menus::ChallengeMode::ChallengeActionButton")
        .Field("buttonSprite", &ChallengeActionButton::buttonSprite)
        .Self();
}

// The comparison is strict, so the dark part includes its end: 0.5 gives false. At 1.7 s the
// remainder is 0.2, dark; at 2.2 s it is 0.7, lit.
bool ChallengeActionButton::LitAt(double secondsSinceLoad) {
    return std::fmod(secondsSinceLoad, static_cast<double>(Period)) > Dark;
}

void ChallengeActionButton::Awake() {
    Wire(*this);
    loadedAt = engine::Engine::Current().time.time;
    if (DataManager::IsMobileVersion) GetObject().SetActive(false);
}

void ChallengeActionButton::Refresh() {
    engine::UiImage* image = buttonSprite.Get();
    if (!image) return;
    // The blink switches the image component, not the object, which Awake alone deactivates. The
    // icon below is updated in the dark phase too, so the prompt lights up with the current one.
    image->SetEnabled(LitAt(engine::Engine::Current().time.time - loadedAt));
    const std::optional<const engine::Sprite*> icon = SkinIcons{.xbox = xboxButtonIcon,
                                                                .playstation = playstationButtonIcon,
                                                                .computer = pcIcon,
                                                                .mobile = mobileIcon,
                                                                .switchConcrete = switchConcreteIcon}
                                                          .For(Actions::SkinToDisplay());
    // An icon the scene left unset keeps the sprite the button has.
    if (icon && *icon) image->SetSprite(*icon);
}

}  // namespace QUOR::Menus::ChallengeMode
