/*
 * Builds the settings screen as a tree of UI objects: a main menu with three boxes and a
 * calibration menu with a falling tick. Build stretches one screen object over its parent, lets
 * the two menu builders fill it and adds the manager last. Both builders share the same pieces,
 * which give an object its rectangle and image and then an OrientationPlace holding one position
 * for portrait and one for landscape. Nothing here reacts to input; behaviour comes from the
 * components attached along the way.
 */
#include "frontend/hub/settings/settings_scene.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/settings/mobile_settings_manager.h"
#include "frontend/hub/settings/mobile_sync_menu_manager.h"
#include "frontend/hub/settings/settings_boxes.h"
#include "frontend/hub/start/screen_building.h"
#include "gameplay/clock/rhythm_manager.h"
#include "gameplay/screens/screen_texts.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

using engine::Object;
using engine::Vec2;
using B = ScreenBuilding;

constexpr const char* kOptionsTable = "settings_options";
constexpr const char* kVibrationsTable = "settings_vibrations";
constexpr const char* kTickBurstController = "settings/tick_burst";

// Lemon is for headings, ice for box titles and the help text, white for values.
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kIce = 0xa6f2ff;
constexpr unsigned kWhite = 0xffffff;
constexpr Vec2 kBoxSize{444, 120};
// Boxes are 120 high, so a step of 136 leaves 16 units between neighbours.
constexpr float kBoxGap = 136;  // canvas units from one box's centre to the next

// The positions are written after the component is added, so a placement made on Awake may still
// use the defaults; LateUpdate places the rectangle again with these values. The anchors stay at
// the parent's centre in both orientations, and they replace any anchor given to Rect.
OrientationPlace& Place(Object& object, Vec2 portraitPosition, Vec2 landscapePosition) {
    auto& place = object.AddComponent<OrientationPlace>();
    place.portraitPosition = portraitPosition;
    place.landscapePosition = landscapePosition;
    return place;
}

// The window of a menu: a panel sized to the screen's orientation, its heading at the top.
Object& Window(Object& menu, Vec2 portraitSize, Vec2 landscapeSize) {
    Object& panel = B::Rect(menu, "Panel", portraitSize).GetObject();
    B::Image(panel, "settings/panel", true);  // the map under it takes no taps
    auto& place = Place(panel, {0, 0}, {0, 0});
    // Without these sizes a rotation would move the panel but keep its portrait size, since
    // OrientationPlace ignores a zero size.
    place.portraitSize = portraitSize;
    place.landscapeSize = landscapeSize;
    return panel;
}

// A box: its title, its value, and the left and right arrows when it steps.
template <typename Box>
Object& SettingsBoxObject(Object& parent, const char* name, const char* icon, bool arrows,
                          Vec2 portraitPosition, Vec2 landscapePosition) {
    // Every part below is anchored to the box, so only the box itself needs a placement per
    // orientation.
    Object& box = B::Rect(parent, name, kBoxSize).GetObject();
    B::Image(box, "settings/box", true);
    Place(box, portraitPosition, landscapePosition);
    Object& iconObject = B::Rect(box, "Icon", {0, 0}, {0.5f, 1}, {0, -24}).GetObject();
    B::Image(iconObject, icon);
    // NativeSize reads the sprite from the object's image, so the image has to be set first. The 2
    // replaces the default scale of 3: a sprite 16 pixels wide becomes 32 units wide.
    B::NativeSize(iconObject, 2);
    Object& title = B::Rect(box, "Title", {kBoxSize.x - 48, 24}, {0.5f, 1}, {0, -54}).GetObject();
    B::Label(title, 16, engine::Color::Hex(kIce));
    // 444 - 150 leaves the value 294 units wide, so 75 remain free on each side for the arrows,
    // whose centres lie 44 from the edge.
    Object& value = B::Rect(box, "ValueText", {kBoxSize.x - 150, 40}, {0.5f, 0}, {0, 34}).GetObject();
    B::Label(value, 32, engine::Color::Hex(kWhite));
    box.AddComponent<Box>();
    if (arrows)
        for (const bool right : {false, true}) {
            // The arrow's name starts with its box's name: "Language Box" gets "Language Box Left"
            // and "Language Box Right".
            const std::string arrowName = std::string(name) + (right ? " Right" : " Left");
            Object& arrow =
                B::Rect(box, arrowName, {0, 0}, {right ? 1.f : 0.f, 0}, {right ? -44.f : 44.f, 36})
                    .GetObject();
            // Each arrow is a tap target of its own inside the box, and its component differs from
            // its twin's only in `right`.
            B::Image(arrow, right ? "settings/arrow/right" : "settings/arrow/left", true);
            B::NativeSize(arrow);
            arrow.AddComponent<SettingsBoxArrow>().right = right;
        }
    else {
        // The chevron only marks a box that opens something. Its image takes no taps; the box's
        // own image does.
        Object& chevron = B::Rect(box, "Open", {0, 0}, {1, 0}, {-40, 36}).GetObject();
        B::Image(chevron, "settings/open");
        B::NativeSize(chevron);
    }
    return box;
}

// The button that leaves a menu (MobileSettingsManager::Back).
void BackButton(Object& parent, Vec2 portraitPosition, Vec2 landscapePosition) {
    Object& button = B::Rect(parent, "Save Button", {0, 0}).GetObject();
    B::Image(button, "settings/button_back", true);
    B::NativeSize(button);
    Place(button, portraitPosition, landscapePosition);
    button.AddComponent<MobileSaveSettingsButton>();
}

// The heading of a menu, from the options table, with the gear beside it.
void Heading(Object& menu, const char* key, bool gear, Vec2 portraitPosition, Vec2 landscapePosition) {
    // The heading is 400 wide, so gears centred 186 to either side start from points 14 units
    // inside its edges. As its children they follow it when the orientation changes.
    Object& heading = B::Rect(menu, "Heading", {400, 40}).GetObject();
    B::Label(heading, 32, engine::Color::Hex(kLemon));
    heading.AddComponent<SettingsLabel>(key);
    Place(heading, portraitPosition, landscapePosition);
    if (!gear) return;
    for (const float side : {-1.f, 1.f}) {
        Object& icon =
            B::Rect(heading, side < 0 ? "Gear Left" : "Gear Right", {0, 0}, {0.5f, 0.5f}, {side * 186, 0})
                .GetObject();
        B::Image(icon, "settings/title_gear");
        B::NativeSize(icon, 2);
    }
}

// In landscape the boxes reach from -450 to -6 and from 6 to 450, which leaves 12 units to each
// edge of the 924 wide window. The back button takes the fourth cell of that grid, beside the
// third box.
void BuildMainMenu(Object& screen) {
    Object& menu = B::Stretched(screen, "Main Settings Menu").GetObject();
    Window(menu, {500, 700}, {924, 480});
    // Portrait: one column; landscape: two boxes side by side above the third.
    SettingsBoxObject<MobileLanguageBoxManager>(menu, "Language Box", "settings/icon_language", true,
                                                {0, kBoxGap}, {-228, 64});
    SettingsBoxObject<MobileVibrationsBoxManager>(menu, "Vibrations Box", "settings/icon_vibrations", true,
                                                  {0, 0}, {228, 64});
    SettingsBoxObject<MobileSyncLinkBoxManager>(menu, "Sync Link Box", "settings/icon_sync", false,
                                                {0, -kBoxGap}, {-228, -84});
    BackButton(menu, {0, -250}, {228, -84});
    Heading(menu, "Settings", true, {0, 280}, {0, 186});
    menu.AddComponent<MobileMainSettingsMenuManager>();
}

// Portrait stacks everything in one column; landscape puts the lane on the left, around x = -200,
// and the help, the box and the button on the right, around x = 200.
void BuildSyncMenu(Object& screen) {
    Object& menu = B::Stretched(screen, "Sync Menu").GetObject();
    Window(menu, {500, 700}, {924, 480});
    Heading(menu, "Synchro", false, {0, 280}, {0, 186});

    // The loop and the hub's song clock that follows it.
    Object& loop = menu.Child("Sync Loop");
    auto& source = loop.AddComponent<engine::AudioSource>();
    source.SetClip(engine::AudioClip::FromFile(engine::Resources::Path(SettingsScene::LoopClip).string()));
    source.SetLoop(true);
    // The tempo has to match the clip: at 120 beats a minute a beat lasts 60 / 120 = 0.5 seconds.
    loop.AddComponent<RhythmManager>().bpm = SettingsScene::LoopBpm;

    // The falling tick over its lane: from the top of the lane to the line, once a beat.
    Object& preview = B::Rect(menu, "Sync Preview", {0, 0}).GetObject();
    B::Image(preview, "settings/lane");
    B::NativeSize(preview);
    Place(preview, {0, 110}, {-200, 10});
    // Line, burst and tick share the anchor at a fifth of the lane's height, so an offset of zero
    // puts the tick exactly on the line. Changing one anchor alone would break that.
    Object& line = B::Rect(preview, "Line", {0, 0}, {0.5f, 0.2f}).GetObject();
    B::Image(line, "settings/line");
    B::NativeSize(line);
    Object& burst = B::Rect(preview, "TickBurst", {0, 0}, {0.5f, 0.2f}).GetObject();
    B::Image(burst, "settings/burst/rest");
    B::NativeSize(burst);
    burst.AddComponent<engine::Animator>(kTickBurstController);
    Object& tick =
        B::Rect(preview, "Tick", {0, 0}, {0.5f, 0.2f}, {0, MobileSyncPreviewBoxManager::TickHeight})
            .GetObject();
    B::Image(tick, "settings/tick");
    B::NativeSize(tick);
    preview.AddComponent<MobileSyncPreviewBoxManager>();

    Object& help = B::Rect(menu, "Help", {420, 72}).GetObject();
    B::Label(help, 16, engine::Color::Hex(kIce));
    help.AddComponent<SettingsLabel>("SyncHelp");
    Place(help, {0, -60}, {200, 110});

    SettingsBoxObject<MobileSyncBoxManager>(menu, "Sync Box", "settings/icon_sync", true, {0, -170},
                                            {200, -10});
    BackButton(menu, {0, -286}, {200, -150});
    menu.AddComponent<MobileSyncMenuManager>();
}

}  // namespace

MobileSettingsManager& SettingsScene::Build(Object& parent) {
    // Done before the menus exist, because the burst's animator drives a UiImage and needs that
    // target registered to change its frames.
    B::RegisterUiImageAnimation();
    Object& screen = B::Stretched(parent, "SettingsScreen").GetObject();
    BuildMainMenu(screen);
    BuildSyncMenu(screen);
    return screen.AddComponent<MobileSettingsManager>(ScreenTexts::Asset(kOptionsTable),
                                                      ScreenTexts::Asset(kVibrationsTable));
}

}  // namespace QUOR::Menus::ChallengeMode
