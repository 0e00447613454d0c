/*
 * Runs the whole baker on a small content tree in temporary folders and checks the files it leaves
 * and the counts it reports. SetUp writes the sources, Run bakes them into a chosen folder, and
 * Files reads a folder back for comparison. Many tests call Run several times on the same output
 * folder, because what a later run skips, rebuilds or removes depends on what the earlier one left
 * there. Expected counts follow from the tree in SetUp, so a source added there changes numbers in
 * several tests.
 */
#include "bake/baker.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <map>

#include "bake/file_io.h"
#include "bake_fixture.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::Joined;
using testing::TempFolder;

// A small content tree: two atlases, a shader, a text table and stand-in font files.
class BakerTest : public ::testing::Test {
protected:
    // Gives seven things to build: two atlases, one shader, one text table and three fonts. An
    // atlas writes two files, so they make nine outputs.
    void SetUp() override {
        source.Write("palette.txt", "k 000000\nw ffffff\nr ff0000\nb 0000ff\n");
        source.Write("art/ui/panel.px", "border 1\nframe\n  kkk\n  kwk\n  kkk\n");
        source.Write("art/ui/icon.px",
                     "frame on\n  rr\n  rr\n\nframe off\n  kk\n  kk\n\nclip blink 4 loop on off\n");
        source.Write("art/heroes/quill.px", "pivot bottom\nframe\n  .k.\n  krk\n  b.b\n");
        // Builds on quill in the same folder, so a change to quill.px affects both sprites but
        // still only the heroes atlas.
        source.Write("art/heroes/quill_blue.px", "like quill\nremap r=b\n");
        source.Write("shaders/sprite.frag", "void main() {}\n");
        source.Write("text/main/en.json", "{\"hello\": \"Hello\"}\n");
        for (const char* font : {"unifont.otf", "unifont_upper.otf", "unifont_jp.otf"})
            fonts.Write(font, std::string("font ") + font);
    }

    // The default toolId stays the same between calls, so a repeated run can find its outputs up
    // to date; passing another id forces a full bake.
    BakeReport Run(const fs::path& out, int threads = 2, std::string toolId = "tool-1") {
        BakeOptions options;
        options.paths = {source.Path(), out, fonts.Path()};
        options.threads = threads;
        options.toolId = std::move(toolId);
        return Bake(options, MakeStages());
    }

    // Every file below `folder` with its bytes.
    static std::map<std::string, std::string> Files(const fs::path& folder) {
        std::map<std::string, std::string> files;
        // Keys are relative to the folder and use forward slashes, so the maps of two different
        // folders can be compared directly.
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files[entry.path().lexically_relative(folder).generic_string()] = *ReadFile(entry);
        return files;
    }

    // GoogleTest makes a new fixture object for each test, so no test sees another's folders.
    TempFolder source, fonts, out;
};

TEST_F(BakerTest, WritesTheContentLayout) {
    const BakeReport report = Run(out.Path());
    ASSERT_TRUE(report.Ok()) << Joined(report.errors);
    EXPECT_EQ(report.built, 7);
    for (const char* file : {"atlases/ui.png", "atlases/ui.atlas.json", "atlases/heroes.png",
                             "atlases/heroes.atlas.json", "shaders/sprite.frag", "text/main/en.json",
                             "fonts/unifont.otf", "fonts/unifont_upper.otf", "fonts/unifont_jp.otf"})
        EXPECT_TRUE(fs::exists(out.Path() / file)) << file;
    EXPECT_EQ(*ReadFile(out.Path() / "text/main/en.json"), "{\"hello\": \"Hello\"}\n");

    const std::string png = *ReadFile(out.Path() / "atlases/heroes.png");
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                            static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_TRUE(pixels);
    // The load asks for four channels, but this variable receives the number stored in the PNG, so
    // the check shows that the file itself has alpha.
    EXPECT_EQ(channels, 4);
    EXPECT_EQ(width & (width - 1), 0);
    stbi_image_free(pixels);
}

TEST_F(BakerTest, SameSourcesGiveIdenticalBytes) {
    TempFolder other;
    // One thread against eight: the order in which work finishes must not reach the output.
    ASSERT_TRUE(Run(out.Path(), 1).Ok());
    ASSERT_TRUE(Run(other.Path(), 8).Ok());
    const auto first = Files(out.Path()), second = Files(other.Path());
    EXPECT_EQ(first.size(), 10u);  // nine outputs and the stamp
    // Comparing inside EXPECT_TRUE keeps a failure from printing the files' contents.
    EXPECT_TRUE(first == second);
}

TEST_F(BakerTest, SkipsWhatIsUpToDate) {
    ASSERT_TRUE(Run(out.Path()).Ok());
    BakeReport again = Run(out.Path());
    EXPECT_EQ(again.built, 0);
    EXPECT_EQ(again.upToDate, 7);

    // One source changed: only its atlas is baked again.
    source.Write("art/heroes/quill.px", "frame\n  kk\n");
    again = Run(out.Path());
    EXPECT_EQ(again.built, 1);
    // The new quill is two cells wide. The search text relies on the JSON having a space after the
    // colon.
    EXPECT_NE(ReadFile(out.Path() / "atlases/heroes.atlas.json")->find("\"w\": 2"), std::string::npos);

    // The shared palette feeds every atlas.
    source.Write("palette.txt", "k 000000\nw ffffff\nr ff0000\nb 0000fe\n");
    // The ui sprites use no blue, yet their atlas is baked again too: the palette counts as a
    // whole, not by the colours used.
    EXPECT_EQ(Run(out.Path()).built, 2);

    // A damaged or deleted output is made again.
    fs::remove(out.Path() / "fonts/unifont_jp.otf");
    ASSERT_TRUE(WriteFile(out.Path() / "shaders/sprite.frag", "edited by hand"));
    EXPECT_EQ(Run(out.Path()).built, 2);

    // A new tool redoes everything.
    EXPECT_EQ(Run(out.Path(), 2, "tool-2").built, 7);
}

TEST_F(BakerTest, RemovesOutputsOfDeletedSources) {
    ASSERT_TRUE(Run(out.Path()).Ok());
    fs::remove(source.Path() / "shaders/sprite.frag");
    fs::remove_all(source.Path() / "art/ui");
    const BakeReport report = Run(out.Path());
    // Counts files, not build steps: the shader plus the ui atlas's PNG and JSON.
    EXPECT_EQ(report.removed, 3);
    EXPECT_FALSE(fs::exists(out.Path() / "shaders/sprite.frag"));
    EXPECT_FALSE(fs::exists(out.Path() / "atlases/ui.png"));
    EXPECT_TRUE(fs::exists(out.Path() / "atlases/heroes.png"));
}

TEST_F(BakerTest, ABrokenSourceFailsItsAtlasOnlyAndIsRetried) {
    source.Write("art/ui/icon.px", "frame on\n  rr\n  rz\n");
    BakeReport report = Run(out.Path());
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(report.failed, 1);
    // The other six of the seven steps still finish beside the failed one.
    EXPECT_EQ(report.built, 6);
    EXPECT_NE(Joined(report.errors).find("art/ui/icon.px:3: unknown colour key 'z'"), std::string::npos)
        << Joined(report.errors);
    EXPECT_FALSE(Run(out.Path()).Ok());  // still broken: not taken as up to date

    source.Write("art/ui/icon.px", "frame on\n  rr\n  rr\n");
    report = Run(out.Path());
    EXPECT_TRUE(report.Ok()) << Joined(report.errors);
    // Only the ui atlas is left to do, since the six good results of the first run were kept.
    EXPECT_EQ(report.built, 1);
}

TEST_F(BakerTest, AMissingFontIsAnErrorNamingIt) {
    fs::remove(fonts.Path() / "unifont_upper.otf");
    const BakeReport report = Run(out.Path());
    EXPECT_EQ(report.failed, 1);
    // The font is named as fonts/ plus its file name, not by its place in the temporary folder.
    EXPECT_NE(Joined(report.errors).find("fonts/unifont_upper.otf"), std::string::npos)
        << Joined(report.errors);
}

}  // namespace
}  // namespace bake
