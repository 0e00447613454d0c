/*
 * Turns each backend operation into one HTTP request and hands its checked JSON reply to a success
 * or a failure callback. The operations share Call, which finds the base address, adds the headers
 * and handles failed requests, while each operation picks its own members out of the reply. The
 * session token and the embedded backend's address live in one shared state. A device login stores
 * the token that a later content address request sends, so the login has to come first.
 */
#include "data/songs/backend_client.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/net/web_request.h"

namespace {

using json = nlohmann::json;

struct ClientState {
    std::function<std::string()> startEmbedded;
    // Unset means the starter has not run; an empty text means it ran and failed, which keeps
    // Address from running it again until Reset.
    std::optional<std::string> embeddedAddress;  // set once the starter has run
    std::string sessionToken;
};

ClientState& State() {
    static ClientState state;
    return state;
}

// Sends one call; `answer` gets the answer's JSON object.
void Call(engine::HttpMethod method, const std::string& path, const json& body, bool withSession,
          std::function<void(const json&)> answer, BackendClient::Failure failure) {
    // May run the embedded starter right here, so the first call can take as long as the starter
    // does.
    const std::string base = BackendClient::Address();
    if (base.empty()) {
        failure(
            BackendError{0, "No game backend is set: QUOR_BACKEND_URL is empty and none runs in the game"});
        return;
    }
    // Only a POST carries the body; the null JSON that GetTime passes is never written out.
    auto request = method == engine::HttpMethod::Post ? engine::WebRequest::Post(base + path, body.dump())
                                                      : engine::WebRequest::Create(method, base + path);
    request->headers["Accept"] = "application/json";
    if (withSession) request->headers["Authorization"] = "Bearer " + State().sessionToken;
    request->stallTimeoutSeconds = BackendClient::stallTimeoutSeconds;
    // The path is copied because the caller's string is a temporary that is gone by the time the
    // answer arrives.
    request->onDone = [path, answer = std::move(answer),
                       failure = std::move(failure)](engine::WebRequest& done) {
        // Parsed before the error check because a failed request may still bring a JSON body whose
        // "error" text explains it; that text is then added in brackets.
        const json reply = json::parse(done.Text(), nullptr, /*allow_exceptions=*/false);
        if (!done.Error().empty()) {
            std::string message = fmt::format("{} failed: {}", path, done.Error());
            if (reply.is_object() && reply.contains("error") && reply["error"].is_string())
                message += fmt::format(" ({})", reply["error"].get<std::string>());
            return failure(BackendError{done.ResponseCode(), std::move(message)});
        }
        if (!reply.is_object())
            return failure(
                BackendError{done.ResponseCode(), fmt::format("{} answered no JSON object", path)});
        answer(reply);
    };
    request->Send();
}

// Reads a member only when its JSON type fits, with no conversion: a missing name, or a number
// sent as the text "5", gives nullopt. The argument must already be known to be an object.
template <typename T>
std::optional<T> Member(const json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) return found->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) return found->get<bool>();
    } else {
        // A value written as 5.0 is a floating-point number to the parser and gives nullopt too.
        if (found->is_number_integer()) return found->get<T>();
    }
    return std::nullopt;
}

}  // namespace

std::string BackendError::Report() const {
    return httpStatus ? fmt::format("{} [HTTP {}]", message, httpStatus) : message;
}

void BackendClient::SetEmbeddedBackend(std::function<std::string()> start) {
    State().startEmbedded = std::move(start);
}

std::string BackendClient::Address() {
    // The variable is read on each call and wins even when an embedded backend is already running;
    // an empty value counts as unset.
    if (const char* url = std::getenv("QUOR_BACKEND_URL"); url && *url) {
        // The request paths begin with a slash, so trailing ones are cut here to keep the joined
        // address from containing "//time".
        std::string address = url;
        while (address.ends_with('/')) address.pop_back();
        return address;
    }
    auto& state = State();
    if (!state.embeddedAddress && state.startEmbedded) {
        state.embeddedAddress = state.startEmbedded();
        if (state.embeddedAddress->empty()) engine::Log::Error("The embedded game backend did not start");
    }
    return state.embeddedAddress.value_or("");
}

void BackendClient::LoginWithDevice(const DeviceLogin& login, std::function<void(const LoginResult&)> success,
                                    Failure failure) {
    const json body = {{"deviceId", login.deviceId},
                       {"deviceModel", login.deviceModel},
                       {"operatingSystem", login.operatingSystem},
                       {"createAccount", login.createAccount}};
    // The failure callback is copied into the reply handler as well, since a well-formed reply can
    // still lack the member that is needed. Only one of the two copies is called.
    Call(
        engine::HttpMethod::Post, "/login/device", body, false,
        [success = std::move(success), failure](const json& reply) {
            const auto token = Member<std::string>(reply, "sessionToken");
            if (!token || token->empty()) return failure(BackendError{200, "/login/device gave no session"});
            // Stored before the success callback runs, so that callback can already ask for a
            // content address.
            State().sessionToken = *token;
            // Only the token is required: a missing player id becomes "" and a missing flag
            // becomes false.
            success(LoginResult{Member<std::string>(reply, "playerId").value_or(""),
                                Member<bool>(reply, "newlyCreated").value_or(false)});
        },
        failure);
}

void BackendClient::GetTime(std::function<void(std::chrono::system_clock::time_point)> success,
                            Failure failure) {
    Call(
        engine::HttpMethod::Get, "/time", json(), false,
        [success = std::move(success), failure](const json& reply) {
            const auto milliseconds = Member<long long>(reply, "unixMilliseconds");
            if (!milliseconds) return failure(BackendError{200, "/time gave no time"});
            // The system clock counts from the Unix epoch, so the number becomes a time point
            // without any offset.
            success(std::chrono::system_clock::time_point(std::chrono::milliseconds(*milliseconds)));
        },
        failure);
}

void BackendClient::GetContentDownloadUrl(const std::string& key, bool thruCdn,
                                          std::function<void(const std::string&)> success, Failure failure) {
    Call(
        engine::HttpMethod::Post, "/content/address", json{{"key", key}, {"thruCdn", thruCdn}}, true,
        [success = std::move(success), failure, key](const json& reply) {
            const auto url = Member<std::string>(reply, "url");
            if (!url || url->empty())
                return failure(
                    BackendError{200, fmt::format("/content/address gave no address for {}", key)});
            success(*url);
        },
        failure);
}

bool BackendClient::HasSession() {
    return !State().sessionToken.empty();
}

void BackendClient::Reset() {
    State().sessionToken.clear();
    State().embeddedAddress.reset();
}
