/*
 * Drives the hub's two screens, the world previews and the challenge map, and the animated changes
 * between them. One state field decides what Next, Previous, Validate and Back do; while it holds
 * Transition, none of the four acts. Scripts hide the boxes, cover the screen with crop and colour
 * effects, swap what lies beneath and uncover it before they hand control to the next screen or
 * menu. _currentSongPackId carries the selected world between the screens. A song that must be
 * downloaded goes to the download overlay, which comes back through EndDownloading.
 */
#include "frontend/hub/flow/chicken_ui_manager.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "data/state/map_path.h"
#include "effects/image/image_effects.h"
#include "engine/core/log.h"
#include "frontend/hub/flow/hub_feedback.h"
#include "frontend/hub/flow/hub_image_steps.h"
#include "frontend/hub/flow/mobile_menu_manager.h"
#include "frontend/hub/map/challenge_map_select_manager.h"
#include "frontend/hub/map/map_point.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "frontend/hub/overlay/difficulty_box.h"
#include "frontend/hub/overlay/download_song_menu_manager.h"
#include "frontend/hub/overlay/navigation_box.h"
#include "frontend/hub/overlay/song_infos_box.h"
#include "frontend/hub/overlay/song_preview_manager.h"
#include "frontend/hub/overlay/songs_box.h"
#include "frontend/hub/overlay/world_preview.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/kscript_ehanced.h"

namespace QUOR::Menus::ChallengeMode {

using KestradToolbox::KVoid;

namespace {

// Seconds of the screen changes.
constexpr float kPressDelay = 0.1f;  // the press shows before anything moves
constexpr float kCover = 0.5f;       // crop in and hover in
constexpr float kUncover = 0.8f;     // crop out (the hover clears in its first kHoverOut)
constexpr float kHoverOut = 0.5f;
constexpr float kMapCover = 0.8f;       // leaving the map: pixels out and crop in
constexpr float kMapHoverDelay = 0.3f;  // ...the hover in starts this far into it

// Crop ratios of the screen changes.
constexpr float kCoverCrop = 0.3f;
constexpr float kDeepCrop = 0.5f;

// A step of a script that does nothing once the overlay is gone.
std::function<void()> On(ChickenUIManager& overlay, std::function<void(ChickenUIManager&)> step) {
    // A script can outlive the component, so the closure holds a Ref and asks it again on each run
    // instead of keeping a bare pointer. The script itself still runs to its end; only this step
    // is skipped.
    return [self = engine::Ref<ChickenUIManager>(overlay), step = std::move(step)] {
        if (ChickenUIManager* o = self.Get()) step(*o);
    };
}
// The same guard for steps that run over time; p is the share of the step's length that has
// passed.
std::function<void(float)> OnProgress(ChickenUIManager& overlay,
                                      std::function<void(ChickenUIManager&, float)> step) {
    return [self = engine::Ref<ChickenUIManager>(overlay), step = std::move(step)](float p) {
        if (ChickenUIManager* o = self.Get()) step(*o, p);
    };
}

// Built anew in each step, so a step works with the effects the overlay has at that moment.
HubImageSteps ImageSteps(const ChickenUIManager& overlay) {
    return {overlay.cropImageEffect, overlay.colorHoverImageEffect};
}

// The share of a hover that starts `delay` seconds into a step of `length` seconds and lasts `hover`.
float Part(float p, float length, float delay, float hover) {
    // With length 0.8, delay 0.3 and hover 0.5, p = 0.375 gives 0, p = 0.5 gives (0.4 - 0.3) / 0.5
    // = 0.2 and p = 1 gives 1. The clamp holds 0 before the delay and 1 after the hover's end. The
    // hover length must not be 0.
    return std::clamp((p * length - delay) / hover, 0.f, 1.f);
}

// May be null, so each caller tests it: the hub works without song previews.
SongPreviewManager* Preview() {
    return SongPreviewManager::Instance();
}

// Unlike the preview manager, the map is required. Throwing here lets callers use the reference
// without a test.
ChallengeMapSelectManager& Map() {
    ChallengeMapSelectManager* map = ChallengeMapSelectManager::Instance();
    if (!map) throw std::logic_error("The hub has no map.");
    return *map;
}

[[noreturn]] void UnknownPath() {
    throw std::logic_error("Not implemented: map path " +
                           std::to_string(static_cast<int>(DataManager::Instance().CurrentMapPath)));
}

}  // namespace

void ChickenUIManager::DeclareMembers(KestradToolbox::Members<ChickenUIManager>& m) {
    m.Field("_worldPreviewManager", &ChickenUIManager::_worldPreviewManager)
        .Child("WorldPreview")
        .Field("_songsBoxManager", &ChickenUIManager::_songsBoxManager)
        .Child("SongsBox")
        .Field("_titleBoxManager", &ChickenUIManager::_titleBoxManager)
        .Child("Title Box")
        .Field("_navigationBoxManager", &ChickenUIManager::_navigationBoxManager)
        .Child("Navigation Box")
        .Field("_difficultyBoxManager", &ChickenUIManager::_difficultyBoxManager)
        .Child("DifficultyBox")
        .Field("_songInfosBoxManager", &ChickenUIManager::_songInfosBoxManager)
        .Child("SongInfosBox")
        .Field("_currentSongPackId", &ChickenUIManager::_currentSongPackId)
        .Field("lastScreenWidth", &ChickenUIManager::lastScreenWidth)
        .Field("lastScreenHeight", &ChickenUIManager::lastScreenHeight);
}

ChickenUIManager* ChickenUIManager::Instance() {
    // SceneSingleton is asked only while an engine exists; otherwise the result is null.
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<ChickenUIManager>::Find();
}

void ChickenUIManager::Awake() {
    SetUpView();
}

void ChickenUIManager::Start() {
    // In this state Next, Previous, Validate and Back do nothing, so no press can act on a screen
    // that is not set up yet.
    currentState_ = State::Transition;
    SetShowSongsBox(false);
    SetShowWorldPreview(false);
    SetShowNavigationBox(false);
    SetShowSongTitle(false);
    SetShowSongChallengeInfos(false);
    SetShowDifficultyBox(false);
    SetShowTitleBox(false);
    // Map() throws when there is no map, but it is asked only if a song was played. The world is
    // stored before SetGameMode runs, so a world is already selected by then.
    DataManager& data = DataManager::Instance();
    // Back from a level the world of the point just played, else the first one.
    const SongPack& pack =
        data.SongToPlay ? GetSongPackFromChallenge(Map().ChallengeIndex()) : *SongPack::All().front();
    _currentSongPackId = pack.Id;
    SetGameMode(data.CurrentGameMode, true);
}

void ChickenUIManager::Update() {
    UpdateViewEachFrame();
}

// ---------------------------------------------------------------------------------------------- boxes

bool ChickenUIManager::ShowWorldPreview() const {
    // The accessors below share one rule: a box that is not set reads as hidden, and showing or
    // hiding it does nothing. The overlay therefore runs with some of its boxes absent.
    return _worldPreviewManager && _worldPreviewManager->Show();
}
void ChickenUIManager::SetShowWorldPreview(bool shown) {
    if (_worldPreviewManager) _worldPreviewManager->SetShow(shown);
}
bool ChickenUIManager::ShowSongsBox() const {
    return _songsBoxManager && _songsBoxManager->Show();
}
void ChickenUIManager::SetShowSongsBox(bool shown) {
    if (_songsBoxManager) _songsBoxManager->SetShow(shown);
}
bool ChickenUIManager::ShowTitleBox() const {
    return _titleBoxManager && _titleBoxManager->Show();
}
void ChickenUIManager::SetShowTitleBox(bool shown) {
    if (_titleBoxManager) _titleBoxManager->SetShow(shown);
}
bool ChickenUIManager::ShowNavigationBox() const {
    return _navigationBoxManager && _navigationBoxManager->Show();
}
void ChickenUIManager::SetShowNavigationBox(bool shown) {
    if (_navigationBoxManager) _navigationBoxManager->SetShow(shown);
}
bool ChickenUIManager::ShowDifficultyBox() const {
    return _difficultyBoxManager && _difficultyBoxManager->Show();
}
void ChickenUIManager::SetShowDifficultyBox(bool shown) {
    if (_difficultyBoxManager) _difficultyBoxManager->SetShow(shown);
}
bool ChickenUIManager::ShowSongTitle() const {
    // The title and the challenge infos are two separately switched parts of the same box, so
    // hiding the song infos takes two calls.
    return _songInfosBoxManager && _songInfosBoxManager->ShowTitle();
}
void ChickenUIManager::SetShowSongTitle(bool shown) {
    if (_songInfosBoxManager) _songInfosBoxManager->SetShowTitle(shown);
}
bool ChickenUIManager::ShowSongChallengeInfos() const {
    return _songInfosBoxManager && _songInfosBoxManager->ShowChallengeInfos();
}
void ChickenUIManager::SetShowSongChallengeInfos(bool shown) {
    if (_songInfosBoxManager) _songInfosBoxManager->SetShowChallengeInfos(shown);
}

ColorHoverImageEffect* ChickenUIManager::ColorHover() const {
    return colorHoverImageEffect.Get();
}

// ---------------------------------------------------------------------------------------------- flow

void ChickenUIManager::ShowUI() {
    // The state changes before UpdateView is called, so the view is refreshed for the world
    // previews. From here on Next, Previous, Validate and Back respond.
    currentState_ = State::WorldPreviews;
    SetShowSongsBox(true);
    SetShowTitleBox(true);
    SetShowNavigationBox(true);
    UpdateView();
}

// On the map this moves to the next point, and on the world previews to the next world. In any
// other state the press is ignored without a sound.
void ChickenUIManager::Next() {
    if (currentState_ == State::Map) {
        HubFeedback::Press();
        ChallengeMapSelectManager& map = Map();
        map.Next();
        // The world is worked out again from the new index, because one step can lead from the
        // last point of a world to the first of the next.
        _currentSongPackId = GetSongPackFromChallenge(map.ChallengeIndex()).Id;
        ShowSongsBoxOrSongsInfos();
        UpdateView();
        TryToPlayPreviewSong();
    } else if (currentState_ == State::WorldPreviews) {
        HubFeedback::Press(HubFeedback::Defil);
        const auto packs = SongPack::All();
        const auto it = std::find_if(packs.begin(), packs.end(),
                                     [&](const SongPack* pack) { return pack->Id == _currentSongPackId; });
        // There is no wrap-around: on the last world the press has sounded but the selection
        // stays. An id that matches no pack ends here too.
        if (it == packs.end() || it + 1 == packs.end()) return;
        _currentSongPackId = (*(it + 1))->Id;
        UpdateView();
        TryToPlayPreviewSong();
    }
}

// Mirrors Next in the other direction, with the same order: move, store the world, then refresh
// the boxes, the view and the preview.
void ChickenUIManager::Previous() {
    if (currentState_ == State::Map) {
        HubFeedback::Press();
        ChallengeMapSelectManager& map = Map();
        map.Previous();
        _currentSongPackId = GetSongPackFromChallenge(map.ChallengeIndex()).Id;
        ShowSongsBoxOrSongsInfos();
        UpdateView();
        TryToPlayPreviewSong();
    } else if (currentState_ == State::WorldPreviews) {
        HubFeedback::Press(HubFeedback::Defil);
        const auto packs = SongPack::All();
        const auto it = std::find_if(packs.begin(), packs.end(),
                                     [&](const SongPack* pack) { return pack->Id == _currentSongPackId; });
        // The test for the first world must come before it - 1, which would otherwise step in
        // front of the range.
        if (it == packs.end() || it == packs.begin()) return;
        _currentSongPackId = (*(it - 1))->Id;
        UpdateView();
        TryToPlayPreviewSong();
    }
}

void ChickenUIManager::TryToPlayPreviewSong() {
    SongPreviewManager* preview = Preview();
    if (!preview) return;
    // Previews are started from here only on the map. In any other state the call stops the one
    // that is playing, which is what Next and Previous get on the world previews.
    if (currentState_ != State::Map) {
        preview->StopSongPreview();
        return;
    }
    // A weekly point knows no song until the week's songs are known.
    const std::string songId = Map().SelectedMapPoint().SongIdToPlay();
    if (songId.empty())
        preview->StopSongPreview();
    else
        preview->PlaySongPreview(songId);
}

// Without a current save the press still sounds, but the choice is not stored.
void ChickenUIManager::ChangeDifficulty(Difficulty difficulty) {
    HubFeedback::Press(HubFeedback::Defil);
    // In memory only: the medal screen and the settings screen write the save.
    if (auto& save = DataManager::Instance().Save().Current) save->Preferences.Difficulty = difficulty;
}

// Confirms the selection: a world opens the map, a map point starts its song. fromEndDownloading
// marks the second pass after a download, which leaves out the press feedback because the first
// pass already gave it.
void ChickenUIManager::Validate(bool fromEndDownloading) {
    if (currentState_ == State::WorldPreviews) {
        const auto packs = SongPack::All();
        const auto it = std::find_if(packs.begin(), packs.end(),
                                     [&](const SongPack* pack) { return pack->Id == _currentSongPackId; });
        if (it == packs.end()) return;
        const SongPack& pack = **it;
        // The world's first song goes on previewing into the map; any other preview stops.
        if (SongPreviewManager* preview = Preview(); preview && preview->CurrentSongId() != pack.Song1)
            preview->StopSongPreview();
        // The state is set before the script is built, so a second press during the 0.1 s wait
        // cannot start a second script.
        currentState_ = State::Transition;
        HubFeedback::Press(HubFeedback::Validate);
        // Each world begins five indices after the one before it: the third world (position 2)
        // opens at challenge index 10. The map is moved now, before the script uncovers it.
        Map().GoToChallengeImmediate(5 * static_cast<int>(it - packs.begin()));
        if (ZaddSelecter* marker = ZaddSelecter::Instance()) marker->TurnUp();

        // The first half of the change: 0.1 s of waiting and 0.5 s of covering. The reference is
        // kept so that the map's own animation can be chained behind it.
        KVoid& cover = KVoid::New()
                           .StartScriptAtElapsedTime()
                           .Wait(kPressDelay)
                           .NextMethod(On(*this,
                                          [](ChickenUIManager& o) {
                                              o.SetShowSongsBox(false);
                                              o.SetShowNavigationBox(false);
                                              o.SetShowTitleBox(false);
                                              ImageSteps(o).Effects(true);
                                          }))
                           .UpdateMethod(kCover, OnProgress(*this,
                                                            [](ChickenUIManager& o, float p) {
                                                                ImageSteps(o).CropIn(0, kCoverCrop, p);
                                                                ImageSteps(o).HoverIn(p);
                                                            }))
                           .NextMethod(On(*this, [](ChickenUIManager& o) { o.SetShowWorldPreview(false); }));
        // The map animation follows only after the last step above has hidden the world preview.
        // The map accepts input after 0.1 + 0.5 + 0.8 = 1.4 s.
        cover.Next(ShowMapAnimation());
        return;
    }
    if (currentState_ != State::Map) return;

    const std::string songId = Map().SelectedMapPoint().SongIdToPlay();
    // An empty id is not looked up; it ends in the same refusal as an id the catalogue does not
    // know.
    std::shared_ptr<Song> song = songId.empty() ? nullptr : SongsDatabase::FindSong(songId);
    if (!song) {
        // A point whose song the catalogue lacks cannot be started; the map stays as it is.
        engine::Log::Warning("No song \"{}\" in the catalogue: the point cannot be played.", songId);
        if (!fromEndDownloading) HubFeedback::Press(HubFeedback::Back);
        return;
    }
    // Input stays off while the song downloads or starts. Any return above this line leaves the
    // state at Map, so the player can choose another point.
    currentState_ = State::Transition;
    if (!fromEndDownloading) HubFeedback::Press(HubFeedback::Validate);
    // A bundle already in memory needs no download, even when the cache could not keep it: the overlay
    // would hand it straight back, again and again.
    if (!song->IsAvailable() && !song->Bundle) {
        // The download overlay hands back through EndDownloading.
        if (DownloadSongMenuManager* download = DownloadSongMenuManager::Instance()) {
            // The pass ends here and the state stays Transition until EndDownloading is called.
            // With no download overlay in the scene, the code goes on and starts the point.
            download->StartDownload(song);
            return;
        }
    }
    // Once the press has shown, the boxes go, the preview and the music are faded, and the
    // selected point takes over. Nothing in this script sets the state back, so the overlay
    // ignores further presses while the level starts.
    KVoid::New().StartScriptAtElapsedTime().Wait(kPressDelay).NextMethod(On(*this, [](ChickenUIManager& o) {
        o.SetShowNavigationBox(false);
        o.SetShowTitleBox(false);
        o.SetShowSongTitle(false);
        o.SetShowSongChallengeInfos(false);
        o.SetShowDifficultyBox(false);
        if (SongPreviewManager* preview = Preview()) preview->FadeOutVolume(1);
        HubFeedback::FadeMusic(0, 1);
        Map().SelectedMapPoint().Validate();
    }));
}

// The state must return to Map first, because Validate leaves at once in Transition. After a
// completed download, Validate repeats its checks and now finds the song available or its bundle
// in memory. After a cancelled one, the map simply accepts input again.
void ChickenUIManager::EndDownloading(bool canceled) {
    currentState_ = State::Map;
    if (!canceled) Validate(true);
}

// Uncovers the map over 0.8 s and then opens it for input. The script is returned by reference so
// that a caller can chain it behind another, as Validate does.
KVoid& ChickenUIManager::ShowMapAnimation() {
    return KVoid::New()
        .NextMethod(On(*this, [](ChickenUIManager& o) { ImageSteps(o).Effects(true); }))
        .UpdateMethod(kUncover, OnProgress(*this,
                                           [](ChickenUIManager& o, float p) {
                                               HubImageSteps::PixelsIn(p);
                                               ImageSteps(o).CropOut(kDeepCrop, 0, p);
                                               // The hover needs 0.5 s of the 0.8 s step, so it is
                                               // gone at p = 0.625 while the crop is still opening.
                                               ImageSteps(o).HoverOut(Part(p, kUncover, 0, kHoverOut));
                                           }))
        .NextMethod(On(*this, [](ChickenUIManager& o) {
            // Map is set before the calls below because TryToPlayPreviewSong would stop the
            // preview in any other state.
            o.currentState_ = State::Map;
            ImageSteps(o).Effects(false);
            o.SetShowNavigationBox(true);
            o.SetShowTitleBox(true);
            o.ShowSongsBoxOrSongsInfos();
            o.UpdateView();
            o.TryToPlayPreviewSong();
        }));
}

// Goes up one level: from the world previews to the start menu, and from the map to the world
// previews or the start menu, depending on the map path.
void ChickenUIManager::Back() {
    if (currentState_ == State::WorldPreviews) {
        // Both this overlay and the mobile menu are put into Transition, so neither counts as open
        // while the screens change.
        currentState_ = State::Transition;
        if (MobileMenuManager* menu = MobileMenuManager::Instance())
            menu->SetCurrentState(MobileMenuManager::State::Transition);
        HubFeedback::Press(HubFeedback::Back);
        if (SongPreviewManager* preview = Preview()) preview->StopSongPreview();
        KVoid::New()
            .StartScriptAtElapsedTime()
            .Wait(kPressDelay)
            .NextMethod(On(*this,
                           [](ChickenUIManager& o) {
                               o.SetShowTitleBox(false);
                               o.SetShowSongsBox(false);
                               o.SetShowNavigationBox(false);
                               ImageSteps(o).Effects(true);
                           }))
            .UpdateMethod(kCover, OnProgress(*this,
                                             [](ChickenUIManager& o, float p) {
                                                 ImageSteps(o).CropIn(0, kCoverCrop, p);
                                                 ImageSteps(o).HoverIn(p);
                                             }))
            .NextMethod(On(*this,
                           [](ChickenUIManager& o) {
                               // The swap happens between covering and uncovering: the preview
                               // goes and the menu's background appears while the hover is
                               // complete.
                               o.SetShowWorldPreview(false);
                               if (MobileMenuManager* menu = MobileMenuManager::Instance())
                                   menu->SetShowBackground(true);
                           }))
            .UpdateMethod(kUncover, OnProgress(*this,
                                               [](ChickenUIManager& o, float p) {
                                                   ImageSteps(o).CropOut(kDeepCrop, 0, p);
                                                   ImageSteps(o).HoverOut(Part(p, kUncover, 0, kHoverOut));
                                               }))
            .NextMethod(On(*this, [](ChickenUIManager& o) {
                ImageSteps(o).Effects(false);
                // Control passes to the menu here. This overlay's own state stays Transition, so
                // its buttons do nothing until something opens it again, as ShowUI does.
                if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->ShowUI();
            }));
        return;
    }
    if (currentState_ != State::Map) return;

    const MapPath path = DataManager::Instance().CurrentMapPath;
    // The path is checked before the preview is stopped or the state changes, so an exception
    // leaves the map as it was. It also lets the else branch below take any path other than
    // Classic as the weekly one.
    if (path != MapPath::Classic && path != MapPath::WeeklyFreeSongs) UnknownPath();
    if (SongPreviewManager* preview = Preview()) preview->StopSongPreview();
    currentState_ = State::Transition;
    HubFeedback::Press(HubFeedback::Back);

    // Both ways off the map share this first half. The reference is kept so that the branch below
    // can add its own ending to the same script.
    KVoid& leave = KVoid::New()
                       .StartScriptAtElapsedTime()
                       .Wait(kPressDelay)
                       .NextMethod(On(*this,
                                      [](ChickenUIManager& o) {
                                          o.SetShowNavigationBox(false);
                                          o.SetShowTitleBox(false);
                                          o.SetShowSongTitle(false);
                                          o.SetShowSongChallengeInfos(false);
                                          o.SetShowDifficultyBox(false);
                                          o.SetShowSongsBox(false);
                                          ImageSteps(o).Effects(true);
                                      }))
                       .UpdateMethod(kMapCover, OnProgress(*this, [](ChickenUIManager& o, float p) {
                                         HubImageSteps::PixelsOut(p);
                                         ImageSteps(o).CropIn(0, kDeepCrop, p);
                                         // The hover starts 0.3 s into the 0.8 s step, at p =
                                         // 0.375, and lasts 0.5 s, so it is complete exactly when
                                         // the crop is.
                                         ImageSteps(o).HoverIn(Part(p, kMapCover, kMapHoverDelay, kCover));
                                     }));

    // _currentSongPackId needs no update here, because Next and Previous keep it on the world of
    // the selected point. This ending takes 0.5 s, so the world previews accept input 0.1 + 0.8 +
    // 0.5 = 1.4 s after the press.
    if (path == MapPath::Classic) {
        // Back to the world previews, on the world of the selected point.
        leave.NextMethod(On(*this, [](ChickenUIManager& o) { o.SetShowWorldPreview(true); }))
            .UpdateMethod(kCover, OnProgress(*this,
                                             [](ChickenUIManager& o, float p) {
                                                 ImageSteps(o).CropOut(kCoverCrop, 0, p);
                                                 ImageSteps(o).HoverOut(p);
                                             }))
            .NextMethod(On(*this, [](ChickenUIManager& o) {
                // The state is set before UpdateView, as in ShowUI, so the view is refreshed for
                // the world previews and not for the transition.
                o.currentState_ = State::WorldPreviews;
                o.SetShowNavigationBox(true);
                o.SetShowTitleBox(true);
                o.SetShowSongsBox(true);
                ImageSteps(o).Effects(false);
                o.UpdateView();
            }));
    } else {
        // The weekly path came from the start screen: back to it.
        leave
            .NextMethod([] {
                // This step uses nothing of the overlay and therefore needs no On guard. The menu
                // is looked up when the step runs, not when the script is built.
                if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->SetShowBackground(true);
            })
            .UpdateMethod(kUncover, OnProgress(*this,
                                               [](ChickenUIManager& o, float p) {
                                                   ImageSteps(o).CropOut(kDeepCrop, 0, p);
                                                   ImageSteps(o).HoverOut(Part(p, kUncover, 0, kHoverOut));
                                               }))
            .NextMethod(On(*this, [](ChickenUIManager& o) {
                // The image effects are switched off before the menu opens, the same ending as
                // when Back leaves the world previews.
                ImageSteps(o).Effects(false);
                if (MobileMenuManager* menu = MobileMenuManager::Instance()) menu->ShowUI();
            }));
    }
}

}  // namespace QUOR::Menus::ChallengeMode
