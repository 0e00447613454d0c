#include "frontend/desktop/challenge_action_button.h"

#include <cmath>

#include "data/state/data_manager.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "gameplay/input/actions.h"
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
    image->SetEnabled(LitAt(engine::Engine::Current().time.time - loadedAt));
    const engine::Sprite* icon = nullptr;
    switch (Actions::SkinToDisplay()) {
        case Skin::Xbox:
            icon = xboxButtonIcon;
            break;
        case Skin::PlayStation:
            icon = playstationButtonIcon;
            break;
        case Skin::Computer:
            icon = pcIcon;
            break;
        case Skin::Mobile:
            icon = mobileIcon;
            break;
        case Skin::Switch:
            icon = switchConcreteIcon;
            break;
    }
    if (icon) image->SetSprite(icon);
}

}  // namespace QUOR::Menus::ChallengeMode
