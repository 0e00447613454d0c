// The multi-shader camera effects (blur, motion blur, sun shafts, film noise, fisheye, twist, grayscale
// ramp) as components: neutral settings leave the frame alone, a missing shader lets it pass until one is
// set, and the packaged textures and shaders they use are all there.

#include <functional>

#include "effects/image/blur_image_effect.h"
#include "effects/image/effect_textures.h"
#include "effects/image/grayscale_ramp_image_effect.h"
#include "effects/image/image_effect_preload.h"
#include "effects/image/lens_image_effects.h"
#include "effects/image/motion_blur_image_effect.h"
#include "effects/image/noise_image_effect.h"
#include "effects/image/sun_shafts_image_effect.h"
#include "engine/core/log.h"
#include "engine/render/shader.h"
#include "image_effect_fixture.h"

namespace effects_test {
namespace {

// Counts the pixels that differ by more than Near's tolerance of 2.5 / 255. Neighbouring pattern
// pixels differ by 3 / 255 in red or green, so even a shift by one pixel is counted, while
// rounding in the shader is not.
int CountDifferent(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) count += Near(At(a, x, y), At(b, x, y)) ? 0 : 1;
    return count;
}

// Adds a T to the object and sets it up.
template <typename T, typename Setup>
std::function<Component&(Object&)> Add(Setup setup) {
    // Returning the base type lets cases for different effects share one function type. The setup
    // is captured by value because the returned function is called after Add has returned.
    return [setup](Object& o) -> Component& {
        T& effect = o.AddComponent<T>();
        setup(effect);
        return effect;
    };
}

class CameraEffectsTest : public EffectsTest {
protected:
    // Destruction takes effect during a frame, so one is run here. Otherwise the next case would
    // draw with the previous effect still on the camera.
    void Remove(Component& component) {
        engine.Destroy(component);
        engine.Frame(1.f / 60);
    }
};

TEST_F(CameraEffectsTest, EveryImageEffectShaderCompilesAndRuns) {
    // Preloading runs first, then each listed name is looked up by itself, so a failure names the
    // shader concerned.
    EXPECT_TRUE(ImageEffectPreload::Run());
    for (std::string_view name : ImageEffectPreload::ShaderNames()) {
        const Shader* shader = Shaders::Find(name);
        EXPECT_TRUE(shader && shader->IsSupported()) << name;
    }
}

TEST_F(CameraEffectsTest, NeutralSettingsLeaveTheFrameAsItIs) {
    Camera& camera = MakePatternCamera();
    // The reference is taken before any effect is added and serves all the cases.
    const Image original = Frame();
    const struct {
        const char* name;
        std::function<Component&(Object&)> add;
    } cases[] = {
        {"blur of size 0", Add<BlurImageEffect>([](auto& e) { e.blurSize = 0; })},
        {"straight fisheye", Add<FisheyeImageEffect>([](auto& e) { e.strengthX = e.strengthY = 0; })},
        {"twist by 0 degrees", Add<TwistImageEffect>([](auto& e) { e.angle = 0; })},
        {"noise of strength 0", Add<NoiseImageEffect>([](auto& e) {
             e.grainIntensityMin = e.grainIntensityMax = 0;
             e.scratchIntensityMin = e.scratchIntensityMax = 0;
         })},
        {"sun shafts of intensity 0", Add<SunShaftsImageEffect>([](auto& e) { e.sunShaftIntensity = 0; })},
        {"motion blur keeping nothing", Add<MotionBlurImageEffect>([](auto& e) { e.blurAmount = 0; })},
    };
    for (const auto& c : cases) {
        Component& effect = c.add(camera.GetObject());
        EXPECT_TRUE(effect.Enabled()) << c.name;
        // This frame's picture is dropped and the next one compared, so an effect that carries
        // something over from the frame before is checked with that in place.
        Frame();
        EXPECT_EQ(CountDifferent(Frame(), original), 0) << c.name;
        Remove(effect);
    }
}

TEST_F(CameraEffectsTest, WithoutAUsableShaderTheFramePassesUntilOneIsSet) {
    Camera& camera = MakePatternCamera();
    const Image original = Frame();
    auto& twist = camera.GetObject().AddComponent<TwistImageEffect>();
    twist.angle = 90;
    // The shader found by name is kept aside, because the field is cleared next and the same
    // shader is put back afterwards.
    Shader* shader = twist.shader.Get();
    ASSERT_NE(shader, nullptr) << "looked up by its name when added";
    twist.shader = nullptr;
    EXPECT_EQ(CountDifferent(Frame(), original), 0);
    EXPECT_TRUE(twist.Enabled()) << "a driver may set the shader after adding the component";
    twist.shader = shader;
    // A quarter turn has to change more than 409 of the 4096 pixels, which shows that the effect
    // resumed without being added again.
    EXPECT_GT(CountDifferent(Frame(), original), kSize * kSize / 10);

    // The flag has to be cleared before the component is added, because Enabled() is read with no
    // frame in between. The fixture's TearDown sets it back for the next test.
    SystemInfo::supportsImageEffects = false;
    auto& blur = camera.GetObject().AddComponent<BlurImageEffect>();
    EXPECT_FALSE(blur.Enabled()) << "no image effects on the device";
}

TEST_F(CameraEffectsTest, EffectTexturesAreFoundByNameAndTheGrainCentresOnMidGrey) {
    for (const char* name :
         {"NoiseEffectGrain", "NoiseEffectScratch", "retropalette-gbclassic", "retropalette-gbcolors"})
        EXPECT_NE(EffectTextures::Find(name), nullptr) << name;
    // Clearing here keeps messages from the lookups above out of the count.
    Log::Clear();
    EXPECT_EQ(EffectTextures::Find("NoSuchTexture"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0) << "a missing texture is not reported";

    // Grain that is not centred on mid grey would darken or lighten the whole frame.
    const Image& grain = EffectTextures::Find("NoiseEffectGrain")->Pixels();
    float sum = 0;
    for (int y = 0; y < grain.height; ++y)
        for (int x = 0; x < grain.width; ++x) sum += grain.GetPixel(x, y).r;
    // The mean of the red channel may lie between 0.47 and 0.53.
    EXPECT_NEAR(sum / static_cast<float>(grain.width * grain.height), 0.5f, 0.03f);
}

}  // namespace
}  // namespace effects_test
