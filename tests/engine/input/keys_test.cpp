/*
 * Checks how key events turn into held, pressed and released readings, and how one key is found by
 * name, keycode or scancode. Events come from the feed or from RawKey, which builds an SDL event
 * by hand so that a test can leave one code unknown or mark a repeat. Held state carries over from
 * frame to frame, while pressed and released edges last until NextFrame. Typed text follows the
 * same one-frame rule.
 */
#include <SDL.h>

#include "input_fixture.h"

using namespace engine;

namespace {

// A key event as a platform sends it: only one of the two codes may be filled in.
SDL_Event RawKey(bool down, SDL_Keycode sym, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event event;
    // An SDL event is a union with no initial value, so it is cleared first to keep stray bytes
    // out of the fields not set here.
    SDL_zero(event);
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = scancode;
    return event;
}

struct KeyReading {
    bool held, pressed, released;
    bool operator==(const KeyReading&) const = default;
};

// GoogleTest finds this operator through the namespace of KeyReading, so it has to stay beside the
// type for failures to print readable values.
std::ostream& operator<<(std::ostream& out, const KeyReading& r) {
    return out << "{held " << r.held << ", pressed " << r.pressed << ", released " << r.released << "}";
}

}  // namespace

// Edges add up within a frame, while held follows the last event. For "d" then "ud", the second
// frame sees an up and a down, so it reads held, pressed and released all at once. An up for a key
// that was not held makes no release edge.
TEST_F(InputTest, KeyEdgesFollowTheEventsOfEachFrame) {
    // Each case: key events of two frames ('d' down, 'u' up), then the reading at the end of each frame.
    const struct {
        const char* first;
        const char* second;
        KeyReading afterFirst, afterSecond;
    } cases[] = {
        {"d", "", {true, true, false}, {true, false, false}},
        {"du", "", {false, true, true}, {false, false, false}},  // a tap within one frame still counts
        {"d", "u", {true, true, false}, {false, false, true}},
        {"d", "ud", {true, true, false}, {true, true, true}},
        {"dud", "", {true, true, true}, {true, false, false}},
        {"dd", "", {true, true, false}, {true, false, false}},  // a second down is not a second press
        {"u", "", {false, false, false}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("frames \"") + c.first + "\" then \"" + c.second + "\"");
        auto read = [&] {
            return KeyReading{input.KeyIsPressed("Space"), input.KeyWasPressed("Space"),
                              input.KeyWasReleased("Space")};
        };
        for (const char* e = c.first; *e; ++e) feed.Key("Space", *e == 'd');
        EXPECT_EQ(read(), c.afterFirst);
        NextFrame();
        for (const char* e = c.second; *e; ++e) feed.Key("Space", *e == 'd');
        EXPECT_EQ(read(), c.afterSecond);
        // Let go and settle before the next case.
        feed.Key("Space", false);
        NextFrame();
        NextFrame();
    }
}

TEST_F(InputTest, KeysAreFoundByNameAndByScancodeWhicheverCodeTheEventCarries) {
    const struct {
        const char* name;
        SDL_Scancode scancode;
    } keys[] = {
        {"Space", SDL_SCANCODE_SPACE},
        {"Return", SDL_SCANCODE_RETURN},
        {"A", SDL_SCANCODE_A},
        {"Left", SDL_SCANCODE_LEFT},
        {"F6", SDL_SCANCODE_F6},
        {"Keypad Enter", SDL_SCANCODE_KP_ENTER},
        {"Backspace", SDL_SCANCODE_BACKSPACE},
        {"Escape", SDL_SCANCODE_ESCAPE},
        {"Keypad 6", SDL_SCANCODE_KP_6},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        const SDL_Keycode sym = SDL_GetKeyFromName(key.name);
        // A name SDL does not know would give the unknown keycode, and the second event below
        // would then carry no code at all.
        ASSERT_NE(sym, SDLK_UNKNOWN);
        // Only the scancode, then only the keycode, as different platforms and synthesisers send them.
        for (const SDL_Event& down :
             {RawKey(true, SDLK_UNKNOWN, key.scancode), RawKey(true, sym, SDL_SCANCODE_UNKNOWN)}) {
            // Ends the press edge left by the event before, so that KeyWasPressed answers for this
            // event alone.
            NextFrame();
            input.HandleEvent(down);
            EXPECT_TRUE(input.KeyWasPressed(key.name));
            // Whichever code the event lacks must be worked out from the other, so both lookups
            // are checked for both events.
            EXPECT_TRUE(input.KeyIsPressed(Scancode{key.scancode}));
            EXPECT_TRUE(input.KeyIsPressed(Key{sym}));
            // The release carries the same single code as the press, so it must lead back to the
            // same key.
            input.HandleEvent(RawKey(false, down.key.keysym.sym, down.key.keysym.scancode));
            EXPECT_FALSE(input.KeyIsPressed(key.name));
            EXPECT_FALSE(input.KeyIsPressed(Scancode{key.scancode}));
        }
        EXPECT_EQ(KeyName(*KeyFromName(key.name)), key.name);
    }
    EXPECT_FALSE(input.KeyIsPressed("Space"));  // other keys never leaked into it
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

TEST_F(InputTest, KeyRepeatIsNoNewPress) {
    input.HandleEvent(RawKey(true, SDLK_a, SDL_SCANCODE_A));
    // The real press loses its edge here, so a pressed reading below could only come from the
    // repeat.
    NextFrame();
    input.HandleEvent(RawKey(true, SDLK_a, SDL_SCANCODE_A, true));
    EXPECT_TRUE(input.KeyIsPressed("A"));
    EXPECT_FALSE(input.KeyWasPressed("A"));
}

TEST_F(InputTest, AnUnknownKeyNameReadsReleasedAndIsLoggedOnce) {
    EXPECT_FALSE(input.KeyIsPressed("Hyperspace"));
    EXPECT_FALSE(input.KeyWasPressed("Hyperspace"));
    // Two queries with the same bad name add one entry, counted from the log the fixture cleared.
    // The assertion is fatal because the next line reads the last entry.
    ASSERT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_NE(Log::Entries().back().message.find("Hyperspace"), std::string::npos);
    EXPECT_FALSE(feed.Key("Hyperspace", true));
    EXPECT_EQ(KeyFromName("Hyperspace"), std::nullopt);
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    feed.Text("é!");
    EXPECT_EQ(input.TextInput(), "é!");
    NextFrame();
    EXPECT_EQ(input.TextInput(), "");
}
