#pragma once
// The phone's pause menu: a dimmed backdrop and three boxes, continue, restart and quit.
//
// It opens from a tap on the pause layer over the game view, from the level's pause action, and when the
// game gets the focus back during a level; only while the level can be played (not finished, player alive,
// no transition). Continue closes it and resumes; Restart and Quit close it for good (it takes no more taps
// until the next pause) and leave through the level controller. Every choice is ignored during a transition,
// so a double tap starts one transition only.
//
// Children: "Background" and "Layout" (shown with the menu). Each box's label is the child "Title".

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "gameplay/level/level_screens.h"
#include "toolkit/base/members.h"
#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace engine {
class Object;
class Text;
class UiImage;
}  // namespace engine

class MobilePauseMenuManager : public engine::Component, public LevelPauseMenu {
public:
    static void DeclareMembers(KestradToolbox::Members<MobilePauseMenuManager>& m);

    MobilePauseMenuManager() = default;
    explicit MobilePauseMenuManager(KestradToolbox::Text::TextAsset table) : globJson(std::move(table)) {}

    // The scene's menu, found on first use; nullptr when the scene has none.
    static MobilePauseMenuManager* Instance();

    engine::Ref<engine::Object> background;
    engine::Ref<engine::Object> layout;
    KestradToolbox::Text::TextAsset globJson;  // scene setting: keys "continue", "restart", "exit"
    KestradToolbox::Text::Glob glob;
    bool canInteract = false;

    // LevelPauseMenu
    void Pause() override;
    void Continue() override;
    void Retry();
    void Quit();

    bool Show() const;
    void SetShow(bool shown);
    bool CanInteract() const { return canInteract; }
    void SetCanInteract(bool can) { canInteract = can; }
    const KestradToolbox::Text::Glob& Glob() const { return glob; }
    void SetGlob(KestradToolbox::Text::Glob table) { glob = std::move(table); }

protected:
    void Awake() override;
    void Start() override;

private:
    // No transition runs and the boxes take taps.
    bool Choosable() const;
};

// A box of the menu: pressed, its face sinks; a tap (down and up over it) makes its choice. Its label is the
// upper-cased text of its key.
class MobilePauseBox : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::Text> title;   // the child "Title"
    std::string upSprite, downSprite;  // faces of the image on its object ("atlas/sprite")

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    // Takes its label and writes it.
    void Start() override;
    void OnDisable() override;

    // The text key of the label.
    virtual const char* Key() const = 0;
    virtual void Choose(MobilePauseMenuManager& menu) = 0;

private:
    void Face(bool pressed);
};

class MobileContinueBox : public MobilePauseBox {
protected:
    const char* Key() const override { return "continue"; }
    void Choose(MobilePauseMenuManager& menu) override { menu.Continue(); }
};

class MobileRetryBox : public MobilePauseBox {
protected:
    const char* Key() const override { return "restart"; }
    void Choose(MobilePauseMenuManager& menu) override { menu.Retry(); }
};

class MobileQuitBox : public MobilePauseBox {
protected:
    const char* Key() const override { return "exit"; }
    void Choose(MobilePauseMenuManager& menu) override { menu.Quit(); }
};

// The tap area over the game view: a touch on it opens the menu.
class MobilePauseLayer : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
};
