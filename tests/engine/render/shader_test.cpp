// Shaders by name: missing, broken and multi-pass files.

#include "engine/render/shader.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using ShaderTest = RenderTest;

// Level and text must match in the same entry, so a warning that mentions the text does not count.
bool LoggedErrorMentioning(const std::string& text) {
    for (const auto& entry : Log::Entries())
        if (entry.level == LogLevel::Error && entry.message.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(ShaderTest, AMissingShaderIsALoggedErrorNamingItOnce) {
    Log::Clear();
    EXPECT_EQ(Shaders::Find("Unlit/NoSuchShader"), nullptr);
    EXPECT_TRUE(LoggedErrorMentioning("Unlit/NoSuchShader"));
    // Counted after the first lookup, so the second one must add no error of its own.
    const int errors = Log::Count(LogLevel::Error);
    EXPECT_EQ(Shaders::Find("Unlit/NoSuchShader"), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    // One missing name makes the whole preload fail, though the other shader exists.
    EXPECT_FALSE(Shaders::Preload({"Sprites/Default", "Unlit/NoSuchShader"}));
}

TEST_F(ShaderTest, ABrokenShaderIsUnsupportedAndNamed) {
    // The cases fail at different stages: the GLSL compiler, an unknown state value, a file with
    // no fragment section, and code ahead of the first section. Each complaint is a piece of text
    // the log must contain.
    const struct {
        const char* name;
        const char* source;
        const char* complaint;
    } cases[] = {
        {"Test/DoesNotCompile", "@fragment\nvoid main() { fragColor = undefinedThing; }\n", "fragment"},
        {"Test/UnknownState", "@state blend=sideways\n@fragment\nvoid main() {}\n", "sideways"},
        {"Test/NoFragment", "@vertex\nvoid main() { gl_Position = vec4(0.0); }\n", "no fragment"},
        {"Test/StrayCode", "float x;\n@fragment\nvoid main() {}\n", "outside"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so an earlier shader's messages cannot satisfy this one's checks.
        Log::Clear();
        // Add returns a reference even for a broken source, so failure is told by IsSupported and
        // the log, not by a null.
        Shader& shader = Shaders::Add(c.name, c.source);
        EXPECT_FALSE(shader.IsSupported()) << c.name;
        EXPECT_TRUE(LoggedErrorMentioning(c.name)) << c.name;
        EXPECT_TRUE(LoggedErrorMentioning(c.complaint)) << c.name;
    }
}

TEST_F(ShaderTest, EngineShadersCompileAndKnowTheirPassesAndQueues) {
    const struct {
        const char* name;
        bool opaque;
    } cases[] = {{"Sprites/Default", false},   {"Sprites/DepthWrite", false}, {"Hidden/BlitCopy", true},
                 {"Unlit/Texture", true},      {"Unlit/Color", true},         {"Unlit/Transparent", false},
                 {"Particles/Default", false}, {"Particles/Additive", false}, {"Text/Default", false}};
    for (const auto& c : cases) {
        Shader* shader = Shaders::Find(c.name);
        // Asserted rather than expected, because the lines below dereference the pointer.
        ASSERT_NE(shader, nullptr) << c.name;
        EXPECT_TRUE(shader->IsSupported()) << c.name;
        EXPECT_EQ(shader->IsOpaque(), c.opaque) << c.name;
    }
    // State given before the first @pass is the default for the passes after it. Pass A adds
    // nothing and keeps blending off; pass B sets additive blending for itself and still inherits
    // zwrite=off.
    Shader& twoPasses = Shaders::Add("Test/Passes",
                                     "@state zwrite=off\n@pass A\n@fragment\nvoid main() {}\n"
                                     "@pass B\n@state blend=additive\n@fragment\nvoid main() {}\n");
    ASSERT_EQ(twoPasses.PassCount(), 2);
    EXPECT_EQ(twoPasses.State(0).blend, BlendMode::Off);
    EXPECT_EQ(twoPasses.State(1).blend, BlendMode::Additive);
    EXPECT_FALSE(twoPasses.State(1).zWrite);  // the file's default reaches every pass
}

}  // namespace
}  // namespace render_test
