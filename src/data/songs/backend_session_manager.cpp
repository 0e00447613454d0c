/*
 * Logs in to the backend and turns the server's time into the five free songs of the week. Start
 * leads to Login, a successful login to InitRemoteConfig, and the time answer to PickWeeklySongs.
 * The public flags and song fields carry the result, and a song load polls the login flags from
 * frame to frame. Callbacks hold an engine reference and test it first, because an answer can
 * arrive after the component is gone.
 */
#include "data/songs/backend_session_manager.h"

#include "data/songs/backend_client.h"
#include "engine/assets/platform.h"
#include "engine/core/engine.h"

// One row per week, in the order of the five song fields. Adding or removing a row changes the
// modulus and so moves most weeks to another row. WeeklyRowCount has to change with it: with too
// few rows the rest would be filled with empty ids and still compile.
const std::array<std::array<std::string_view, 5>, BackendSessionManager::WeeklyRowCount>
    BackendSessionManager::WeeklySongRotation = {{
        {"korobeiniki", "runforjoy", "solitude", "capriccio", "mega23"},
        {"major9", "hundreddollar", "isocity", "theforce", "kurakura"},
        {"megalonaan", "naive", "veltrane", "keygen21", "nefariouscrown"},
        {"overthesky", "korobeiniki", "capriccio", "powerwithouttheprice", "balladcoolfish"},
        {"godotvalley", "veltrane", "hundreddollar", "mega23", "solitude"},
        {"runforjoy", "major9", "kurakura", "nefariouscrown", "8bitdojo"},
        {"powerwithouttheprice", "megalonaan", "korobeiniki", "naive", "makingmusic"},
        {"capriccio", "solitude", "veltrane", "keygen19", "kurakura"},
        {"hundreddollar", "theforce", "ocean", "isocity", "mega23"},
        {"blackhattower", "keygen21", "major9", "korobeiniki", "balladcoolfish"},
        {"megalonaan", "veltrane", "runforjoy", "kurakura", "solitude"},
        {"major9", "makingmusic", "capriccio", "godotvalley", "8bitdojo"},
        {"naive", "keygen21", "tolvane", "mega23", "korobeiniki"},
        {"marmite", "megalonaan", "solitude", "veltrane", "ststylemedley"},
        {"overthesky", "major9", "hundreddollar", "theforce", "balladcoolfish"},
        {"runforjoy", "capriccio", "kurakura", "korobeiniki", "keygen20"},
        {"megalonaan", "solitude", "theforce", "ghostghost", "mega23"},
        {"hundreddollar", "powerwithouttheprice", "veltrane", "ocean", "nefariouscrown"},
        {"keygen19", "capriccio", "korobeiniki", "major9", "solitude"},
    }};

namespace {

engine::Ref<BackendSessionManager>& Cached() {
    static engine::Ref<BackendSessionManager> cached;
    return cached;
}

}  // namespace

BackendSessionManager* BackendSessionManager::Instance() {
    // A cached manager whose object is being destroyed is not handed out; the search below runs
    // again instead.
    if (auto* cached = Cached().Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    // A null result is not remembered as an answer: the next call finds the cache empty and
    // searches again.
    Cached() = engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<BackendSessionManager>()
                                        : nullptr;
    return Cached().Get();
}

void BackendSessionManager::RegisterStartupHook() {
    static bool registered = false;
    // Without this guard each further registration would create another persistent manager.
    if (registered) return;
    registered = true;
    engine::Engine::RegisterStartupHook([] {
        auto& engine = engine::Engine::Current();
        auto& object = engine.CreateObject("BackendSessionManager");
        object.AddComponent<BackendSessionManager>();
        engine.DontDestroyOnLoad(object);
    });
}

int BackendSessionManager::WeeklyRow(std::chrono::system_clock::time_point serverTime) {
    using namespace std::chrono;
    constexpr sys_days kFirstWeek = 2019y / December / 17;
    // Rounds down rather than towards zero: one second before the start date is week -1, where a
    // plain cast would give week 0.
    const auto weeks = floor<std::chrono::weeks>(serverTime - kFirstWeek).count();
    // A C++ remainder keeps the sign, hence the second step: week -1 gives -1, then 18, and stays
    // 18; week 20 gives 1, then 20, then 1. The result is always 0 to 18.
    return static_cast<int>(((weeks % WeeklyRowCount) + WeeklyRowCount) % WeeklyRowCount);
}

std::array<std::optional<std::string>, 5> BackendSessionManager::WeeklyFreeSongs() const {
    return {WeeklyFreeSong1, WeeklyFreeSong2, WeeklyFreeSong3, WeeklyFreeSong4, WeeklyFreeSong5};
}

void BackendSessionManager::Start() {
    // A song load may have called Login before this component starts, so a login that is running
    // or done is not repeated.
    if (!LoginProcessing && !IsLoggedIn) Login();
}

void BackendSessionManager::Login() {
    // Set before the request is made, because without a backend address the failure callback runs
    // inside the call below. Set afterwards, the flag would stay true with no request in flight.
    LoginProcessing = true;
    const DeviceLogin login{engine::Platform::DeviceId(), engine::Platform::DeviceModel(),
                            engine::Platform::OperatingSystem(), /*createAccount=*/true};
    engine::Ref<BackendSessionManager> self(this);
    BackendClient::LoginWithDevice(
        login,
        [self](const LoginResult&) {
            if (!self) return;
            self->IsLoggedIn = true;
            self->LoginProcessing = false;
            self->InitRemoteConfig();
        },
        [self](const BackendError& error) {
            if (!self) return;
            // With both flags false, the next song that needs a download starts a new login.
            self->IsLoggedIn = false;
            self->LoginProcessing = false;
            engine::Log::Error("Backend login failed: {}", error.Report());
        });
}

void BackendSessionManager::InitRemoteConfig() {
    // Cleared before asking, so last week's songs do not pass for current ones while the request
    // runs.
    ResetAllValues();
    engine::Ref<BackendSessionManager> self(this);
    BackendClient::GetTime(
        [self](std::chrono::system_clock::time_point serverTime) {
            if (self) self->PickWeeklySongs(serverTime);
        },
        [self](const BackendError&) {
            if (self) self->ResetAllValues();
        });
}

void BackendSessionManager::ResetAllValues() {
    WeeklyFreeSongsReady = false;
    for (auto* song :
         {&WeeklyFreeSong1, &WeeklyFreeSong2, &WeeklyFreeSong3, &WeeklyFreeSong4, &WeeklyFreeSong5})
        song->reset();
}

void BackendSessionManager::PickWeeklySongs(std::chrono::system_clock::time_point serverTime) {
    // WeeklyRow never gives a negative number, so the cast is exact and the index lies inside the
    // table.
    const auto& row = WeeklySongRotation[static_cast<size_t>(WeeklyRow(serverTime))];
    std::optional<std::string>* songs[] = {&WeeklyFreeSong1, &WeeklyFreeSong2, &WeeklyFreeSong3,
                                           &WeeklyFreeSong4, &WeeklyFreeSong5};
    for (size_t i = 0; i < row.size(); ++i) *songs[i] = std::string(row[i]);
    // Raised only after the five fields are filled, so a reader that sees it set finds each of
    // them present.
    WeeklyFreeSongsReady = true;
    engine::Log::Info("Weekly free songs : {} / {} / {} / {} / {}", row[0], row[1], row[2], row[3], row[4]);
}
