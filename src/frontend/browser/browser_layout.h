#pragma once
// The file browser and its two dialog boxes as objects of a UI tree, with the art of the atlas "browser":
// the window, its list and buttons wired to the components.
//
//     FileBrowser& browser = BrowserLayout::BuildFileBrowser(canvas, "/home/me/sheets", {".txt"});
//     BrowserLayout::BuildInputBox(canvas);
//     BrowserLayout::BuildMessageBox(canvas);   // last: it draws over the rest
//
// Sizes are canvas units; one art pixel is ArtScale units.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/text/text_layout.h"

namespace engine {
class Object;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

class FileBrowser;
class InputBox;
class MessageBox;
class ValidationButton;

struct BrowserLayout {
    static constexpr float ArtScale = 2;
    static constexpr float FontSize = 16;  // Unifont at one canvas unit per font pixel

    // Fills `parent` (its rectangle) with the browser's window.
    static FileBrowser& BuildFileBrowser(engine::Object& parent, const std::string& directory,
                                         const std::vector<std::string>& extensions);
    // Full-screen boxes over a canvas, hidden until asked.
    static MessageBox& BuildMessageBox(engine::Object& canvas);
    static InputBox& BuildInputBox(engine::Object& canvas);

    // Pieces, for the screens that host the browser.
    static engine::RectTransform& Stretched(engine::Object& parent, const std::string& name);
    static engine::RectTransform& Anchored(engine::Object& parent, const std::string& name,
                                           engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                                           engine::Vec2 offsetMin = {0, 0}, engine::Vec2 offsetMax = {0, 0});
    // "atlas/sprite", sliced when it has a border; takes taps only when `raycast`.
    static engine::UiImage& Image(engine::Object& object, const std::string& sprite, bool raycast = false);
    static engine::Text& Label(engine::Object& object, const std::string& text, engine::Color color,
                               engine::TextAlignment alignment, float size = FontSize);
    // A coloured button (ValidationButton) with its label, of the given width.
    static ValidationButton& Button(engine::Object& parent, const std::string& name, const std::string& label,
                                    float width);
};

// Spreads its active children in one centred row, `spacing` apart, keeping their widths.
class ButtonRow : public engine::Component {
public:
    float spacing = 16;

    int ExecutionOrder() const override { return 9500; }  // before the canvas lays out

protected:
    void LateUpdate() override;
};

// Shows the browser's directory on display in its text, or a dash when none is.
class BrowserPathLabel : public engine::Component {
public:
    engine::Ref<FileBrowser> browser;

protected:
    void LateUpdate() override;
};
