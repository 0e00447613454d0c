/*
 * Runs an HTTP server on a thread of its own, whose handlers are methods of State. A client logs
 * in for a session token, trades the token and a content key for an address with a ticket in it,
 * then downloads from that address; the download checks the ticket, not the session. Handlers run
 * on several threads: the maps and the random generator are used under one mutex, while counters
 * and the stop flag are atomics. Start binds before it launches the thread, and Stop raises the
 * flag before it joins, so that running transfers let go.
 */
#include "backend/backend_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "backend/content_folder.h"

namespace backend {

namespace {

using json = nlohmann::json;
using SystemClock = std::chrono::system_clock;
using SteadyClock = std::chrono::steady_clock;

// The most that one call of the content provider reads and sends, and so the buffer each transfer
// needs at a time.
constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kMaxDeviceIdLength = 128;
constexpr size_t kMaxRequestBytes = 64 * 1024;  // every call's body is a small JSON object

// "2019-12-17T00:00:00.000Z"
std::string IsoTime(SystemClock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past even before 1970, where a plain cast rounds towards zero. One
    // millisecond before 1970 thus gives the day 1969-12-31 and the clock 23:59:59.999, not a
    // negative time.
    const auto milliseconds = floor<std::chrono::milliseconds>(time);
    const auto day = floor<days>(milliseconds);
    const year_month_day date(day);
    const hh_mm_ss clock(milliseconds - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

void Reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// Gives refusals one JSON shape. Handlers write `return Refuse(...)`, which works because both
// return void.
void Refuse(httplib::Response& response, int status, std::string_view message) {
    Reply(response, status, json{{"error", message}});
}

// The JSON object of a request body, or nullopt (and a refusal) when the body is not one.
std::optional<json> BodyObject(const httplib::Request& request, httplib::Response& response) {
    // With exceptions off, malformed text yields a discarded value that is not an object, so it
    // takes the same 400 path as a valid array or number.
    json body = json::parse(request.body, nullptr, /*allow_exceptions=*/false);
    if (!body.is_object()) {
        Refuse(response, 400, "The request body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// The host and port the client used, for addresses it can reach; the server's own when absent or odd.
std::string ReachableHost(const httplib::Request& request, const std::string& fallback) {
    std::string host = request.get_header_value("Host");
    // The value is pasted into an address, so only characters of a host name, a port or a
    // bracketed IPv6 address pass: "localhost:8080" is used, "a/b" gives the fallback. The cast to
    // unsigned char matters because isalnum is undefined for negative values.
    const bool plain =
        !host.empty() && host.size() < 256 && std::all_of(host.begin(), host.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':' || c == '-' ||
                   c == '[' || c == ']';
        });
    return plain ? host : fallback;
}

}  // namespace

// The handlers capture `this`, so a State must stay at one place in memory; BackendServer holds it
// by pointer.
struct BackendServer::State {
    struct Ticket {
        std::string key;
        // On the steady clock, so setting the system time neither ends nor prolongs a ticket.
        SteadyClock::time_point expires;
    };

    ServerOptions options;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<int> port{0};
    std::atomic<int> logins{0};
    std::atomic<int> downloads{0};
    // Tells Start to give up waiting when listening ends without the server ever being seen
    // running.
    std::atomic<bool> listenEnded{false};
    // Needs no lock: only Bind uses it, on the thread that calls Start.
    bool bound = false;

    std::mutex mutex;  // guards what follows: requests are served from several threads
    std::map<std::string, std::string> accounts;  // device id -> player id
    std::map<std::string, std::string> sessions;  // session token -> player id
    std::map<std::string, Ticket> tickets;        // ticket -> the content it opens
    std::mt19937_64 random{std::random_device{}()};

    explicit State(ServerOptions o) : options(std::move(o)) {
        server.set_keep_alive_timeout(options.idleKeepAliveSeconds);
        server.set_payload_max_length(kMaxRequestBytes);
        // Address reuse only: a port that another server listens on must be refused, not shared.
        server.set_socket_options([](socket_t socket) {
            int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        server.Post("/login/device", [this](const auto& rq, auto& rs) { Login(rq, rs); });
        server.Get("/time", [this](const auto& rq, auto& rs) { Time(rq, rs); });
        server.Post("/content/address", [this](const auto& rq, auto& rs) { Address(rq, rs); });
        // (.+) also matches slashes, so a key such as "songs/a" arrives whole as the first match.
        server.Get(R"(/content/(.+))", [this](const auto& rq, auto& rs) { Content(rq, rs); });
        if (options.log) {
            // The path comes without its query, so tickets do not appear in the log.
            server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
                options.log(fmt::format("{} {} {}", request.method, request.path, response.status));
            });
        }
    }

    // Takes the mutex itself, which is not recursive: calling this with the lock held would
    // deadlock. Zero padding keeps the result at 32 digits.
    std::string RandomHex() {
        std::lock_guard lock(mutex);
        return fmt::format("{:016x}{:016x}", random(), random());
    }

    std::string Bind() {
        if (bound) return "";
        // The library returns the chosen port for "any port" but only a bool for a given one, so
        // both are brought to one form: the port, or -1 on failure.
        const int at = options.port == 0
                           ? server.bind_to_any_port(options.host)
                           : (server.bind_to_port(options.host, options.port) ? options.port : -1);
        if (at < 0) return fmt::format("Cannot listen on {} port {}", options.host, options.port);
        port = at;
        bound = true;
        return "";
    }

    // An address bound on every interface is reached through the loopback one.
    std::string OwnHost() const {
        const std::string& host = options.host;
        return fmt::format("{}:{}",
                           host == "0.0.0.0" ? "127.0.0.1"
                           : host == "::"    ? "[::1]"
                                             : host,
                           port.load());
    }

    void Login(const httplib::Request& request, httplib::Response& response) {
        auto body = BodyObject(request, response);
        if (!body) return;
        // A missing deviceId becomes null here and is refused below as not a string.
        const json& device = (*body)["deviceId"];
        // The type test must come first, as get_ref throws on any other type. The length counts
        // bytes, not characters.
        if (!device.is_string() || device.get_ref<const std::string&>().empty() ||
            device.get_ref<const std::string&>().size() > kMaxDeviceIdLength)
            return Refuse(response, 400, "A device login needs a deviceId");
        const std::string deviceId = device;
        const bool create = body->value("createAccount", false);

        std::string player;
        bool created = false;
        // Drawn before the lock is taken, since RandomHex locks too.
        const std::string token = RandomHex();
        {
            // Lookup and creation share one lock, so two first logins of a device at the same
            // moment end with one account.
            std::lock_guard lock(mutex);
            if (auto found = accounts.find(deviceId); found != accounts.end()) {
                player = found->second;
            } else if (create) {
                // Uses the generator directly because the mutex is already held.
                player = fmt::format("{:016X}", random());
                accounts.emplace(deviceId, player);
                created = true;
            } else {
                return Refuse(response, 404, "No account is linked to this device");
            }
            // Each login adds a session; earlier tokens of the same player stay valid.
            sessions.emplace(token, player);
        }
        ++logins;
        Reply(response, 200, json{{"sessionToken", token}, {"playerId", player}, {"newlyCreated", created}});
    }

    void Time(const httplib::Request&, httplib::Response& response) {
        // The clock is read once, so both fields of the reply tell the same moment.
        const auto now = options.fixedTime.value_or(SystemClock::now());
        const auto milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
        Reply(response, 200, json{{"time", IsoTime(now)}, {"unixMilliseconds", milliseconds.count()}});
    }

    bool LoggedIn(const httplib::Request& request) {
        const std::string authorization = request.get_header_value("Authorization");
        constexpr std::string_view kBearer = "Bearer ";
        // Also guarantees that the text is long enough for the substr below.
        if (!authorization.starts_with(kBearer)) return false;
        std::lock_guard lock(mutex);
        return sessions.contains(authorization.substr(kBearer.size()));
    }

    void Address(const httplib::Request& request, httplib::Response& response) {
        if (!LoggedIn(request)) return Refuse(response, 401, "Log in before asking for content");
        auto body = BodyObject(request, response);
        if (!body) return;
        const json& key = (*body)["key"];
        // The key's form is checked before it is resolved against the content folder.
        if (!key.is_string() || !IsValidContentKey(key.get_ref<const std::string&>()))
            return Refuse(response, 400, "The content key is not valid");
        if (!ResolveContentKey(options.content, key.get_ref<const std::string&>()))
            return Refuse(response, 404,
                          fmt::format("No content has the key {}", key.get_ref<const std::string&>()));

        const std::string ticket = RandomHex();
        {
            std::lock_guard lock(mutex);
            const auto now = SteadyClock::now();
            // Expired tickets are swept out whenever a new one is made, so the map does not keep
            // growing with old addresses.
            std::erase_if(tickets, [&](const auto& entry) { return entry.second.expires <= now; });
            tickets[ticket] = Ticket{key, now + options.ticketLifetime};
        }
        Reply(response, 200,
              json{{"url", fmt::format("http://{}/content/{}?ticket={}", ReachableHost(request, OwnHost()),
                                       key.get_ref<const std::string&>(), ticket)}});
    }

    // The ticket is not used up: its address can be fetched again until it expires. It opens only
    // the key it was made for.
    bool TicketOpens(const std::string& ticket, const std::string& key) {
        std::lock_guard lock(mutex);
        const auto found = tickets.find(ticket);
        return found != tickets.end() && found->second.key == key &&
               found->second.expires > SteadyClock::now();
    }

    void Content(const httplib::Request& request, httplib::Response& response) {
        const std::string key = request.matches[1];
        if (!TicketOpens(request.get_param_value("ticket"), key))
            return Refuse(response, 403, "This address is not valid (or no longer)");
        // Resolved again, because the file may have gone since the address was given.
        const auto file = ResolveContentKey(options.content, key);
        if (!file) return Refuse(response, 404, fmt::format("No content has the key {}", key));
        // Shared because the provider is stored as a std::function, which needs a copyable
        // callable, and a stream cannot be copied. It must also outlive this method, as the body
        // is sent after it returns.
        auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
        std::error_code error;
        const auto size = std::filesystem::file_size(*file, error);
        if (!*stream || error) return Refuse(response, 500, "The content cannot be read");

        // Counts the transfer as it begins, even if it is cut later.
        ++downloads;
        const auto started = SteadyClock::now();
        response.set_content_provider(
            static_cast<size_t>(size), "application/zip",
            [this, stream, started](size_t offset, size_t length, httplib::DataSink& sink) {
                size_t chunk = std::min(length, kChunkBytes);
                if (const size_t rate = options.bytesPerSecond) {
                    // A twentieth of the rate is about 50 ms of data: 5,000 bytes at 100,000 a
                    // second. The minimum of 1 keeps rates under 20 from giving empty chunks.
                    chunk = std::min(chunk, std::max<size_t>(1, rate / 20));
                    // Byte `offset` may leave offset / rate seconds after the start.
                    const auto due =
                        started + std::chrono::duration_cast<SteadyClock::duration>(
                                      std::chrono::duration<double>(double(offset) / double(rate)));
                    // At 100,000 bytes a second, offset 50,000 waits until 0.5 s after the start.
                    // Reckoning from the start rather than the last chunk keeps small delays from
                    // adding up. Sleeping at most 20 ms at a time lets a stop be noticed soon.
                    while (!stopping && SteadyClock::now() < due)
                        std::this_thread::sleep_for(std::min<SteadyClock::duration>(
                            due - SteadyClock::now(), std::chrono::milliseconds(20)));
                }
                if (stopping) return false;  // cuts the connection
                std::string buffer(chunk, '\0');
                stream->seekg(static_cast<std::streamoff>(offset));
                stream->read(buffer.data(), static_cast<std::streamsize>(chunk));
                // Nothing read, for instance because the file has shrunk, ends the transfer
                // instead of repeating the same offset.
                if (stream->gcount() <= 0) return false;
                return sink.write(buffer.data(), static_cast<size_t>(stream->gcount()));
            });
    }
};

BackendServer::BackendServer(ServerOptions options) : state_(std::make_unique<State>(std::move(options))) {}

// Destroying a std::thread that is still joinable ends the program, so the thread must be joined
// before State goes.
BackendServer::~BackendServer() {
    Stop();
}

std::string BackendServer::Start() {
    // A second call while the thread exists changes nothing and reports success.
    if (state_->thread.joinable()) return "";
    // Bound on this thread, so that the port is known, or the failure reported, when Start returns.
    if (std::string error = state_->Bind(); !error.empty()) return error;
    state_->thread = std::thread([this] {
        state_->server.listen_after_bind();
        // Reached when listening fails as well as after a stop, so the wait below cannot last for
        // ever.
        state_->listenEnded = true;
    });
    // Stop() only reaches a server that already listens: wait for it.
    while (!state_->server.is_running() && !state_->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return "";
}

void BackendServer::Stop() {
    // Set before the join: a slowed transfer watches this flag, and the join could otherwise wait
    // until it had been sent in full.
    state_->stopping = true;
    state_->server.stop();
    // The test makes a repeated Stop harmless, such as the destructor's after an explicit one.
    if (state_->thread.joinable()) state_->thread.join();
}

// 0 until Start has bound the server; afterwards the real port, even when any free one was asked
// for.
int BackendServer::Port() const {
    return state_->port;
}

std::string BackendServer::Url() const {
    return "http://" + state_->OwnHost();
}

int BackendServer::LoginCount() const {
    return state_->logins;
}

int BackendServer::ContentDownloadCount() const {
    return state_->downloads;
}

std::unique_ptr<BackendServer> StartEmbeddedBackend(const std::filesystem::path& content,
                                                    std::string& error) {
    // The defaults already mean loopback and any free port, so only the folder is set.
    ServerOptions options;
    options.content = content;
    auto server = std::make_unique<BackendServer>(std::move(options));
    // Overwrites `error` on success too, leaving it empty.
    error = server->Start();
    if (!error.empty()) return nullptr;
    return server;
}

}  // namespace backend
