#pragma once
// The game backend's three operations, over HTTP through the engine's web requests: device login, the
// server time and the download address of a content key. Each answers once, through its success or its
// failure callback, on the main thread inside the engine's request poll (a call that cannot even be sent,
// for want of an address, fails before it returns).
//
// The backend is the one QUOR_BACKEND_URL names, else the embedded one the game starts on first use (see
// SetEmbeddedBackend), else none.

#include <chrono>
#include <functional>
#include <string>

struct BackendError {
    long httpStatus = 0;  // 0 when no answer came
    std::string message;

    // One printable line: the message and, when there was an answer, its status.
    std::string Report() const;
};

struct DeviceLogin {
    std::string deviceId;
    std::string deviceModel;
    std::string operatingSystem;
    bool createAccount = true;
};

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
};

class BackendClient {
public:
    using Failure = std::function<void(const BackendError&)>;

    // Seconds without any byte received after which a call fails.
    static inline double stallTimeoutSeconds = 15;

    // Runs at most once, the first time an address is needed while QUOR_BACKEND_URL is unset: starts the
    // embedded backend and gives its address ("" when it could not start).
    static void SetEmbeddedBackend(std::function<std::string()> start);
    // The backend's base address, "" when there is none.
    static std::string Address();

    // A successful login keeps the session that the content address needs.
    static void LoginWithDevice(const DeviceLogin& login, std::function<void(const LoginResult&)> success,
                                Failure failure);
    static void GetTime(std::function<void(std::chrono::system_clock::time_point)> success, Failure failure);
    // `thruCdn` asks for an address on the content-delivery network.
    static void GetContentDownloadUrl(const std::string& key, bool thruCdn,
                                      std::function<void(const std::string&)> success, Failure failure);

    static bool HasSession();
    // Forgets the session and the embedded backend's address (a fresh game in the same process); the
    // starter set with SetEmbeddedBackend may run again.
    static void Reset();
};
