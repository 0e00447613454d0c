#pragma once
// Analytics events stay on the machine: each one is appended as a JSON line to "analytics.log" in the
// per-user data folder, {"event": name, "time": seconds since 1970, "data": {...}}.

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/assets/platform.h"

namespace engine {

using AnalyticsValue = std::variant<bool, long long, double, std::string>;

class Analytics {
public:
    // An error names the log file and the cause; the event is then lost.
    static FileStatus CustomEvent(std::string_view name, const std::map<std::string, AnalyticsValue>& data);
};

}  // namespace engine
