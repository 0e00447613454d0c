/*
 * Appends each event as one line of JSON to a log in the platform's data folder, reopening the
 * file on every call and returning any failure as text.
 */
#include "engine/assets/analytics.h"

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

FileStatus Analytics::CustomEvent(std::string_view name, const std::map<std::string, AnalyticsValue>& data) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // The visitor stores whichever type the variant holds, so numbers and strings keep their JSON
    // kind.
    for (const auto& [key, value] : data)
        std::visit([&, &key = key](const auto& v) { fields[key] = v; }, value);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const nlohmann::ordered_json line = {
        {"event", name},
        {"time", std::chrono::duration<double>(now).count()},
        {"data", fields},
    };

    const auto file = Platform::DataFolder() / "analytics.log";
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n' << std::flush;
    // Catches a failed open as well as a failed write or flush.
    if (!out) return {fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno))};
    return {};
}

}  // namespace engine
