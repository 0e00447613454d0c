// Image-effect chains: component order, run-time changes, ping-pong targets and blit passes.

#include "engine/render/image_effect.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr const char* kInvert = R"(
@common
uniform sampler2D _MainTex;
@fragment
void main() { vec4 c = texture(_MainTex, v_uv); fragColor = vec4(1.0 - c.rgb, c.a); }
)";

// Does not commute with the inverting shader, so the result reveals the order: from red 0.25,
// invert first gives (0.75, 0, 0), red first gives (0.75, 1, 1).
constexpr const char* kRedOnly = R"(
@common
uniform sampler2D _MainTex;
@fragment
void main() { fragColor = vec4(texture(_MainTex, v_uv).r, 0.0, 0.0, 1.0); }
)";

// Pass 0 paints blue, pass 1 adds green over whatever is there.
constexpr const char* kTwoPasses = R"(
@pass Blue
@fragment
void main() { fragColor = vec4(0.0, 0.0, 1.0, 1.0); }
@pass Green
@state blend=additive
@fragment
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); }
)";

// Draws the camera's image through one shader, noting the targets it was given.
class ShaderEffect : public ImageEffect {
public:
    // The shader is looked up by name here, so it must be registered before the component is
    // added. Every effect gets a material of its own.
    explicit ShaderEffect(const char* shader) : material(std::make_shared<Material>(Shaders::Find(shader))) {}
    // A null destination stands for the camera's own target, which the last effect of a chain
    // draws to.
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        sources.push_back(&source);
        destinations.push_back(destination);
        Graphics::Blit(source, destination, material.get(), pass);
    }
    std::shared_ptr<Material> material;
    // -1 draws all passes in order; 0 or more draws just that pass.
    int pass = -1;
    std::vector<RenderTexture*> sources, destinations;
};

class ImageEffectTest : public RenderTest {
protected:
    // Registers the shaders once the base fixture is ready and before a test adds an effect that
    // looks them up.
    void SetUp() override {
        RenderTest::SetUp();
        Shaders::Add("Test/Invert", kInvert);
        Shaders::Add("Test/RedOnly", kRedOnly);
        Shaders::Add("Test/TwoPasses", kTwoPasses);
    }
    // Three different channel values, so a dropped or swapped channel shows in the result.
    static constexpr Color kBackground{0.25f, 0.5f, 0.75f, 1};
};

TEST_F(ImageEffectTest, EffectsApplyInComponentOrderAndFollowRunTimeChanges) {
    Camera& camera = MakeCamera();
    camera.backgroundColor = kBackground;
    // The viewport is the right half, pixels 32 to 63. Column 48 samples inside it and column 16
    // outside, where the effects must leave black.
    camera.rect = {0.5f, 0, 0.5f, 1};  // effects keep to the viewport
    auto& invert = camera.GetObject().AddComponent<ShaderEffect>("Test/Invert");
    auto& redOnly = camera.GetObject().AddComponent<ShaderEffect>("Test/RedOnly");

    EXPECT_TRUE(Near(At(Frame(), 48, 32), Color(0.75f, 0, 0)));  // inverted, then red only
    EXPECT_TRUE(Near(At(Frame(), 16, 32), Color::Black()));

    invert.SetEnabled(false);
    EXPECT_TRUE(Near(At(Frame(), 48, 32), Color(0.25f, 0, 0)));

    invert.SetEnabled(true);
    engine.Destroy(redOnly);
    EXPECT_TRUE(Near(At(Frame(), 48, 32), Color(0.75f, 0.5f, 0.25f)));

    // Red only first, then inverted.
    engine.Destroy(invert);
    camera.GetObject().AddComponent<ShaderEffect>("Test/RedOnly");
    camera.GetObject().AddComponent<ShaderEffect>("Test/Invert");
    EXPECT_TRUE(Near(At(Frame(), 48, 32), Color(0.75f, 1, 1)));

    // A static switch that outlives this test's camera, so it is turned back on below. While it is
    // off the background arrives unprocessed.
    SystemInfo::supportsImageEffects = false;
    EXPECT_TRUE(Near(At(Frame(), 48, 32), kBackground));
    SystemInfo::supportsImageEffects = true;
}

// With a and b as the two targets, three effects run a to b, b to a, then a to the camera's
// target. The second frame must reuse the same two textures.
TEST_F(ImageEffectTest, AChainPingPongsBetweenTwoTargetsKeptAcrossFrames) {
    Camera& camera = MakeCamera();
    std::vector<ShaderEffect*> chain;
    for (int i = 0; i < 3; ++i)
        chain.push_back(&camera.GetObject().AddComponent<ShaderEffect>("Hidden/BlitCopy"));
    Frame();
    Frame();
    // One entry per frame. It is an ASSERT because the checks below index entries 0 and 1.
    for (ShaderEffect* effect : chain) ASSERT_EQ(effect->sources.size(), 2u);
    RenderTexture* a = chain[0]->sources[0];
    RenderTexture* b = chain[0]->destinations[0];
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(chain[0]->sources[frame], a);
        EXPECT_EQ(chain[1]->sources[frame], b);
        EXPECT_EQ(chain[1]->destinations[frame], a);
        EXPECT_EQ(chain[2]->sources[frame], a);
        EXPECT_EQ(chain[2]->destinations[frame], nullptr);  // the camera's own target
    }
    EXPECT_EQ(a->Width(), kSize);
}

TEST_F(ImageEffectTest, BlitDrawsEveryPassOrTheOneAskedFor) {
    const struct {
        int pass;
        Color expected;
    } cases[] = {{-1, {0, 1, 1}}, {0, {0, 0, 1}}, {1, {1, 1, 0}}};  // pass 1 adds green to the red source
    Camera& camera = MakeCamera();
    camera.backgroundColor = kRed;
    auto& effect = camera.GetObject().AddComponent<ShaderEffect>("Test/TwoPasses");
    for (const auto& c : cases) {
        effect.pass = c.pass;
        RenderTexture destination(8, 8, false);
        // Without a material this is a plain copy. It is repeated on a new target for each case,
        // so no case sees what another drew.
        Graphics::Blit(SolidTexture(kRed), &destination);  // the starting contents
        Graphics::Blit(SolidTexture(kRed), &destination, effect.material.get(), c.pass);
        EXPECT_TRUE(Near(Screenshot::Capture(destination).GetPixel(4, 4), c.expected)) << "pass " << c.pass;
    }
}

}  // namespace
}  // namespace render_test
