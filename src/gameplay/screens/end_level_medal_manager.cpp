/*
 * Runs the screen after a level: it puts unlocks and the result into the current save, then plays
 * a scripted reveal that presses can shorten. Start does the data work in one pass whose order
 * matters, since the lines gathered in unlockStrings decide which animation BuildSequence queues,
 * and needsToSave gathers whether the save has to be written. From then on the sequence and Update
 * share currentPhase: whichever reaches a marker first advances it, and a press in the last phase
 * leaves the scene. Scene references may be empty, so the steps test them before use.
 */
#include "gameplay/screens/end_level_medal_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "data/saves/json_enum.h"
#include "data/saves/level_validation.h"
#include "data/saves/save_errors.h"
#include "data/songs/song.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/assets/analytics.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "gameplay/loader/fade_color_effect.h"
#include "gameplay/loader/level_loader.h"
#include "gameplay/loader/loader.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/base/sprite_renderer_members.h"
#include "toolkit/script/kgame_object.h"
#include "toolkit/script/kscript_manager.h"
#include "toolkit/script/transition_state.h"
#include "toolkit/tempo/easing.h"
#include "toolkit/text/glob_manager.h"

namespace {

using KestradToolbox::KGameObject;

// Initialising these constants runs RegisterMembers for both components during static
// initialisation.
const bool kTitleMembers = KestradToolbox::RegisterMembers<EndLevelMedalTitleManager>();
const bool kMedalMembers = KestradToolbox::RegisterMembers<EndLevelMedalManager>();

constexpr const char* kMountainStage = "mountainstage";  // the story's last stage records nothing here
constexpr const char* kVeltrane = "veltrane";            // its clearing also opens arcade and multiplayer
constexpr const char* kMarmite = "marmite";              // unlocked with veltrane, never announced alone
constexpr const char* kSolitude = "solitude";            // the last song: its unlocks end on congratulations

constexpr engine::Vec3 kMedalStart{0, -2, 0};
constexpr engine::Vec3 kMedalAngles{33, 33, 0};
// 753 = 33 + 2 * 360, so the medal comes to rest in the orientation it started from.
constexpr engine::Vec3 kMedalSpunAngles{753, 33, 0};  // two whole turns about x
constexpr float kLineRise = 0.1f;

// The easing has separate curves for numbers and vectors: pass false for MoveY and true for
// Rotate.
KestradToolbox::Easing MedalEasing(bool vector) {
    const KestradToolbox::PowerInvert easing(4);
    return vector ? easing.vector3Easing : easing.floatEasing;
}

// Replaces the whole colour, so a tinted text turns white; a null text is ignored.
void SetAlpha(engine::TextMesh* text, float alpha) {
    if (text) text->color = engine::Color(1, 1, 1, alpha);
}

void SetY(engine::Object* object, float y) {
    if (!object) return;
    engine::Vec3 p = object->GetTransform().LocalPosition();
    p.y = y;
    object->GetTransform().SetLocalPosition(p);
}

// Turns a missing component into a null object, which SetY later ignores.
engine::Object* ObjectOf(engine::Component* component) {
    return component ? &component->GetObject() : nullptr;
}

std::string_view GameModeName(DataManager::GameMode mode) {
    switch (mode) {
        case DataManager::GameMode::Story:
            return "Story";
        case DataManager::GameMode::Arcade:
            return "Arcade";
        case DataManager::GameMode::Challenge:
            return "Challenge";
        case DataManager::GameMode::Special:
            break;
    }
    // Reached by Special and by a value outside the enum. With no default label above, a compiler
    // can warn about a new mode that has no case.
    return "Special";
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Whether this frame holds a press that moves the screen on.
bool PressedThisFrame() {
    const engine::Input& input = engine::Input::Current();
    if (input.MouseWasPressed()) return true;
    // Only the Began phase counts, so a finger held on the glass is one press and not one per
    // frame.
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    MenuActions& menu = Actions::Menu();
    return menu.Cancel.WasPressed() || menu.Validate.WasPressed();
}

}  // namespace

// ------------------------------------------------------------------------------------------------ title

void EndLevelMedalTitleManager::DeclareMembers(KestradToolbox::Members<EndLevelMedalTitleManager>& m) {
    m.Field("title", &EndLevelMedalTitleManager::title).Child("Title");
}

EndLevelMedalTitleManager* EndLevelMedalTitleManager::Instance() {
    // Without an engine the result is nullptr, which callers handle just like a scene that has no
    // title.
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<EndLevelMedalTitleManager>::Find();
}

void EndLevelMedalTitleManager::Awake() {
    Wire(*this);
}

void EndLevelMedalTitleManager::SetTitle(const std::string& text) {
    if (engine::Text* t = title.Get()) t->text = text;
}

void EndLevelMedalTitleManager::SetColor(engine::Color color) {
    if (engine::Text* t = title.Get()) t->color = color;
}

engine::Color EndLevelMedalTitleManager::TitleColor() const {
    const engine::Text* t = title.Get();
    return t ? t->color : engine::Color::Clear();
}

// ------------------------------------------------------------------------------------------------ medal

void EndLevelMedalManager::DeclareMembers(KestradToolbox::Members<EndLevelMedalManager>& m) {
    m.Field("medal", &EndLevelMedalManager::medal)
        .Child("MedalQUOR")
        .Field("buttonNext", &EndLevelMedalManager::buttonNext)
        .Child("ButtonNext")
        .Field("unlock1", &EndLevelMedalManager::unlock1)
        .Child("Unlock1")
        .Field("unlock2", &EndLevelMedalManager::unlock2)
        .Child("Unlock2")
        .Field("unlock3", &EndLevelMedalManager::unlock3)
        .Child("Unlock3")
        .Field("score", &EndLevelMedalManager::score)
        .Child("Score")
        .Field("needsToSave", &EndLevelMedalManager::needsToSave);
}

// Truncating keeps "100%" for ratios that reach 1: 0.999 * 100 = 99.9 gives "99%". The integer
// cast keeps decimals out of the formatted text.
std::string EndLevelMedalManager::ScoreText(double ratio) {
    return fmt::format("{}%", static_cast<long long>(std::trunc(ratio * 100)));
}

// The unlocks must come before BuildSequence, which picks its animation by the number of lines.
// UnlockSong and RecordResult both come before the save, so one write covers the two.
void EndLevelMedalManager::Start() {
    Actions::Menu();  // the presses are read from the first frame on
    SendAnalytics();

    Wire(*this);
    if (auto* titles = EndLevelMedalTitleManager::Instance())
        titles->SetTitle(KestradToolbox::Text::GlobManager::Main()["title"]);

    DataManager& data = DataManager::Instance();
    const std::shared_ptr<Song> song = data.SongToPlay;
    auto& save = data.Save().Current;
    // A song already in ArcadeSongsUnlocked adds no lines, so a replay announces nothing. A first
    // clear of "veltrane" gives three: marmite, veltrane, then the new modes. The game mode plays
    // no part in this test.
    if (!DataManager::IsMobileVersion && song && save && song->Id != kMountainStage &&
        !Contains(save->ArcadeSongsUnlocked, song->Id)) {
        UnlockSong(song->Id);
        if (song->Id == kVeltrane) UnlockArcadeAndMultiplayer();
    }

    if (score) score->text = ScoreText(data.CurrentStats.ScorePercent());
    PoseMedal();
    HideTexts();
    BuildSequence();
    RecordResult();

    if (needsToSave) {
        // The save is written before the screen can be left; a failure is logged and the screen goes on.
        try {
            data.Save().SaveAuto().Wait();
        } catch (const std::exception&) {
            // With the cause below the save library's message ("Permission denied", "No space left").
            engine::Log::Error("The automatic save could not be written after the level: {}",
                               Kestrad::Saves::DescribeError(std::current_exception()));
        }
    }
}

// Missing data and a failed send are thrown to the one catch below, so they end as an Info line
// and Start goes on. It reads DataManager and none of the scene references, so it can run before
// Wire.
void EndLevelMedalManager::SendAnalytics() const {
    try {
        DataManager& data = DataManager::Instance();
        if (!data.SongToPlay) throw std::runtime_error("no song was played");
        if (!data.Save().Current) throw std::runtime_error("there is no game save");
        const Difficulty difficulty = data.Save().Current->Preferences.Difficulty;
        // The difficulty's name is looked up by the enum's value, so the name table must keep the
        // enum's order. scoreRatio is the raw ratio, not the truncated percentage shown on screen.
        const std::map<std::string, engine::AnalyticsValue> event = {
            {"songId", data.SongToPlay->Id},
            {"gameMode", std::string(GameModeName(data.CurrentGameMode))},
            {"difficulty",
             std::string(Kestrad::Saves::JsonEnum<Difficulty>::names.at(static_cast<size_t>(difficulty)))},
            {"scoreRatio", data.CurrentStats.ScorePercent()}};
        const engine::FileStatus sent = engine::Analytics::CustomEvent(AnalyticsEvent, event);
        if (!sent) throw std::runtime_error(sent.error);
    } catch (const std::exception& e) {
        engine::Log::Info("Can't send levelCompleted data : {}", e.what());
    }
}

// "marmite" on its own adds no line but is still put in the arcade list; "veltrane" adds two lines
// and other ids one.
void EndLevelMedalManager::UnlockSong(const std::string& songId) {
    const KestradToolbox::Text::Glob& texts = KestradToolbox::Text::GlobManager::Main();
    const std::shared_ptr<Song>& played = DataManager::Instance().SongToPlay;
    const auto announce = [&](const std::string& id) {
        // The song just played needs no database search; an id that is not found is shown in place
        // of a title.
        const std::shared_ptr<Song> song = played && played->Id == id ? played : SongsDatabase::FindSong(id);
        unlockStrings.push_back(texts["newTrack"] + " : " + (song ? song->Title : id));
    };
    if (songId == kVeltrane) announce(kMarmite);
    if (songId != kMarmite) announce(songId);
    if (auto& save = DataManager::Instance().Save().Current) {
        // The check keeps the list free of duplicates if the same song is unlocked again.
        if (!Contains(save->ArcadeSongsUnlocked, songId)) save->ArcadeSongsUnlocked.push_back(songId);
        needsToSave = true;
    }
}

void EndLevelMedalManager::UnlockArcadeAndMultiplayer() {
    unlockStrings.push_back(KestradToolbox::Text::GlobManager::Main()["newModes"]);
    if (auto& save = DataManager::Instance().Save().Current) {
        save->ArcadeModeUnlocked = true;
        needsToSave = true;
    }
}

// A 1080 x 1920 screen has ratio 0.5625, so the medal's scale is 0.7625; the scale nears 1 as the
// ratio nears 0.8. Wider screens keep the scale the scene gave it.
void EndLevelMedalManager::PoseMedal() {
    engine::Object* object = medal.Get();
    if (!object) return;
    engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(kMedalStart);
    transform.SetLocalEulerAngles(kMedalAngles);
    const engine::ScreenInfo& screen = engine::Engine::Current().screen;
    // Prevents a division by zero; position and angles are already set by then.
    if (screen.height <= 0) return;
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    if (ratio < TallScreenRatio) {
        const float scale = ratio + 0.2f;
        transform.SetLocalScale({scale, scale, scale});
    }
}

// Clears alpha and leaves the objects active, because the sequence fades these same colours back
// in. The score and the medal stay visible throughout.
void EndLevelMedalManager::HideTexts() {
    if (auto* titles = EndLevelMedalTitleManager::Instance()) titles->SetColor(engine::Color(1, 1, 1, 0));
    for (const auto& line : {unlock1, unlock2, unlock3}) SetAlpha(line.Get(), 0);
    if (engine::SpriteRenderer* prompt = buttonNext.Get()) prompt->color = engine::Color(1, 1, 1, 0);
}

// Queues the whole show up front, so unlockStrings must be complete by now. Before the Unlock
// marker come 1 s of waiting, 1.5 s of medal movement and 1 s of title fade, 3.5 s in all.
void EndLevelMedalManager::BuildSequence() {
    // The sequence runs on the medal (its moves and turns); the other targets are reached through calls.
    engine::Object& target = medal ? *medal : GetObject();
    const bool hasMedal = static_cast<bool>(medal);
    // The callbacks run in later frames, when this component may be gone, so they hold a Ref and
    // test it.
    const engine::Ref<EndLevelMedalManager> self = *this;
    KGameObject& sequence = KGameObject::New(target);

    sequence.Wait(1).PlaySound("medal");
    // Without a medal a plain wait fills its 1.5 s, so the title comes in at the same time.
    if (hasMedal)
        sequence.MultiActions(
            {[](KGameObject& s) { s.MoveY(0, 1.5f, true, MedalEasing(false)); },
             [](KGameObject& s) { s.Rotate(kMedalSpunAngles, 1.5f, true, MedalEasing(true)); }});
    else
        sequence.Wait(1.5f);
    // The phase changes just before the marker, so once the intro has played out by itself the
    // next press skips to End.
    sequence.NextMethod([] { DataManager::Instance().UpdateSongsAchievementsCompletion(); })
        .PlaySound("level end")
        .UpdateMethod(1,
                      [](float progress) {
                          if (auto* titles = EndLevelMedalTitleManager::Instance())
                              titles->SetColor(engine::Color(1, 1, 1, progress));
                      })
        .NextMethod([self] {
            if (self) self->currentPhase = Phase::Unlock;
        })
        .AddMarker(UnlockMarker);

    // A list longer than three would show its first three lines.
    switch (unlockStrings.size()) {
        case 0:
            break;
        case 1:
            Unlock1Animation(sequence);
            break;
        case 2:
            Unlock2Animation(sequence);
            break;
        default:
            Unlock3Animation(sequence);
            break;
    }

    const engine::Ref<engine::SpriteRenderer> prompt = buttonNext;
    sequence
        .UpdateMethod(0.5f,
                      [prompt](float progress) {
                          if (prompt) prompt->color = engine::Color(1, 1, 1, progress);
                      })
        .NextMethod([self] {
            if (self) self->currentPhase = Phase::End;
        })
        .AddMarker(EndMarker);
}

// Moves the object as a queued step, not at once. The prompt is still transparent at that point,
// since BuildSequence fades it in after the unlock steps.
void EndLevelMedalManager::PlaceAt(KGameObject& sequence, engine::Ref<engine::Object> target, float y) {
    sequence.NextMethod([target, y] { SetY(target.Get(), y); });
}

// The line's text is copied when the step is queued, so later changes to unlockStrings do not
// reach it. An index past the end gives an empty line.
void EndLevelMedalManager::LineStep(KGameObject& sequence, const engine::Ref<engine::TextMesh>& line,
                                    size_t index, float y) {
    const engine::Ref<engine::TextMesh> text = line;
    const std::string content = index < unlockStrings.size() ? unlockStrings[index] : std::string();
    sequence
        .NextMethod([text, content, y] {
            if (!text) return;
            text->text = content;
            SetY(&text->GetObject(), y);
        })
        .PlaySound("unlock")
        .UpdateMethod(0.5f, [text, y](float progress) {
            if (!text) return;
            SetAlpha(text.Get(), progress);
            // The height is worked out from y each time, not added to the current one, so the
            // number of frames does not matter: from -0.84 it is -0.79 at half progress and -0.74
            // at the end.
            SetY(&text->GetObject(), y + kLineRise * progress);
        });
}

KGameObject& EndLevelMedalManager::Unlock0Animation(KGameObject& sequence) {
    PlaceAt(sequence, ObjectOf(buttonNext.Get()), -0.99f);
    return sequence;
}

KGameObject& EndLevelMedalManager::Unlock1Animation(KGameObject& sequence) {
    const bool hasMedal = static_cast<bool>(medal);
    // The medal's rise and the line run side by side: the 0.5 s wait plus the 0.5 s fade match the
    // medal's 1 s.
    sequence.MultiActions({[hasMedal](KGameObject& s) {
                               if (hasMedal) s.MoveY(0.1f, 1, true, MedalEasing(false));
                           },
                           [this](KGameObject& s) {
                               s.Wait(0.5f);
                               LineStep(s, unlock1, 0, -0.84f);
                           }});
    PlaceAt(sequence, ObjectOf(buttonNext.Get()), -1.09f);
    return sequence;
}

// Here the steps follow one another: the medal rises for 1 s, then each line fades in for 0.5 s.
// The lines come to rest at -0.64 and -0.82.
KGameObject& EndLevelMedalManager::Unlock2Animation(KGameObject& sequence) {
    if (medal) sequence.MoveY(0.15f, 1, true, MedalEasing(false));
    LineStep(sequence, unlock1, 0, -0.74f);
    LineStep(sequence, unlock2, 1, -0.92f);
    PlaceAt(sequence, ObjectOf(buttonNext.Get()), -1.09f);
    return sequence;
}

KGameObject& EndLevelMedalManager::Unlock3Animation(KGameObject& sequence) {
    if (medal) sequence.MoveY(0.2f, 1, true, MedalEasing(false));
    LineStep(sequence, unlock1, 0, -0.64f);
    LineStep(sequence, unlock2, 1, -0.82f);
    LineStep(sequence, unlock3, 2, -1.f);
    PlaceAt(sequence, ObjectOf(buttonNext.Get()), -1.14f);
    return sequence;
}

// The early returns leave needsToSave as it was, so an unlock made earlier in Start is still
// written.
void EndLevelMedalManager::RecordResult() {
    DataManager& data = DataManager::Instance();
    auto& save = data.Save().Current;
    if (!save) {
        engine::Log::Error("The level's result cannot be recorded: there is no game save");
        return;
    }
    const Difficulty difficulty = save->Preferences.Difficulty;
    const LevelValidation earned(difficulty);
    const std::shared_ptr<Song>& song = data.SongToPlay;
    // A story level that fails this test matches no later branch either, so "mountainstage"
    // records nothing, and neither does Special mode.
    if (data.CurrentGameMode == DataManager::GameMode::Story && song && song->Id != kMountainStage) {
        auto& stored = save->StoryStats[song->Id];
        // The new result is combined with the stored one and does not simply replace it.
        stored = stored + earned;
        needsToSave = true;
    } else if (data.CurrentGameMode == DataManager::GameMode::Challenge) {
        // Challenge numbers start at 1; testing before the lookup keeps an entry for 0 out of
        // ChallengeStats.
        if (data.CurrentChallenge <= 0) {
            engine::Log::Warning("A challenge ended without a challenge number; nothing is recorded");
            return;
        }
        auto& stored = save->ChallengeStats[data.CurrentChallenge];
        stored = stored + earned;
        needsToSave = true;
    } else if (data.CurrentGameMode == DataManager::GameMode::Arcade) {
        if (!song) {
            engine::Log::Warning("An arcade level ended without a song; no score is recorded");
            return;
        }
        save->RegisterScore(song->Id, difficulty, data.CurrentStats.ScorePercent(),
                            data.CurrentStats.CalculateGrade());
        // Comes after RegisterScore so that the update can take the new score into account, and
        // before Start writes the save.
        data.UpdateSongsAchievementsCompletion();
        needsToSave = true;
    }
}

// One frame advances at most one phase, however many inputs were pressed in it, so leaving from
// the intro takes three presses.
void EndLevelMedalManager::Update() {
    if (KestradToolbox::TransitionState::InTransition() || !PressedThisFrame()) return;
    auto& scripts = KestradToolbox::KScriptManager::Instance();
    switch (currentPhase) {
        case Phase::Intro:
            scripts.Skip(std::string(UnlockMarker));
            // Set here without waiting for the sequence's own step, so a press in the next frame
            // already aims at the End marker.
            currentPhase = Phase::Unlock;
            break;
        case Phase::Unlock:
            scripts.Skip(std::string(EndMarker));
            currentPhase = Phase::End;
            break;
        case Phase::End:
            Leave();
            break;
    }
}

// Story mode with a song hands over to LevelLoader; the other cases load a scene by name, normally
// the menu.
void EndLevelMedalManager::Leave() {
    DataManager& data = DataManager::Instance();
    if (data.CurrentGameMode == DataManager::GameMode::Story && data.SongToPlay) {
        LevelLoader::Instance().GoToNextSceneKinematic(std::make_unique<FadeColorEffect>());
        return;
    }
    // Requires an unlock line from this visit, so playing "solitude" again once it is in the
    // arcade list leads to the menu.
    const bool congratulate = !DataManager::IsMobileVersion && data.SongToPlay &&
                              data.SongToPlay->Id == kSolitude && !unlockStrings.empty();
    Loader::Instance().LoadScene(
        congratulate ? LevelLoader::CongratulationsSceneName : LevelLoader::MenuSceneName(),
        std::make_unique<FadeColorEffect>());
}
