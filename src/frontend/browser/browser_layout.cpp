/*
 * Builds the file browser window and its two dialog boxes as object trees, then wires their
 * buttons to the components. The Build functions share the small helpers Anchored, Image, Label
 * and Button, and make child objects before the main component that works with them. References
 * and listeners are connected last, since they need both ends to exist. Two small components then
 * run each frame: ButtonRow places the buttons and BrowserPathLabel refreshes the directory text.
 */
#include "frontend/browser/browser_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/browser/browser_item_button.h"
#include "frontend/browser/browser_list_view.h"
#include "frontend/browser/file_browser.h"
#include "frontend/browser/input_box.h"
#include "frontend/browser/message_box.h"
#include "frontend/browser/validation_button.h"

namespace {

using engine::Color;
using engine::Object;
using engine::TextAlignment;
using engine::Vec2;

constexpr unsigned kInk = 0x120c1e;
constexpr unsigned kIce = 0xa6f2ff;
constexpr unsigned kMist = 0xc1c3d9;
constexpr unsigned kLemon = 0xfff39a;
constexpr float kCanvasUnitsPerWorldUnit = 16;  // the canvases' reference pixels per unit
constexpr float kButtonHeight = 36;
constexpr float kRowHeight = 30;

// Calls a member of a component when the button is tapped, while the component lives.
template <typename C>
void OnClick(Object& object, C& component, void (C::*method)()) {
    // The object must already have its Button, as the pointer is used unchecked; Button() below
    // adds one before it returns.
    engine::Ref<C> target(component);
    object.GetComponent<engine::Button>()->onClick.AddListener([target, method] {
        if (C* c = target.Get()) (c->*method)();
    });
}

// A veil over the whole screen that stops taps from reaching what lies under a box.
void Veil(Object& box) {
    // Made before the window, so that the window is drawn over it.
    Object& veil = box.Child("Veil");
    veil.AddComponent<engine::RectTransform>().Stretch();
    veil.AddComponent<engine::UiImage>().color = Color::Hex(kInk, 0.65f);
}

// The window of a box, centred, with its title along the top.
Object& Window(Object& box, Vec2 size, const char* sprite) {
    Object& window = box.Child("Box");
    auto& rect = window.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    BrowserLayout::Image(window, sprite, true);
    // The strip runs from 44 to 12 units below the top edge, 16 in from the sides: 388x32 in a box
    // 420 wide.
    Object& title =
        BrowserLayout::Anchored(window, "Title", {0, 1}, {1, 1}, {16, -44}, {-16, -12}).GetObject();
    BrowserLayout::Label(title, "", Color::Hex(kLemon), TextAlignment::MiddleCenter);
    return window;
}

}  // namespace

engine::RectTransform& BrowserLayout::Stretched(Object& parent, const std::string& name) {
    return parent.Child(name).AddComponent<engine::RectTransform>().Stretch();
}

// offsetMin is measured from the anchorMin corner and offsetMax from the anchorMax corner. With
// anchors {0, 0} and {1, 1}, offsets {18, 70} and {-58, -86} leave margins of 18 left, 70 below,
// 58 right and 86 above.
engine::RectTransform& BrowserLayout::Anchored(Object& parent, const std::string& name, Vec2 anchorMin,
                                               Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto& rect = parent.Child(name).AddComponent<engine::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = {0, 0};
    rect.anchoredPosition = {0, 0};
    // The offsets come after the anchors because they are relative to them.
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return rect;
}

engine::UiImage& BrowserLayout::Image(Object& object, const std::string& sprite, bool raycast) {
    auto& image = object.AddComponent<engine::UiImage>();
    image.SetSprite(engine::Sprites::Get(sprite));
    image.raycastTarget = raycast;
    if (image.sprite) {
        // Cancels the sprite's own pixelsPerUnit, so one art pixel is ArtScale units. At 16 pixels
        // per unit the multiplier is 16 / (16 * 2) = 0.5, and UnitsPerSpritePixel gives 16 / (16 *
        // 0.5) = 2 on a canvas with a reference of 16.
        image.pixelsPerUnitMultiplier = kCanvasUnitsPerWorldUnit / (image.sprite->pixelsPerUnit * ArtScale);
        const engine::Vec4& border = image.sprite->border;
        // One side with a border is enough to slice; the sides without one simply yield no cells.
        if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
            image.type = engine::ImageType::Sliced;
    }
    return image;
}

engine::Text& BrowserLayout::Label(Object& object, const std::string& text, Color color,
                                   TextAlignment alignment, float size) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.color = color;
    label.alignment = alignment;
    label.fontSize = size;
    label.richText = false;  // names are shown as they are written
    return label;
}

ValidationButton& BrowserLayout::Button(Object& parent, const std::string& name, const std::string& label,
                                        float width) {
    Object& object = parent.Child(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Only the size is set here; ButtonRow decides the position from this width.
    rect.sizeDelta = {width, kButtonHeight};
    Image(object, "browser/button/up", true);
    object.AddComponent<engine::Button>();
    // The inset of 4 at the bottom and 0 at the top lifts the centred label by 2 units.
    Object& text = Anchored(object, "Label", {0, 0}, {1, 1}, {4, 4}, {-4, 0}).GetObject();
    Label(text, label, Color::Black(), TextAlignment::MiddleCenter);
    return object.AddComponent<ValidationButton>();
}

FileBrowser& BrowserLayout::BuildFileBrowser(Object& parent, const std::string& directory,
                                             const std::vector<std::string>& extensions) {
    Object& root = parent.Child("File Browser");
    root.AddComponent<engine::RectTransform>().Stretch();
    Image(root, "browser/window", true);

    // The template of one entry, never shown itself: its copies fill the list.
    Object& model = root.Child("Browser Entry");
    model.SetActive(false);
    auto& modelRect = model.AddComponent<engine::RectTransform>();
    modelRect.sizeDelta = {200, kRowHeight};
    Image(model, "browser/entry", true);
    model.AddComponent<engine::Button>().pressedColor = Color::Hex(kIce);
    model.AddComponent<engine::CanvasGroup>();
    // The icon's area is 32x26, centred on the row's height; the name starts at 48, 8 units to its
    // right.
    Object& icon = Anchored(model, "Image", {0, 0.5f}, {0, 0.5f}, {8, -13}, {40, 13}).GetObject();
    Image(icon, "browser/folder").preserveAspect = true;
    Object& name = Anchored(model, "Text", {0, 0}, {1, 1}, {48, 2}, {-8, 0}).GetObject();
    auto& nameText = Label(name, "", Color::White(), TextAlignment::MiddleLeft);
    nameText.wordWrap = false;
    nameText.overflow = engine::TextOverflow::Truncate;
    auto& entry = model.AddComponent<BrowserItemButton>();
    // A sprite that isn't found leaves the optional empty, and ShowIcon then clears the image's
    // sprite.
    if (const engine::Sprite* sprite = engine::Sprites::Get("browser/file")) entry.file = *sprite;
    if (const engine::Sprite* sprite = engine::Sprites::Get("browser/folder")) entry.folder = *sprite;

    Object& title = Anchored(root, "Title", {0, 1}, {1, 1}, {20, -52}, {-20, -14}).GetObject();
    Label(title, "", Color::Hex(kLemon), TextAlignment::MiddleCenter, 2 * FontSize);
    Object& path = Anchored(root, "Directory", {0, 1}, {1, 1}, {22, -80}, {-22, -54}).GetObject();
    auto& pathText = Label(path, "", Color::Hex(kMist), TextAlignment::MiddleLeft);
    pathText.wordWrap = false;
    pathText.overflow = engine::TextOverflow::Truncate;

    // The right margin of 58 leaves room for the scroll buttons, which span 52 to 14 from the
    // edge. The bottom margin of 70 clears the button row, which ends at 16 + 36 = 52.
    Object& panel = Anchored(root, FileBrowser::PanelName, {0, 0}, {1, 1}, {18, 70}, {-58, -86}).GetObject();
    Image(panel, "browser/list");
    auto& list = panel.AddComponent<BrowserListView>();
    // The same height as the template entry, so rows and entries must change together through
    // kRowHeight.
    list.rowHeight = kRowHeight;

    // Its top is level with the list's top at -86 - 0 from the window's upper edge, and Scroll
    // Down's foot is level with the list's foot at 70.
    Object& up = Anchored(root, "Scroll Up", {1, 1}, {1, 1}, {-52, -126}, {-14, -86}).GetObject();
    Image(up, "browser/scroll/up", true).preserveAspect = true;
    list.scrollUp = up.AddComponent<engine::Button>();
    Object& down = Anchored(root, "Scroll Down", {1, 0}, {1, 0}, {-52, 70}, {-14, 110}).GetObject();
    Image(down, "browser/scroll/down", true).preserveAspect = true;
    list.scrollDown = down.AddComponent<engine::Button>();
    Object& range = Anchored(root, "Range", {1, 0.5f}, {1, 0.5f}, {-58, -12}, {-8, 12}).GetObject();
    list.rangeText = Label(range, "", Color::Hex(kMist), TextAlignment::MiddleCenter, FontSize);

    Object& buttons =
        Anchored(root, "Buttons", {0, 0}, {1, 0}, {18, 16}, {-18, 16 + kButtonHeight}).GetObject();
    buttons.AddComponent<ButtonRow>();
    ValidationButton& newFile = Button(buttons, FileBrowser::NewFileButtonName, "Nouveau fichier", 180);
    ValidationButton& close = Button(buttons, "Button Close", "Fermer", 120);

    auto& browser = root.AddComponent<FileBrowser>();
    // These settings are filled in after AddComponent has returned, so they aren't available to
    // code that runs while the component is being added.
    browser.itemButtonModel = model;
    browser.currentDirectory = directory;
    browser.authorizedExtensions = extensions;
    OnClick(newFile.GetObject(), browser, &FileBrowser::NewFile);
    OnClick(close.GetObject(), browser, &FileBrowser::Close);
    // The label's object was made earlier with the other texts, but it can only be linked once the
    // browser exists.
    path.AddComponent<BrowserPathLabel>().browser = browser;
    // Button has already added the component by now, so the mode is applied directly as well as
    // stored as the start mode.
    newFile.startMode = ValidationButton::Mode::Valid;
    newFile.SetCurrentMode(newFile.startMode);
    return browser;
}

MessageBox& BrowserLayout::BuildMessageBox(Object& canvas) {
    Object& root = canvas.Child("Message Box");
    root.AddComponent<engine::RectTransform>().Stretch();
    Veil(root);
    Object& window = Window(root, {420, 230}, "browser/box");
    // Stops 70 above the window's foot, 16 clear of the buttons, which end at 18 + 36 = 54, and
    // starts 6 below the title.
    Object& content = Anchored(window, "Text Content", {0, 0}, {1, 1}, {24, 70}, {-24, -50}).GetObject();
    Label(content, "", Color::White(), TextAlignment::UpperCenter);
    Object& row =
        Anchored(window, "Buttons", {0, 0}, {1, 0}, {16, 18}, {-16, 18 + kButtonHeight}).GetObject();
    row.AddComponent<ButtonRow>();
    Object& button1 = Button(row, "Button 1", "X", 120).GetObject();
    Object& button2 = Button(row, "Button 2", "X", 120).GetObject();
    Object& button3 = Button(row, "Button 3", "X", 120).GetObject();
    // Last: the box finds its buttons and texts, and hides them, as it wakes.
    auto& box = root.AddComponent<MessageBox>();
    OnClick(button1, box, &MessageBox::Button1Click);
    OnClick(button2, box, &MessageBox::Button2Click);
    OnClick(button3, box, &MessageBox::Button3Click);
    return box;
}

InputBox& BrowserLayout::BuildInputBox(Object& canvas) {
    Object& root = canvas.Child("Input Box");
    root.AddComponent<engine::RectTransform>().Stretch();
    Veil(root);
    Object& window = Window(root, {420, 190}, "browser/box");
    Object& fieldObject = Anchored(window, "Field", {0, 1}, {1, 1}, {24, -98}, {-24, -58}).GetObject();
    Image(fieldObject, "browser/field", true);
    auto& field = fieldObject.AddComponent<engine::InputField>();
    field.caretColor = Color::Hex(kInk);
    Object& text = Anchored(fieldObject, "Text", {0, 0}, {1, 1}, {10, 2}, {-10, 0}).GetObject();
    auto& typed = Label(text, "", Color::Hex(kInk), TextAlignment::MiddleLeft);
    typed.wordWrap = false;
    field.textComponent = typed;
    // Same offsets as the typed text, so the hint stands exactly where typing begins.
    Object& hint = Anchored(fieldObject, "Placeholder", {0, 0}, {1, 1}, {10, 2}, {-10, 0}).GetObject();
    field.placeholder = Label(hint, "partition.txt", Color::Hex(0x7d7b9c), TextAlignment::MiddleLeft);

    Object& row =
        Anchored(window, "Buttons", {0, 0}, {1, 0}, {16, 18}, {-16, 18 + kButtonHeight}).GetObject();
    row.AddComponent<ButtonRow>();
    auto& box = root.AddComponent<InputBox>();
    ValidationButton& ok = Button(row, "Button Ok", "Ok", 120);
    ValidationButton& cancel = Button(row, "Button Cancel", "Annuler", 120);
    OnClick(ok.GetObject(), box, &InputBox::Ok);
    OnClick(cancel.GetObject(), box, &InputBox::Cancel);
    ok.startMode = ValidationButton::Mode::Primary;
    ok.SetCurrentMode(ok.startMode);
    return box;
}

// Runs each frame, so the row closes up and is centred again when a button is shown, hidden or
// resized. Widths come from sizeDelta.x.
void ButtonRow::LateUpdate() {
    std::vector<engine::RectTransform*> buttons;
    float total = 0;
    for (Object* child : GetObject().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<engine::RectTransform>()) {
                buttons.push_back(rect);
                total += rect->sizeDelta.x;
            }
    // Also keeps size() - 1 below from wrapping around, as size() is unsigned.
    if (buttons.empty()) return;
    total += spacing * static_cast<float>(buttons.size() - 1);
    // Widths 180 and 120 with spacing 16 total 316, so x starts at -158. The centres fall at -158
    // + 90 = -68 and, after x moves on to 38, at 38 + 60 = 98.
    float x = -total / 2;
    for (engine::RectTransform* rect : buttons) {
        // Central anchors and pivot make anchoredPosition the distance between the row's centre
        // and the button's; values set elsewhere are overwritten each frame.
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = {x + rect->sizeDelta.x / 2, 0};
        x += rect->sizeDelta.x + spacing;
    }
}

// Reads the directory anew each frame, so the browser needn't announce a change. Once the browser
// is gone the last text stays.
void BrowserPathLabel::LateUpdate() {
    auto* text = GetObject().GetComponent<engine::Text>();
    const FileBrowser* shown = browser.Get();
    if (!text || !shown) return;
    text->text = shown->ValidatedDirectory().empty() ? "-" : shown->ValidatedDirectory();
}
