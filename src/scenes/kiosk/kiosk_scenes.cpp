/*
 * Builds the recap scene in code: a small world that one camera draws into a snapshot texture, and
 * overlay canvases that show this texture along with prompts and a mail form. BuildRecap runs the
 * helpers in a fixed order: Panel makes the card and its camera, SnapshotTarget joins the same
 * object, Screen gives that target the image to preview into, MailPanel builds the form, and
 * WebcamPanel is added last. One object layer, supplied by Layer, keeps the two pictures apart:
 * the card's sprites and texts carry it, the panel's camera draws nothing else, and the main
 * camera skips it.
 */
#include "scenes/kiosk/kiosk_scenes.h"

#include <fmt/format.h>
#include <chrono>
#include <ctime>
#include <string>

#include "data/songs/song.h"
#include "data/state/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/kiosk/festival_kiosk.h"
#include "frontend/kiosk/kiosk_prompt.h"
#include "frontend/kiosk/mail_sender.h"
#include "frontend/kiosk/snapshot_target.h"
#include "frontend/kiosk/webcam_capture.h"
#include "frontend/kiosk/webcam_panel.h"
#include "toolkit/story/text/smart_text.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TextAlignment;
using engine::Vec2;
using engine::Vec3;

constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kNight = 0x2b2440;
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kIce = 0xa6f2ff;
constexpr unsigned kMist = 0xc1c3d9;
constexpr unsigned kApricot = 0xffb45a;

// The snapshot's world, 10 x 5.625 units seen whole by the panel's camera; the screen's camera leaves its
// layer out. The panel's canvases are overlays: they follow the screen, not the panel's place.
constexpr Vec3 kCardCentre{0, 0, 0};
constexpr float kCardHalfHeight = 2.8125f;  // 128 snapshot pixels a unit
// Text sizes of the snapshot: a font pixel is characterSize / 10 units, here 4 and 3 snapshot pixels.
constexpr float kTitleSize = 0.3125f;
constexpr float kLineSize = 0.234375f;
constexpr float kCanvasUnitsPerWorldUnit = 16;
constexpr float kArtScale = 2;  // canvas units per art pixel on the screen

// --- the snapshot

engine::SpriteRenderer& CardSprite(Object& object, const char* sprite, int order, int layer) {
    // The layer goes on each drawn object, not just on the card's root. An object left on another
    // layer would be missing from the snapshot and visible to the main camera instead.
    object.layer = layer;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

engine::TextMesh& CardText(Object& object, const std::string& text, float characterSize, Color color,
                           engine::TextAnchor anchor, int layer) {
    object.layer = layer;
    auto& mesh = object.AddComponent<engine::TextMesh>();
    mesh.text = text;
    mesh.characterSize = characterSize;
    mesh.color = color;
    mesh.anchor = anchor;
    mesh.alignment = engine::TextLineAlignment::Left;
    // Festival names, song titles and artists are data, so markup characters in them are shown as
    // they are.
    mesh.richText = false;
    // Above the stage (-100), the plate (10) and the medal (20), so no sprite of the card covers a
    // text.
    mesh.sortingOrder = 30;
    return mesh;
}

// Gives the local day as DD.MM.YYYY. The C calendar counts months from 0 and years from 1900,
// hence the two additions: tm_mon 2 prints as 03 and tm_year 131 as 2031. Panel calls it once, so
// the date on the card stays that of the moment the scene was built.
std::string Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:02}.{:02}.{:04}", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

// The panel object: its camera draws the card into the snapshot target.
Object& Panel(engine::Scene& scene, int layer, const FestivalConfig& festival) {
    Object& panel = scene.CreateObject("Webcam Panel");
    // The camera stands 10 units in front of the card's plane. Card, Medal Holder and Text are
    // children of this object and each steps 10 forward again, which brings them back to z = 0; a
    // new child of the panel needs the same offset to lie in that plane.
    panel.GetTransform().SetLocalPosition(kCardCentre + Vec3(0, 0, -10));
    auto& camera = panel.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kCardHalfHeight;
    camera.cullingMask = 1u << layer;
    camera.depth = -10;  // drawn before the screen shows it
    camera.backgroundColor = Color::Hex(kInk);

    Object& card = panel.Child("Card");
    card.GetTransform().SetLocalPosition({0, 0, 10});
    CardSprite(card.Child("Stage"), "kiosk/stage", -100, layer);

    // Positions are whole snapshot pixels (1/128 unit); a font pixel is a whole number of them.
    Object& plate = card.Child("Plate");
    plate.GetTransform().SetLocalPosition({1.6875f, 0.1875f, 0});
    auto& plateSprite = CardSprite(plate, "kiosk/plate", 10, layer);
    plateSprite.drawMode = engine::SpriteDrawMode::Sliced;
    // Centred at (1.6875, 0.1875), the plate spans x from -1.3125 to 4.6875 and y from -1.375 to
    // 1.75. The festival, message and song texts all start at x = -1, 0.3125 inside its left edge,
    // so moving or resizing the plate means moving them too.
    plateSprite.size = {6, 3.125f};
    plateSprite.color = Color(1, 1, 1, 0.92f);

    const DataManager& data = DataManager::Instance();
    CardText(card.Child("Festival"), festival.FestivalName + " - " + festival.FestivalCity, kTitleSize,
             Color::Hex(kLemon), engine::TextAnchor::UpperLeft, layer)
        .GetTransform()
        .SetLocalPosition({-1, 1.5f, 0});
    // With no song selected, the level name from the current stats stands in for title and artist,
    // so the null pointer is not followed.
    const std::string song =
        data.SongToPlay ? data.SongToPlay->Title + " / " + data.SongToPlay->Artist : data.CurrentStats.Level;
    CardText(card.Child("Song"), song, kLineSize, Color::Hex(kIce), engine::TextAnchor::UpperLeft, layer)
        .GetTransform()
        .SetLocalPosition({-1, -0.8125f, 0});
    // Anchored at its lower right corner, the date grows to the left from a point 0.1875 units off
    // the right edge of the view and 0.125 off the bottom, below the plate.
    CardText(card.Child("Date"), Today(), kLineSize, Color::Hex(kApricot), engine::TextAnchor::LowerRight,
             layer)
        .GetTransform()
        .SetLocalPosition({4.8125f, -2.6875f, 0});

    // The medal turns about its face; its animator picks the grade's medal from "Note".
    Object& medalHolder = panel.Child("Medal Holder");
    medalHolder.GetTransform().SetLocalPosition({-3, 0.0625f, 10});
    medalHolder.GetTransform().SetLocalScale({0.75f, 0.75f, 1});  // six snapshot pixels an art pixel
    Object& medal = medalHolder.Child("Medal");
    medal.layer = layer;
    // No sprite is set here, since the animator supplies it. The holder carries place and scale,
    // which leaves the medal's own transform at its defaults.
    medal.AddComponent<engine::SpriteRenderer>().sortingOrder = 20;
    medal.AddComponent<engine::Animator>("kiosk/medal");

    // The grade message, written letter by letter within the plate.
    Object& text = panel.Child("Text");
    text.GetTransform().SetLocalPosition({-1, 0.875f, 10});
    CardText(text, "", kLineSize, Color::White(), engine::TextAnchor::UpperLeft, layer);
    auto& smart = text.AddComponent<KestradToolbox::Text::SmartText>();
    // From x = -1 a line may reach 4.5, which is 0.1875 units short of the plate's right edge.
    smart.maxWidth = 5.5f;
    smart.delayBetweenCharacters = 0.02f;
    return panel;
}

// --- the screen

engine::RectTransform& Rect(Object& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin,
                            Vec2 offsetMax) {
    // Offsets are measured from the anchors. When both anchors are the same point they give the
    // size directly: (-330, -170) to (330, 170) is a box of 660 x 340. When the anchors span the
    // parent they act as insets: 40 and -40 in x leave a margin of 40 on both sides at any width.
    auto& rect = parent.Child(name).AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = {0, 0};
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

// Images ignore the pointer unless the caller asks otherwise, so icons and frames do not catch
// clicks meant for what lies under them. The mail box, its address field and the Send button pass
// true.
engine::UiImage& Image(Object& object, const char* sprite, bool raycast = false) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.raycastTarget = raycast;
    if (image.sprite) {
        // Cancels the sprite's own density, so that borders of differently imported sprites come
        // out at the same art pixel size: 16 pixels a unit gives 16 / (16 * 2) = 0.5, and 8 gives
        // 1. Without a sprite there is no density to read, and the image keeps its default
        // settings.
        image.pixelsPerUnitMultiplier = kCanvasUnitsPerWorldUnit / (image.sprite->pixelsPerUnit * kArtScale);
        const engine::Vec4& border = image.sprite->border;
        // One border on any side is enough to stretch the middle and keep the corners; a sprite
        // with no border is drawn plain.
        if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
            image.type = engine::ImageType::Sliced;
    }
    return image;
}

engine::Text& Label(Object& object, const std::string& text, float size, Color color,
                    TextAlignment alignment = TextAlignment::MiddleLeft) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = alignment;
    label.richText = false;
    return label;
}

// Both canvases share this reference size, so the offsets in this code are pixels of a 1280 x 720
// screen. The order decides which lies on top: the mail canvas uses 10, over the kiosk canvas at
// 0.
Object& ScreenCanvas(Object& parent, const char* name, int order) {
    Object& root = parent.Child(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {1280, 720};
    scaler.matchWidthOrHeight = 0.5f;
    return root;
}

// A prompt image with what it does beside it, centred at `x` units from the row's middle.
void Prompt(Object& row, const char* name, KioskPrompt::Control control, const char* what, float x) {
    // Each prompt is 380 wide, so with centres at -250 and 250 the two cover -440 to -60 and 60 to
    // 440 and leave 120 between them. A longer label has to fit the 314 units right of the icon.
    Object& prompt = Rect(row, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x - 190, -20}, {x + 190, 20}).GetObject();
    Object& icon = Rect(prompt, "Icon", {0, 0.5f}, {0, 0.5f}, {0, -18}, {58, 18}).GetObject();
    Image(icon, "prompts/computer/enter").preserveAspect = true;
    icon.AddComponent<KioskPrompt>().control = control;
    Label(Rect(prompt, "Label", {0, 0}, {1, 1}, {66, 0}, {0, 0}).GetObject(), what, 24, Color::White());
}

void Screen(Object& panel, SnapshotTarget& target, const FestivalConfig& festival) {
    Object& canvas = ScreenCanvas(panel, "Kiosk Canvas", 0);
    Label(Rect(canvas, "Title", {0, 1}, {1, 1}, {40, -52}, {-40, -6}).GetObject(),
          festival.FestivalName + " - " + festival.FestivalCity, 40, Color::Hex(kLemon),
          TextAlignment::MiddleCenter);

    // The preview: the snapshot as it will be taken, at three quarters of its size (six screen pixels an art
    // pixel on a 1280 x 720 screen), in its photo frame.
    Object& frame =
        Rect(canvas, "Preview Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {-498, -270}, {498, 306}).GetObject();
    // The frame measures 996 x 576. The inset of 18 on each side leaves 960 x 540 for the preview,
    // which has the snapshot's 16:9 shape; a change to the frame or the inset has to keep that
    // ratio or the picture is distorted.
    Image(frame, "kiosk/frame");
    Object& preview = Rect(frame, "Camera Preview", {0, 0}, {1, 1}, {18, 18}, {-18, -18}).GetObject();
    auto& raw = preview.AddComponent<engine::RawImage>();
    raw.raycastTarget = false;
    preview.AddComponent<WebcamCapture>();
    target.preview = raw;
    // The light belongs to the screen's canvas and not to the card layer, so it shows over the
    // preview but is not part of the snapshot.
    Object& rec = Rect(preview, "Rec", {0, 1}, {0, 1}, {16, -30}, {100, -6}).GetObject();
    Image(rec, "kiosk/rec/on").preserveAspect = true;
    rec.AddComponent<RecordingLight>();

    Object& prompts = Rect(canvas, "Prompts", {0, 0}, {1, 0}, {0, 14}, {0, 74}).GetObject();
    Prompt(prompts, "Snapshot Prompt", KioskPrompt::Control::Snapshot, "Take the snapshot", -250);
    Prompt(prompts, "Continue Prompt", KioskPrompt::Control::Continue, "Play again", 250);
}

void MailPanel(engine::Scene& scene) {
    Object& sender = scene.CreateObject("Mail Sender");
    Object& canvas = ScreenCanvas(sender, "Mail Canvas", 10);
    Object& veil = Rect(canvas, "Veil", {0, 0}, {1, 1}, {0, 0}, {0, 0}).GetObject();
    // A plain tint without a sprite, seven tenths opaque, which dims the kiosk screen behind the
    // box.
    veil.AddComponent<engine::UiImage>().color = Color::Hex(kInk, 0.7f);

    Object& box = Rect(canvas, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {-330, -170}, {330, 170}).GetObject();
    Image(box, "kiosk/panel", true);
    Object& envelope = Rect(box, "Envelope", {0.5f, 1}, {0.5f, 1}, {-30, -66}, {30, -24}).GetObject();
    Image(envelope, "kiosk/envelope").preserveAspect = true;
    Label(Rect(box, "Title", {0, 1}, {1, 1}, {30, -118}, {-30, -72}).GetObject(), "Your e-mail address", 32,
          Color::Hex(kLemon), TextAlignment::MiddleCenter);
    Label(Rect(box, "Hint", {0, 1}, {1, 1}, {40, -158}, {-40, -120}).GetObject(),
          "We keep your snapshot and send it to you after the festival.", 16, Color::Hex(kMist),
          TextAlignment::MiddleCenter);

    Object& address = Rect(box, "Address", {0, 1}, {1, 1}, {40, -222}, {-40, -170}).GetObject();
    Image(address, "kiosk/field", true);
    auto& field = address.AddComponent<engine::InputField>();
    field.characterLimit = 254;  // the longest address mail servers take
    field.caretColor = Color::Hex(kInk);
    auto& typed =
        Label(Rect(address, "Text", {0, 0}, {1, 1}, {14, 2}, {-14, 0}).GetObject(), "", 24, Color::Hex(kInk));
    // Keeps a long address on a single line in the one-line field.
    typed.wordWrap = false;
    field.textComponent = typed;
    field.placeholder = Label(Rect(address, "Placeholder", {0, 0}, {1, 1}, {14, 2}, {-14, 0}).GetObject(),
                              "name@example.com", 24, Color::Hex(0x7d7b9c));
    address.AddComponent<InputMail>();

    Object& send = Rect(box, "Send", {0.5f, 0}, {0.5f, 0}, {40, 30}, {250, 84}).GetObject();
    Image(send, "kiosk/button/up", true);
    auto& button = send.AddComponent<engine::Button>();
    Label(Rect(send, "Label", {0, 0}, {1, 1}, {0, 4}, {0, 0}).GetObject(), "Send", 24, Color::Hex(kInk),
          TextAlignment::MiddleCenter);
    Object& back = Rect(box, "Back", {0.5f, 0}, {0.5f, 0}, {-290, 32}, {10, 82}).GetObject();
    Object& icon = Rect(back, "Icon", {0, 0.5f}, {0, 0.5f}, {0, -18}, {58, 18}).GetObject();
    Image(icon, "prompts/computer/right").preserveAspect = true;
    icon.AddComponent<KioskPrompt>().control = KioskPrompt::Control::Back;
    Label(Rect(back, "Label", {0, 0}, {1, 1}, {66, 0}, {0, 0}).GetObject(), "Back", 24, Color::White());

    auto& mail = sender.AddComponent<MailSender>();
    // The listener holds a Ref and not a raw pointer, and looks it up on each click, so a click
    // that finds no MailSender does nothing.
    engine::Ref<MailSender> self(mail);
    button.onClick.AddListener([self] {
        if (MailSender* s = self.Get()) s->Test();
    });
}

}  // namespace

// Counts whole periods of secondsPerState and is lit in the even ones: at 0.6 s a period, 0.5 s
// gives 0 (lit), 0.7 s gives 1 (dark), 1.3 s gives 2 (lit). The period divides, so it must be
// above zero. The sprite is swapped only when the state changes; on_ starts true to match the lit
// sprite that Screen puts on the image.
void RecordingLight::Update() {
    elapsed_ += engine::Engine::Current().time.deltaTime;
    const bool on = static_cast<int>(elapsed_ / secondsPerState) % 2 == 0;
    if (on == on_) return;
    on_ = on;
    if (auto* image = GetObject().GetComponent<engine::UiImage>())
        image->SetSprite(engine::Sprites::Get(on ? "kiosk/rec/on" : "kiosk/rec/off"));
}

// Returns a layer index, not a mask; callers shift 1u by it to get the camera bit.
int KioskScenes::Layer() {
    return engine::Layers::NameToLayerOrDefine(CardLayer);
}

void KioskScenes::Register(engine::Engine& engine) {
    FestivalKiosk::RegisterStartupHook();
    engine.RegisterScene(FestivalKiosk::RecapSceneName, BuildRecap);
}

void KioskScenes::BuildRecap(engine::Scene& scene) {
    const int layer = Layer();
    const FestivalConfig festival = FestivalKiosk::Current();

    Object& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.backgroundColor = Color::Hex(kNight);
    // The exact complement of the panel camera's mask. Without it the card, which lies in this
    // camera's view as well, would appear behind the canvases.
    camera.cullingMask = engine::Layers::kEverything & ~(1u << layer);
    scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();

    Object& panel = Panel(scene, layer, festival);
    auto& target = panel.AddComponent<SnapshotTarget>();
    target.width = WebcamPanel::SnapshotWidth;
    target.height = WebcamPanel::SnapshotHeight;
    Screen(panel, target, festival);
    MailPanel(scene);
    // Added once the card, the target with its preview and the mail panel all exist; keep it after
    // them.
    panel.AddComponent<WebcamPanel>();
}
