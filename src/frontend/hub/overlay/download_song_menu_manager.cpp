/*
 * Runs the download screen by polling the song. StartDownload keeps the song and starts its load
 * routine, and Update then reads the song's bundle, error and progress each frame to set the
 * screen. songToDownload and backPending_ together decide whether Update does anything. After a
 * finished load or a cancel the screen hides itself first and then calls EndDownloading on the hub
 * overlay. The cancel button is a component of its own that reaches the manager through
 * Instance().
 */
#include "frontend/hub/overlay/download_song_menu_manager.h"

#include "data/songs/song.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frontend/hub/flow/chicken_ui_manager.h"
#include "gameplay/input/actions.h"
#include "gameplay/input/menu_actions.h"
#include "toolkit/base/components_helper.h"
#include "toolkit/base/scene_singleton.h"
#include "toolkit/script/kscript_ehanced.h"
#include "toolkit/script/transition_state.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<DownloadSongMenuManager>();
const bool kButtonMembers = KestradToolbox::RegisterMembers<DownloadSongCancelButton>();

// Parts that were not wired are skipped, so an incomplete scene still runs.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void HandBack(bool canceled) {
    if (ChickenUIManager* overlay = ChickenUIManager::Instance()) overlay->EndDownloading(canceled);
}

}  // namespace

void DownloadSongMenuManager::DeclareMembers(KestradToolbox::Members<DownloadSongMenuManager>& m) {
    using T = DownloadSongMenuManager;
    m.Field("title", &T::title)
        .Child("Title")
        .Field("downloadBarProgress", &T::downloadBarProgress)
        .Child("DownloadBarProgress")
        .Field("errorText", &T::errorText)
        .Child("ErrorText")
        .Field("background", &T::background)
        .Child("Background")
        .Field("downloadInfos", &T::downloadInfos)
        .Child("DownloadInfos")
        .Field("downloadBar", &T::downloadBar)
        .Child("DownloadBar")
        .Field("backButton", &T::backButton)
        .Child("BackButton")
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("Back", &T::Back);
}

DownloadSongMenuManager* DownloadSongMenuManager::Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    return KestradToolbox::SceneSingleton<DownloadSongMenuManager>::Find();
}

void DownloadSongMenuManager::Awake() {
    Wire(*this);
}

void DownloadSongMenuManager::Start() {
    // Hide also drops songToDownload, so StartDownload has to come after Start; an earlier one
    // would lose its song here.
    Hide();
}

// The parts are switched off one by one and the component's own object is left active, ready for
// the next StartDownload.
void DownloadSongMenuManager::Hide() {
    songToDownload = nullptr;
    SetActive(downloadInfos, false);
    SetActive(background, false);
    SetActive(downloadBar, false);
    if (errorText) errorText->GetObject().SetActive(false);
    SetActive(backButton, false);
}

// The bar and the error text are left out, because Update picks one of the two by the state of the
// download.
void DownloadSongMenuManager::Show() {
    SetActive(downloadInfos, true);
    SetActive(background, true);
    SetActive(backButton, true);
}

void DownloadSongMenuManager::StartDownload(std::shared_ptr<Song> song) {
    if (!song) {
        HandBack(true);
        return;
    }
    Show();
    songToDownload = song;
    // A flag left set would make Update ignore the new song.
    backPending_ = false;
    StartRoutine(song->LoadBundleToMemory());
}

void DownloadSongMenuManager::Update() {
    // During the delay after a cancel nothing is polled, so an error from the aborted request is
    // not shown and a bundle arriving late does not start the level.
    if (!songToDownload || backPending_) return;
    Song& song = *songToDownload;
    if (song.Bundle) {
        // Hide lets go of the shared pointer, so the reference `song` must not be used after it;
        // hence the return.
        Hide();
        HandBack(false);
        return;
    }
    const bool failed = song.DownloadError.has_value();
    SetActive(downloadBar, !failed);
    if (errorText) errorText->GetObject().SetActive(failed);
    if (title) title->text = failed ? ErrorTitle : DownloadingTitle;
    if (failed) {
        if (errorText) errorText->text = *song.DownloadError;
        return;
    }
    if (downloadBarProgress) {
        // The horizontal maximum carries the progress: 0.25 puts the fill's right edge a quarter
        // of the way across. The vertical one stays 1 for the full height.
        downloadBarProgress->anchorMax = {song.DownloadProgress(), 1};
    }
}

void DownloadSongMenuManager::Back() {
    if (backPending_) return;
    if (songToDownload) songToDownload->CancelDownload();
    backPending_ = true;
    // The delayed step holds a Ref and tests it, as the overlay may be destroyed before the delay
    // is over.
    engine::Ref<DownloadSongMenuManager> self(this);
    KestradToolbox::KVoid::New().StartScriptAtElapsedTime().Wait(BackDelay).NextMethod([self] {
        if (!self) return;
        self->backPending_ = false;
        // Hiding comes before the hand-back: a download started from within EndDownloading would
        // otherwise be wiped by this Hide.
        self->Hide();
        HandBack(true);
    });
}

void DownloadSongCancelButton::DeclareMembers(KestradToolbox::Members<DownloadSongCancelButton>&) {}

void DownloadSongCancelButton::OnPointerClick(const engine::PointerEvent&) {
    if (DownloadSongMenuManager* overlay = DownloadSongMenuManager::Instance()) overlay->Back();
}

void DownloadSongCancelButton::Update() {
    if (KestradToolbox::TransitionState::InTransition()) return;
    if (Actions::Menu().Cancel.WasPressed())
        if (DownloadSongMenuManager* overlay = DownloadSongMenuManager::Instance()) overlay->Back();
}

}  // namespace QUOR::Menus::ChallengeMode
