#pragma once
// Runs a parsed script against the game on the scripted host.

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/level_bot.h"
#include "script.h"

namespace engine {
class ControllerDevice;
class ScriptedHost;
}  // namespace engine

namespace drive {

struct DriverOptions {
    double untilTimeout = 600;    // virtual seconds an `until` may take
    double stuckTransition = 10;  // virtual seconds after which a running transition counts as stuck
    // Frames keep pace with the wall clock and do not wait for the network, as on a device: a download
    // from a slow backend then shows its progress over several frames.
    bool realtime = false;
};

class Driver {
public:
    Driver(engine::ScriptedHost& host, std::ostream& out, DriverOptions options = {});

    // Runs every command; on the first failure writes "line N: ..." to err and returns false.
    bool Run(const std::vector<Command>& commands, std::ostream& err);

private:
    std::optional<std::string> Execute(const Command& command);
    std::optional<std::string> Tap(const Command& command);
    // `level` and `custom`: the song, mode and difficulty written as the hub does, then the level loaded.
    std::optional<std::string> StartLevel(const Command& command);
    std::optional<std::string> Bot(const Command& command);
    void PrintState();
    // `effects N`: challenge N's effects in scheduling order, one a line (name, start, end).
    std::optional<std::string> PrintEffects(int challenge);
    // `monkey N`: N random inputs (see monkey.h), failing on a logged error or a stuck transition.
    std::optional<std::string> RunMonkey(int count);
    // `controller plug|unplug`, `focus lost|gained`, `resize WxH`.
    std::optional<std::string> Controller(const std::string& word);
    void SetFocus(bool focused);

    // Frames as the host runs them, with the scripted player's presses fed before each.
    void StepFrame();
    void StepSeconds(double seconds);
    bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds);
    void Feed(const std::vector<LevelBot::Event>& events);
    void SwitchBotOff();
    // `until hub WORD`: whether the hub shows that screen now.
    static bool HubShows(const std::string& word);

    engine::ScriptedHost& host_;
    std::ostream& out_;
    DriverOptions options_;
    std::optional<LevelBot> bot_;
    bool botOnController_ = false;                    // `bot MS controller`: the bot's keys as the d-pad
    engine::ControllerDevice* controller_ = nullptr;  // the plugged virtual controller
    std::optional<std::chrono::steady_clock::time_point> realStart_;  // realtime: the first frame's
    double virtualStart_ = 0;
};

}  // namespace drive
