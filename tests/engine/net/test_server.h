#pragma once
// A local HTTP server on 127.0.0.1 (a free port) with the routes the network tests need, and a helper
// that polls the running requests the way the frame loop does.

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/web_request.h"

namespace testing_net {

class TestServer {
public:
    // The body of "/song": 256 KiB sent in 16 slow pieces, so a client sees it arrive.
    static std::string SlowBody() {
        std::string body(256 * 1024, '\0');
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
        return body;
    }

    explicit TestServer(std::string archive = {}) : archive_(std::move(archive)) {
        // One request per connection: a kept-alive connection would hold up stop() for seconds.
        server_.set_keep_alive_max_count(1);
        server_.Get("/song", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(slowBody_.size(), "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (stopping_) return false;
                                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                         sink.write(slowBody_.data() + offset,
                                                    std::min<size_t>(16 * 1024, slowBody_.size() - offset));
                                         return true;
                                     });
        });
        server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(fmt::format("{}|{}|{}", req.get_header_value("X-Quor"), req.body,
                                        req.get_header_value("Content-Type")),
                            "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server fault", "text/plain");
        });
        // Answers with headers, then never sends a byte of the body.
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [this](size_t, size_t, httplib::DataSink&) {
                                         while (!stopping_)
                                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                         return false;
                                     });
        });
        // Announces 100000 bytes, sends 1000, then closes the connection.
        server_.Get("/cut", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100000, "application/zip",
                                     [this](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(archive_.data(), std::min<size_t>(1000, archive_.size()));
                                         return false;
                                     });
        });
        server_.Get("/bundle", [this](const httplib::Request&, httplib::Response& res) {
            ++bundleRequests;
            res.set_content(archive_, "application/zip");
        });
        server_.Get("/notzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("this is not an archive", "application/zip");
        });

        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the accept loop runs, and the destructor's join would then wait for
        // ever: on a loaded machine the thread can start after the test's last request.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

    std::atomic<int> bundleRequests{0};  // counted before the answer is sent

private:
    httplib::Server server_;
    std::string archive_;
    std::string slowBody_ = SlowBody();
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

// Polls as the frame loop does until `done` holds; false if it still does not after `seconds` (a guard
// against a hung test, not a measure of speed).
inline bool PollUntil(const std::function<bool()>& done, double seconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::WebRequests::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_net
