// Opaque meshes write depth; sprites test it without writing, unless their material writes it.

#include "engine/render/mesh_renderer.h"
#include "render_fixture.h"

namespace render_test {
namespace {

class DepthTest : public RenderTest {
protected:
    // A one-unit square mesh of one colour, drawn opaque.
    MeshRenderer& MakeWall(Color color, float z) {
        auto mesh = std::make_shared<Mesh>("Wall");
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        Object& object = engine.CreateObject("Wall");
        object.GetTransform().SetPosition({0, 0, z});
        object.AddComponent<MeshFilter>(mesh);
        auto& renderer = object.AddComponent<MeshRenderer>();
        auto material = Material::Create("Unlit/Color");
        material->SetColor(color);
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(DepthTest, AMeshInFrontHidesASpriteAndASpriteInFrontIsSeen) {
    MakeCamera();
    MakeWall(kGreen, 0);
    const struct {
        float spriteZ;
        int sortingOrder;
        Color expected;
    } cases[] = {{1, 0, kGreen}, {1, 10, kGreen}, {-1, 0, kRed}, {-1, -10, kRed}};
    for (const auto& c : cases) {
        SpriteRenderer& sprite = MakeSprite("Sprite", kRed, {0, 0, c.spriteZ}, 1.5f);
        sprite.sortingOrder = c.sortingOrder;
        const Image image = Frame();
        EXPECT_TRUE(Near(At(image, 32, 32), c.expected)) << "sprite at z " << c.spriteZ;
        // Where the wall is not, the sprite shows whatever its depth.
        EXPECT_TRUE(Near(At(image, 32 + 20, 32), kRed)) << "sprite at z " << c.spriteZ;
        engine.DestroyImmediate(sprite.GetObject());
    }
}

TEST_F(DepthTest, SpritesSeeThroughEachOtherUnlessTheirMaterialWritesDepth) {
    MakeCamera();
    SpriteRenderer& front = MakeSprite("Front", kRed, {0, 0, -1});
    SpriteRenderer& back = MakeSprite("Back", kBlue, {0, 0, 1});
    back.sortingOrder = 1;  // drawn after the nearer sprite
    EXPECT_TRUE(Near(At(Frame(), 32, 32), kBlue));

    front.SetSharedMaterial(Material::Create("Sprites/DepthWrite"));
    EXPECT_TRUE(Near(At(Frame(), 32, 32), kRed));
}

}  // namespace
}  // namespace render_test
