#include "driver.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <thread>

#include "app/game.h"
#include "challenge/fight/level/challenge_descriptor.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "effects/special/special_effect_base.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/host/scripted_host.h"
#include "engine/ui/event_system.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/level_variations.h"

namespace drive {
namespace {

Difficulty DifficultyNamed(const std::string& word) {
    return word == "hard" ? Difficulty::Hard : word == "normal" ? Difficulty::Normal : Difficulty::Easy;
}

// The song of map point N of the classic path: the challenge song of its level variation, else the song
// in that place of the song packs.
std::optional<std::string> LevelSong(int level) {
    for (const auto& [variation, song] : LevelVariations::Get().ChallengeSongs())
        if (variation == LevelVariations::ForChallenge(level)) return song;
    const auto packs = SongPack::All();
    if (level < 1 || static_cast<size_t>(level) > packs.size() * 5) return std::nullopt;
    const SongPack& pack = *packs[static_cast<size_t>(level - 1) / 5];
    return *pack.Songs()[static_cast<size_t>(level - 1) % 5];
}

// A beat as the shortest decimal that reads back as the same float; "-" for an unset bound.
std::string BeatText(std::optional<float> beat) {
    if (!beat) return "-";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, *beat);
    return {text, result.ptr};
}

}  // namespace

Driver::Driver(engine::ScriptedHost& host, std::ostream& out, DriverOptions options)
    : host_(host), out_(out), options_(options) {
    if (options_.realtime) host_.networkWaitSeconds = 0;
}

bool Driver::HubShows(const std::string& word) {
    if (quor::Game::TransitionRunning()) return false;
    const nlohmann::ordered_json hub = quor::Game::State()["hub"];
    if (hub.is_null()) return false;
    const auto& download = hub["download"];
    if (word == "start") return hub["menu"] == "StartScreen";
    if (word == "settings") return hub["menu"] == "Settings";
    if (word == "worlds") return hub["overlay"] == "WorldPreviews";
    if (word == "map") return hub["overlay"] == "Map";
    if (word == "download") return !download.is_null() && download["error"].is_null();
    if (word == "error") return !download.is_null() && !download["error"].is_null();
    return false;
}

bool Driver::Run(const std::vector<Command>& commands, std::ostream& err) {
    for (const auto& c : commands)
        if (auto problem = CheckCommand(c)) {
            err << "line " << c.line << ": " << *problem << " (" << c.text << ")\n";
            return false;
        }
    for (const auto& c : commands) {
        if (auto problem = Execute(c)) {
            err << "line " << c.line << ": " << *problem << " (" << c.text << ")\n";
            return false;
        }
    }
    return true;
}

std::optional<std::string> Driver::Execute(const Command& c) {
    auto& engine = host_.GetEngine();
    const auto& w = c.words;
    if (c.verb == "wait") {
        StepSeconds(std::stod(w[0]));
        return std::nullopt;
    }
    if (c.verb == "until" && w[0] == "scene") {
        const std::string name = w[1];
        bool ok =
            StepUntil([&] { return engine.ActiveScene().Name() == name && !quor::Game::TransitionRunning(); },
                      options_.untilTimeout);
        if (!ok) return "time-out waiting for scene " + name;
        return std::nullopt;
    }
    if (c.verb == "until" && w[0] == "beat") {
        float beat = std::stof(w[1]);
        bool ok = StepUntil(
            [&] {
                auto b = quor::Game::SongBeat();
                return b && *b >= beat;
            },
            options_.untilTimeout);
        if (!ok) return "time-out waiting for beat " + w[1];
        return std::nullopt;
    }
    if (c.verb == "until" && w[0] == "hub") {
        if (!StepUntil([&] { return HubShows(w[1]); }, options_.untilTimeout))
            return "time-out waiting for the hub's " + w[1];
        return std::nullopt;
    }
    if (c.verb == "tap") return Tap(c);
    if (c.verb == "key") {
        bool known = w.size() == 1 ? (host_.KeyPress(w[0]), true) : host_.Key(w[0], w[1] == "down");
        if (!known) return "unknown key " + w[0];
        StepFrame();
        return std::nullopt;
    }
    if (c.verb == "level" || c.verb == "custom") return StartLevel(c);
    if (c.verb == "bot") return Bot(c);
    if (c.verb == "draw") {
        host_.drawEveryFrame = w[0] == "on";
        return std::nullopt;
    }
    if (c.verb == "shot") {
        host_.DrawNow();
        if (!host_.SaveScreenshot(w[0])) return "screenshot not written: " + w[0];
        return std::nullopt;
    }
    if (c.verb == "state") {
        PrintState();
        return std::nullopt;
    }
    if (c.verb == "effects") return PrintEffects(std::stoi(w[0]));
    return "'" + c.verb + "' is not available in this build";
}

std::optional<std::string> Driver::Tap(const Command& c) {
    const auto& w = c.words;
    engine::Vec2 point;
    char* end = nullptr;
    double x = w.size() == 2 ? std::strtod(w[0].c_str(), &end) : 0;
    if (w.size() == 2 && end && *end == 0) {
        point = {static_cast<float>(x), std::stof(w[1])};
    } else {
        std::string name;
        for (const auto& word : w) name += (name.empty() ? "" : " ") + word;
        // "Outer/Inner": the first active object named Outer, then the first of that name below it.
        size_t slash = name.find('/');
        engine::Object* object = host_.GetEngine().Find(name.substr(0, slash));
        while (object && slash != std::string::npos) {
            const size_t start = slash + 1;
            slash = name.find('/', start);
            object = object->FindDescendant(
                name.substr(start, slash == std::string::npos ? slash : slash - start));
        }
        if (!object || !object->ActiveInHierarchy()) return "no active object named " + name;
        auto rect = engine::ScreenRectOf(*object);
        if (!rect) return "object " + name + " has no place on screen";
        point = rect->Center();
    }
    host_.Tap(point);
    StepFrame();
    StepFrame();
    return std::nullopt;
}

std::optional<std::string> Driver::StartLevel(const Command& c) {
    const auto& w = c.words;
    if (quor::Game::TransitionRunning() &&
        !StepUntil([] { return !quor::Game::TransitionRunning(); }, options_.untilTimeout))
        return "time-out waiting for the running transition";
    DataManager& data = DataManager::Instance();
    std::shared_ptr<Song> song;
    if (c.verb == "level") {
        const int level = std::stoi(w[0]);
        const std::optional<std::string> id = LevelSong(level);
        if (!id) return "no level " + w[0];
        song = SongsDatabase::FindSong(*id);
        if (!song) return "the song " + *id + " of level " + w[0] + " is not in the catalogue";
        data.CurrentGameMode =
            w[2] == "challenge" ? DataManager::GameMode::Challenge : DataManager::GameMode::Arcade;
        data.CurrentChallenge = level;
        LevelVariations::Get().SetCurrentLevelVariation(LevelVariations::ForChallenge(level));
    } else {
        song = std::make_shared<Song>();
        song->Id = song->Title = w[0];
        song->Albums = {Song::CustomSongsAlbum};
        data.CurrentGameMode = DataManager::GameMode::Arcade;
        data.CurrentChallenge = 0;
        LevelLoader::Instance().SetVariation(song->Id);
    }
    data.MenuToUse = DataManager::Menu::Challenge;
    data.CurrentMapPath = QUOR::Menus::ChallengeMode::MapPath::Classic;
    if (data.Save().Current) data.Save().Current->Preferences.Difficulty = DifficultyNamed(w[1]);
    data.SongToPlay = song;
    LevelLoader::Instance().LoadLevelChallenge();
    if (!StepUntil([] { return !quor::Game::TransitionRunning(); }, options_.untilTimeout))
        return "time-out waiting for the level scene";
    const std::string& scene = host_.GetEngine().ActiveScene().Name();
    if (scene != LevelLoader::LevelSceneName) return "the level did not start: the game is on " + scene;
    return std::nullopt;
}

std::optional<std::string> Driver::Bot(const Command& c) {
    SwitchBotOff();
    if (c.words[0] == "off") return std::nullopt;
    const bool touch = c.words.size() == 2;
    bot_.emplace(std::stof(c.words[0]) / 1000.f, touch ? LevelBot::Device::Touch : LevelBot::Device::Keys);
    return std::nullopt;
}

void Driver::SwitchBotOff() {
    if (!bot_) return;
    Feed(bot_->ReleaseAll());
    bot_.reset();
}

void Driver::Feed(const std::vector<LevelBot::Event>& events) {
    for (const LevelBot::Event& event : events) {
        if (!bot_ || bot_->GetDevice() == LevelBot::Device::Keys)
            host_.Key(event.key, event.down);
        else if (event.down)
            host_.TouchDown(event.finger, event.point);
        else
            host_.TouchUp(event.finger, event.point);
    }
}

void Driver::StepFrame() {
    if (bot_) Feed(bot_->NextFrame(1.f / static_cast<float>(host_.Settings().fps)));
    host_.StepFrame();
    if (!options_.realtime) return;
    // No frame ends before its time on the wall clock.
    using Clock = std::chrono::steady_clock;
    if (!realStart_) {
        realStart_ = Clock::now();
        virtualStart_ = host_.VirtualTime();
    }
    const auto due = *realStart_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(host_.VirtualTime() - virtualStart_));
    std::this_thread::sleep_until(due);
}

void Driver::StepSeconds(double seconds) {
    // As the host counts them, so that a script gives the same frames with or without a bot.
    const double end = host_.VirtualTime() + seconds - 1e-9;
    while (host_.VirtualTime() < end && !host_.GetEngine().QuitRequested()) StepFrame();
}

bool Driver::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double end = host_.VirtualTime() + timeoutSeconds;
    while (!condition()) {
        if (host_.VirtualTime() >= end || host_.GetEngine().QuitRequested()) return false;
        StepFrame();
    }
    return true;
}

std::optional<std::string> Driver::PrintEffects(int challenge) {
    using QUOR::Levels::RpgIsoFight::ChallengeDescriptor;
    const auto descriptor =
        ChallengeDescriptor::GetChallengeDescriptor(LevelVariations::ForChallenge(challenge));
    if (!descriptor) return "no challenge " + std::to_string(challenge);
    for (const auto& effect : descriptor->SpecialEffects)
        out_ << effect->Name() << '\t' << BeatText(effect->StartBeat) << '\t' << BeatText(effect->EndBeat)
             << '\n';
    out_.flush();
    return std::nullopt;
}

void Driver::PrintState() {
    nlohmann::ordered_json state = quor::Game::State();
    using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
    const RpgIsoLevelManager* fights = RpgIsoLevelManager::Instance();
    state["fights"] = fights ? nlohmann::ordered_json(fights->FightsWon) : nlohmann::ordered_json(nullptr);
    state["objects"] = host_.GetEngine().ActiveScene().ObjectCount();
    state["errors"] = engine::Log::Count(engine::LogLevel::Error);
    state["warnings"] = engine::Log::Count(engine::LogLevel::Warning);
    out_ << state.dump() << std::endl;
}

}  // namespace drive
