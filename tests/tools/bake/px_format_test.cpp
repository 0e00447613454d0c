/*
 * Checks the text format of sprite sources at two levels. The first tests call ParsePx and look at
 * the parsed settings, index grids, frames and clips; the later ones go through BuildAtlas by way
 * of ErrorsOf, so that faults between frames and between files come out as well. Error tests
 * compare the file, the line and a part of the message, so rewording a message in the baker can
 * mean changing the tables here.
 */
#include <gtest/gtest.h>

#include "bake/atlas.h"
#include "bake/px_source.h"
#include "bake/sprite_sheet.h"
#include "bake_fixture.h"

namespace bake {
namespace {

using testing::Joined;
using testing::TestPalette;

TEST(PxFormat, ReadsSettingsFramesAndClips) {
    const Palette palette = TestPalette();
    Diagnostics errors;
    std::optional<PxSource> source = ParsePx(R"(# a hero
pivot 2 0
border 1 0 1 2
ppu 32

frame idle
  .kk.   # rows may carry comments
  krrk
# and comment lines do not end the rows
  kwwk

frame blink = idle remap w=k
clip stand 6.5 loop idle*3 blink
event stand 3 Blink
)",
                                             "art/x/hero.px", palette, errors);
    ASSERT_TRUE(source) << Joined(errors);
    // A plain number in a pivot is kept as a pixel count; turning it into a share of the frame's
    // size comes later.
    EXPECT_FALSE(source->pivot->x.fraction);
    EXPECT_EQ(source->pivot->x.value, 2);
    EXPECT_EQ(*source->border, (Border{1, 0, 1, 2}));
    EXPECT_EQ(*source->ppu, 32);
    ASSERT_EQ(source->frames.size(), 2u);
    const IndexImage& grid = *source->frames[0].grid;
    ASSERT_EQ(grid.width, 4);
    ASSERT_EQ(grid.height, 3);
    // At takes the column first, then the row, and both count from 0 at the top left. The comment
    // line between the rows adds no row, so (2, 2) below falls in "kwwk".
    EXPECT_EQ(grid.At(0, 0), kClear);
    EXPECT_EQ(grid.At(1, 0), *palette.Find("k"));
    EXPECT_EQ(grid.At(1, 1), *palette.Find("r"));
    EXPECT_EQ(grid.At(2, 2), *palette.Find("w"));
    // A derived frame keeps the name of the frame it builds on; the parser does not have to draw
    // it.
    EXPECT_EQ(source->frames[1].source, "idle");
    ASSERT_EQ(source->clips.size(), 1u);
    EXPECT_EQ(source->clips[0].fps, 6.5);
    // idle*3 is written out as three entries, which makes the clip four frames long.
    EXPECT_EQ(source->clips[0].frames, (std::vector<std::string>{"idle", "idle", "idle", "blink"}));
    ASSERT_EQ(source->events.size(), 1u);
    // Event frames count from 0, so 3 is the last frame, blink.
    EXPECT_EQ(source->events[0].frame, 3);
}

TEST(PxFormat, TwoCharacterCellsPadOneCharacterKeysWithDots) {
    const Palette palette = TestPalette();
    Diagnostics errors;
    std::optional<PxSource> source =
        ParsePx("cells 2\nframe\n  r2k...\n  ..r.w.\n", "art/x/a.px", palette, errors);
    ASSERT_TRUE(source) << Joined(errors);
    const IndexImage& grid = *source->frames[0].grid;
    ASSERT_EQ(grid.width, 3);
    // The row "r2k..." splits into "r2", "k." and "..", and "..r.w." into "..", "r." and "w.",
    // giving three cells per row.
    EXPECT_EQ(grid.cells, (std::vector<std::int16_t>{*palette.Find("r2"), *palette.Find("k"), kClear, kClear,
                                                     *palette.Find("r"), *palette.Find("w")}));
}

// Builds one folder of sources and returns the problems found.
Diagnostics ErrorsOf(std::vector<SpriteSourceFile> files) {
    // The bake has to fail here; a source that builds cleanly fails the calling test even before
    // its messages are compared.
    Diagnostics errors;
    EXPECT_FALSE(BuildAtlas("x", files, TestPalette(), errors));
    return errors;
}

TEST(PxFormat, ErrorsNameTheFileAndLine) {
    // Lines count from 1 and columns from the first cell after the indent, so q in "  kq" is
    // column 2. The line is where the faulty statement stands: a frame without rows is reported at
    // its own line, not at the directive that ends it, and a repeated frame at its second
    // definition.
    const struct {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"frame a\n  kq\n", 2, "unknown colour key 'q' at column 2"},
        {"frame a\n  kk\n  kkk\n", 3, "3 cells wide"},
        {"frame a\n  kk\nborder 1\n", 3, "'border 1' is not a row"},  // rows run on to a blank line
        {"pivot 1\n", 1, "unknown pivot anchor"},
        {"\nsparkle 2\n", 2, "unknown directive 'sparkle'"},
        {"frame a\n\nppu 8\n", 1, "has no rows"},
        {"frame a\n  k\n\nframe a\n  k\n", 4, "defined twice"},
        {"frame a\n  k\n\nclip go 0 loop a\n", 4, "not a number above 0"},
        {"frame a\n  k\n\nclip go 8 bounce a\n", 4, "'loop' or 'once'"},
        {"frame a\n  k\n\nclip go 8 loop a b\n", 4, "names no frame 'b'"},
        {"frame a\n  k\n\nclip go 8 loop a\nevent go 1 Hit\n", 5, "clip 'go' has 1 frames"},
        {"frame a\n  k\n\nevent run 0 Hit\n", 4, "names no clip 'run'"},
        {"frame a\n  k\nframe b = c\n", 3, "not a row of colour keys"},
        {"frame a\n  k\n\nframe b = c\n", 4, "neither a frame above nor a file"},
        {"frame a\n  k\n\nframe b = a flip z\n", 4, "'flip' takes x, y or xy"},
        {"frame a\n  k\n\nframe b = a remap k=q\n", 4, "unknown colour key 'q'"},
        {"like nobody\n", 1, "no such file"},
        {"cells 3\n", 1, "'cells' takes 1 or 2"},
        {"cells 2\nframe a\n  kkk\n", 3, "not a multiple of the cell width"},
    };
    for (const auto& c : cases) {
        const Diagnostics errors = ErrorsOf({{"art/x/s.px", c.text}});
        // One fault, one message: no follow-on noise.
        ASSERT_EQ(errors.size(), 1u) << c.text << Joined(errors);
        EXPECT_EQ(errors[0].file, "art/x/s.px") << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text << Joined(errors);
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << c.text << Joined(errors);
    }
}

TEST(PxFormat, FolderProblemsNameTheFile) {
    // Neither source can be finished first. The message gives the path from one sprite back to
    // itself and carries no line number.
    const Diagnostics loop = ErrorsOf({{"art/x/a.px", "like b\n"}, {"art/x/b.px", "like a\n"}});
    EXPECT_NE(Joined(loop).find("art/x/a.px: sprites build on each other in a loop: a -> b -> a"),
              std::string::npos)
        << Joined(loop);
    // The single value 2 applies to the four sides, and 2 + 2 is more than the 3 pixels available.
    // A frame without a name is called '0' in messages.
    const Diagnostics border = ErrorsOf({{"art/x/a.px", "border 2\nframe\n  kkk\n  kkk\n  kkk\n"}});
    EXPECT_NE(Joined(border).find("art/x/a.px: frame '0' is 3x3, too small for its border 2 2 2 2"),
              std::string::npos)
        << Joined(border);
    // With one extruded pixel on either side the sprite needs 4097 pixels, a width the rectangle
    // packer refuses too. The message names the folder and the sprite rather than the source file.
    const Diagnostics huge = ErrorsOf({{"art/x/wide.px", "frame\n  " + std::string(4095, 'k') + "\n"}});
    EXPECT_NE(Joined(huge).find("art/x: sprite 'wide' is 4095x1, too large"), std::string::npos)
        << Joined(huge);
}

}  // namespace
}  // namespace bake
