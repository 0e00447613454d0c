#pragma once
// The boxes of the settings screen. Every box has a title ("Title", from the options table) and a value
// ("ValueText"); its left and right buttons (SettingsBoxArrow) call Left() and Right().
//
// | box        | value                          | Left / Right                                  |
// |------------|--------------------------------|-----------------------------------------------|
// | language   | the language's own name        | the previous / next offered language, no wrap |
// | vibrations | the vibrations table's level   | one level down / up, Disabled..Force2         |
// | link       | the audio offset in ms         | (a tap opens the calibration)                 |
// | offset     | the audio offset in ms         | -0.01 s / +0.01 s, kept within 0..1 s         |
//
// Each press gives the selection haptic; the language, vibrations and link boxes also the sound "defil".

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"

namespace engine {
class Text;
}

namespace QUOR::Menus::ChallengeMode {

class SettingsBox : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<SettingsBox>& m);

    engine::Ref<engine::Text> titleText;  // "Title"
    engine::Ref<engine::Text> valueText;  // "ValueText"

    // Rewrites the title and the value.
    virtual void UpdateView() = 0;
    virtual void Left() {}
    virtual void Right() {}

    // "120 ms" for 0.12 s: the hundredfold rounded half to even, times ten.
    static std::string OffsetText(float audioOffsetSeconds);

protected:
    void Awake() override;
    void Start() override { UpdateView(); }
    // The options table's text of `key` into the title, the value into the value text.
    void Write(const char* titleKey, const std::string& value);
};

class MobileLanguageBoxManager : public SettingsBox {
public:
    void UpdateView() override;
    void Left() override;
    void Right() override;

private:
    void Step(int direction);
};

class MobileVibrationsBoxManager : public SettingsBox {
public:
    void UpdateView() override;
    void Left() override;
    void Right() override;

private:
    void Step(int direction);
};

// Opens the calibration when tapped.
class MobileSyncLinkBoxManager : public SettingsBox, public engine::PointerHandler {
public:
    void UpdateView() override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

// The offset box of the calibration; while it is active it hands the offset to the hub's song clock every
// frame.
class MobileSyncBoxManager : public SettingsBox {
public:
    static constexpr float Step = 0.01f;  // seconds a press

    void UpdateView() override;
    void Left() override;
    void Right() override;

protected:
    void OnEnable() override;
    void Update() override;
};

// The left or right button of a box: a tap calls the box's Left() or Right(); the button sinks 2 units while
// pressed.
class SettingsBoxArrow : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<SettingsBoxArrow>& m);

    bool right = false;            // scene setting
    engine::Ref<SettingsBox> box;  // scene setting: the box it steps

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    // Back to its resting place (called by name through Tempo).
    void ResetPosition();

protected:
    void Awake() override;

private:
    bool sunk = false;  // pressed down and not yet back
};

// A text of the options table on its object, rewritten when shown and whenever the language changes.
class SettingsLabel : public engine::Component {
public:
    explicit SettingsLabel(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;  // scene setting

    void UpdateView();

protected:
    void OnEnable() override { UpdateView(); }
    void Update() override;

private:
    std::optional<KestradToolbox::Text::Glob::Language> shownLanguage;
};

}  // namespace QUOR::Menus::ChallengeMode
