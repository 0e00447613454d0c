#pragma once
// The backend login and the weekly songs. One lives on a persistent object made by a start-up hook; it
// logs in with the device identifier when it starts, then asks for the server time, which picks one row of
// a fixed 19-row table of five songs. The row changes at 00:00 server time each Tuesday.

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

class BackendSessionManager : public engine::Component {
public:
    static constexpr int WeeklyRowCount = 19;
    static const std::array<std::array<std::string_view, 5>, WeeklyRowCount> WeeklySongRotation;

    // The manager of the loaded scenes (cached while its object lives); null when there is none.
    static BackendSessionManager* Instance();
    // Adds the engine start-up hook that creates the persistent object "BackendSessionManager" once the
    // first scene has loaded; registering again does nothing.
    static void RegisterStartupHook();

    // The row of WeeklySongRotation for a server time: whole weeks since 17 December 2019 00:00, modulo the
    // row count. Weeks before that date count backwards, so every time picks a row.
    static int WeeklyRow(std::chrono::system_clock::time_point serverTime);

    bool WeeklyFreeSongsReady = false;
    std::optional<std::string> WeeklyFreeSong1, WeeklyFreeSong2, WeeklyFreeSong3, WeeklyFreeSong4,
        WeeklyFreeSong5;
    bool IsLoggedIn = false;
    bool LoginProcessing = false;  // a login request is in flight

    // The five weekly ids in order, unset before they are picked.
    std::array<std::optional<std::string>, 5> WeeklyFreeSongs() const;

    void Login();
    // Clears the weekly songs and asks the server for its time, which picks them again.
    void InitRemoteConfig();
    void ResetAllValues();

protected:
    void Start() override;

private:
    void PickWeeklySongs(std::chrono::system_clock::time_point serverTime);
};
