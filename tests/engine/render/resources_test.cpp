// Baker atlases, material properties reaching shader uniforms, and drawables of other topics.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/overlay_texture.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using ResourcesTest = RenderTest;

TEST_F(ResourcesTest, AtlasSpritesCountRowsFromTheImageTopAndPivotsFromTheBottom) {
    // The sheet and its JSON are written to a temp folder named for this test, so the loader reads
    // real files and the folder can be removed whole at the end.
    const auto folder = std::filesystem::temp_directory_path() / "quor-render-atlas";
    std::filesystem::create_directories(folder);
    Image sheet(4, 4, kBlue);
    sheet.SetPixel(0, 0, kRed);  // the top-left two texels
    sheet.SetPixel(1, 0, kRed);
    ASSERT_TRUE(sheet.Save(folder / "items.png"));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadAtlas opens the file.
    std::ofstream(folder / "items.atlas.json") << R"({"name":"items","width":4,"height":4,"sprites":{
        "flag":{"x":0,"y":0,"w":2,"h":1,"pivot":[0.5,0],"border":[1,0,1,0],"ppu":2},
        "sea":{"x":0,"y":1,"w":4,"h":3,"pivot":[0.5,0.5],"border":[0,0,0,0],"ppu":16}},
        "clips":{"wave":{"frames":["sea"]}}})";
    const SpriteAtlas* atlas =
        Sprites::LoadAtlas("items", (folder / "items.png").string(), (folder / "items.atlas.json").string());
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->clipsJson.find("wave"), std::string::npos);

    const Sprite* flag = Sprites::Get("items/flag");
    ASSERT_NE(flag, nullptr);
    // The JSON counts rows from the image top, while a Sprite's rect counts from the bottom: y = 4
    // - 0 - 1 = 3 for a row at the top of a 4-texel sheet.
    EXPECT_EQ(flag->rect, (Rect{0, 3, 2, 1}));
    EXPECT_EQ(flag->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(flag->border, Vec4(1, 0, 1, 0));
    // 2 by 1 texels at 2 pixels per unit make 1 by 0.5 units.
    EXPECT_EQ(flag->Size(), Vec2(1, 0.5f));

    // Drawn, it shows the red texels only, standing on its pivot.
    MakeCamera();
    // At 32 screen pixels a unit, with the pivot at the bottom centre on the origin, the flag
    // covers x 16 to 47 and y 32 to 47. Row 34 is therefore inside it and row 30 just below its
    // foot.
    engine.CreateObject("Flag").AddComponent<SpriteRenderer>(*flag);
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 32, 34), kRed));
    EXPECT_TRUE(Near(At(image, 32, 30), Color::Black()));

    // Emptied first, so that the count of one error below belongs to the failed lookup alone.
    Log::Clear();
    EXPECT_EQ(Sprites::Get("items/missing"), nullptr);
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::Entries().back().message.find("items/missing"), std::string::npos);
    Sprites::Unload("items");
    std::filesystem::remove_all(folder);
}

TEST_F(ResourcesTest, AnAtlasIsInUseWhileACopyOfItsSpritesOrAMaterialHoldsItsTexture) {
    const auto folder = std::filesystem::temp_directory_path() / "quor-render-atlas-use";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Image(4, 4, kBlue).Save(folder / "tiles.png"));
    // These entries leave out pivot, border and ppu, and the atlas must still load without them.
    std::ofstream(folder / "tiles.atlas.json")
        << R"({"sprites":{"a":{"x":0,"y":0,"w":2,"h":2},"b":{"x":2,"y":2,"w":2,"h":2}}})";
    const SpriteAtlas* atlas =
        Sprites::LoadAtlas("tiles", (folder / "tiles.png").string(), (folder / "tiles.atlas.json").string());
    ASSERT_NE(atlas, nullptr);
    // The atlas's own hold on its texture does not count as use.
    EXPECT_FALSE(Sprites::InUse("tiles"));
    {
        auto& renderer = engine.CreateObject("Tile").AddComponent<SpriteRenderer>(*Sprites::Get("tiles/a"));
        EXPECT_TRUE(Sprites::InUse("tiles"));
        engine.Destroy(renderer.GetObject());
        // Destroy only marks the object; the renderer and its sprite copy are released when this
        // frame ends. Without the frame the check below would still find the atlas in use, and
        // after it the renderer reference is dead.
        engine.Frame(1.f / 60);  // its memory goes at the end of the frame
    }
    EXPECT_FALSE(Sprites::InUse("tiles"));
    {
        // The material is scoped to this block, so its hold on the texture ends at the closing
        // brace, before the next check.
        auto material = Material::Create("Sprites/Default");
        material->SetMainTexture(atlas->texture.get());
        EXPECT_TRUE(Sprites::InUse("tiles"));
    }
    EXPECT_FALSE(Sprites::InUse("tiles"));
    // Being out of use does not unload an atlas: it stays listed until Unload is called for it.
    const std::vector<std::string> loaded = Sprites::LoadedNames();
    EXPECT_NE(std::ranges::find(loaded, "tiles"), loaded.end());
    Sprites::Unload("tiles");
    EXPECT_FALSE(Sprites::InUse("tiles"));
    std::filesystem::remove_all(folder);
}

TEST_F(ResourcesTest, SlicedSpritesKeepTheirCorners) {
    Image sheet(3, 3, kBlue);
    sheet.SetPixel(1, 1, kGreen);  // the centre texel stretches, the blue border stays one texel thick
    auto texture = Texture::FromImage(sheet);
    // 32 pixels per unit matches the camera's scale, so one texel is one screen pixel and the
    // border widths can be checked by column.
    Sprite sprite = Sprite::Whole(*texture, 32);
    sprite.border = {1, 1, 1, 1};
    MakeCamera();
    auto& renderer = engine.CreateObject("Panel").AddComponent<SpriteRenderer>(sprite);
    renderer.drawMode = SpriteDrawMode::Sliced;
    // The panel covers columns 16 to 47. With one-texel borders, column 16 is the left border, 17
    // to 46 the stretched centre and 47 the right border.
    renderer.size = {1, 1};  // 32 pixels
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 32, 32), kGreen));
    EXPECT_TRUE(Near(At(image, 17, 32), kGreen));  // just inside the border
    EXPECT_TRUE(Near(At(image, 16, 32), kBlue));   // the left border column
    EXPECT_TRUE(Near(At(image, 47, 47), kBlue));   // a corner
    // The bounds follow the size field, not the sprite's own 3/32 of a unit.
    EXPECT_NEAR(renderer.GetBounds().Size().x, 1, 1e-5);

    // Tiled, the whole sprite repeats every 3 pixels, the last tile cut after 2 of them.
    renderer.drawMode = SpriteDrawMode::Tiled;
    // Tiles start at column 16, and 32 pixels hold ten whole tiles plus two columns. The last tile
    // starts at 16 + 30 = 46, shows blue then green, and its third column would be 48, outside the
    // panel. Row 17 is the middle row of the bottom tile, the only one of its three with green in
    // it.
    const Image tiled = Frame();
    const struct {
        int x;
        Color expected;
    } columns[] = {{16, kBlue},  {17, kGreen}, {18, kBlue},  {19, kBlue},
                   {20, kGreen}, {46, kBlue},  {47, kGreen}, {48, Color::Black()}};
    for (const auto& c : columns) EXPECT_TRUE(Near(At(tiled, c.x, 17), c.expected)) << "x " << c.x;
}

TEST_F(ResourcesTest, MaterialPropertiesReachUniformsOfTheSameName) {
    // While _Index is 0 the shader puts a different uniform in each output channel, so one pixel
    // checks four properties. Above 0 it picks from _Colors, counting from 1.
    Shaders::Add("Test/Properties", R"(
@common
uniform float _Amount;
uniform int _Index;
uniform vec4 _Tint;
uniform vec4 _Colors[4];
uniform sampler2D _Second;
uniform vec4 _Color;
@fragment
void main() {
    if (_Index > 0) { fragColor = _Colors[_Index - 1]; return; }
    fragColor = vec4(_Amount, _Tint.g, texture(_Second, v_uv).b, _Color.a);
}
)");
    const Color palette[] = {kRed, kGreen, kBlue};
    Material material(Shaders::Find("Test/Properties"));
    RenderTexture target(4, 4, false);
    // The material is captured by reference, so each call draws with the values set since the last
    // one.
    auto draw = [&] {
        Graphics::Blit(Texture::White(), &target, &material);
        return Screenshot::Capture(target).GetPixel(2, 2);
    };
    EXPECT_TRUE(Near(draw(), Color(0, 0, 1, 1)));  // unset: zero, white texture, white _Color
    material.SetFloat("_Amount", 0.5f);
    material.SetColor("_Tint", Color(0, 0.25f, 0));
    // The fixture owns this texture through a unique_ptr, so the pointer given to the material
    // stays valid for the later draws.
    material.SetTexture("_Second", &SolidTexture(Color(0, 0, 0.75f)));
    EXPECT_TRUE(Near(draw(), Color(0.5f, 0.25f, 0.75f, 1)));
    // Three colours fill the first part of a four-element uniform array; the material reports the
    // three it was given, not the declared length.
    material.SetColorArray("_Colors", palette);
    // Index 2 reads _Colors[1], green; index 3 below reads _Colors[2], blue.
    material.SetInt("_Index", 2);
    EXPECT_TRUE(Near(draw(), kGreen));
    material.SetFloat("_Index", 3);  // a float reaches an int uniform too
    EXPECT_TRUE(Near(draw(), kBlue));
    EXPECT_EQ(material.GetColorArray("_Colors").size(), 3u);
    // A texture offset shifts where _MainTex is read: half a two-texel texture over reads its right texel.
    Image halves(2, 1);
    halves.SetPixel(0, 0, kRed);
    halves.SetPixel(1, 0, kBlue);
    auto texture = Texture::FromImage(halves);
    Material copy(Shaders::Find("Sprites/Default"));
    // The target is 4 pixels wide, so its first pixel is centred at u = 0.125. Shifted by 0.5 it
    // reads u = 0.625, in the right-hand, blue half.
    copy.SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(copy.GetTextureOffset("_MainTex"), Vec2(0.5f, 0));
    Graphics::Blit(*texture, &target, &copy);
    EXPECT_TRUE(Near(Screenshot::Capture(target).GetPixel(0, 0), kBlue));
    EXPECT_EQ(material.GetColor(), Color::White());
}

// A quad of one colour, as a UI canvas would submit.
class Panel : public Drawable {
public:
    // Registration is how the pipeline finds a panel; the tests only construct one and then draw a
    // frame.
    Panel(DrawSpace s, PixelRect r, Color c, int order) : space(s), rect(r), color(c), sortOrder(order) {
        RegisterDrawable(*this);
    }
    DrawSpace Space() const override { return space; }
    int OverlayOrder() const override { return sortOrder; }
    // Reads the public fields afresh at each call, so a test can change the order or clip between
    // frames. The corners run counter-clockwise from the lowest x and y, with texture coordinates
    // to match.
    void Submit(DrawList& list) override {
        const float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
        const float x1 = x0 + static_cast<float>(rect.width), y1 = y0 + static_cast<float>(rect.height);
        const DrawVertex quad[4] = {{{x0, y0, 0}, {0, 0}, color},
                                    {{x1, y0, 0}, {1, 0}, color},
                                    {{x1, y1, 0}, {1, 1}, color},
                                    {{x0, y1, 0}, {0, 1}, color}};
        DrawBatch batch;
        // The same number orders the panel among overlays, through OverlayOrder, and among world
        // drawables, through this batch key.
        batch.key.order = sortOrder;
        batch.clip = clip;
        list.SubmitQuads(batch, quad);
        ++submissions;
    }
    DrawSpace space;
    PixelRect rect;  // pixels for overlays, world units for the world
    Color color;
    int sortOrder;
    // Left empty, the quad is not clipped.
    std::optional<PixelRect> clip;
    int submissions = 0;
};

TEST_F(ResourcesTest, OverlaysDrawOverEveryCameraInTheirOrderAndWithinTheirClip) {
    Camera& camera = MakeCamera();
    camera.backgroundColor = kGreen;
    // The panel with the higher order is made first, so registration order alone would put blue on
    // top at (30, 30).
    Panel top(DrawSpace::Overlay, {0, 0, 40, 40}, kRed, 2);
    Panel below(DrawSpace::Overlay, {20, 20, 40, 40}, kBlue, 1);
    // The blue panel spans x 20 to 59, but the clip ends it at 50: x = 45 still shows it and x =
    // 55 shows the camera's background.
    below.clip = PixelRect{0, 0, 50, 64};
    const Image image = Frame();
    EXPECT_TRUE(Near(At(image, 30, 30), kRed));  // the higher order wins the overlap
    EXPECT_TRUE(Near(At(image, 45, 45), kBlue));
    EXPECT_TRUE(Near(At(image, 55, 45), kGreen));  // clipped away
    EXPECT_TRUE(Near(At(image, 62, 10), kGreen));
}

TEST_F(ResourcesTest, AnOverlayTextureTintsItsPixelRectangle) {
    Camera& camera = MakeCamera();
    camera.backgroundColor = kGreen;
    auto& fade = engine.CreateObject("Fade").AddComponent<OverlayTexture>();
    // Half-transparent black over green leaves half the green: 0 * 0.5 + 1 * 0.5 = 0.5. The check
    // allows 0.01, a little more than Near's default tolerance.
    fade.color = Color(0, 0, 0, 0.5f);
    fade.pixelInset = {0, 0, 32, 64};
    Image image = Frame();
    EXPECT_TRUE(Near(At(image, 10, 10), Color(0, 0.5f, 0), 0.01f));
    EXPECT_TRUE(Near(At(image, 50, 10), kGreen));
    fade.pixelInset = {};  // the whole screen
    fade.color.a = 1;
    EXPECT_TRUE(Near(At(Frame(), 50, 10), Color::Black()));
    // Disabling the component is enough to stop it drawing; the object stays in the scene.
    fade.SetEnabled(false);
    EXPECT_TRUE(Near(At(Frame(), 50, 10), kGreen));
}

TEST_F(ResourcesTest, WorldDrawablesSortWithSprites) {
    MakeCamera();
    MakeSprite("Sprite", kRed, {0, 0, 0}).sortingOrder = 3;
    // The view is 64 / 32 = 2 units across, so this quad fills it, while the sprite covers only
    // columns and rows 16 to 47. Pixel (2, 2) thus shows the panel whatever the order.
    Panel panel(DrawSpace::World, {-1, -1, 2, 2}, kBlue, 5);  // covers the view
    EXPECT_TRUE(Near(At(Frame(), 32, 32), kBlue));
    panel.sortOrder = 1;
    EXPECT_TRUE(Near(At(Frame(), 32, 32), kRed));
    EXPECT_TRUE(Near(At(Frame(), 2, 2), kBlue));
    // Three calls to Frame with one camera make three submissions, one for each.
    EXPECT_EQ(panel.submissions, 3);
}

}  // namespace
}  // namespace render_test
