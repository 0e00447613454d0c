#pragma once
// The game backend: device login, server time and download addresses of content, plus the content
// itself. One JSON-over-HTTP server, run by `quor-backend` or started inside the game on a free loopback
// port. The protocol is described in tools/backend/README.md.
//
// Accounts, sessions and download tickets live in memory for the life of the server. An address is given
// only to a logged-in device; it carries a ticket that opens that one piece of content for a while.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

struct ServerOptions {
    std::string host = "127.0.0.1";  // loopback unless told otherwise
    int port = 0;                    // 0: any free port
    std::filesystem::path content;   // content keys resolve inside this folder
    // The time the server reports, when fixed (a scripted run that wants the same weekly songs).
    std::optional<std::chrono::system_clock::time_point> fixedTime;
    std::size_t bytesPerSecond = 0;             // content transfer rate; 0: as fast as possible
    std::chrono::seconds ticketLifetime{600};   // how long a download address stays valid
    int idleKeepAliveSeconds = 1;               // how long an idle connection is kept (and holds up Stop)
    std::function<void(std::string_view)> log;  // one line per request when set
};

class BackendServer {
public:
    explicit BackendServer(ServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Binds, then serves from a thread of its own. Returns an error text naming the address, or "".
    std::string Start();
    // Stops serving; transfers still running are cut.
    void Stop();

    int Port() const;
    // "http://HOST:PORT"
    std::string Url() const;

    int LoginCount() const;
    int ContentDownloadCount() const;  // content transfers started

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Starts a server on a free loopback port for the game itself, serving `content`; null (and the reason in
// `error`) when it cannot bind.
std::unique_ptr<BackendServer> StartEmbeddedBackend(const std::filesystem::path& content, std::string& error);

}  // namespace backend
