/*
 * Builds the hub overlay, the download overlay and the song preview object in code, from named
 * child objects, sprites and components. Child names are a contract: components bind their parts
 * by name when they are added, so a builder makes the parts first and adds the component that
 * needs them afterwards. Build puts the canvas and the layout on the overlay, adds the boxes from
 * back to front, applies the layout once and then adds ChickenUIManager to the finished tree. The
 * materials in Looks are shared between the boxes, so a change to one shows on all parts that use
 * it.
 */
#include "frontend/hub/overlay/hub_overlay_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "data/saves/game_enums.h"
#include "data/songs/song_pack.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/flow/navigation_controls.h"
#include "frontend/hub/overlay/difficulty_box.h"
#include "frontend/hub/overlay/download_song_menu_manager.h"
#include "frontend/hub/overlay/game_mode_tabs.h"
#include "frontend/hub/overlay/hub_overlay_layout.h"
#include "frontend/hub/overlay/navigation_box.h"
#include "frontend/hub/overlay/song_infos_box.h"
#include "frontend/hub/overlay/song_preview_manager.h"
#include "frontend/hub/overlay/songs_box.h"
#include "frontend/hub/overlay/world_preview.h"
#include "frontend/hub/start/hub_shaders.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

using engine::Color;
using engine::Object;
using engine::RectTransform;
using engine::Vec2;

// Shadow colours of the texts, per world: a deep shade of the world's own ramp.
struct WorldLook {
    // Compared with SongPack::Id in WorldGraphics, so the spelling has to match exactly.
    const char* packId;
    unsigned shadow;
};
// A pack without an entry keeps the default shadow colour of its WorldGraphicsPack. The first
// entry also gives the texts their shadow until another is set, so its place in the table matters.
constexpr WorldLook kLooks[] = {
    {"tirlo", 0x1b5e4a}, {"seaside", 0x1a4cb0}, {"zublaentrance", 0x4a2072}, {"zubla", 0x8c1c3a},
    {"gobli", 0x5c3424}, {"nymera", 0x3c4760},  {"hojocastle", 0x4a2072},    {"sewers", 0x2e4a26},
    {"urkon", 0x5e4a2e}, {"x167", 0x12857f},    {"toricity", 0x9040d8},
};
constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kEvilShadow = 0x8c1c3a;

const engine::Sprite* HubSprite(const std::string& name) {
    return engine::Sprites::Get("hub/" + name);
}

// Returns the transform already there or adds one, so a builder can call Stretched and then Rect
// on the same object and go on with the same transform.
RectTransform& Rect(Object& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform& Stretched(Object& object) {
    return Rect(object).Stretch();
}

// A rectangle at `position` from the anchor point `anchor` of its parent, its pivot there too.
RectTransform& Placed(Object& object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Vec2(0.5f)) {
    auto& rect = Rect(object);
    // Anchors that meet in one point make sizeDelta the plain size, so the numbers passed by the
    // builders are canvas units.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.pivot = pivot;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// Adds a new image at each call, so call it once per object. Sliced keeps the sprite's borders at
// their own size while the middle stretches, which panels and bars of varying size need.
engine::UiImage& Image(Object& object, const std::string& sprite, bool sliced = false) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(HubSprite(sprite));
    image.type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    return image;
}

// Wrapping is off by default; the builders of long texts switch it on themselves. The shadow
// material is shared, not copied, so recolouring it reaches all labels made with it.
engine::Text& Label(Object& object, engine::TextAlignment alignment,
                    const std::shared_ptr<engine::Material>& shadow) {
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = 16;
    text.alignment = alignment;
    text.wordWrap = false;
    text.material = shadow;
    return text;
}

// One pair is made per Build and handed to the box builders. Images made with plain Image() do not
// get the swap material and keep their own colours in all worlds.
struct Looks {
    std::shared_ptr<engine::Material> swap;    // the world's skin of the boxes
    std::shared_ptr<engine::Material> shadow;  // the texts' shadow
};

// Sliced is the default here, unlike in Image, as the skinned parts are mostly panels and rows.
engine::UiImage& Swappable(Object& object, const std::string& sprite, const Looks& looks,
                           bool sliced = true) {
    auto& image = Image(object, sprite, sliced);
    image.material = looks.swap;
    return image;
}

// ------------------------------------------------------------------------------------------- the boxes

// Behind every box: the painted view of the current world, laid out by itself over the whole canvas.
WorldBackdrop& BuildWorldBackdrop(Object& overlay) {
    Object& backdrop = overlay.Child("WorldBackdrop");
    Stretched(backdrop);
    // One material for all parts of the backdrop, so a hue shift moves sky, picture and ground
    // together.
    const auto material = engine::Material::Create(WorldPreviewManager::HueShiftShaderName);
    auto part = [&](const std::string& name) {
        Object& object = backdrop.Child(name);
        // The zero size is a start value, replaced when WorldBackdrop lays the parts out.
        Placed(object, {0.5f, 0}, {0, 0}, {0, 0});
        auto& image = object.AddComponent<engine::UiImage>();
        const float b = WorldBackdrop::Brightness;
        image.color = Color(b, b, b, 1);
        image.material = material;
        // The backdrop covers the whole canvas, so it must not catch taps.
        image.raycastTarget = false;
    };
    // Creation order is drawing order: the sky lies at the back, then the picture, then the ground
    // bands, numbered from 1.
    part("Sky");
    part("Picture");
    for (int k = 1; k <= WorldBackdrop::GroundBands; ++k) part("Ground " + std::to_string(k));
    return backdrop.AddComponent<WorldBackdrop>();
}

void BuildWorldPreview(Object& overlay, HubOverlayLayout& layout) {
    // Built before the preview, so that it is the earlier child and is drawn behind everything
    // that follows.
    WorldBackdrop& backdrop = BuildWorldBackdrop(overlay);
    Object& preview = overlay.Child("WorldPreview");
    // In portrait the preview covers 42 to 170 units below the top edge and its border begins at
    // 36, just under the title box, which ends at 34. In landscape 0.255 is the middle of the
    // column from 0 to 0.51 that the navigation box takes, so the arrows flank the picture evenly.
    layout.Add(Rect(preview), {{0.5f, 1}, {0, -106}, {224, 128}}, {{0.255f, 0.5f}, {0, 4}, {224, 128}});
    const Vec2 side{112, 64};
    auto illustration = [&](const char* name, Vec2 position, Vec2 size, float brightness) {
        Object& object = preview.Child(name);
        Placed(object, {0.5f, 0.5f}, position, size);
        auto& image = object.AddComponent<engine::UiImage>();
        image.preserveAspect = false;
        image.color = Color(brightness, brightness, brightness, 1);
        // Each illustration gets a material of its own, so the three worlds on view can have
        // different hue shifts.
        image.material = engine::Material::Create(WorldPreviewManager::HueShiftShaderName);
        image.raycastTarget = false;
    };
    // The side pictures come first so that the current one covers them. Each spans 44 to 156 units
    // from the middle and the current one reaches 112, which leaves 44 units of each side picture
    // in view.
    illustration("Previous", {-100, -8}, side, 0.55f);
    illustration("Next", {100, -8}, side, 0.55f);
    illustration("Current", {0, 0}, {224, 128}, 1);
    Object& border = preview.Child("Border");
    Placed(border, {0.5f, 0.5f}, {0, 0}, {236, 140});
    auto& frame = Image(border, "border", true);
    // Without its centre the frame leaves the picture under it visible; it is 6 units larger on
    // each side.
    frame.fillCenter = false;
    frame.raycastTarget = false;
    // The backdrop is a sibling of the preview, not a child, so it is handed over here instead of
    // being found by name.
    preview.AddComponent<WorldPreviewManager>()._backdrop = backdrop;
}

void BuildTitleBox(Object& overlay, HubOverlayLayout& layout, const Looks& looks) {
    Object& box = overlay.Child("Title Box");
    layout.Add(Rect(box), {{0.5f, 1}, {0, -20}, {228, 28}}, {{0.255f, 1}, {0, -20}, {228, 28}});
    Swappable(box, "panel", looks).raycastTarget = false;
    Object& title = box.Child("Title Text");
    // The minimum offset insets the left and bottom edges, the maximum one, with negative values,
    // the right and top. The title gets 216 by 24 units of the 228 by 28 panel.
    Stretched(title).SetOffsetMin({6, 2});
    Rect(title).SetOffsetMax({-6, -2});
    Label(title, engine::TextAlignment::MiddleCenter, looks.shadow).color = Color::Hex(kLemon);
    box.AddComponent<TitleBoxManager>();
}

void BuildTab(Object& box, const char* name, const char* icon, float x, const Looks& looks) {
    Object& tab = box.Child(name);
    // The pivot is on the bottom edge, so when GameModeTab changes the height between 20 and 15
    // the tab grows and shrinks upward while its foot stays 3 units inside the box.
    Placed(tab, {0, 1}, {x, -3}, {60, GameModeTab::SelectedHeight}, {0.5f, 0});
    Swappable(tab, "tab", looks);
    Object& glyph = tab.Child("Icon");
    Placed(glyph, {0.5f, 0.5f}, {0, 1}, {18, 20});
    Image(glyph, icon).raycastTarget = false;
    // Made after the icon, so the veil darkens the icon together with the tab.
    Object& veil = tab.Child("TopLayer");
    Stretched(veil);
    Image(veil, "tab_mask", true).raycastTarget = false;
    // Added last, because the tab looks for "TopLayer" when it is wired.
    tab.AddComponent<GameModeTab>();
}

void BuildSongRow(Object& box, int k, const Looks& looks) {
    Object& row = box.Child("SongElement " + std::to_string(k));
    // Rows are 35 high at a pitch of 36, which leaves a gap of 1. Row 1 starts 14 units below the
    // box's top and row 5 at 158, ending at 193 of the box's 200; a sixth would not fit.
    Placed(row, {0.5f, 1}, {0, -14 - 36.f * static_cast<float>(k - 1)}, {224, 35}, {0.5f, 1});
    Swappable(row, "row", looks);
    Object& title = row.Child("Text");
    Stretched(title).SetOffsetMin({7, 1});
    // The medals take the 48 units at the right end (44 wide, 4 from the edge), so an inset of 52
    // keeps the text 4 units away from them.
    Rect(title).SetOffsetMax({-52, 0});
    // Two lines: the longest titles wrap rather than run under the medals.
    auto& titleText = Label(title, engine::TextAlignment::MiddleLeft, looks.shadow);
    titleText.wordWrap = true;
    titleText.lineSpacing = 0.9f;
    // What does not fit into the row is cut off instead of running into the next row.
    titleText.overflow = engine::TextOverflow::Truncate;

    Object& medals = row.Child("Medals");
    Placed(medals, {1, 0.5f}, {-4, 0}, {44, 16}, {1, 0.5f});
    const char* names[] = {"Easy Medal", "Normal Medal", "Hard Medal"};
    for (int i = 0; i < 3; ++i) {
        // Centres lie at -37, -23 and -9 from the right edge; with a width of 13 the medals stand
        // 1 unit apart.
        const Vec2 at{-37 + 14.f * static_cast<float>(i), 0};
        // The socket is made before its medal, so the medal is drawn over it and the empty socket
        // shows when there is none.
        Object& socket = medals.Child(std::string("Socket ") + std::to_string(i + 1));
        Placed(socket, {1, 0.5f}, at, {13, 13});
        Image(socket, "medal_socket").raycastTarget = false;
        Object& medal = medals.Child(names[i]);
        Placed(medal, {1, 0.5f}, at, {13, 13});
        auto& image = Image(medal, "medal_a");
        image.raycastTarget = false;
        // The image is switched off, not the object, so the sprite set above stays unseen until a
        // medal is to be shown.
        image.SetEnabled(false);
    }
    Object& icons = row.Child("PlayIcons");
    Placed(icons, {0, 0.5f}, {-6, 0}, {12, 7});
    Placed(icons.Child("PlayOn"), {0, 0.5f}, {3, 0}, {6, 5});
    Image(*icons.FindDescendant("PlayOn"), "play_on").raycastTarget = false;
    Placed(icons.Child("PlayOff"), {0, 0.5f}, {9, 0}, {6, 5});
    Image(*icons.FindDescendant("PlayOff"), "play_off").raycastTarget = false;
    // A new row starts without its play icons.
    icons.SetActive(false);
    row.AddComponent<SongBoxElement>().medalSprites = GradeMedals::Hub();
}

void BuildSongsBox(Object& overlay, HubOverlayLayout& layout, const Looks& looks) {
    Object& box = overlay.Child("SongsBox");
    // In portrait the box stands on its bottom edge 50 units above the screen's, clear of the back
    // and go buttons, which reach up to 37.
    layout.Add(Rect(box), {{0.5f, 0}, {0, 50}, {238, 200}, {0.5f, 0}},
               {{0.752f, 0.5f}, {0, -14}, {238, 200}});
    Swappable(box, "panel", looks);  // takes the taps that miss a row
    // The tabs stand on the box's top edge, behind its rows.
    BuildTab(box, "Tab Classic", "icon_classic", 40, looks);
    // Tabs are 60 wide around their x, so the first covers 10 to 70 and this one 74 to 134.
    BuildTab(box, "Tab Challenge", "icon_challenge", 104, looks);
    for (int k = 1; k <= 5; ++k) BuildSongRow(box, k, looks);
    // Both managers come after the tabs and rows, which must exist by the time the managers look
    // for them.
    box.AddComponent<GameModeTabManager>();
    box.AddComponent<SongsBoxManager>();
}

// A button whose part "Button" moves when pressed. The parts come first, as the components wire themselves
// from them when added; the press-down comes before the handler, which it passes every tap on to.
template <typename Handler>
Handler& PressButton(Object& button, const std::string& sprite, Vec2 size, bool sliced,
                     const std::function<void(Object&)>& dress = {}) {
    Object& face = button.Child("Button");
    Placed(face, {0.5f, 0.5f}, {0, 0}, size);
    Image(face, sprite, sliced);
    // Extra parts are put on the face before the components are added, so a handler can find them.
    // An empty function means a plain face.
    if (dress) dress(face);
    button.AddComponent<ClickDownButtonAnimate>();
    return button.AddComponent<Handler>();
}

void BuildArrow(Object& box, const char* name, bool next, HubOverlayLayout& layout) {
    Object& arrow = box.Child(name);
    // The pivot lies on the arrow's left edge, so unmirrored it extends 16 units to the right of
    // its anchor, into the box from the left side.
    auto& rect = Placed(arrow, {next ? 1.f : 0.f, 0.5f}, {0, 0}, {16, 26}, {0, 0.5f});
    // The arrows stand beside the world preview; on the map at the screen's edges, on a wide screen
    // between the boxes at the top and the path.
    layout.AddVertical(rect, {1, -170}, {0.5f, 4}, {0.5f, -15});
    // Mirroring happens about the pivot on the left edge, so the right arrow extends leftward from
    // the right side and stays inside the box.
    if (next) arrow.GetTransform().SetLocalScale({-1, 1, 1});
    Image(arrow, "arrow");
    arrow.AddComponent<NavigationArrow>().next = next;
    arrow.AddComponent<NavigationArrowsAnimate>();
}

void BuildNavigationBox(Object& overlay, const Looks& looks) {
    // The overlay must already carry its HubOverlayLayout, which Build adds before the first box.
    Object& box = overlay.Child("Navigation Box");
    // The whole screen on a tall one; on a wide one the column of the world preview, so the arrows flank
    // it and stay clear of the songs box on the right, and the whole screen again on the map.
    overlay.GetComponent<HubOverlayLayout>()->AddSpan(Stretched(box), {{0, 0}, {1, 1}}, {{0, 0}, {0.51f, 1}},
                                                      {{0, 0}, {1, 1}});
    Object& back = box.Child("BackButton");
    // The object is 30 units square and the visible face 22, so the button has a margin of 4
    // around its picture.
    Placed(back, {0, 0}, {22, 22}, {30, 30});
    PressButton<BackButton>(back, "back", {22, 22}, false);

    BuildArrow(box, "Left Arrow", false, *overlay.GetComponent<HubOverlayLayout>());
    BuildArrow(box, "Right Arrow", true, *overlay.GetComponent<HubOverlayLayout>());

    Object& go = box.Child("GoButton");
    Placed(go, {1, 0}, {-44, 22}, {64, 30});
    PressButton<GoButton>(go, "go", {60, 24}, true, [](Object& face) {
        // Despite its name this part holds a play icon, not a text; the name is kept as a child
        // name like the others.
        Object& label = face.Child("Text");
        Placed(label, {0.5f, 0.5f}, {1, 2}, {14, 14});
        Image(label, "icon_play").raycastTarget = false;
        Object& loading = face.Child("LoadingIcon");
        Placed(loading, {0.5f, 0.5f}, {0, 2}, {20, 18});
        Image(loading, "icon_download").raycastTarget = false;
        // The download icon lies over the same spot as the play icon and starts hidden, so the
        // button first shows play.
        loading.SetActive(false);
    });
    // Added once the back button, both arrows and the go button exist.
    box.AddComponent<NavigationBoxManager>();
    (void)looks;
}

void BuildDifficultyBox(Object& overlay, HubOverlayLayout& layout, const Looks& looks) {
    Object& box = overlay.Child("DifficultyBox");
    // On a wide screen at the top right, beside the song's boxes, leaving the edge to the next arrow.
    layout.Add(Rect(box), {{0.5f, 0}, {0, 58}, {204, 88}, {0.5f, 0}},
               {{1, 1}, {-24, -38}, {204, 88}, {1, 1}});
    Swappable(box, "panel", looks);
    // The order is the order on screen from top to bottom, and the names are the ones
    // DifficultyBoxManager binds its rows by.
    const struct {
        const char* name;
        Difficulty difficulty;
    } rows[] = {{"Easy", Difficulty::Easy}, {"Normal", Difficulty::Normal}, {"Hard", Difficulty::Hard}};
    for (int i = 0; i < 3; ++i) {
        Object& row = box.Child(rows[i].name);
        // Rows start 8, 33 and 58 units below the top and are 23 high, so the last ends at 81 of
        // the box's 88.
        Placed(row, {0.5f, 1}, {0, -8 - 25.f * static_cast<float>(i)}, {190, 23}, {0.5f, 1});
        Swappable(row, "row", looks);
        Object& name = row.Child("Difficulty Name");
        Stretched(name).SetOffsetMin({8, 1});
        // The score's field begins 88 units from the right edge (28 plus its width of 60), so an
        // inset of 96 leaves 8 between name and score.
        Rect(name).SetOffsetMax({-96, 0});
        Label(name, engine::TextAlignment::MiddleLeft, looks.shadow).color = Color::Hex(kLemon);
        Object& score = row.Child("Score");
        Placed(score, {1, 0.5f}, {-28, 1}, {60, 20}, {1, 0.5f});
        Label(score, engine::TextAlignment::MiddleRight, looks.shadow);
        Object& socket = row.Child("Socket");
        Placed(socket, {1, 0.5f}, {-14, 0}, {13, 13});
        Image(socket, "medal_socket").raycastTarget = false;
        Object& medal = row.Child("MedalContent");
        Placed(medal, {1, 0.5f}, {-14, 0}, {13, 13});
        auto& medalImage = Image(medal, "medal_a");
        medalImage.raycastTarget = false;
        medalImage.SetEnabled(false);
        // Made last in the row so that it covers name, score and medal alike; with its raycast
        // off, taps still reach the row under it.
        Object& hover = row.Child("Hover");
        Stretched(hover);
        auto& veil = Image(hover, "row_mask", true);
        veil.color = Color::Hex(kInk, 0.55f);
        veil.raycastTarget = false;
        auto& element = row.AddComponent<DifficultyBoxElement>();
        // The field starts as Easy, so without this line all three rows would show and choose
        // Easy.
        element.difficulty = rows[i].difficulty;
        element.medalSprites = GradeMedals::Hub();
    }
    box.AddComponent<DifficultyBoxManager>();
}

void BuildSongInfosBox(Object& overlay, HubOverlayLayout& layout, const Looks& looks) {
    Object& box = overlay.Child("SongInfosBox");
    // The box covers the whole overlay and has no image, so its two panels can be placed from the
    // screen's edges while the box itself draws nothing.
    Stretched(box);
    Object& title = box.Child("SongTitle");
    // The title covers 38 to 78 units below the top and the challenge panel 82 to 126, which
    // leaves a gap of 4. In landscape the pivot moves to the left edge, so both panels start 10
    // units from the screen's side.
    layout.Add(Rect(title), {{0.5f, 1}, {0, -58}, {256, 40}}, {{0, 1}, {10, -58}, {240, 40}, {0, 0.5f}});
    Swappable(title, "panel", looks).raycastTarget = false;
    Object& titleText = title.Child("Text");
    Stretched(titleText).SetOffsetMin({6, 2});
    Rect(titleText).SetOffsetMax({-6, -2});
    auto& titleLabel = Label(titleText, engine::TextAlignment::MiddleCenter, looks.shadow);
    titleLabel.wordWrap = true;  // "artist - title" takes two lines when it must
    titleLabel.lineSpacing = 0.9f;
    titleLabel.overflow = engine::TextOverflow::Truncate;
    title.AddComponent<SongInfosTitle>();

    Object& infos = box.Child("ChallengeInfos");
    layout.Add(Rect(infos), {{0.5f, 1}, {0, -104}, {256, 44}}, {{0, 1}, {10, -104}, {240, 44}, {0, 0.5f}});
    Swappable(infos, "panel", looks).raycastTarget = false;
    Object& text = infos.Child("Text");
    Placed(text, {0.5f, 1}, {0, -3}, {244, 18}, {0.5f, 1});
    Label(text, engine::TextAlignment::MiddleCenter, looks.shadow).color = Color::Hex(kLemon);
    for (int i = 0; i < SongInfosChallenge::IconCount; ++i) {
        Object& icon = infos.Child("Icon" + std::to_string(i + 1));
        // The 16-unit icons stand 2 apart. Starting at -27 centres a row of four (-27, -9, 9, 27);
        // another IconCount needs another start.
        Placed(icon, {0.5f, 0}, {-27 + 18.f * static_cast<float>(i), 11}, {16, 16});
        auto& image = icon.AddComponent<engine::UiImage>();
        image.preserveAspect = true;
        image.raycastTarget = false;
        // The icons have no sprite yet, so they stay hidden until a challenge fills them.
        icon.SetActive(false);
    }
    infos.AddComponent<SongInfosChallenge>();
    box.AddComponent<SongInfosBoxManager>();
}

// ----------------------------------------------------------------------------------- the download overlay

Object& BuildDownloadOverlay(engine::Scene& scene, const std::shared_ptr<engine::Material>& shadow) {
    // A root with its own canvas, so its place above or below the hub overlay is set by the
    // sorting order and not by the order of creation.
    Object& root = scene.CreateObject("DownloadSongMenu");
    Rect(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = HubOverlayScene::DownloadSortingOrder;
    root.AddComponent<engine::CanvasScaler>().scaleMode = engine::ScaleMode::ConstantPixelSize;
    root.AddComponent<PixelCanvasFit>();

    Object& background = root.Child("Background");
    Stretched(background);
    background.AddComponent<engine::UiImage>().color = Color::Hex(kInk, 0.8f);  // blocks the taps under it

    Object& infos = root.Child("DownloadInfos");
    Placed(infos, {0.5f, 0.5f}, {0, 16}, {240, 136});
    // Plain Image instead of Swappable: this panel does not take the current world's skin, though
    // its texts share the hub's shadow material.
    Image(infos, "panel", true);
    Object& icon = infos.Child("Icon");
    Placed(icon, {0.5f, 1}, {0, -8}, {40, 36}, {0.5f, 1});
    Image(icon, "icon_download").raycastTarget = false;
    Object& title = infos.Child("Title");
    Placed(title, {0.5f, 1}, {0, -46}, {224, 18}, {0.5f, 1});
    Label(title, engine::TextAlignment::MiddleCenter, shadow).color = Color::Hex(kLemon);
    Object& bar = infos.Child("DownloadBar");
    Placed(bar, {0.5f, 0}, {0, 30}, {200, 14});
    Image(bar, "bar_frame", true);
    Object& progress = bar.Child("DownloadBarProgress");
    auto& fill = Stretched(progress);
    // The bar starts empty; DownloadSongMenuManager later moves this x with the progress. The
    // 3-unit insets stay, so at 0.5 the fill is 100 - 6 = 94 units wide in the 200-unit frame, and
    // at 1 it is 194.
    fill.anchorMax = {0, 1};
    fill.SetOffsetMin({3, 3});
    fill.SetOffsetMax({-3, -3});
    Image(progress, "bar_fill", true).raycastTarget = false;
    Object& error = infos.Child("ErrorText");
    // The error text covers 6 to 66 units above the panel's foot and the bar 23 to 37, so they
    // overlap; the manager's Update shows one and hides the other.
    Placed(error, {0.5f, 0}, {0, 6}, {228, 60}, {0.5f, 0});
    auto& errorText = Label(error, engine::TextAlignment::MiddleCenter, shadow);
    errorText.wordWrap = true;
    errorText.color = Color::Hex(0xff8a96);

    // A child of the root, not of the panel, because the manager switches it on and off by itself.
    // Its top lies 4 units under the panel, whose lower edge is at -52.
    Object& cancel = root.Child("BackButton");
    Placed(cancel, {0.5f, 0.5f}, {0, -70}, {28, 28});
    Image(cancel, "cancel");
    cancel.AddComponent<DownloadSongCancelButton>();

    // Added when the whole tree stands, as it binds its seven parts by name.
    root.AddComponent<DownloadSongMenuManager>();
    return root;
}

}  // namespace

// Gives one entry per song pack, in the order of SongPack::All(). The pack's id also names its
// sprites: "zubla" uses "hub/zubla" for the illustration and "hub/palette_zubla" for the palette.
std::vector<ChickenUIManager::WorldGraphicsPack> HubOverlayScene::WorldGraphics() {
    std::vector<ChickenUIManager::WorldGraphicsPack> packs;
    for (const SongPack* pack : SongPack::All()) {
        ChickenUIManager::WorldGraphicsPack entry;
        entry._songPackId = pack->Id;
        for (const auto& look : kLooks)
            if (pack->Id == look.packId) entry._shadowColor = Color::Hex(look.shadow);
        entry._illustration = HubSprite(pack->Id);
        entry._palette = HubSprite("palette_" + pack->Id);
        packs.push_back(entry);
    }
    return packs;
}

HubOverlayParts HubOverlayScene::Build(engine::Scene& scene, engine::Camera* camera) {
    HubOverlayParts parts;
    // The shadow needs some colour before a world is shown, so it starts with the first world's.
    Looks looks{engine::Material::Create(HubShaders::SwapPalette),
                HubShaders::ShadowTextMaterial(Color::Hex(kLooks[0].shadow))};

    Object& overlay = scene.CreateObject("ChickenUI");
    Rect(overlay);
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    // With a camera the canvas is drawn through it at a distance of 1; without one the canvas
    // keeps its default render mode.
    if (camera) {
        canvas.renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas.worldCamera = camera;
        canvas.planeDistance = 1;
    }
    canvas.sortingOrder = SortingOrder;
    overlay.AddComponent<engine::CanvasScaler>().scaleMode = engine::ScaleMode::ConstantPixelSize;
    overlay.AddComponent<PixelCanvasFit>();
    // Must be there before the boxes are built, since their builders register placements with it.
    auto& layout = overlay.AddComponent<HubOverlayLayout>();

    // The preview comes first and so lies behind the rest; the navigation box comes last, which
    // keeps its arrows and buttons above the other boxes.
    BuildWorldPreview(overlay, layout);
    BuildTitleBox(overlay, layout, looks);
    BuildSongsBox(overlay, layout, looks);
    BuildSongInfosBox(overlay, layout, looks);
    BuildDifficultyBox(overlay, layout, looks);
    BuildNavigationBox(overlay, looks);
    // Places the boxes now instead of waiting for the layout's Start. The manager is not there
    // yet, so landscape uses the placements for the world previews, not those for the map.
    layout.Apply();

    auto& manager = overlay.AddComponent<ChickenUIManager>();
    manager._sideSprite = HubSprite("side");
    manager._worldGraphicsPacks = WorldGraphics();
    manager._evilPalette = HubSprite("palette_evil");
    manager._evilShadowColor = Color::Hex(kEvilShadow);
    // The parts are plain pointers to objects created in the scene, so they are of use no longer
    // than those objects exist.
    parts.overlay = &overlay;
    parts.manager = &manager;

    Object& download = BuildDownloadOverlay(scene, looks.shadow);
    parts.download = &download;
    parts.downloadManager = download.GetComponent<DownloadSongMenuManager>();

    Object& preview = scene.CreateObject("SongPreview");
    // The audio source goes on before SongPreviewManager, in the same order of parts first and
    // component after as in the boxes.
    preview.AddComponent<engine::AudioSource>();
    parts.preview = &preview.AddComponent<SongPreviewManager>();
    return parts;
}

}  // namespace QUOR::Menus::ChallengeMode
