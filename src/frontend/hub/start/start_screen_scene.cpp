#include "frontend/hub/start/start_screen_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "frontend/hub/start/quick_play_manager.h"
#include "frontend/hub/start/screen_building.h"
#include "frontend/hub/start/small_widgets.h"
#include "frontend/hub/start/start_buttons.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

using engine::Object;
using engine::Vec2;
using B = ScreenBuilding;

constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kMist = 0xc1c3d9;
constexpr Vec2 kButtonSize{420, 96};
constexpr float kButtonFont = 32;

OrientationPlace& Place(Object& object, Vec2 portraitAnchor, Vec2 portraitPosition, Vec2 landscapeAnchor,
                        Vec2 landscapePosition) {
    auto& place = object.AddComponent<OrientationPlace>();
    place.portraitAnchor = portraitAnchor;
    place.portraitPosition = portraitPosition;
    place.landscapeAnchor = landscapeAnchor;
    place.landscapePosition = landscapePosition;
    return place;
}

// A path button: the moving part "Button" carries the face and the label "Title".
Object& PathButton(Object& parent, const char* name, const char* face, engine::Color labelColor) {
    Object& root = B::Rect(parent, name, kButtonSize).GetObject();
    Object& button = B::Stretched(root, "Button").GetObject();
    B::Image(button, face, true);
    auto& title = B::Rect(button, "Title", kButtonSize - Vec2(40, 24), {0.5f, 0.5f}, {0, 3}).GetObject();
    B::Label(title, kButtonFont, labelColor);
    return root;
}

}  // namespace

MobileStartMenuManager& StartScreenScene::Build(Object& parent) {
    B::RegisterUiImageAnimation();
    Object& start = B::Stretched(parent, "StartScreen").GetObject();

    // The game's title over the two heroes.
    Object& title = B::Rect(start, "Game Title", {0, 0}).GetObject();
    B::Image(title, "start/title");
    B::NativeSize(title);
    Place(title, {0.5f, 0.79f}, {0, 0}, {0.3f, 0.72f}, {0, 0});

    // The two heroes breathing on their mound, facing each other.
    Object& heroes = B::Rect(start, "Heroes", {216, 140}).GetObject();
    Place(heroes, {0.5f, 0.56f}, {0, 0}, {0.3f, 0.36f}, {0, 0});
    Object& hill = B::Rect(heroes, "Hill", {0, 0}, {0.5f, 0}, {0, 8}).GetObject();
    B::Image(hill, "start/hill");
    B::NativeSize(hill);
    const struct {
        const char* name;
        const char* frame;
        const char* controller;
        float x, facing;
    } heroList[] = {{"Zadd", "heroes/zadd_down_right/stand0", "start/zadd_stand", -42, 1},
                    {"Pelk", "heroes/pelk_down_right/stand0", "start/pelk_stand", 42, -1}};
    for (const auto& hero : heroList) {
        Object& object = B::Rect(heroes, hero.name, {0, 0}, {0.5f, 0}, {hero.x, 0}).GetObject();
        B::Image(object, hero.frame);
        B::NativeSize(object);
        auto& rect = *object.GetComponent<engine::RectTransform>();
        rect.pivot = {0.5f, 0};
        rect.anchoredPosition.y = 22;  // feet on the mound's top
        object.GetTransform().SetLocalScale({hero.facing, 1, 1});
        object.AddComponent<engine::Animator>(hero.controller);
    }

    // Shown only to a player the game has taken against: a glaring chick beside the title.
    Object& grudge = B::Rect(start, "Dorv Hates You", {0, 0}).GetObject();
    B::Image(grudge, "start/grudge");
    B::NativeSize(grudge);
    Place(grudge, {0.5f, 0.79f}, {196, 58}, {0.3f, 0.72f}, {196, 58});
    grudge.AddComponent<ShowIfDorvHatesYou>();

    Object& arcade = PathButton(start, "Arcade Button", "start/button_arcade", engine::Color::Hex(kInk));
    Place(arcade, {0.5f, 0.35f}, {0, 0}, {0.73f, 0.6f}, {0, 0});
    arcade.AddComponent<MobileStartButton>();

    Object& weekly = B::Rect(start, "Weekly Button", kButtonSize).GetObject();
    Object& weeklyButton = B::Stretched(weekly, "Button").GetObject();
    B::Image(B::Stretched(weeklyButton, "Background").GetObject(), "start/button_weekly", true);
    B::Image(B::Stretched(weeklyButton, "Frame").GetObject(), "start/button_weekly_frame");
    Object& star = B::Rect(weeklyButton, "Star", {0, 0}, {0, 0.5f}, {44, 3}).GetObject();
    B::Image(star, "start/weekly_star");
    B::NativeSize(star);
    Object& weeklyTitle =
        B::Rect(weeklyButton, "Title", kButtonSize - Vec2(100, 24), {0.5f, 0.5f}, {22, 3}).GetObject();
    B::Label(weeklyTitle, kButtonFont, engine::Color::Hex(kLemon));
    Place(weekly, {0.5f, 0.235f}, {0, 0}, {0.73f, 0.4f}, {0, 0});
    weekly.AddComponent<MobileWeeklyFreeSongsButton>();

    Object& settings = B::Rect(start, "Settings Button", {0, 0}).GetObject();
    B::Image(settings, "start/button_settings", true);
    B::NativeSize(settings);
    Place(settings, {1, 0}, {-64, 64}, {1, 0}, {-64, 64});
    settings.AddComponent<MobileSettingsButton>();

    Object& version = B::Rect(start, "Version", {200, 32}).GetObject();
    B::Label(version, 16, engine::Color::Hex(kMist), engine::TextAlignment::LowerLeft);
    Place(version, {0, 0}, {116, 30}, {0, 0}, {116, 30});
    version.AddComponent<ShowVersion>();

    start.Child("Quick Play").AddComponent<QuickPlayManager>();
    return start.AddComponent<MobileStartMenuManager>();
}

}  // namespace QUOR::Menus::ChallengeMode
