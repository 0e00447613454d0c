#pragma once
// Web requests over HTTP(S) and file:// addresses, advanced by WebRequests::Poll() once a frame on the
// main thread. A poll never waits for the network; every result, and every onDone callback, is delivered
// inside a poll, on the main thread.
//
//   auto request = engine::WebRequest::Get(url);
//   request->headers["Accept"] = "application/json";
//   request->Send();
//   co_await request;  // in a routine
//   if (!request->Error().empty()) ...
//
// A request that receives nothing for stallTimeoutSeconds (connecting included) ends with an error.
// An HTTP status of 400 or more is an error "HTTP <status>" (the body stays readable).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Engine;

enum class HttpMethod { Get, Post, Put, Delete, Head };

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Create(HttpMethod method, std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url) {
        return Create(HttpMethod::Get, std::move(url));
    }
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // --- settings, read by Send()
    HttpMethod method;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    double stallTimeoutSeconds = 15;
    // When set, the response body streams into this file instead of memory.
    std::filesystem::path downloadFile;
    // Runs once the request has ended (success, failure or abort), inside WebRequests::Poll.
    std::function<void(WebRequest&)> onDone;

    // Starts the transfer; sending twice is ignored with a warning.
    void Send();
    // Ends a running request with the error "Request aborted".
    void Abort();

    // --- results
    bool IsDone() const { return done_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    // Download progress 0..1: bytes received over the announced length (0 while the length is unknown),
    // 1 once the request has succeeded.
    float Progress() const;
    const std::string& Error() const { return error_; }
    long ResponseCode() const { return responseCode_; }
    std::uint64_t BytesReceived() const { return received_; }
    // The body kept in memory (empty when it went to downloadFile).
    const std::string& Text() const { return response_; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(response_.data()), response_.size()};
    }
    // A response header by name, in any case.
    std::optional<std::string> ResponseHeader(std::string_view name) const;

private:
    friend class WebRequests;
    WebRequest(HttpMethod method, std::string url);

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    void Finish(std::string error);
    void Release();
    void UpdateProgress(std::chrono::steady_clock::time_point now);

    void* easy_ = nullptr;        // CURL*, while running
    void* headerList_ = nullptr;  // curl_slist*
    std::FILE* file_ = nullptr;   // open downloadFile, while running
    std::string fileError_;       // why writing downloadFile failed
    char curlError_[256] = {};
    bool sent_ = false;
    bool done_ = false;
    std::string error_;
    long responseCode_ = 0;
    std::string sentBody_;  // what curl reads from while the request runs
    std::string response_;
    std::map<std::string, std::string> responseHeaders_;  // lower-case names
    std::uint64_t received_ = 0;
    std::int64_t expected_ = -1;  // announced length, -1 while unknown
    std::uint64_t activity_ = 0;  // bytes moved either way, headers included
    std::uint64_t lastActivityBytes_ = 0;
    std::chrono::steady_clock::time_point lastActivity_;
};

// The running requests.
class WebRequests {
public:
    // Advances every running request and delivers finished ones; call once a frame.
    static void Poll();
    // Makes Poll run at the start of every frame of this engine.
    static void InstallIn(Engine& engine);
    static int RunningCount();
    // Aborts every running request and drops undelivered callbacks (tear-down).
    static void AbortAll();
};

}  // namespace engine
