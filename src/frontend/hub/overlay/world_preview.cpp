#include "frontend/hub/overlay/world_preview.h"

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kPreviewMembers = KestradToolbox::RegisterMembers<WorldPreviewManager>();
const bool kTitleMembers = KestradToolbox::RegisterMembers<TitleBoxManager>();

void SetIllustration(const engine::Ref<engine::UiImage>& image, const engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void SetHueShift(const engine::Ref<engine::UiImage>& image, float shift) {
    if (!image) return;
    // Each illustration has a material of its own, so that the shift never leaks to other images.
    if (!image->material) image->material = engine::Material::Create(WorldPreviewManager::HueShiftShaderName);
    image->material->SetFloat(WorldPreviewManager::HueShiftProperty, shift);
}

}  // namespace

void WorldPreviewManager::DeclareMembers(KestradToolbox::Members<WorldPreviewManager>& m) {
    using T = WorldPreviewManager;
    m.Field("_currentImage", &T::_currentImage)
        .Child("Current")
        .Field("_previousImage", &T::_previousImage)
        .Child("Previous")
        .Field("_nextImage", &T::_nextImage)
        .Child("Next")
        .Field("_borderImage", &T::_borderImage)
        .Child("Border")
        .Property("EvilEffect", &T::EvilEffect, &T::SetEvilEffect)
        .Property("Show", &T::Show, &T::SetShow);
}

void WorldPreviewManager::Awake() {
    Wire(*this);
    SetEvilEffect(false);
}

void WorldPreviewManager::SetCurrentIllustration(const engine::Sprite* sprite) {
    SetIllustration(_currentImage, sprite);
}

void WorldPreviewManager::SetPreviousIllustration(const engine::Sprite* sprite) {
    SetIllustration(_previousImage, sprite);
}

void WorldPreviewManager::SetNextIllustration(const engine::Sprite* sprite) {
    SetIllustration(_nextImage, sprite);
}

void WorldPreviewManager::SetEvilEffect(bool evil) {
    _evilEffect = evil;
    const float shift = evil ? EvilHueShift : 0;
    for (const auto* image : {&_currentImage, &_previousImage, &_nextImage}) SetHueShift(*image, shift);
}

bool WorldPreviewManager::Show() const {
    return _nextImage && _nextImage->GetObject().ActiveSelf();
}

void WorldPreviewManager::SetShow(bool shown) {
    for (const auto* image : {&_nextImage, &_previousImage, &_currentImage, &_borderImage})
        if (*image) (*image)->GetObject().SetActive(shown);
}

void TitleBoxManager::DeclareMembers(KestradToolbox::Members<TitleBoxManager>& m) {
    m.Field("_title", &TitleBoxManager::_title)
        .Child("Title Text")
        .Property("Show", &TitleBoxManager::Show, &TitleBoxManager::SetShow);
}

void TitleBoxManager::Awake() {
    Wire(*this);
}

void TitleBoxManager::SetTitle(const std::string& title) {
    if (_title) _title->text = title;
}

bool TitleBoxManager::Show() const {
    return GetObject().ActiveSelf();
}

void TitleBoxManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

}  // namespace QUOR::Menus::ChallengeMode
