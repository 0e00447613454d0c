#pragma once
// The world previews of the hub overlay: the illustration of the world shown between those of the worlds
// before and after it, in a border, with the hue shift that marks challenge mode; and the title box above.
//
// The illustrations draw with the hue-shift shader: their materials' float "_HueShift" is 0.5 in challenge
// mode and 0 otherwise (the border keeps its colours).
//
// Children of the preview: "Current", "Previous", "Next", "Border". Child of the title box: "Title Text".

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Text;
class UiImage;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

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

    void SetCurrentIllustration(const engine::Sprite* sprite);
    void SetPreviousIllustration(const engine::Sprite* sprite);
    void SetNextIllustration(const engine::Sprite* sprite);

    bool EvilEffect() const { return _evilEffect; }
    // Stores the flag and sets "_HueShift" of the three illustrations' materials (0.5 or 0).
    void SetEvilEffect(bool evil);

    // Whether the next illustration's object is active.
    bool Show() const;
    // (De)activates the objects of the four images.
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
