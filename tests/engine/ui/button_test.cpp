// Buttons take touches and mouse clicks on their graphic, topmost first, and tint it while pressed.

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        EnsureEventSystem();
        canvas = &MakeCanvas();
        // A 200 x 100 button centred at (270, 480) of the 540 x 960 screen.
        Object& object = canvas->GetObject().Child("Play");
        auto& rt = object.AddComponent<RectTransform>();
        rt.sizeDelta = {200, 100};
        image = &object.AddComponent<UiImage>();
        button = &object.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        button->onPress.AddListener([this] { ++presses; });
        Frame();
    }

    // A raycast target over the left half of the button.
    UiImage& Cover(const char* name = "Cover") {
        Object& object = canvas->GetObject().Child(name);
        auto& rt = object.AddComponent<RectTransform>();
        rt.sizeDelta = {100, 100};
        rt.anchoredPosition = {-50, 0};
        return object.AddComponent<UiImage>();
    }

    Canvas* canvas = nullptr;
    UiImage* image = nullptr;
    Button* button = nullptr;
    int clicks = 0, presses = 0;
};

TEST_F(ButtonTest, TakesATouchAndAMouseClick) {
    Tap({270, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    Click({360, 520});  // near the right edge, mouse as the finger
    EXPECT_EQ(clicks, 2);
    Tap({100, 480});  // beside it
    Tap({270, 420});  // just above it (the screen counts y from the top)
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonTest, TintsWhilePressedAndClicksOnlyWhenReleasedOverIt) {
    FrameWith([](SyntheticInput& s) { s.FingerDown(1, {270, 480}); });
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    // Slid off before lifting: pressed, then let go, but no click.
    FrameWith([](SyntheticInput& s) { s.FingerMove(1, {20, 20}); });
    FrameWith([](SyntheticInput& s) { s.FingerUp(1, {20, 20}); });
    Frame();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 0);

    button->interactable = false;
    Tap({270, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(image->tint, button->disabledColor);
}

TEST_F(ButtonTest, ARaycastTargetOnTopTakesThePointer) {
    UiImage& cover = Cover();  // created later, so drawn over the button
    Tap({230, 480});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::Current()->Raycast({230, 480}), &cover);
    Tap({330, 480});  // the uncovered half still works
    EXPECT_EQ(clicks, 1);

    // A cover that is not a raycast target, or sits in a group that lets pointers through, blocks nothing.
    cover.raycastTarget = false;
    Tap({230, 480});
    EXPECT_EQ(clicks, 2);
    cover.raycastTarget = true;
    cover.GetObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap({230, 480});
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, AHigherCanvasCoversALowerOne) {
    Canvas& popup = MakeCanvas();
    popup.GetObject().name = "Popup";
    Object& veil = popup.GetObject().Child("Veil");
    veil.AddComponent<RectTransform>().Stretch();
    veil.AddComponent<UiImage>();
    const struct {
        int popupOrder;
        int clicks;
    } cases[] = {{1, 0}, {-1, 1}};
    for (const auto& c : cases) {
        popup.sortingOrder = c.popupOrder;
        clicks = 0;
        Tap({270, 480});
        EXPECT_EQ(clicks, c.clicks) << "popup order " << c.popupOrder;
    }
}

TEST_F(ButtonTest, ACopyPressesAndTintsItsOwnGraphic) {
    button->targetGraphic = image;
    Object& copy = engine.Instantiate(button->GetObject(), &canvas->GetObject());
    copy.GetComponent<RectTransform>()->anchoredPosition = {0, -300};
    Button& copied = *copy.GetComponent<Button>();
    EXPECT_EQ(copied.targetGraphic.Get(), copy.GetComponent<UiImage>());
    FrameWith([](SyntheticInput& s) { s.FingerDown(1, {270, 780}); });
    EXPECT_TRUE(copied.IsPressed());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(copy.GetComponent<UiImage>()->tint, copied.pressedColor);
    EXPECT_EQ(image->tint, button->normalColor);
    FrameWith([](SyntheticInput& s) { s.FingerUp(1, {270, 780}); });
    EXPECT_EQ(clicks, 1);  // the listeners came along
}

TEST_F(ButtonTest, ScreenRectOfGivesTheCentreToTap) {
    button->GetObject().GetComponent<RectTransform>()->anchoredPosition = {100, -300};
    const std::optional<Rect> rect = ScreenRectOf(button->GetObject());
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->Center(), Vec2(370, 780));
    Tap(rect->Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
