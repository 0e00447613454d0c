#include "frontend/hub/overlay/world_preview.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kBackdropMembers = KestradToolbox::RegisterMembers<WorldBackdrop>();
const bool kPreviewMembers = KestradToolbox::RegisterMembers<WorldPreviewManager>();
const bool kTitleMembers = KestradToolbox::RegisterMembers<TitleBoxManager>();

void SetImageSprite(const engine::Ref<engine::UiImage>& image, const engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void SetImageHueShift(const engine::Ref<engine::UiImage>& image, float shift) {
    if (!image) return;
    // Each illustration has a material of its own, so that the shift never leaks to other images.
    if (!image->material) image->material = engine::Material::Create(WorldPreviewManager::HueShiftShaderName);
    image->material->SetFloat(WorldPreviewManager::HueShiftProperty, shift);
}

// Art pixels each band of ground lies aside from the picture.
constexpr float kBandShifts[] = {0, 5, -4, 9, -7, 2, -9, 6, -2, 8, -5, 3, -8, 4, -3, 7};

// Puts a part's rectangle at `centre` from the middle of the backdrop's bottom edge, or hides it when it has
// no height left.
void Place(engine::UiImage* image, engine::Vec2 centre, engine::Vec2 size) {
    if (!image) return;
    engine::Object& object = image->GetObject();
    object.SetActive(size.y > 0);
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->anchorMin = rect->anchorMax = {0.5f, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
}

}  // namespace

// ------------------------------------------------------------------------------------------- the backdrop

void WorldBackdrop::DeclareMembers(KestradToolbox::Members<WorldBackdrop>& m) {
    m.Field("_sky", &WorldBackdrop::_sky)
        .Child("Sky")
        .Field("_picture", &WorldBackdrop::_picture)
        .Child("Picture");
}

void WorldBackdrop::Awake() {
    Wire(*this);
    for (int k = 0; k < GroundBands; ++k)
        if (engine::Object* band = GetObject().FindDescendant("Ground " + std::to_string(k + 1)))
            _ground[k] = band->GetComponent<engine::UiImage>();
}

float WorldBackdrop::ScaleFor(float width, float artWidth) {
    if (artWidth <= 0) return MinimumScale;
    return std::max(MinimumScale, std::ceil(width / artWidth));
}

void WorldBackdrop::SetIllustration(const engine::Sprite* sprite) {
    SetImageSprite(_picture, sprite);
    if (!sprite) {
        SetImageSprite(_sky, nullptr);
        for (const auto& band : _ground) SetImageSprite(band, nullptr);
        return;
    }
    // The sky: one pixel of the top row (next to the corner, clear of any outline); the ground: the
    // picture's foot.
    engine::Sprite sky = *sprite;
    sky.rect = {sprite->rect.x + 1, sprite->rect.YMax() - 1, 1, 1};
    SetImageSprite(_sky, &sky);
    engine::Sprite ground = *sprite;
    ground.rect.height = std::min<float>(GroundBandRows, sprite->rect.height);
    for (const auto& band : _ground) SetImageSprite(band, &ground);
    Layout();
}

void WorldBackdrop::SetHueShift(float shift) {
    SetImageHueShift(_sky, shift);
    SetImageHueShift(_picture, shift);
    for (const auto& band : _ground) SetImageHueShift(band, shift);
}

void WorldBackdrop::LateUpdate() {
    auto* rect = GetObject().GetComponent<engine::RectTransform>();
    engine::UiImage* picture = _picture.Get();
    if (!rect || !picture || !picture->sprite) return;
    const engine::Rect art = picture->sprite->rect;
    if (rect->Size() != _laidOutScreen || engine::Vec2(art.x, art.y) != _laidOutArt) Layout();
}

void WorldBackdrop::Layout() {
    auto* rect = GetObject().GetComponent<engine::RectTransform>();
    engine::UiImage* picture = _picture.Get();
    if (!rect || !picture || !picture->sprite) return;
    const engine::Vec2 screen = rect->Size();
    const engine::Rect art = picture->sprite->rect;
    _laidOutScreen = screen;
    _laidOutArt = {art.x, art.y};
    const float scale = ScaleFor(screen.x, art.width);
    const engine::Vec2 size{art.width * scale, art.height * scale};
    // Centred at its share of the height, but never leaving a gap it could cover nor overhanging one edge
    // while short of the other.
    const float half = size.y / 2;
    const float centre = std::clamp(PictureCentre * screen.y, std::min(half, screen.y - half),
                                    std::max(half, screen.y - half));
    Place(picture, {0, centre}, size);
    const float top = centre + half;
    const float bottom = centre - half;
    Place(_sky.Get(), {0, (top + screen.y) / 2}, {size.x, std::max(0.f, screen.y - top)});
    // Band k lies below band k - 1, mirrored every other time, so that each one meets the last seamlessly.
    const float bandHeight = std::min<float>(GroundBandRows, art.height) * scale;
    for (int k = 0; k < GroundBands; ++k) {
        engine::UiImage* band = _ground[k].Get();
        const float bandTop = bottom - bandHeight * static_cast<float>(k);
        // Each band a few art pixels aside, within what overhangs the screen, so that the features of the
        // picture's foot never line up into columns.
        const float margin = std::max(0.f, (size.x - screen.x) / 2);
        const float shift = std::clamp(kBandShifts[k % std::size(kBandShifts)] * scale, -margin, margin);
        Place(band, {shift, bandTop - bandHeight / 2}, {size.x, bandTop > 0 ? bandHeight : 0});
        if (!band) continue;
        band->GetObject().GetTransform().SetLocalScale({1, k % 2 == 0 ? -1.f : 1.f, 1});
        // Darker band by band, so that the ground sinks into the night below the boxes.
        const float shade = Brightness * std::max(DeepestShade, 1 - GroundFade * static_cast<float>(k + 1));
        band->color = engine::Color(shade, shade, shade, 1);
    }
}

// --------------------------------------------------------------------------------------- the previews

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
    SetImageSprite(_currentImage, sprite);
    if (_backdrop) _backdrop->SetIllustration(sprite);
}

void WorldPreviewManager::SetPreviousIllustration(const engine::Sprite* sprite) {
    SetImageSprite(_previousImage, sprite);
}

void WorldPreviewManager::SetNextIllustration(const engine::Sprite* sprite) {
    SetImageSprite(_nextImage, sprite);
}

void WorldPreviewManager::SetEvilEffect(bool evil) {
    _evilEffect = evil;
    const float shift = evil ? EvilHueShift : 0;
    for (const auto* image : {&_currentImage, &_previousImage, &_nextImage}) SetImageHueShift(*image, shift);
    if (_backdrop) _backdrop->SetHueShift(shift);
}

bool WorldPreviewManager::Show() const {
    return _nextImage && _nextImage->GetObject().ActiveSelf();
}

void WorldPreviewManager::SetShow(bool shown) {
    for (const auto* image : {&_nextImage, &_previousImage, &_currentImage, &_borderImage})
        if (*image) (*image)->GetObject().SetActive(shown);
    if (_backdrop) _backdrop->GetObject().SetActive(shown);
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
