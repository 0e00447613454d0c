#pragma once
// Text in the world: a string laid out with a pixel font, drawn from the font's glyph atlas.
//
// One font pixel is characterSize / 10 world units (a line of the 16-pixel font is 1.6 units at
// characterSize 1) times fontSize / the font's pixel size. The anchor places the text block (all lines,
// line heights included) on the object's origin; the alignment arranges lines within the block.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

class Font;
class Texture;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextLineAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;  // nullptr: the default font
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextLineAlignment alignment = TextLineAlignment::Left;
    float characterSize = 1;
    int fontSize = 0;  // pixels; 0: the font's own size
    float lineSpacing = 1;
    bool richText = true;

    // Where a text mesh without a font gets one (the UI's default font, say). Without a provider the
    // Unifont faces under <content>/fonts are loaded.
    static void SetDefaultFontProvider(std::function<std::shared_ptr<Font>()> provider);
    static std::shared_ptr<Font> DefaultFont();

    // World units per layout pixel.
    float UnitsPerPixel() const;
    // The current layout (recomputed when the text or a setting changed).
    const TextLayout& Layout() const;

    Bounds GetBounds() const override;
    void Render(RenderQueue& queue) override;
    Material* DefaultMaterial() const override;

private:
    std::shared_ptr<Font> UsedFont() const;
    Vec2 BlockOffset() const;  // layout pixels to subtract for the anchor

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        Color color;
        TextLineAlignment alignment;
        int fontSize;
        float lineSpacing;
        bool richText;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

// The texture of one glyph-atlas page of a font (white, coverage in alpha), brought up to date with the
// atlas. nullptr for a page the atlas does not have.
const Texture* FontPageTexture(const std::shared_ptr<Font>& font, int page);

}  // namespace engine
