/*
 * Clears the engine's shared log and mutes its echo for as long as one object lives, and filters
 * the entries by level.
 */
#pragma once
// The warnings and errors a test produced, without echoing them.

#include <string>
#include <vector>

#include "engine/core/log.h"

struct LogCapture {
    LogCapture() {
        engine::Log::Clear();
        engine::Log::SetEcho(false);
    }
    // Turns echoing on whatever it was before; the entries stay.
    ~LogCapture() { engine::Log::SetEcho(true); }

    std::vector<std::string> Messages(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& entry : engine::Log::Entries())
            if (entry.level == level) out.push_back(entry.message);
        return out;
    }
};
