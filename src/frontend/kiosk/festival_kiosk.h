#pragma once
// The festival machine: a kiosk at a fair's stand that, after each level, takes a snapshot of the result and
// an e-mail address and keeps both in a folder of their own for later sending.
//
// A machine becomes a kiosk through its settings file "festival.json" in the user folder, read once after
// the first scene has loaded; without that file the game is the phone game. Every member is optional:
//
//     {"FestivalName": "Quor Live", "FestivalCity": "Lyon", "CaptureRoot": "/srv/kiosk/todo/"}
//
// Snapshots go to CaptureRoot, which defaults to "captureme/todo/" in the user folder ("C:/captureme/todo/"
// on Windows, where the setting is not read), one folder per address:
//     ROOT + "dd-MM-yyyy-HH-mm-ss" (local time of the save) + "-" + a random number + "/"
// holding "picture.jpg" and "data.json".

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/state/festival_config.h"

struct FestivalKiosk {
    static constexpr const char* SettingsFileName = "festival.json";
    // The kiosk's own texts, for a settings file that leaves them out.
    static constexpr const char* DefaultFestivalName = "Quor Live";
    static constexpr const char* DefaultFestivalCity = "Lyon";
    // The post-level scene of the kiosk, and where it goes on (the hub when the game has no "LevelSelect").
    static constexpr const char* RecapSceneName = "RecapScene";
    static constexpr const char* LevelSelectSceneName = "LevelSelect";

    static std::filesystem::path DefaultCaptureRoot();
    // The settings a file's text gives; none, with the reason, when it is not a JSON object of strings.
    static std::optional<FestivalConfig> ReadSettings(std::string_view json, std::string& error);
    // Makes the running game a kiosk when the user folder holds the settings file: the machine becomes
    // Festival and the global state holds the settings. False when there is no file or it cannot be read
    // (logged as an error).
    static bool SetUp();
    // Registers SetUp as a start-up hook, once per process.
    static void RegisterStartupHook();

    // "dd-MM-yyyy-HH-mm-ss-R", R in decimal.
    static std::string FolderName(const std::tm& localTime, int random);
    // A new capture folder of the current settings (or the defaults), ending with "/": now, in local time,
    // and a number drawn from 0 up to 2147483647 by the engine's generator.
    static std::string NewCaptureFolder();
    // Where the game goes on from the kiosk's screen.
    static std::string NextSceneName();
    // The settings in use: the global state's, else the defaults.
    static FestivalConfig Current();
};
