#include "driver.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/host/scripted_host.h"
#include "engine/ui/event_system.h"

namespace drive {

Driver::Driver(engine::ScriptedHost& host, std::ostream& out, DriverOptions options)
    : host_(host), out_(out), options_(options) {}

bool Driver::Run(const std::vector<Command>& commands, std::ostream& err) {
    for (const auto& c : commands)
        if (auto problem = CheckCommand(c)) {
            err << "line " << c.line << ": " << *problem << " (" << c.text << ")\n";
            return false;
        }
    for (const auto& c : commands) {
        if (auto problem = Execute(c)) {
            err << "line " << c.line << ": " << *problem << " (" << c.text << ")\n";
            return false;
        }
    }
    return true;
}

std::optional<std::string> Driver::Execute(const Command& c) {
    auto& engine = host_.GetEngine();
    const auto& w = c.words;
    if (c.verb == "wait") {
        host_.StepSeconds(std::stod(w[0]));
        return std::nullopt;
    }
    if (c.verb == "until" && w[0] == "scene") {
        const std::string name = w[1];
        bool ok = host_.StepUntil(
            [&] { return engine.ActiveScene().Name() == name && !quor::Game::TransitionRunning(); },
            options_.untilTimeout);
        if (!ok) return "time-out waiting for scene " + name;
        return std::nullopt;
    }
    if (c.verb == "until" && w[0] == "beat") {
        float beat = std::stof(w[1]);
        bool ok = host_.StepUntil(
            [&] {
                auto b = quor::Game::SongBeat();
                return b && *b >= beat;
            },
            options_.untilTimeout);
        if (!ok) return "time-out waiting for beat " + w[1];
        return std::nullopt;
    }
    if (c.verb == "tap") return Tap(c);
    if (c.verb == "key") {
        bool known = w.size() == 1 ? (host_.KeyPress(w[0]), true) : host_.Key(w[0], w[1] == "down");
        if (!known) return "unknown key " + w[0];
        host_.StepFrame();
        return std::nullopt;
    }
    if (c.verb == "draw") {
        host_.drawEveryFrame = w[0] == "on";
        return std::nullopt;
    }
    if (c.verb == "shot") {
        host_.DrawNow();
        if (!host_.SaveScreenshot(w[0])) return "screenshot not written: " + w[0];
        return std::nullopt;
    }
    if (c.verb == "state") {
        PrintState();
        return std::nullopt;
    }
    return "'" + c.verb + "' is not available in this build";
}

std::optional<std::string> Driver::Tap(const Command& c) {
    const auto& w = c.words;
    engine::Vec2 point;
    char* end = nullptr;
    double x = w.size() == 2 ? std::strtod(w[0].c_str(), &end) : 0;
    if (w.size() == 2 && end && *end == 0) {
        point = {static_cast<float>(x), std::stof(w[1])};
    } else {
        std::string name;
        for (const auto& word : w) name += (name.empty() ? "" : " ") + word;
        auto* object = host_.GetEngine().Find(name);
        if (!object) return "no active object named " + name;
        auto rect = engine::ScreenRectOf(*object);
        if (!rect) return "object " + name + " has no place on screen";
        point = rect->Center();
    }
    host_.Tap(point);
    host_.StepFrame();
    host_.StepFrame();
    return std::nullopt;
}

void Driver::PrintState() {
    nlohmann::ordered_json state = quor::Game::State();
    state["errors"] = engine::Log::Count(engine::LogLevel::Error);
    state["warnings"] = engine::Log::Count(engine::LogLevel::Warning);
    out_ << state.dump() << std::endl;
}

}  // namespace drive
