#pragma once
// Runs a parsed script against the game on the scripted host.

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    void PrintState();

    engine::ScriptedHost& host_;
    std::ostream& out_;
    DriverOptions options_;
};

}  // namespace drive
