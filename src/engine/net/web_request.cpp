/*
 * Runs HTTP and file transfers on one shared curl multi handle without blocking. Send configures
 * an easy handle and puts the request in the running list, which keeps it alive even if the caller
 * lets go of it. Poll lets curl move data through OnBody and OnHeader, then ends requests that
 * completed or stalled. Finish settles the error text, releases the handles and file, and moves
 * the request to the finished list, from which Poll calls onDone. The lists have no lock, so calls
 * belong on one thread.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Plain so that requests released during the state's own destruction still see it.
CURLM* gMulti = nullptr;

struct NetState {
    std::vector<std::shared_ptr<WebRequest>> running;
    std::vector<std::shared_ptr<WebRequest>> finished;  // their onDone is still to run

    ~NetState() {
        // Requests still running at exit release their handles while the multi handle exists.
        running.clear();
        finished.clear();
        if (gMulti) curl_multi_cleanup(gMulti);
        gMulti = nullptr;
    }
};

NetState& State() {
    static NetState state;
    return state;
}

CURLM* Multi() {
    if (!gMulti) {
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised) Log::Error("The network library failed to start");
        gMulti = curl_multi_init();
    }
    return gMulti;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

// Loopback never goes through a proxy, whatever the environment says about other hosts.
const std::string& NoProxyList() {
    // Built once, so later changes to the environment have no effect. With no_proxy set to
    // intranet, the list is intranet followed by the three loopback names; an empty variable
    // counts as unset.
    static const std::string list = [] {
        std::string hosts = "localhost,127.0.0.1,::1";
        for (const char* name : {"no_proxy", "NO_PROXY"})
            if (const char* env = std::getenv(name); env && *env) return std::string(env) + "," + hosts;
        return hosts;
    }();
    return list;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Create(HttpMethod method, std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(method, std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto request = Create(HttpMethod::Post, std::move(url));
    request->body = std::move(body);
    request->headers["Content-Type"] = std::move(contentType);
    return request;
}

WebRequest::WebRequest(HttpMethod method, std::string url) : method(method), url(std::move(url)) {}

WebRequest::~WebRequest() {
    Release();
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    if (request.file_) {
        if (std::fwrite(data, 1, bytes, request.file_) != bytes) {
            request.fileError_ =
                fmt::format("Cannot write {}: {}", request.downloadFile.string(), std::strerror(errno));
            return 0;  // makes curl end the transfer
        }
    } else {
        request.response_.append(data, bytes);
    }
    request.received_ += bytes;
    request.activity_ += bytes;
    return bytes;
}

// Gets one header line per call. "Content-Type: text/html" is stored as content-type with the
// value text/html. The split is at the first colon, so a value may hold colons, and a repeated
// name keeps its last value.
size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    request.activity_ += bytes;
    if (line.starts_with("HTTP/")) {
        request.responseHeaders_.clear();  // a new response: a redirect was followed
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        request.responseHeaders_[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
    }
    return bytes;
}

void WebRequest::Send() {
    if (sent_) {
        Log::Warning("Web request to {} sent twice", url);
        return;
    }
    sent_ = true;
    lastActivity_ = std::chrono::steady_clock::now();
    auto& state = State();
    // Listed before anything can fail, so that an early Finish below moves the request to the
    // finished list and its onDone runs in a later poll, not inside Send.
    state.running.push_back(shared_from_this());

    CURLM* multi = Multi();
    CURL* easy = multi ? curl_easy_init() : nullptr;
    if (!easy) return Finish("The network is not available");
    if (!downloadFile.empty()) {
        file_ = std::fopen(downloadFile.c_str(), "wb");
        if (!file_) {
            // easy_ is not set yet, so Release would miss this handle.
            curl_easy_cleanup(easy);
            return Finish(fmt::format("Cannot write {}: {}", downloadFile.string(), std::strerror(errno)));
        }
    }
    easy_ = easy;
    // Curl reads the body from this buffer without copying it, so the caller may change body after
    // Send.
    sentBody_ = body;

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Poll gets the request back from this raw pointer, which stays valid because the running list
    // holds the request until Finish has removed the handle.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A file address is accepted only as the starting address; a redirect from a server cannot
    // lead to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxyList().c_str());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quor");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    const bool hasBody = method == HttpMethod::Post || method == HttpMethod::Put ||
                         (method == HttpMethod::Delete && !sentBody_.empty());
    if (hasBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sentBody_.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sentBody_.size()));
    }
    switch (method) {
        case HttpMethod::Get:
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
            break;
        case HttpMethod::Put:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    // Without this curl waits for a "100 Continue" before sending a large body.
    if (hasBody) list = curl_slist_append(list, "Expect:");
    // Curl uses the list without copying it, so it is kept until Release has cleaned up the easy
    // handle.
    headerList_ = list;
    if (list) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (const CURLMcode code = curl_multi_add_handle(multi, easy); code != CURLM_OK)
        Finish(curl_multi_strerror(code));
}

// A request that was not sent takes the same way out: it joins the running list first, its onDone
// still runs in a poll, and a later Send only logs the warning.
void WebRequest::Abort() {
    if (done_) return;
    if (!sent_) {
        sent_ = true;
        State().running.push_back(shared_from_this());
    }
    Finish("Request aborted");
}

// With 300 of 1200 bytes received this gives 0.25. A length of -1 or 0 gives 0 until the request
// succeeds, which also avoids dividing by zero.
float WebRequest::Progress() const {
    if (Succeeded()) return 1;
    if (expected_ <= 0) return 0;
    return std::min(1.0f,
                    static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_)));
}

std::optional<std::string> WebRequest::ResponseHeader(std::string_view name) const {
    if (auto it = responseHeaders_.find(Lower(name)); it != responseHeaders_.end()) return it->second;
    return std::nullopt;
}

// May be called again, since each pointer is nulled once freed. The easy handle leaves the multi
// handle before its cleanup, as curl requires, and the header list is freed after it because the
// handle still points there.
void WebRequest::Release() {
    if (easy_) {
        if (gMulti) curl_multi_remove_handle(gMulti, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }
    if (headerList_) {
        curl_slist_free_all(static_cast<curl_slist*>(headerList_));
        headerList_ = nullptr;
    }
    if (file_) {
        if (std::fclose(file_) != 0 && fileError_.empty())
            fileError_ = fmt::format("Cannot write {}: {}", downloadFile.string(), std::strerror(errno));
        file_ = nullptr;
    }
}

// The order matters: the response code is read while the easy handle exists, and Release comes
// before the fileError_ test because closing the file can set it. A second call does nothing, so a
// request is queued for delivery once.
void WebRequest::Finish(std::string error) {
    if (done_) return;
    if (easy_) curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &responseCode_);
    Release();
    // A failed file write outranks curl's own "failed writing" text.
    if (!fileError_.empty() && error != "Request aborted") error = fileError_;
    // Curl treats a 404 as a completed transfer, so it becomes the error "HTTP 404" here; a
    // transport error keeps its own text.
    if (error.empty() && responseCode_ >= 400) error = fmt::format("HTTP {}", responseCode_);
    error_ = std::move(error);
    done_ = true;

    auto& state = State();
    auto self = shared_from_this();
    std::erase(state.running, self);
    state.finished.push_back(std::move(self));
}

void WebRequest::UpdateProgress(std::chrono::steady_clock::time_point now) {
    if (!easy_) return;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) expected_ = length;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    const std::uint64_t activity = activity_ + static_cast<std::uint64_t>(uploaded);
    // Any change restarts the clock, uploads included. Send started it, so connecting counts too:
    // with the default of 15, a request ends at the first poll more than 15 seconds after a poll
    // last saw its byte total change.
    if (activity != lastActivityBytes_) {
        lastActivityBytes_ = activity;
        lastActivity_ = now;
    } else if (std::chrono::duration<double>(now - lastActivity_).count() > stallTimeoutSeconds) {
        Finish(fmt::format("Timed out: nothing received for {:g} s", stallTimeoutSeconds));
    }
}

void WebRequests::Poll() {
    auto& state = State();
    if (gMulti && !state.running.empty()) {
        int stillRunning = 0;
        curl_multi_perform(gMulti, &stillRunning);

        // Results are copied out first, because Finish removes easy handles from the multi handle
        // and that invalidates curl's messages.
        std::vector<std::pair<WebRequest*, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(gMulti, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            char* owner = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            ended.emplace_back(reinterpret_cast<WebRequest*>(owner), message->data.result);
        }
        for (auto [request, result] : ended) {
            std::string error;
            if (result != CURLE_OK)
                error = request->curlError_[0] ? request->curlError_ : curl_easy_strerror(result);
            request->Finish(std::move(error));
        }

        const auto now = std::chrono::steady_clock::now();
        // Goes over a copy, as a stalled request erases itself from the running list.
        for (auto& request : std::vector(state.running)) request->UpdateProgress(now);
    }

    // Taking the whole list first leaves it free for callbacks that send or abort requests;
    // whatever they finish is delivered in the next poll.
    auto finished = std::move(state.finished);
    state.finished.clear();
    for (auto& request : finished) {
        // Moved out so that it runs once and its captures are freed afterwards, even if they hold
        // the request itself.
        auto onDone = std::move(request->onDone);
        request->onDone = nullptr;
        if (!onDone) continue;
        try {
            onDone(*request);
        } catch (const std::exception& e) {
            Log::Error("Web request to {}: its completion failed: {}", request->url, e.what());
        }
    }
}

void WebRequests::InstallIn(Engine& engine) {
    engine.AddSystem(Phase::BeginFrame, [] { Poll(); });
}

int WebRequests::RunningCount() {
    return static_cast<int>(State().running.size());
}

void WebRequests::AbortAll() {
    auto& state = State();
    for (auto& request : std::vector(state.running)) request->Abort();
    // Abort has just queued these requests, so clearing the list drops their onDone without
    // running it.
    state.finished.clear();
}

}  // namespace engine
