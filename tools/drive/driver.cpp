/*
 * Plays a script of commands against a scripted host. Run checks the commands and then executes
 * them in order; a returned string is the failure that ends the script, an empty optional means
 * success. Much of the input is queued on the host and takes effect when a frame is stepped, so
 * commands that send it step frames afterwards. Frames all pass through Driver::StepFrame, which
 * feeds the bot first and, in real time, waits for the wall clock. Time limits count the host's
 * virtual time. The bot and the plugged-in controller last from one command to the next.
 */
#include "driver.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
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
#include "engine/input/input.h"
#include "engine/input/synthetic_input.h"
#include "engine/render/shader.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/level_variations.h"
#include "monkey.h"

namespace drive {
namespace {

// Any word other than "hard" and "normal" means easy.
Difficulty DifficultyNamed(const std::string& word) {
    return word == "hard" ? Difficulty::Hard : word == "normal" ? Difficulty::Normal : Difficulty::Easy;
}

// The song of map point N of the classic path: the challenge song of its level variation, else the song
// in that place of the song packs.
std::optional<std::string> LevelSong(int level) {
    // Compares variations, not numbers, so a challenge song found here wins over the song packs.
    for (const auto& [variation, song] : LevelVariations::Get().ChallengeSongs())
        if (variation == LevelVariations::ForChallenge(level)) return song;
    const auto packs = SongPack::All();
    // Zero and negative levels are turned away before the casts, which would wrap them to huge
    // indices.
    if (level < 1 || static_cast<size_t>(level) > packs.size() * 5) return std::nullopt;
    // Five levels to a pack, counted from 1: level 7 has index 6, which is the second song of the
    // second pack.
    const SongPack& pack = *packs[static_cast<size_t>(level - 1) / 5];
    return *pack.Songs()[static_cast<size_t>(level - 1) % 5];
}

// A beat as the shortest decimal that reads back as the same float; "-" for an unset bound.
std::string BeatText(std::optional<float> beat) {
    if (!beat) return "-";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, *beat);
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    return {text, result.ptr};
}

// The d-pad button a bot's key stands for when the bot plays on the controller.
engine::ControllerButton PadButton(LevelBot::Pad pad) {
    switch (pad) {
        case LevelBot::Pad::Left:
            return engine::ControllerButton::DPadLeft;
        case LevelBot::Pad::Up:
            return engine::ControllerButton::DPadUp;
        case LevelBot::Pad::Down:
            return engine::ControllerButton::DPadDown;
        case LevelBot::Pad::Right:
            // Right shares the return below the switch, so the function has a result on each path.
            break;
    }
    return engine::ControllerButton::DPadRight;
}

// A focus change as the window host hands it on: the window event to the input, the focus to the engine.
void HandOnFocus(engine::ScriptedHost& host, bool focused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    host.GetInput().HandleEvent(event);
    host.GetEngine().SetFocus(focused);
}

// What takes a tap now: the screen rectangles of the raycast targets that lead to a pointer handler.
std::vector<engine::Rect> TapTargets(engine::Engine& engine) {
    std::vector<engine::Rect> targets;
    for (engine::Graphic* graphic : engine.FindObjectsOfType<engine::Graphic>()) {
        if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        if (!engine::FindHandler<engine::PointerHandler>(graphic->GetObject())) continue;
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(graphic->GetObject());
        // Objects with no place on the screen, or less than one unit wide or high, offer nothing
        // to hit and are left out.
        if (rect && rect->width >= 1 && rect->height >= 1) targets.push_back(*rect);
    }
    return targets;
}

}  // namespace

Driver::Driver(engine::ScriptedHost& host, std::ostream& out, DriverOptions options)
    : host_(host), out_(out), options_(options) {
    // In this mode StepFrame itself holds the run to the wall clock.
    if (options_.realtime) host_.networkWaitSeconds = 0;
}

// False during a transition and when the state has no hub, so waiting on it also waits for the
// transition into the hub to end.
bool Driver::HubShows(const std::string& word) {
    if (quor::Game::TransitionRunning()) return false;
    const nlohmann::ordered_json hub = quor::Game::State()["hub"];
    if (hub.is_null()) return false;
    const auto& download = hub["download"];
    if (word == "start") return hub["menu"] == "StartScreen";
    if (word == "settings") return hub["menu"] == "Settings";
    if (word == "worlds") return hub["overlay"] == "WorldPreviews";
    if (word == "map") return hub["overlay"] == "Map";
    // "download" and "error" exclude each other: a download that has failed still exists but
    // counts only as the error.
    if (word == "download") return !download.is_null() && download["error"].is_null();
    if (word == "error") return !download.is_null() && !download["error"].is_null();
    return false;
}

// Two passes: a mistake in the last line is reported before the first command has changed
// anything. Execute relies on this, since it indexes the words and converts numbers without
// checking them itself.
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
        // The name alone is not enough, because the scene may already be active while the
        // transition into it still runs.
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
                // With no song beat to read, the condition is simply not met yet. Frames rarely
                // land on the exact beat, so any later one will do: waiting for 16 may end at
                // 16.02.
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
        // One word is a whole press; with two, "down" presses the key and the other word lets it
        // go.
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
        // Drawn on the spot, because with "draw off" the last frame need not have been drawn.
        host_.DrawNow();
        if (!host_.SaveScreenshot(w[0])) return "screenshot not written: " + w[0];
        return std::nullopt;
    }
    if (c.verb == "state") {
        PrintState();
        return std::nullopt;
    }
    if (c.verb == "effects") return PrintEffects(std::stoi(w[0]));
    if (c.verb == "type") {
        // As a keyboard's text input reaches the focused field; the words joined by single spaces.
        std::string text;
        for (const auto& word : w) text += (text.empty() ? "" : " ") + word;
        host_.Queue([this, text] { engine::SyntheticInput(host_.GetInput()).Text(text); });
        StepFrame();
        return std::nullopt;
    }
    if (c.verb == "monkey") return RunMonkey(std::stoi(w[0]));
    if (c.verb == "controller") {
        // Controller only queues the change. The frame after it carries it out, so the next
        // command finds the controller attached or gone.
        if (auto problem = Controller(w[0])) return problem;
        StepFrame();
        return std::nullopt;
    }
    if (c.verb == "focus") {
        SetFocus(w[0] == "gained");
        StepFrame();
        return std::nullopt;
    }
    if (c.verb == "resize") {
        int width = 0, height = 0;
        std::sscanf(w[0].c_str(), "%dx%d", &width, &height);
        host_.Resize(width, height);
        StepFrame();
        return std::nullopt;
    }
    return "'" + c.verb + "' is not available in this build";
}

// Takes a point or an object name. Two words of which the first is wholly a number are a point, as
// in "640 360"; anything else, such as "Play Button", is joined into a name.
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
        // Walks the path one name at a time. For "Menu/Panel/Play" it finds Menu, then Panel
        // somewhere below it, then Play below that. Without a slash the whole name is looked up
        // and the loop is skipped; a name that is not found ends the loop with null.
        engine::Object* object = host_.GetEngine().Find(name.substr(0, slash));
        while (object && slash != std::string::npos) {
            const size_t start = slash + 1;
            slash = name.find('/', start);
            object = object->FindDescendant(
                name.substr(start, slash == std::string::npos ? slash : slash - start));
        }
        // The search below the first object may end on one that is inactive or lies under an
        // inactive parent, which is refused here.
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

// Sets up the song, mode, variation and difficulty as shared game state, then loads the level. All
// of it has to be in place before LoadLevelChallenge is called.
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
        // A custom song needs no catalogue entry: a bare one is made here whose id and title are
        // both the given word, and the id also selects the variation.
        song = std::make_shared<Song>();
        song->Id = song->Title = w[0];
        song->Albums = {Song::CustomSongsAlbum};
        data.CurrentGameMode = DataManager::GameMode::Arcade;
        data.CurrentChallenge = 0;
        LevelLoader::Instance().SetVariation(song->Id);
    }
    data.MenuToUse = DataManager::Menu::Challenge;
    data.CurrentMapPath = QUOR::Menus::ChallengeMode::MapPath::Classic;
    // Goes into the preferences of the current save, so it stays set after this level. Without a
    // current save the difficulty word has no effect.
    if (data.Save().Current) data.Save().Current->Preferences.Difficulty = DifficultyNamed(w[1]);
    data.SongToPlay = song;
    LevelLoader::Instance().LoadLevelChallenge();
    if (!StepUntil([] { return !quor::Game::TransitionRunning(); }, options_.untilTimeout))
        return "time-out waiting for the level scene";
    // The end of the transition does not prove that the level loaded; the game may have landed on
    // another scene, which the script should hear about.
    const std::string& scene = host_.GetEngine().ActiveScene().Name();
    if (scene != LevelLoader::LevelSceneName) return "the level did not start: the game is on " + scene;
    return std::nullopt;
}

// The old bot goes first, even if the new one is then refused, so that no key or finger of its
// stays held.
std::optional<std::string> Driver::Bot(const Command& c) {
    SwitchBotOff();
    if (c.words[0] == "off") return std::nullopt;
    const bool touch = c.words.size() == 2 && c.words[1] == "touch";
    botOnController_ = c.words.size() == 2 && c.words[1] == "controller";
    if (botOnController_ && !controller_) return "no controller is plugged in (controller plug)";
    // The number is divided by 1000, so 25 becomes 0.025. A bot on the controller is created as a
    // keys bot; Feed turns its events into d-pad buttons.
    bot_.emplace(std::stof(c.words[0]) / 1000.f, touch ? LevelBot::Device::Touch : LevelBot::Device::Keys);
    return std::nullopt;
}

// Plugging sets controller_ only when the queued action runs, while unplugging clears it at once.
// Callers therefore step a frame before the next call, or a second plug would not see the first.
std::optional<std::string> Driver::Controller(const std::string& word) {
    engine::Input& input = host_.GetInput();
    if (word == "plug") {
        if (controller_) return "a controller is already plugged in";
        host_.Queue([this, &input] { controller_ = &input.AttachVirtualController("Scripted controller"); });
    } else {
        if (!controller_) return "no controller is plugged in";
        // Pulled out as it is, whatever the player holds on it.
        engine::ControllerDevice* device = std::exchange(controller_, nullptr);
        host_.Queue([device, &input] { input.DetachController(*device); });
    }
    return std::nullopt;
}

void Driver::SetFocus(bool focused) {
    host_.Queue([this, focused] { HandOnFocus(host_, focused); });
}

// The releases must be fed before the reset, because Feed looks at the bot's device and at
// botOnController_ to send them the way the presses went.
void Driver::SwitchBotOff() {
    if (!bot_) return;
    Feed(bot_->ReleaseAll());
    bot_.reset();
    botOnController_ = false;
}

// Sends bot events to the device in use: d-pad buttons, keys or touches. Only the button path goes
// through a queued action built here, so it copies what it needs from the event.
void Driver::Feed(const std::vector<LevelBot::Event>& events) {
    for (const LevelBot::Event& event : events) {
        if (botOnController_) {
            // A controller pulled out takes no more presses, as a real one.
            if (engine::ControllerDevice* device = controller_)
                host_.Queue([this, device, button = PadButton(event.pad), down = event.down] {
                    engine::SyntheticInput(host_.GetInput()).Button(*device, button, down);
                });
        } else if (!bot_ || bot_->GetDevice() == LevelBot::Device::Keys)
            host_.Key(event.key, event.down);
        else if (event.down)
            host_.TouchDown(event.finger, event.point);
        else
            host_.TouchUp(event.finger, event.point);
    }
}

void Driver::StepFrame() {
    // Fed before the host steps, so the bot's input can count in this very frame. The bot advances
    // by one frame's length, 1/60 s at 60 fps.
    if (bot_) Feed(bot_->NextFrame(1.f / static_cast<float>(host_.Settings().fps)));
    host_.StepFrame();
    if (!options_.realtime) return;
    // No frame ends before its time on the wall clock.
    using Clock = std::chrono::steady_clock;
    // The first frame sets the common starting point of both clocks and so does not wait.
    if (!realStart_) {
        realStart_ = Clock::now();
        virtualStart_ = host_.VirtualTime();
    }
    // Measured from the start, not from the previous frame, so small delays do not add up. With
    // 2.5 s of virtual time gone, the frame is due 2.5 s after the start; if that has passed, the
    // sleep returns at once and the run catches up.
    const auto due = *realStart_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(host_.VirtualTime() - virtualStart_));
    std::this_thread::sleep_until(due);
}

// The tiny margin absorbs rounding in the clock. Half a second at 60 fps is 30 frames, and a sum
// just under 0.5 would otherwise cost a 31st.
void Driver::StepSeconds(double seconds) {
    // As the host counts them, so that a script gives the same frames with or without a bot.
    const double end = host_.VirtualTime() + seconds - 1e-9;
    while (host_.VirtualTime() < end && !host_.GetEngine().QuitRequested()) StepFrame();
}

// The condition is tested before the time, so one that already holds costs no frame and one met on
// the last frame still counts. A quitting game also gives false, which callers report as a
// time-out.
bool Driver::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    const double end = host_.VirtualTime() + timeoutSeconds;
    while (!condition()) {
        if (host_.VirtualTime() >= end || host_.GetEngine().QuitRequested()) return false;
        StepFrame();
    }
    return true;
}

// Feeds the game a number of random inputs and fails on a newly logged error or a transition that
// does not end. An input acts partly now, through the host, and partly later, through the
// countdown list that the frame lambda works off.
std::optional<std::string> Driver::RunMonkey(int count) {
    using K = MonkeyInput::Kind;
    engine::Engine& engine = host_.GetEngine();
    engine::Input& input = host_.GetInput();
    Monkey monkey(host_.Settings().seed);
    // Releases and moves due in a later frame: frames to go, and what happens then.
    std::vector<std::pair<int, std::function<void()>>> later;
    std::deque<std::string> recent;  // the last inputs, for the message
    std::set<std::string> scenes;
    // Errors logged before the run are not held against it.
    const int errorsAtStart = engine::Log::Count(engine::LogLevel::Error);
    const double start = host_.VirtualTime();
    std::optional<double> transitionSince;
    int64_t nextFinger = 1000;  // clear of the bot's fingers and of `tap`
    std::optional<std::string> problem;

    // Steps one frame, hands due actions to the host, then looks for trouble. False means the run
    // must stop, through a problem or because the game quit.
    const auto frame = [&] {
        StepFrame();
        for (auto it = later.begin(); it != later.end();) {
            // Counted down after the frame, so an action with 1 is queued behind the first frame
            // and takes effect in the second. That gives a plain tap one frame down before its
            // release.
            if (--it->first > 0) {
                ++it;
                continue;
            }
            host_.Queue(std::move(it->second));  // fed to the next frame
            it = later.erase(it);
        }
        scenes.insert(engine.ActiveScene().Name());
        if (engine::Log::Count(engine::LogLevel::Error) > errorsAtStart) {
            std::string last;
            for (const engine::LogEntry& entry : engine::Log::Entries())
                if (entry.level == engine::LogLevel::Error) last = entry.message;
            problem = "an error was logged: " + last;
        } else if (!quor::Game::TransitionRunning()) {
            // The clock restarts whenever a frame ends without a transition, so only one unbroken
            // stretch can exceed the limit.
            transitionSince.reset();
        } else if (!transitionSince) {
            transitionSince = host_.VirtualTime();
        } else if (host_.VirtualTime() - *transitionSince > options_.stuckTransition) {
            problem = fmt::format("a transition has run for {:.0f} s on the scene {}",
                                  host_.VirtualTime() - *transitionSince, engine.ActiveScene().Name());
        }
        return !problem && !engine.QuitRequested();
    };

    // The increment also runs after the input that caused a problem, so on failure this is that
    // input's number, the same as in its line of the recent list.
    int done = 0;
    for (; done < count && !problem && !engine.QuitRequested(); ++done) {
        // Collected anew for each input, since the one before may have opened or closed something.
        const std::vector<engine::Rect> targets = TapTargets(engine);
        const engine::IVec2 screen{host_.ScreenWidth(), host_.ScreenHeight()};
        const MonkeyInput next = monkey.Next(screen, targets, controller_ != nullptr);
        recent.push_back(fmt::format("{}: {}", done + 1, next.Describe()));
        if (recent.size() > 12) recent.pop_front();
        // A number of its own for each input, because a press or drag can still be held while the
        // next one begins.
        const int64_t finger = nextFinger++;
        const auto touch = [&input](void (engine::SyntheticInput::*what)(int64_t, engine::Vec2), int64_t id,
                                    engine::Vec2 point) {
            return [&input, what, id, point] { (engine::SyntheticInput(input).*what)(id, point); };
        };
        switch (next.kind) {
            case K::Tap:
                host_.Queue(touch(&engine::SyntheticInput::FingerDown, finger, next.point));
                later.emplace_back(1, touch(&engine::SyntheticInput::FingerUp, finger, next.point));
                break;
            case K::Press:
                host_.Queue(touch(&engine::SyntheticInput::FingerDown, finger, next.point));
                later.emplace_back(next.holdFrames,
                                   touch(&engine::SyntheticInput::FingerUp, finger, next.point));
                break;
            case K::Drag:
                host_.Queue(touch(&engine::SyntheticInput::FingerDown, finger, next.point));
                // With 4 hold frames the moves go to 1/4, 1/2, 3/4 and the whole of the way, and
                // the finger lifts one frame after the last, at the end point.
                for (int f = 1; f <= next.holdFrames; ++f) {
                    const float along = static_cast<float>(f) / static_cast<float>(next.holdFrames);
                    later.emplace_back(f, touch(&engine::SyntheticInput::FingerMove, finger,
                                                next.point + (next.to - next.point) * along));
                }
                later.emplace_back(next.holdFrames + 1,
                                   touch(&engine::SyntheticInput::FingerUp, finger, next.to));
                break;
            case K::Key:
            case K::KeyHold:
                host_.Key(next.key, true);
                // Uses the synthetic input directly, since this action will itself be run from the
                // host's queue.
                later.emplace_back(next.kind == K::Key ? 1 : next.holdFrames, [this, key = next.key] {
                    engine::SyntheticInput(host_.GetInput()).Key(key, false);
                });
                break;
            case K::Focus:
                SetFocus(false);
                // HandOnFocus rather than SetFocus for the same reason: SetFocus would queue once
                // more.
                later.emplace_back(next.holdFrames, [this] { HandOnFocus(host_, true); });
                break;
            case K::Resize:
                host_.Resize(next.size.x, next.size.y);
                break;
            case K::ControllerPlug:
                Controller("plug");
                break;
            case K::ControllerUnplug:
                Controller("unplug");
                break;
            case K::ControllerButton:
            case K::ControllerAxis: {
                engine::ControllerDevice* device = controller_;
                const bool button = next.kind == K::ControllerButton;
                const int control = next.control;
                // Makes an action for either kind of control. A button counts as pressed above 0
                // and an axis takes the value itself, so a later set(0) releases the one and
                // centres the other.
                const auto set = [&input, device, button, control](float value) {
                    return [&input, device, button, control, value] {
                        if (button)
                            engine::SyntheticInput(input).Button(
                                *device, static_cast<engine::ControllerButton>(control), value > 0);
                        else
                            engine::SyntheticInput(input).Axis(
                                *device, static_cast<engine::ControllerAxis>(control), value);
                    };
                };
                host_.Queue(set(button ? 1.f : next.value));
                later.emplace_back(next.holdFrames, set(0));
                break;
            }
            case K::Rest:
                break;
        }
        // At least one frame runs even for a rest of 0, so a queued plug or unplug has taken
        // effect before the next input is chosen. Holds may be longer than the rest and then
        // overlap the inputs that follow.
        for (int f = 0; f < std::max(1, next.restFrames) && frame(); ++f) {
        }
    }
    // Whatever is still held is let go and the focus comes back, so the script can go on.
    for (auto& [frames, action] : later) host_.Queue(std::move(action));
    SetFocus(true);
    // One more frame delivers these releases. It can turn up a problem of its own, which is why
    // the test comes after it.
    if (!problem) frame();
    if (problem) {
        std::string message =
            fmt::format("monkey input {} of {}: {}; the inputs up to it:", done, count, *problem);
        for (const std::string& line : recent) message += "\n  " + line;
        return message;
    }
    // The set names each scene once, in alphabetical order and not in the order of the visits.
    std::string visited;
    for (const std::string& scene : scenes) visited += " " + scene;
    // A player may leave the game (the back key on the start screen): the run ends there, and says so.
    out_ << fmt::format("monkey: {} inputs, {:.0f} s of game time, scenes:{}{}", done,
                        host_.VirtualTime() - start, visited,
                        engine.QuitRequested() ? ", then the game quit" : "")
         << std::endl;
    return std::nullopt;
}

// Prints one line per effect with name, start and end beat separated by tabs; a missing bound
// shows as "-".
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

// Extends the game's own state with counters from the engine and prints it as one line of JSON.
// "fights" is null when there is no fight manager, which keeps that apart from zero fights won.
void Driver::PrintState() {
    nlohmann::ordered_json state = quor::Game::State();
    using QUOR::Levels::RpgIsoFight::RpgIsoLevelManager;
    const RpgIsoLevelManager* fights = RpgIsoLevelManager::Instance();
    state["fights"] = fights ? nlohmann::ordered_json(fights->FightsWon) : nlohmann::ordered_json(nullptr);
    state["objects"] = host_.GetEngine().ActiveScene().ObjectCount();
    state["errors"] = engine::Log::Count(engine::LogLevel::Error);
    state["warnings"] = engine::Log::Count(engine::LogLevel::Warning);
    state["shaders"] = engine::Shaders::CompileCount();
    out_ << state.dump() << std::endl;
}

}  // namespace drive
