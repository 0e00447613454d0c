#pragma once
// The music sheet of a song: its header (title, song id, offset, tempo) and one version per difficulty,
// each a beat margin and a list of ticks. Plain data: nothing here touches the engine.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace QUORLibrary {

// A point in normalised playfield units.
struct Position {
    float x = 0;
    float y = 0;

    bool operator==(const Position&) const = default;
};

class TickButton;
class TickTrigger;

// One event of a sheet, always a TickButton or a TickTrigger.
class Tick {
public:
    virtual ~Tick() = default;

    float Beat = 0;      // the beat on which it is to be hit
    float Duration = 0;  // beats; 0 for a plain tap

    // (Beat - (actualBeat + speed)) / speed: 0 when the tick is `speed` beats ahead of actualBeat, -1 on its
    // beat.
    float GetTickProgress(float actualBeat, float speed) const {
        return (Beat - (actualBeat + speed)) / speed;
    }

    virtual const TickButton* AsButton() const { return nullptr; }
    virtual const TickTrigger* AsTrigger() const { return nullptr; }

protected:
    Tick() = default;
    Tick(float beat, float duration) : Beat(beat), Duration(duration) {}
    Tick(const Tick&) = default;
    Tick& operator=(const Tick&) = default;
};

// A tick on one of the four direction buttons.
class TickButton : public Tick {
public:
    enum class Button { X = 0, Y = 1, A = 2, B = 3 };
    enum class ScreenSide { Up = 0, Down = 1, Left = 2, Right = 3 };

    TickButton() = default;
    TickButton(float beat, Button buttonType, ScreenSide appearenceSide, Position finalPosition,
               float duration)
        : Tick(beat, duration),
          ButtonType(buttonType),
          AppearenceSide(appearenceSide),
          FinalPosition(finalPosition) {}

    Button ButtonType = Button::X;
    ScreenSide AppearenceSide = ScreenSide::Up;  // the side of the playfield it comes from
    Position FinalPosition;                      // the reader always sets (0.5, 0.5)

    const TickButton* AsButton() const override { return this; }
};

// A tick on one of the two triggers.
class TickTrigger : public Tick {
public:
    enum class Trigger { Right = 0, Left = 1 };

    TickTrigger() = default;
    TickTrigger(float beat, Trigger typeTrigger, float duration)
        : Tick(beat, duration), TypeTrigger(typeTrigger) {}

    Trigger TypeTrigger = Trigger::Right;

    const TickTrigger* AsTrigger() const override { return this; }
};

// One difficulty version of a sheet. Ticks are shared: whoever shows or judges a tick may hold it.
class MSVersion {
public:
    MSVersion() = default;
    explicit MSVersion(float speed) : Speed(speed) {}
    MSVersion(float speed, std::vector<std::shared_ptr<Tick>> ticks)
        : Ticks(std::move(ticks)), Speed(speed) {}

    std::vector<std::shared_ptr<Tick>> Ticks;  // in the order of the sheet's lines, not sorted
    float Speed = 0;                           // beat margin: beats ahead of its beat a tick is shown
};

// A song's sheet. A sheet that comes from the reader always has its four versions.
class MusicSheet {
public:
    float Bpm = 0;
    std::string IdMusicFile;  // the song id written in the sheet
    float Offset = 0;         // seconds
    std::string Title;
    std::optional<MSVersion> EasyMode;
    std::optional<MSVersion> NormalMode;
    std::optional<MSVersion> HardMode;
    std::optional<MSVersion> UbberMode;  // section "uber"

    // The version of a difficulty by its number (Easy 0, Normal 1, Hard 2, Ubber 3); null for another
    // number or a version that is not set.
    const MSVersion* Version(int difficulty) const;
    MSVersion* Version(int difficulty);
};

// A settings holder that nothing reads or writes.
class GlobalConfig {
public:
    glm::vec2 Resolution{0, 0};
};

}  // namespace QUORLibrary
