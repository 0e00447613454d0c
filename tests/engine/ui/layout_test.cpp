// Rectangles placed by anchors and offsets, under a canvas scaled to the screen, and the safe area.

#include "engine/ui/safe_area.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

::testing::AssertionResult SameRect(const std::optional<Rect>& actual, Rect expected) {
    if (!actual) return ::testing::AssertionFailure() << "no rectangle";
    const Rect& a = *actual;
    const float e = 0.01f;
    if (std::abs(a.x - expected.x) < e && std::abs(a.y - expected.y) < e &&
        std::abs(a.width - expected.width) < e && std::abs(a.height - expected.height) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << a.x << ", " << a.y << ", " << a.width << " x " << a.height << ") wanted ("
           << expected.x << ", " << expected.y << ", " << expected.width << " x " << expected.height << ")";
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchoredRectanglesFollowTheScreenUnderAScaler) {
    // The layout is made for 540 x 960, scaled by the width (matchWidthOrHeight 0).
    const struct {
        int width, height;
        float scale;  // screen pixels per canvas unit
    } screens[] = {{540, 960, 1}, {1080, 1920, 2}, {1080, 1440, 2}, {270, 600, 0.5f}};
    for (const auto& screen : screens) {
        SetScreen(screen.width, screen.height);
        Canvas& canvas = MakeCanvas();
        Object& root = canvas.GetObject();
        // A bar along the top, inset 10 units at the sides and the top, 40 high.
        RectTransform& bar = Element(root, "Bar", {0, 1}, {1, 1}, {10, -50}, {-10, -10});
        // A fixed box in the bottom-right corner, placed by its own bottom-right pivot.
        RectTransform& box = root.Child("Box").AddComponent<RectTransform>();
        box.anchorMin = box.anchorMax = box.pivot = {1, 0};
        box.sizeDelta = {100, 40};
        box.anchoredPosition = {-20, 20};
        // Stretched over the canvas but pinned by its top-left pivot: the anchored position moves that
        // corner.
        RectTransform& hud = root.Child("Hud").AddComponent<RectTransform>();
        hud.anchorMin = {0, 0};
        hud.anchorMax = {1, 1};
        hud.pivot = {0, 1};
        hud.anchoredPosition = {10, -20};
        hud.sizeDelta = {-40, -100};
        // Inside the bar, 5 units in from each side.
        Element(bar.GetObject(), "Label", {0, 0}, {1, 1}, {5, 5}, {-5, -5});
        Frame();

        const float s = screen.scale;
        const float w = screen.width / s, h = screen.height / s;  // the canvas in its own units
        // Canvas units from the bottom-left to screen pixels from the top-left.
        const auto onScreen = [&](float x, float y, float width, float height) {
            return Rect{x * s, screen.height - (y + height) * s, width * s, height * s};
        };
        const auto at = [&](const char* name) { return ScreenRectOf(*root.FindDescendant(name)); };
        const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        EXPECT_TRUE(SameRect(ScreenRectOf(root), {0, 0, float(screen.width), float(screen.height)})) << where;
        EXPECT_TRUE(SameRect(at("Bar"), onScreen(10, h - 50, w - 20, 40))) << where;
        EXPECT_TRUE(SameRect(at("Label"), onScreen(15, h - 45, w - 30, 30))) << where;
        EXPECT_TRUE(SameRect(at("Box"), onScreen(w - 120, 20, 100, 40))) << where;
        EXPECT_TRUE(SameRect(at("Hud"), onScreen(10, 80, w - 40, h - 100))) << where;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), s) << where;
        // The frame's layout pass already put the Transform at the pivot (world units are screen pixels).
        EXPECT_EQ(box.GetTransform().Position(), Vec3((w - 20) * s, 20 * s, 0)) << where;
        engine.DestroyImmediate(root);
    }
}

TEST_F(LayoutTest, MatchingTheHeightOrBlendingScalesByIt) {
    SetScreen(1080, 960);  // twice the reference width, the reference height
    Canvas& canvas = MakeCanvas();
    auto& scaler = *canvas.GetObject().GetComponent<CanvasScaler>();
    const struct { float match, scale; } cases[] = {{0, 2}, {1, 1}, {0.5f, std::sqrt(2.f)}};
    for (const auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.match;
        EXPECT_FLOAT_EQ(canvas.GetRectTransform().Size().x, 1080 / c.scale) << c.match;
    }
}

TEST_F(LayoutTest, OffsetsMoveOneCornerAndDirectMovesOfTheTransformAreKept) {
    Canvas& canvas = MakeCanvas(false);
    RectTransform& rt = Element(canvas.GetObject(), "Panel", {0, 0}, {1, 1}, {20, 30}, {-40, -50});
    EXPECT_EQ(rt.OffsetMin(), Vec2(20, 30));
    EXPECT_EQ(rt.OffsetMax(), Vec2(-40, -50));
    rt.SetOffsetMin({0, 0});  // the other corner stays
    EXPECT_EQ(rt.OffsetMax(), Vec2(-40, -50));
    EXPECT_EQ(rt.Size(), Vec2(500, 910));

    // A move of the Transform (a tween of the local position, say) becomes a move of the anchored position.
    rt.ForceRebuild();
    const Vec2 before = rt.anchoredPosition;
    rt.GetTransform().Translate({0, 25, 0});
    Frame();
    EXPECT_EQ(rt.anchoredPosition, before + Vec2(0, 25));
    EXPECT_TRUE(SameRect(ScreenRectOf(rt.GetObject()), {0, 50 - 25, 500, 910}));
}

TEST_F(LayoutTest, SafeAreaFitsTheRectangleAndFollowsChanges) {
    Canvas& canvas = MakeCanvas();
    Object& area = canvas.GetObject().Child("SafeArea");
    area.AddComponent<RectTransform>();
    area.AddComponent<SafeArea>();
    // A notch at the top (60 pixels) and a bar at the bottom (30), origin bottom left.
    engine.screen.safeArea = {0, 30, 540, 870};
    Frame();
    EXPECT_TRUE(SameRect(ScreenRectOf(area), {0, 60, 540, 870}));

    // Turned sideways: an inset on the left only.
    SetScreen(960, 540);
    engine.screen.safeArea = {44, 0, 916, 540};
    Frame();
    EXPECT_TRUE(SameRect(ScreenRectOf(area), {44, 0, 916, 540}));
}

}  // namespace
}  // namespace ui_test
