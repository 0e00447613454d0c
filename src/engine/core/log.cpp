/*
 * Collects messages in one process-wide state, where a write first raises its level's count, then
 * stores the entry and last prints it if echo is on.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogEntry> entries;
    int counts[3] = {0, 0, 0};
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kKeptEntries = 4096;  // older entries are dropped; counts keep growing

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    s.counts[static_cast<int>(level)]++;
    // Dropping half at once spares a shift on each later write: at 4096 entries the oldest 2048
    // go, and the new one makes 2049.
    if (s.entries.size() >= kKeptEntries)
        s.entries.erase(s.entries.begin(), s.entries.begin() + kKeptEntries / 2);
    s.entries.push_back({level, std::string(message)});
    if (s.echo) {
        static constexpr const char* kPrefix[] = {"info", "warning", "error"};
        // The view need not end in a null, so its length is passed.
        std::fprintf(stderr, "[%s] %.*s\n", kPrefix[static_cast<int>(level)],
                     static_cast<int>(message.size()), message.data());
    }
}

int Log::Count(LogLevel level) {
    return State().counts[static_cast<int>(level)];
}
const std::vector<LogEntry>& Log::Entries() {
    return State().entries;
}
void Log::Clear() {
    auto& s = State();
    s.entries.clear();
    s.counts[0] = s.counts[1] = s.counts[2] = 0;
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

}  // namespace engine
