/*
 * Checks the list of touches that the input object builds from finger and mouse events: their ids,
 * phases, order and positions. Most events come through the feed, but SDL's duplicate events and
 * the loss of focus are built by hand. Listed reduces the touches to id and phase for comparison
 * with an expected list, and positions are checked apart. A touch that has ended or been cancelled
 * stays listed for the rest of its frame, and NextFrame then drops it.
 */
#include <SDL.h>

#include "input_fixture.h"

using namespace engine;

namespace {

// Leaves the position out, since finger positions need a tolerance and would spoil an exact
// comparison.
struct Seen {
    int64_t id;
    TouchPhase phase;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "{" << s.id << ", phase " << static_cast<int>(s.phase) << "}";
}

std::vector<Seen> Listed(const Input& input) {
    std::vector<Seen> out;
    for (const Touch& t : input.Touches()) out.push_back({t.id, t.phase});
    return out;
}

}  // namespace

TEST_F(InputTest, AFingerGoesThroughItsPhasesOnePerFrame) {
    // SDL finger events carry positions as fractions of the window, so the size decides the
    // pixels. At 400 by 800, the point (100, 200) travels as (0.25, 0.25) and is scaled back,
    // which is why these checks allow a small error.
    input.SetScreenSize(400, 800);
    feed.FingerDown(3, {100, 200});
    ASSERT_EQ(Listed(input), (std::vector<Seen>{{3, TouchPhase::Began}}));
    EXPECT_NEAR(input.Touches()[0].position.x, 100, 0.01);
    EXPECT_NEAR(input.Touches()[0].position.y, 200, 0.01);

    NextFrame();
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{3, TouchPhase::Stationary}}));
    // A move changes the phase at once, within the frame that began as Stationary.
    feed.FingerMove(3, {120, 260});
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{3, TouchPhase::Moved}}));
    EXPECT_NEAR(input.FindTouch(3)->position.y, 260, 0.01);

    NextFrame();
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{3, TouchPhase::Stationary}}));
    feed.FingerUp(3, {130, 270});
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{3, TouchPhase::Ended}}));

    NextFrame();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(input.FindTouch(3), nullptr);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenAsBeganThenAsEnded) {
    // The same for a finger and for the primary mouse button.
    const struct {
        const char* source;
        int64_t id;
        std::function<void(SyntheticInput&, Vec2)> down, up;
    } sources[] = {
        {"finger", 0, [](SyntheticInput& f, Vec2 p) { f.FingerDown(0, p); },
         [](SyntheticInput& f, Vec2 p) { f.FingerUp(0, p); }},
        {"mouse", Input::kMouseTouchId,
         [](SyntheticInput& f, Vec2 p) { f.MouseButton(MouseButton::Primary, true, p); },
         [](SyntheticInput& f, Vec2 p) { f.MouseButton(MouseButton::Primary, false, p); }},
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.source);
        NextFrame();
        s.down(feed, {10, 20});
        s.up(feed, {10, 20});
        // Both events have arrived by now, yet the touch still reads Began. The end is held back
        // until the next frame, so code that looks once per frame sees both phases.
        EXPECT_EQ(Listed(input), (std::vector<Seen>{{s.id, TouchPhase::Began}}));
        NextFrame();
        EXPECT_EQ(Listed(input), (std::vector<Seen>{{s.id, TouchPhase::Ended}}));
        NextFrame();
        EXPECT_EQ(Listed(input), (std::vector<Seen>{}));
    }
}

TEST_F(InputTest, TheMouseIsOneFingerWhileItsPrimaryButtonIsHeld) {
    feed.MouseMove({50, 60});
    EXPECT_TRUE(input.Touches().empty());  // hovering touches nothing
    EXPECT_EQ(input.MousePosition(), Vec2(50, 60));

    feed.MouseButton(MouseButton::Secondary, true, {50, 60});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_TRUE(input.MouseWasPressed(MouseButton::Secondary));
    // Without an argument the mouse queries mean the primary button, so a held secondary button
    // does not count.
    EXPECT_FALSE(input.MouseIsPressed());

    feed.MouseButton(MouseButton::Primary, true, {52, 61});
    EXPECT_TRUE(input.MouseWasPressed());
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{Input::kMouseTouchId, TouchPhase::Began}}));
    NextFrame();
    EXPECT_TRUE(input.MouseIsPressed());
    EXPECT_FALSE(input.MouseWasPressed());
    feed.MouseMove({80, 90});
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{Input::kMouseTouchId, TouchPhase::Moved}}));
    EXPECT_EQ(input.FindTouch(Input::kMouseTouchId)->position, Vec2(80, 90));
    NextFrame();
    // No move comes before this release, so the ended touch must take its position (81, 91) from
    // the button event itself.
    feed.MouseButton(MouseButton::Primary, false, {81, 91});
    EXPECT_TRUE(input.MouseWasReleased());
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{Input::kMouseTouchId, TouchPhase::Ended}}));
    EXPECT_EQ(input.Touches()[0].position, Vec2(81, 91));
}

TEST_F(InputTest, TouchesAreListedInTheOrderTheyBeganAndEachEndsOnItsOwn) {
    feed.FingerDown(7, {1, 1});
    feed.MouseButton(MouseButton::Primary, true, {2, 2});
    feed.FingerDown(2, {3, 3});
    NextFrame();
    feed.FingerUp(7, {1, 1});
    feed.FingerDown(7, {4, 4});  // the same finger id again: a new touch, after the others
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{7, TouchPhase::Ended},
                                                {Input::kMouseTouchId, TouchPhase::Stationary},
                                                {2, TouchPhase::Stationary},
                                                {7, TouchPhase::Began}}));
    // Two entries now share id 7: the ended one at (1, 1) and the new one at (4, 4). The lookup
    // must return the new one, although the ended one comes first in the list.
    EXPECT_EQ(input.FindTouch(7)->position, Vec2(4, 4));
    // The ended entry leaves and the rest keep their order, so the new touch 7 stays last.
    NextFrame();
    EXPECT_EQ(Listed(input), (std::vector<Seen>{{Input::kMouseTouchId, TouchPhase::Stationary},
                                                {2, TouchPhase::Stationary},
                                                {7, TouchPhase::Stationary}}));
}

TEST_F(InputTest, SdlsCopiesOfMouseAndFingersAreNotCountedTwice) {
    SDL_Event fromTouch;
    SDL_zero(fromTouch);
    fromTouch.type = SDL_MOUSEBUTTONDOWN;
    // SDL can mirror a touch as a mouse event and a mouse click as a finger event, and marks each
    // copy with a reserved device id. If the copies were accepted, one tap would make two touches.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    fromTouch.button.button = SDL_BUTTON_LEFT;
    input.HandleEvent(fromTouch);

    SDL_Event fromMouse;
    SDL_zero(fromMouse);
    fromMouse.type = SDL_FINGERDOWN;
    fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.HandleEvent(fromMouse);

    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(input.MouseIsPressed());
}

TEST_F(InputTest, LosingFocusCancelsEveryTouch) {
    feed.FingerDown(1, {5, 5});
    feed.MouseButton(MouseButton::Primary, true, {6, 6});
    NextFrame();
    SDL_Event focus;
    SDL_zero(focus);
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No up events follow a loss of focus, so this event alone must end both touches and release
    // the button. They read Canceled, which lets a game tell this apart from a finger that was
    // lifted.
    input.HandleEvent(focus);
    EXPECT_EQ(Listed(input),
              (std::vector<Seen>{{1, TouchPhase::Canceled}, {Input::kMouseTouchId, TouchPhase::Canceled}}));
    EXPECT_FALSE(input.MouseIsPressed());
    NextFrame();
    EXPECT_TRUE(input.Touches().empty());
}
