// Images drawn and read back: sliced sprites keep their borders, filled ones show the filled part only.

#include "engine/render/render_stats.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Each test builds a small canvas, calls Draw to render it into an image and samples single
// pixels. A change to a component shows only in the next Draw, so an image read back earlier keeps
// the old state.
class ImageTest : public UiRenderTest {
protected:
    // An image stretched over the whole 64 x 64 canvas (one canvas unit per pixel).
    UiImage& FullScreenImage() {
        Canvas& canvas = MakeCanvas(false);
        Object& object = canvas.GetObject().Child("Image");
        object.AddComponent<RectTransform>().Stretch();
        return object.AddComponent<UiImage>();
    }
};

TEST_F(ImageTest, SlicedKeepsItsBordersWhereSimpleStretches) {
    // A 3 x 3 sprite: red corners, green edges, a blue middle, with a one-pixel border all round.
    Image pixels(3, 3, kBlue);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool edgeX = x != 1, edgeY = y != 1;
            if (edgeX && edgeY)
                pixels.SetPixel(x, y, kRed);
            else if (edgeX || edgeY)
                pixels.SetPixel(x, y, kGreen);
        }
    Sprite sprite = Sprite::Whole(MakeTexture(pixels), 16);
    sprite.border = {1, 1, 1, 1};
    UiImage& image = FullScreenImage();
    image.SetSprite(&sprite);
    image.pixelsPerUnitMultiplier = 0.25f;  // one sprite pixel is 4 canvas units

    // Sliced borders are 4 pixels wide, covering 0 to 3 and 60 to 63 on each axis, so (5, 5) is
    // already in the blue middle. Stretched, each sprite pixel covers about 21 screen pixels, and
    // the same point is still in the red corner.
    const struct {
        ImageType type;
        int x, y;
        Color expected;
    } cases[] = {
        {ImageType::Sliced, 1, 1, kRed},     {ImageType::Sliced, 62, 62, kRed},
        {ImageType::Sliced, 5, 5, kBlue},    {ImageType::Sliced, 2, 32, kGreen},
        {ImageType::Sliced, 32, 61, kGreen}, {ImageType::Sliced, 32, 32, kBlue},
        {ImageType::Simple, 5, 5, kRed},  // stretched, each sprite pixel is a third of the image
        {ImageType::Simple, 2, 32, kGreen},  {ImageType::Simple, 32, 32, kBlue},
    };
    for (const auto& c : cases) {
        // One image serves all rows, so the type is set and the screen drawn anew for each.
        image.type = c.type;
        const Image screen = Draw();
        EXPECT_TRUE(Near(At(screen, c.x, c.y), c.expected))
            << (c.type == ImageType::Sliced ? "sliced" : "simple") << " at " << c.x << ", " << c.y;
    }
}

TEST_F(ImageTest, FilledShowsTheFilledPartFromItsOrigin) {
    UiImage& image = FullScreenImage();
    image.type = ImageType::Filled;
    // No sprite is set, so the filled part shows as plain red and the rest stays black.
    image.color = kRed;
    // The y of a sampled pixel counts upwards from the bottom of the screen, so the bottom point
    // has the smaller y.
    const Vec2 left{12, 32}, right{52, 32}, bottom{32, 12}, top{32, 52};
    // One point in the middle of each quarter. The radial rows fill whole quarters, so these
    // points stay well away from the edges of the fill.
    const Vec2 topLeft{16, 48}, topRight{48, 48}, bottomLeft{16, 16}, bottomRight{48, 16};
    const struct {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        // The share of the image that is filled, measured from the origin. Horizontal from the
        // right at 0.25 fills x from 48 to 64, so 60 is red and 44 black. Radial from the left at
        // 0.75, clockwise, passes the top and the right and stops at the bottom, which leaves only
        // the bottom left quarter empty. From the right, counter-clockwise, 0.25 ends at the top
        // and fills the top right quarter.
        float amount;
        // Points on both sides are listed, because a fill that covered everything would satisfy
        // the first list alone.
        std::vector<Vec2> filled, empty;
    } cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.5f, {left}, {right}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {{60, 32}}, {{44, 32}, left}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {bottom}, {top}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.25f, {{32, 60}}, {{32, 44}, bottom}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {topRight}, {topLeft, bottomLeft, bottomRight}},
        {FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.5f,
         {topLeft, bottomLeft},
         {topRight, bottomRight}},
        {FillMethod::Radial360, FillOrigin::Right, false, 0.25f, {topRight}, {topLeft, bottomRight}},
        {FillMethod::Radial360,
         FillOrigin::Left,
         true,
         0.75f,
         {topLeft, topRight, bottomRight},
         {bottomLeft}},
        {FillMethod::Horizontal, FillOrigin::Left, true, 0, {}, {left, right}},
    };
    for (const auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        const Image screen = Draw();
        // One draw is sampled at several points, so the message names the point as well as the
        // row.
        const auto label = [&](Vec2 p) {
            return ::testing::Message()
                   << "method " << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin)
                   << " amount " << c.amount << " at " << p.x << ", " << p.y;
        };
        for (Vec2 p : c.filled) EXPECT_TRUE(Near(At(screen, int(p.x), int(p.y)), kRed)) << label(p);
        for (Vec2 p : c.empty) EXPECT_TRUE(Near(At(screen, int(p.x), int(p.y)), kBlack)) << label(p);
    }
}

TEST_F(ImageTest, PreserveAspectKeepsTheSpriteShapeAroundThePivot) {
    const Sprite wide = Sprite::Whole(MakeTexture(Image(2, 1, kRed)), 16);
    UiImage& image = FullScreenImage();
    image.SetSprite(&wide);
    image.preserveAspect = true;
    // The sprite is twice as wide as high, so at full width it covers y from 16 to 48; 8 and 56
    // fall outside.
    Image screen = Draw();  // 64 x 32, centred
    EXPECT_TRUE(Near(At(screen, 32, 32), kRed));
    EXPECT_TRUE(Near(At(screen, 32, 8), kBlack));
    EXPECT_TRUE(Near(At(screen, 32, 56), kBlack));
    // With the pivot at the bottom edge the same shape covers y from 0 to 32, so 8 is now inside
    // and 40 outside.
    image.GetRectTransform().pivot = {0.5f, 0};  // kept at the bottom
    screen = Draw();
    EXPECT_TRUE(Near(At(screen, 32, 8), kRed));
    EXPECT_TRUE(Near(At(screen, 32, 40), kBlack));
}

TEST_F(ImageTest, ACanvasGroupFadesEverythingBelowIt) {
    UiImage& image = FullScreenImage();
    image.color = kRed;
    // The group is added to the canvas object, the parent of the image, so the fade has to reach
    // the image from above.
    auto& group = image.GetCanvas()->GetObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    // Half of full red over black is 127.5 of 255, which no 8-bit channel can hold, so the
    // tolerance leaves room for rounding.
    EXPECT_TRUE(Near(At(Draw(), 32, 32), {0.5f, 0, 0, 1}, 2.5f / 255));
    group.alpha = 0;
    EXPECT_TRUE(Near(At(Draw(), 32, 32), kBlack));
}

TEST_F(ImageTest, RawImageShowsThePartOfItsTextureInItsUvRect) {
    // Two texels stretched over 64 pixels: red covers x from 0 to 31, green from 32 to 63.
    Image pixels(2, 1, kRed);
    pixels.SetPixel(1, 0, kGreen);
    Canvas& canvas = MakeCanvas(false);
    Object& object = canvas.GetObject().Child("Picture");
    object.AddComponent<RectTransform>().Stretch();
    RawImage& raw = object.AddComponent<RawImage>();
    raw.texture = &MakeTexture(pixels);
    Image screen = Draw();
    EXPECT_TRUE(Near(At(screen, 10, 32), kRed));
    EXPECT_TRUE(Near(At(screen, 54, 32), kGreen));
    // Pixel 10 now samples at about 0.5 + 0.16 * 0.5 = 0.58 of the texture's width, inside the
    // green texel; before, it fell in the red one.
    raw.uvRect = {0.5f, 0, 0.5f, 1};  // the right half only
    screen = Draw();
    EXPECT_TRUE(Near(At(screen, 10, 32), kGreen));
}

TEST_F(ImageTest, LaterSiblingsDrawOverEarlierOnes) {
    Canvas& canvas = MakeCanvas(false);
    const auto square = [&](const char* name, Color color, Vec2 position) -> UiImage& {
        Object& object = canvas.GetObject().Child(name);
        auto& rt = object.AddComponent<RectTransform>();
        rt.sizeDelta = {32, 32};
        rt.anchoredPosition = position;
        auto& image = object.AddComponent<UiImage>();
        image.color = color;
        return image;
    };
    // The squares are 32 wide and centred 8 to either side of the middle: this one covers x from 8
    // to 40, the other from 24 to 56. Pixel 32 lies in both and shows which is on top, while pixel
    // 12 lies in this one only.
    UiImage& back = square("Back", kRed, {-8, 0});
    UiImage& front = square("Front", kBlue, {8, 0});
    Image screen = Draw();
    EXPECT_TRUE(Near(At(screen, 32, 32), kBlue));
    EXPECT_TRUE(Near(At(screen, 12, 32), kRed));
    // As the first sibling it is drawn first, and the other square now covers it.
    front.GetTransform().SetSiblingIndex(0);
    screen = Draw();
    EXPECT_TRUE(Near(At(screen, 32, 32), kRed));

    // A nested canvas that sorts on its own draws by its order, wherever it sits in the tree; one that does
    // not is just part of its parent.
    // Pointers find the same graphic on top.
    EnsureEventSystem();
    Canvas& nested = front.GetObject().AddComponent<Canvas>();
    screen = Draw();
    EXPECT_TRUE(Near(At(screen, 32, 32), kRed));
    // Raycast counts y from the top and At from the bottom; in the middle of the screen both mean
    // the same spot.
    EXPECT_EQ(EventSystem::Current()->Raycast({32, 32}), &back);
    nested.overrideSorting = true;
    // Order 1 lifts it above its parent canvas, although it is still the first sibling.
    nested.sortingOrder = 1;
    screen = Draw();
    EXPECT_TRUE(Near(At(screen, 32, 32), kBlue));
    EXPECT_EQ(EventSystem::Current()->Raycast({32, 32}), &front);
}

TEST_F(ImageTest, GraphicsOfOneTextureShareADrawCall) {
    Canvas& canvas = MakeCanvas(false);
    Texture& sheet = MakeTexture(Image(2, 2, kGreen));
    const Sprite sprite = Sprite::Whole(sheet, 16);
    Texture& other = MakeTexture(Image(2, 2, kBlue));
    const Sprite otherSprite = Sprite::Whole(other, 16);
    std::vector<UiImage*> images;
    for (int i = 0; i < 20; ++i) {
        Object& object = canvas.GetObject().Child("Tile");
        // All tiles lie on the same spot, so their order decides what is seen, and they cannot be
        // sorted by texture to save draw calls.
        object.AddComponent<RectTransform>().sizeDelta = {4, 4};
        images.push_back(&object.AddComponent<UiImage>());
        images.back()->SetSprite(&sprite);
    }
    Draw();
    // The statistics are those of the frame just drawn, so Draw has to come first. Twenty tiles in
    // a row on one texture make one call.
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 1);
    // Every other tile on another texture: the draw order forces a switch at each tile.
    for (size_t i = 1; i < images.size(); i += 2) images[i]->SetSprite(&otherSprite);
    Draw();
    EXPECT_EQ(RenderStats::LastFrame().drawCalls, 20);
}

}  // namespace
}  // namespace ui_test
