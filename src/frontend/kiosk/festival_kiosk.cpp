#include "frontend/kiosk/festival_kiosk.h"

#include <fmt/format.h>
#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "data/state/data_manager.h"
#include "engine/assets/platform.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "gameplay/loader/level_loader.h"

std::filesystem::path FestivalKiosk::DefaultCaptureRoot() {
#ifdef _WIN32
    return "C:/captureme/todo/";
#else
    return engine::Platform::DataFolder() / "captureme" / "todo" / "";
#endif
}

std::optional<FestivalConfig> FestivalKiosk::ReadSettings(std::string_view json, std::string& error) {
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    FestivalConfig config{DefaultFestivalName, DefaultFestivalCity, DefaultCaptureRoot()};
    const auto text = [&](const char* key, auto apply) {
        if (!settings.contains(key)) return true;
        if (!settings[key].is_string()) {
            error = fmt::format("\"{}\" is not a text", key);
            return false;
        }
        apply(settings[key].get<std::string>());
        return true;
    };
    if (!text("FestivalName", [&](std::string v) { config.FestivalName = std::move(v); }) ||
        !text("FestivalCity", [&](std::string v) { config.FestivalCity = std::move(v); }) ||
        !text("CaptureRoot", [&](std::string v) {
#ifndef _WIN32
            if (!v.empty()) config.CaptureRoot = std::filesystem::path(v) / "";
#endif
        }))
        return std::nullopt;
    return config;
}

bool FestivalKiosk::SetUp() {
    const std::filesystem::path file = engine::Platform::DataFolder() / SettingsFileName;
    if (!engine::Platform::IsFile(file)) return false;
    const engine::FileRead<std::string> read = engine::Platform::ReadText(file);
    std::string error = read.error;
    std::optional<FestivalConfig> config = read ? ReadSettings(read.data, error) : std::nullopt;
    if (!config) {
        engine::Log::Error("The festival settings {} cannot be used ({}): the game stays the phone game",
                           file.string(), error);
        return false;
    }
    engine::Log::Info("Festival kiosk: {} in {}, snapshots in {}", config->FestivalName, config->FestivalCity,
                      config->CaptureRoot.string());
    DataManager& data = DataManager::Instance();
    data.MachineType = DataManager::Machine::Festival;
    data.FestivalConfig = std::make_shared<FestivalConfig>(std::move(*config));
    return true;
}

void FestivalKiosk::RegisterStartupHook() {
    static const bool registered = [] {
        engine::Engine::RegisterStartupHook([] { SetUp(); });
        return true;
    }();
    (void)registered;
}

std::string FestivalKiosk::FolderName(const std::tm& t, int random) {
    return fmt::format("{:02}-{:02}-{:04}-{:02}-{:02}-{:02}-{}", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900,
                       t.tm_hour, t.tm_min, t.tm_sec, random);
}

std::string FestivalKiosk::NewCaptureFolder() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    const int random = engine::Engine::Current().random.Range(0, std::numeric_limits<int>::max());
    std::string root = Current().CaptureRoot.generic_string();
    if (!root.empty() && root.back() != '/') root += '/';
    return root + FolderName(local, random) + "/";
}

std::string FestivalKiosk::NextSceneName() {
    return engine::Engine::Current().HasScene(LevelSelectSceneName) ? LevelSelectSceneName
                                                                    : LevelLoader::HubSceneName;
}

FestivalConfig FestivalKiosk::Current() {
    if (DataManager::HasInstance())
        if (const auto& config = DataManager::Instance().FestivalConfig) {
            FestivalConfig current = *config;
            if (current.CaptureRoot.empty()) current.CaptureRoot = DefaultCaptureRoot();
            return current;
        }
    return {DefaultFestivalName, DefaultFestivalCity, DefaultCaptureRoot()};
}
