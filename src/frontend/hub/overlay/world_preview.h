#pragma once
// The world previews of the hub overlay: the illustration of the world shown between those of the worlds
// before and after it, in a border, with the hue shift that marks challenge mode; and the title box above.
//
// The illustrations draw with the hue-shift shader: their materials' float "_HueShift" is 0.5 in challenge
// mode and 0 otherwise (the border keeps its colours).
//
// Children of the preview: "Current", "Previous", "Next", "Border". Child of the title box: "Title Text".
//
// Behind the whole overlay lies WorldBackdrop, the painted view of the current world: its illustration
// enlarged by a whole number of canvas units per art pixel until it spans the screen's width, its sky carried
// up to the top edge and its ground, mirrored band after band, down to the bottom one; dimmed, so that the
// boxes stand out. Children of the backdrop: "Sky", "Picture", "Ground 1" to "Ground N".

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class WorldBackdrop : public engine::Component {
public:
    static constexpr int GroundBands = 16;
    static constexpr int GroundBandRows = 6;      // art pixels of the illustration's foot, repeated downwards
    static constexpr float Brightness = 0.5f;     // the colour the parts multiply the art by
    static constexpr float GroundFade = 0.18f;    // of that, lost by each band of ground further down
    static constexpr float DeepestShade = 0.2f;   // of that, kept by the deepest bands
    static constexpr float PictureCentre = 0.6f;  // share of the screen's height, from the bottom
    static constexpr float MinimumScale = 2;      // canvas units per art pixel, at the least

    static void DeclareMembers(KestradToolbox::Members<WorldBackdrop>& m);

    engine::Ref<engine::UiImage> _sky;      // "Sky": one pixel of the top row, stretched
    engine::Ref<engine::UiImage> _picture;  // "Picture"
    std::array<engine::Ref<engine::UiImage>, GroundBands> _ground;  // "Ground 1".."Ground N"

    void SetIllustration(const engine::Sprite* sprite);
    void SetHueShift(float shift);
    // Canvas units per art pixel for an illustration `artWidth` pixels wide on a screen `width` units wide.
    static float ScaleFor(float width, float artWidth);
    // Places the parts in the backdrop's rectangle.
    void Layout();

protected:
    void Awake() override;
    // Again only when the screen's size or the picture changes, so that the canvas is not rebuilt each frame.
    void LateUpdate() override;

private:
    engine::Vec2 _laidOutScreen{0};
    engine::Vec2 _laidOutArt{0};
};

class WorldPreviewManager : public engine::Component {
public:
    static constexpr const char* HueShiftShaderName = "UI/Hue Shift";
    static constexpr const char* HueShiftProperty = "_HueShift";
    static constexpr float EvilHueShift = 0.5f;

    static void DeclareMembers(KestradToolbox::Members<WorldPreviewManager>& m);

    engine::Ref<engine::UiImage> _currentImage;   // "Current"
    engine::Ref<engine::UiImage> _previousImage;  // "Previous"
    engine::Ref<engine::UiImage> _nextImage;      // "Next"
    engine::Ref<engine::UiImage> _borderImage;    // "Border"
    engine::Ref<WorldBackdrop> _backdrop;         // set by the overlay's builder (not a child)

    void SetCurrentIllustration(const engine::Sprite* sprite);
    void SetPreviousIllustration(const engine::Sprite* sprite);
    void SetNextIllustration(const engine::Sprite* sprite);

    bool EvilEffect() const { return _evilEffect; }
    // Stores the flag and sets "_HueShift" of the three illustrations' materials (0.5 or 0).
    void SetEvilEffect(bool evil);

    // Whether the next illustration's object is active.
    bool Show() const;
    // (De)activates the objects of the four images and the backdrop.
    void SetShow(bool shown);

protected:
    void Awake() override;

private:
    bool _evilEffect = false;
};

class TitleBoxManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<TitleBoxManager>& m);

    engine::Ref<engine::Text> _title;  // "Title Text"

    void SetTitle(const std::string& title);
    bool Show() const;
    void SetShow(bool shown);

protected:
    void Awake() override;
};

}  // namespace QUOR::Menus::ChallengeMode
