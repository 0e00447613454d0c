// quor-backend: the game backend as a program of its own.
#include <CLI/CLI.hpp>

#include <pthread.h>

#include <csignal>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "backend/backend_server.h"

namespace {

// "2020-04-28T12:00:00Z" (UTC); nullopt for anything else.
std::optional<std::chrono::system_clock::time_point> ParseUtc(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
    // The Z has to be the last character: "12:00:00Zx" leaves an x for peek and is refused, as is
    // a text without the Z.
    if (in.fail() || in.get() != 'Z' || in.peek() != EOF) return std::nullopt;
    // timegm reads the fields as UTC, where mktime would apply the machine's time zone.
    return std::chrono::system_clock::from_time_t(timegm(&tm));
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The Quor game backend: device login, server time, content addresses and content"};
    backend::ServerOptions options;
    std::string time;
    bool quiet = false;
    app.add_option("--port", options.port, "Port to listen on (0: any free port)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "Address to listen on")->capture_default_str();
    app.add_option("--bundles", options.content, "Folder of the content to serve")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--time", time, "Fixed server time, UTC, as 2020-04-28T12:00:00Z");
    app.add_option("--rate", options.bytesPerSecond,
                   "Content transfer rate in bytes a second (0: unlimited)");
    app.add_flag("--quiet", quiet, "No line per request");
    CLI11_PARSE(app, argc, argv);

    // Without --time the option stays unset; a time that does not parse ends with code 2, a failed
    // start below with code 1.
    if (!time.empty()) {
        options.fixedTime = ParseUtc(time);
        if (!options.fixedTime) {
            std::cerr << "quor-backend: --time must look like 2020-04-28T12:00:00Z\n";
            return 2;
        }
    }
    if (!quiet) options.log = [](std::string_view line) { std::cerr << line << '\n'; };

    // The stop signals are blocked before the server's threads start, so that they all reach sigwait below.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    backend::BackendServer server(options);
    // Start reports failure as a message; an empty one means the server is running.
    if (std::string error = server.Start(); !error.empty()) {
        std::cerr << "quor-backend: " << error << '\n';
        return 1;
    }
    // The address goes to stdout and log lines to stderr, and endl flushes it, so a program
    // reading a pipe gets it at once.
    std::cout << server.Url() << std::endl;
    int received = 0;
    // The main thread sleeps here until SIGINT or SIGTERM arrives, then stops the server in
    // ordinary code rather than in a signal handler.
    sigwait(&signals, &received);
    server.Stop();
    return 0;
}
