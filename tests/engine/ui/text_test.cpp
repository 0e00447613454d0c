// Texts on a canvas: every language draws inside its rectangle, alignments, pages, styles and pixel scales.

#include "engine/ui/text.h"
#include "engine/render/material.h"
#include "engine/text/font.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Checks texts by drawing them on a headless device and measuring the lit pixels, alongside the
// lines, pages and font pixel sizes the text component reports. Most checks follow one path:
// MakeText puts a text in a fixed box, Draw runs a frame and reads the screen back, and InkOf
// reduces the image to pixel counts and bounds. Coordinates count from the bottom-left, as on the
// canvas. When nothing is lit the bounds keep their starting values, so a comparison of bounds
// means something only together with a check that ink was found.
struct Ink {
    int inside = 0, outside = 0;
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;  // lit pixels' bounds, from the bottom-left
};

class TextTest : public UiRenderTest {
protected:
    void SetUp() override {
        UiRenderTest::SetUp();
        // Has to follow the base SetUp, which sets the screen to 64 x 64. With the unscaled canvas
        // below, one canvas unit is one screen pixel, so box and ink share the same numbers.
        SetScreen(256, 128);
        canvas = &MakeCanvas(false);
    }

    // A text in the rectangle x 16..240, y 16..112 of the screen (from the bottom-left).
    Text& MakeText(std::string content) {
        Object& object = canvas->GetObject().Child("Text");
        auto& rt = object.AddComponent<RectTransform>();
        rt.Stretch();
        rt.SetOffsetMin({16, 16});
        rt.SetOffsetMax({-16, -16});
        auto& text = object.AddComponent<Text>();
        text.text = std::move(content);
        return text;
    }

    // The upper edges are exclusive: the box is 224 x 96 pixels, and column 240 and row 112 are
    // already outside.
    static bool InBox(int x, int y) { return x >= 16 && x < 240 && y >= 16 && y < 112; }

    // Lit pixels (any channel above half) of a screen, where the box is.
    static Ink InkOf(const Image& screen, Color wanted = Color::Clear()) {
        // Clear stands for "any bright pixel". Another colour counts only pixels that match it
        // within Near's small tolerance, so blended pixels are left out. The bounds cover ink both
        // inside and outside the box.
        Ink ink;
        for (int y = 0; y < screen.height; ++y)
            for (int x = 0; x < screen.width; ++x) {
                const Color c = At(screen, x, y);
                const bool lit =
                    wanted == Color::Clear() ? std::max({c.r, c.g, c.b}) > 0.5f : Near(c, wanted);
                if (!lit) continue;
                (InBox(x, y) ? ink.inside : ink.outside)++;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.bottom = std::min(ink.bottom, y);
                ink.top = std::max(ink.top, y);
            }
        return ink;
    }

    Canvas* canvas = nullptr;
};

TEST_F(TextTest, EveryLanguageDrawsInsideItsRectangle) {
    const struct {
        const char* language;
        const char* sentence;
    } cases[] = {
        {"English", "The drums wake the sleeping city at dawn, one beat at a time."},
        {"French", "Le tambour réveille la ville endormie à l'aube, très tôt."},
        {"Spanish", "¿Bailamos juntos al ritmo de la canción? ¡Sí, mañana!"},
        {"German", "Die Trommeln wecken die schläfrige Straße früh am Morgen."},
        {"Simplified Chinese", "鼓声在黎明时分唤醒了沉睡的城市，节奏一拍接一拍。"},
        {"Japanese", "夜明けに太鼓の音が眠る町を起こす。リズムに乗ろう！"},
        {"Korean", "새벽에 북소리가 잠든 도시를 깨운다. 함께 춤추자!"},
        {"Portuguese", "O tambor acorda a cidade adormecida ao amanhecer, não é?"},
        {"Traditional Chinese", "鼓聲在黎明時分喚醒了沉睡的城市，節奏一拍接一拍。"},
    };
    for (const auto& c : cases) {
        Text& text = MakeText(c.sentence);
        const Ink ink = InkOf(Draw());
        EXPECT_GT(ink.inside, 200) << c.language;
        EXPECT_EQ(ink.outside, 0) << c.language;
        EXPECT_EQ(text.Layout().missingGlyphs, 0) << c.language;
        EXPECT_GE(text.Lines().size(), 2u) << c.language << " wraps";
        // 224 is the width of the box, 240 - 16.
        for (const TextLine& line : text.Lines()) EXPECT_LE(line.width, 224) << c.language;
        // The next sentence goes into the same box, so this one must be gone before it is drawn.
        engine.DestroyImmediate(text.GetObject());
    }
}

TEST_F(TextTest, AlignmentPlacesTheLineInTheRectangle) {
    Text& text = MakeText("Quor");  // 32 pixels wide, 16 high
    // The expected values follow from the box and the 32 x 16 line. Centred, the left edge is 16 +
    // (224 - 32) / 2 = 112; on the right it is 240 - 32 = 208. The top row is 111 at the top, 71
    // in the middle (the line fills rows 56 to 71) and 31 at the bottom.
    const struct {
        TextAlignment alignment;
        int left, top;  // the ink's left edge and top row must lie within a few pixels of these
    } cases[] = {
        {TextAlignment::UpperLeft, 16, 111},
        {TextAlignment::UpperCenter, 112, 111},
        {TextAlignment::MiddleCenter, 112, 71},
        {TextAlignment::LowerRight, 208, 31},
    };
    for (const auto& c : cases) {
        text.alignment = c.alignment;
        const Ink ink = InkOf(Draw());
        EXPECT_NEAR(ink.left, c.left, 3) << static_cast<int>(c.alignment);
        EXPECT_NEAR(ink.top, c.top, 5) << static_cast<int>(c.alignment);
    }
}

TEST_F(TextTest, PagesCutTheLinesAndShowOnePageAtATime) {
    Text& text = MakeText(
        "A rhythm game lives on its beat. Every tap lands on a tick, every miss costs health, and the "
        "song goes on whatever happens.");
    text.overflow = TextOverflow::Page;
    // A box 40 high holds two 16-pixel lines a page.
    text.GetObject().GetComponent<RectTransform>()->SetOffsetMin({16, 112 - 40});
    const int pages = text.PageCount();
    // Fatal, because the checks below need a second page to display.
    ASSERT_GE(pages, 2);
    const auto all = text.Pages();
    EXPECT_EQ(all.front().firstChar, 0);
    EXPECT_EQ(all.back().lastChar, text.CharacterCount() - 1);
    for (size_t p = 0; p < all.size(); ++p) {
        // Line and character ranges include both ends, hence the + 1.
        EXPECT_LE(all[p].lastLine - all[p].firstLine + 1, 2) << "page " << p;
        if (p > 0) {
            // Together with the checks on the first and last page, this shows that the pages cover
            // the text without a gap or an overlap.
            EXPECT_EQ(all[p].firstChar, all[p - 1].lastChar + 1) << "page " << p;
        }
        for (int l = all[p].firstLine; l <= all[p].lastLine; ++l) {
            // The page's line numbers index the lines of the whole text; they do not restart on
            // each page.
            const TextLine& line = text.Lines()[static_cast<size_t>(l)];
            EXPECT_GE(line.firstChar, all[p].firstChar);
            EXPECT_LE(line.lastChar, all[p].lastChar);
        }
    }

    const Image first = Draw();
    // Pages are numbered from 1 here, while the vector of pages is indexed from 0.
    text.pageToDisplay = 2;
    const Image second = Draw();
    EXPECT_GT(InkOf(first).inside, 100);
    EXPECT_GT(InkOf(second).inside, 100);
    EXPECT_NE(first.pixels, second.pixels);
    text.pageToDisplay = pages + 1;  // no such page: nothing shows
    EXPECT_EQ(InkOf(Draw()).inside, 0);
}

TEST_F(TextTest, ColourTagsShadowAndOutlineComeOutInTheirColours) {
    Text& text = MakeText("<color=#00FF00>go</color> on");
    text.color = kRed;
    Ink green = InkOf(Draw(), kGreen), red = InkOf(Draw(), kRed);
    // Without ink, right stays -1 and left stays 1 << 30, and the order check below would pass on
    // an empty screen. The two counts rule that out.
    EXPECT_GT(green.inside, 10);
    EXPECT_GT(red.inside, 10);
    EXPECT_LT(green.right, red.left);  // the tagged word comes first

    auto material = Material::Create("Sprites/Default");
    ASSERT_TRUE(material);
    material->SetColor("_ShadowColor", kBlue);
    text.material = material;
    // Drops the green word, so that the green measured further down can come only from the
    // outline.
    text.text = "on";
    const Ink shadow = InkOf(Draw(), kBlue);
    red = InkOf(Draw(), kRed);
    EXPECT_GT(shadow.inside, 5);
    EXPECT_EQ(shadow.right, red.right + 1);  // one font pixel right and down
    // Rows count upwards, so one pixel down is one less.
    EXPECT_EQ(shadow.bottom, red.bottom - 1);

    // Removes the shadow so that the outline is drawn and measured alone.
    material->ClearProperty("_ShadowColor");
    material->SetColor("_OutlineColor", kGreen);
    material->SetFloat("_OutlineSize", 2);
    const Ink outline = InkOf(Draw(), kGreen);
    red = InkOf(Draw(), kRed);
    EXPECT_EQ(outline.left, red.left - 2);
    EXPECT_EQ(outline.top, red.top + 2);
}

TEST_F(TextTest, FontPixelsCoverWholeScreenPixels) {
    // Canvas scale (screen width over the 540 reference) -> canvas units per font pixel of a 16-unit text.
    const struct {
        int screenWidth;
        float fontSize;
        float fontPixel;
    } cases[] = {
        {540, 16, 1}, {1080, 16, 1}, {810, 16, 2 / 1.5f}, {810, 32, 3 / 1.5f}, {270, 16, 2}, {540, 8, 1},
    };
    for (const auto& c : cases) {
        // The height keeps the 540 x 960 shape, so width and height give the same scale, for
        // example 810 x 1440 for 1.5.
        SetScreen(c.screenWidth, c.screenWidth * 16 / 9);
        Canvas& scaled = MakeCanvas();
        Object& object = scaled.GetObject().Child("Label");
        object.AddComponent<RectTransform>();
        auto& text = object.AddComponent<Text>();
        text.fontSize = c.fontSize;
        EXPECT_FLOAT_EQ(text.FontPixelSize(), c.fontPixel) << c.screenWidth << " wide, size " << c.fontSize;
        engine.DestroyImmediate(scaled.GetObject());
    }
}

}  // namespace
}  // namespace ui_test
