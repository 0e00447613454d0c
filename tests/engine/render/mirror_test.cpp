// Mirrored sprites (negative scale or flips) are drawn, turned over, never culled.

#include "render_fixture.h"

namespace render_test {
namespace {

using MirrorTest = RenderTest;

TEST_F(MirrorTest, NegativeScaleAndFlipsMirrorSprites) {
    // Two texels: red on the left, blue on the right.
    Image pixels(2, 1);
    pixels.SetPixel(0, 0, kRed);
    pixels.SetPixel(1, 0, kBlue);
    auto texture = Texture::FromImage(pixels);
    const struct {
        Vec3 scale;
        bool flipX, flipY;
        Color left;
    } cases[] = {
        {{1, 1, 1}, false, false, kRed}, {{-1, 1, 1}, false, false, kBlue},  {{1, 1, 1}, true, false, kBlue},
        {{-1, 1, 1}, true, false, kRed}, {{-1, -1, 1}, false, false, kBlue}, {{1, 1, -1}, false, false, kRed},
        {{1, -1, 1}, false, true, kRed},
    };
    MakeCamera();
    for (const auto& c : cases) {
        Object& object = engine.CreateObject("Mirrored");
        object.GetTransform().SetLocalScale(c.scale);
        auto& sprite = object.AddComponent<SpriteRenderer>(Sprite::Whole(*texture, 1));  // 2 x 1 units
        sprite.flipX = c.flipX;
        sprite.flipY = c.flipY;
        const Image image = Frame();
        EXPECT_TRUE(Near(At(image, 8, 32), c.left)) << c.scale.x << " " << c.scale.y << " flip " << c.flipX;
        EXPECT_TRUE(Near(At(image, 56, 32), c.left == kRed ? kBlue : kRed));
        engine.DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace render_test
