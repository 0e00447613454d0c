#pragma once
// Runs a parsed script against the game on the scripted host.

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/level/level_bot.h"
#include "script.h"

namespace engine {
class ScriptedHost;
}

namespace drive {

struct DriverOptions {
    double untilTimeout = 600;  // virtual seconds an `until` may take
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

    // Frames as the host runs them, with the scripted player's presses fed before each.
    void StepFrame();
    void StepSeconds(double seconds);
    bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds);
    void Feed(const std::vector<LevelBot::Event>& events);
    void SwitchBotOff();

    engine::ScriptedHost& host_;
    std::ostream& out_;
    DriverOptions options_;
    std::optional<LevelBot> bot_;
};

}  // namespace drive
