#pragma once
// A sprite (or a flat colour) drawn in a rectangle: whole, 9-sliced or partly filled.
//
// Sizes of sprite pixels: one sprite pixel is referencePixelsPerUnit / (sprite.pixelsPerUnit *
// pixelsPerUnitMultiplier) canvas units, so with the defaults (16 and 16) one sprite pixel is one canvas
// unit. That fixes the width of a sliced sprite's borders and the native size.

#include <optional>

// Before sprite.h, which compares texture references inline.
#include "engine/render/texture.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left or Right; vertical: Bottom or Top; radial: any of the four sides.
enum class FillOrigin { Left, Right, Bottom, Top };

class UiImage : public Graphic {
public:
    std::optional<Sprite> sprite;  // none: a flat rectangle of the colour
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // Simple and Filled: the sprite keeps its shape inside the rectangle
    bool fillCenter = true;       // Sliced: draws the middle cell

    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;       // 0..1
    bool fillClockwise = true;  // Radial360

    float pixelsPerUnitMultiplier = 1;

    // Copies the sprite, or clears it for nullptr.
    void SetSprite(const Sprite* newSprite);
    // Canvas units per sprite pixel (1 without a sprite or canvas).
    float UnitsPerSpritePixel() const;
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Populate(UiMesh& mesh) override;
};

}  // namespace engine
