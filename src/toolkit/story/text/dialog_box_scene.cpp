#include "toolkit/story/text/dialog_box_scene.h"

#include <cctype>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/story/text/dialog_box.h"
#include "toolkit/story/text/dialog_box_carret.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

constexpr float k = 1 / DialogBoxScene::PixelsPerUnit;  // world units per art pixel
constexpr unsigned kLemon = 0xfff39a;
constexpr unsigned kWhite = 0xffffff;
constexpr float kPromptScale = 16 * k;  // the prompts' art is 16 pixels a unit
constexpr float kInset = 6;             // art pixels: the box's rim
constexpr float kPromptWidth = 29;      // art pixels: the widest prompt, the Enter key

std::optional<engine::Sprite> SpriteOf(const std::string& path) {
    const engine::Sprite* sprite = engine::Sprites::Get(path);
    return sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

engine::SpriteRenderer& Picture(Object& object, const std::string& sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprites::Get(sprite));
    renderer.sortingOrder = order;
    return renderer;
}

// A text of the box: a rectangle of art pixels centred at `center` (box coordinates, y up).
engine::Text& Label(Object& canvas, const char* name, Vec2 center, Vec2 size, unsigned colour) {
    Object& object = canvas.Child(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = center;
    rect.sizeDelta = size;
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = 16;  // one canvas unit (one art pixel) per font pixel
    text.color = engine::Color::Hex(colour);
    text.alignment = engine::TextAlignment::UpperLeft;
    return text;
}

}  // namespace

int DialogBoxScene::Layer() {
    return engine::Layers::NameToLayerOrDefine(LayerName);
}

const std::vector<std::string>& DialogBoxScene::FaceNames() {
    static const std::vector<std::string> names = {"Zadd",    "Pelk",      "Brevan", "Pio",
                                                   "Cocotte", "Gloussard", "Hojo"};
    return names;
}

DialogBox& DialogBoxScene::Add(engine::Scene& scene, float cameraDepth) {
    const int layer = Layer();
    Object& rig = scene.CreateObject("Dialogue");
    rig.layer = layer;
    rig.GetTransform().SetLocalPosition({RigX, 0, 0});

    // The box's own view, drawn over the scene without clearing it.
    Object& view = rig.Child("Dialogue Camera");
    view.GetTransform().SetLocalPosition({0, 0, -10});
    auto& camera = view.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = ViewHalfHeight;
    camera.clearFlags = engine::CameraClearFlags::DepthOnly;  // over the scene, whatever depth it left
    camera.cullingMask = 1u << layer;
    camera.depth = cameraDepth;

    // The box itself, its bottom edge Margin pixels above the screen's.
    Object& boxObject = rig.Child("Dialog Box");
    boxObject.GetTransform().SetLocalPosition({0, -ViewHalfHeight + (Margin + BoxHeight / 2) * k, 0});

    Object& background = boxObject.Child("Background");
    auto& panel = Picture(background, "dialogue/box", 0);
    panel.drawMode = engine::SpriteDrawMode::Sliced;
    panel.size = Vec2(BoxWidth, BoxHeight) * k;

    // The face on the left, under its frame.
    const Vec3 facePlace = Vec3(-BoxWidth / 2 + kInset + 22, 0, 0) * k;
    Object& face = boxObject.Child("Face");
    face.GetTransform().SetLocalPosition(facePlace);
    face.AddComponent<engine::SpriteRenderer>().sortingOrder = 1;  // the speaker's face, set by each line
    Object& frame = boxObject.Child("Foreground");
    frame.GetTransform().SetLocalPosition(facePlace);
    Picture(frame, "dialogue/face_frame", 2);

    // The texts, on a canvas of art pixels laid over the box.
    Object& texts = boxObject.Child("Texts");
    auto& textsRect = texts.AddComponent<engine::RectTransform>();
    textsRect.sizeDelta = {BoxWidth, BoxHeight};
    texts.GetTransform().SetLocalScale({k, k, 1});
    auto& canvas = texts.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingOrder = 3;
    // The page stops short of the prompt's column, so that the prompt never covers a letter.
    constexpr float textLeft = -BoxWidth / 2 + kInset + 44 + 6;
    constexpr float nameRight = BoxWidth / 2 - kInset, pageRight = BoxWidth / 2 - kInset - kPromptWidth - 2;
    Label(texts, "Text Character Name", {(textLeft + nameRight) / 2, BoxHeight / 2 - 6 - 8},
          {nameRight - textLeft, 16}, kLemon)
        .wordWrap = false;
    engine::Text& page = Label(texts, "Text Content", {(textLeft + pageRight) / 2, BoxHeight / 2 - 24 - 32},
                               {pageRight - textLeft, 64}, kWhite);
    page.overflow = engine::TextOverflow::Page;

    // The prompt to turn the page, in the bottom right corner.
    Object& carret = boxObject.Child("Carret");
    carret.SetActive(false);  // its settings first: it picks its sprite when it first comes alive
    carret.GetTransform().SetLocalPosition(
        Vec3(BoxWidth / 2 - kInset - kPromptWidth / 2, -BoxHeight / 2 + kInset + 10, 0) * k);
    carret.GetTransform().SetLocalScale({kPromptScale, kPromptScale, 1});
    Picture(carret, "prompts/mobile/tap", 4);
    auto& prompt = carret.AddComponent<DialogBoxCarret>();
    prompt.xboxSprite = SpriteOf("prompts/xbox/a");
    prompt.playstationSprite = SpriteOf("prompts/playstation/cross");
    prompt.keyboardSprite = SpriteOf("prompts/computer/enter");
    prompt.touchSprite = SpriteOf("prompts/mobile/tap");
    prompt.switchConcreteIcon = SpriteOf("prompts/switch/b");  // the bottom face button on that family
    prompt.switchAbstractIcon = SpriteOf("prompts/switch/b");

    auto& box = boxObject.AddComponent<DialogBox>();
    for (const std::string& name : FaceNames()) {
        std::string file = "dialogue/face_";
        for (const char c : name) file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        box.faces.push_back({name, SpriteOf(file)});
    }
    box.SetDefilSoundName(DefilSound);
    box.SetShow(false);
    return box;
}
