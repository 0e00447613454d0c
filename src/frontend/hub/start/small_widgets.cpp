/*
 * Fills in three small parts of the start screen: a version text, an object that depends on a save
 * flag, and a button icon. The first two are settled once at start-up, while the icon is chosen
 * again every frame so that it follows a change of input device.
 */
#include "frontend/hub/start/small_widgets.h"

#include <fmt/format.h>

#include <optional>

#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/skin_icons.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/sprite_renderer_members.h"

namespace QUOR::Menus::ChallengeMode {

namespace {
const bool kMembers = KestradToolbox::RegisterMembers<SpriteActionButton>();
}  // namespace

// ------------------------------------------------------------------------------------------ ShowVersion

void ShowVersion::Awake() {
    text = GetComponent<engine::Text>();
}

void ShowVersion::Start() {
    if (text) text->text = fmt::format("v{}", DataManager::GameVersion.ToString());
}

// ----------------------------------------------------------------------------------- ShowIfDorvHatesYou

void ShowIfDorvHatesYou::Awake() {
    const auto& save = DataManager::Instance().Save().Current;
    // Without a save the object is hidden as well. The flag is read only on Awake, so a later
    // change does not show or hide it.
    GetObject().SetActive(save && save->DorvHatesYou);
}

// ----------------------------------------------------------------------------------- SpriteActionButton

void SpriteActionButton::DeclareMembers(KestradToolbox::Members<SpriteActionButton>& m) {
    m.Field("buttonSprite", &SpriteActionButton::buttonSprite).Self();
}

void SpriteActionButton::Awake() {
    // Wiring comes first because UpdateSprite returns early while buttonSprite is unset.
    Wire(*this);
    UpdateSprite();
}

void SpriteActionButton::UpdateSprite() {
    if (!buttonSprite) return;
    // An empty optional means no icon family matched, and the current sprite stays. A family whose
    // icon is null still counts as a match, and that null is passed on to SetSprite.
    const std::optional<const engine::Sprite*> icon = SkinIcons{.xbox = xboxButtonIcon,
                                                                .playstation = playstationButtonIcon,
                                                                .computer = pcIcon,
                                                                .mobile = mobileIcon,
                                                                .switchConcrete = switchConcreteIcon}
                                                          .For(Actions::SkinToDisplay());
    if (icon) buttonSprite->SetSprite(*icon);
}

}  // namespace QUOR::Menus::ChallengeMode
