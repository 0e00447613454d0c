#pragma once
// The overlay shown while a song chosen on the map downloads (it is neither shipped nor in the bundle
// cache): it starts the song's bundle load, shows its progress or its error, and hands control back to the
// hub overlay once the bundle is loaded or the player cancels.
//
//     Hidden --StartDownload--> Downloading (title "Downloading", the bar) --loaded--> Hidden, the level
//     starts
//                                   |  error                                  (EndDownloading(false))
//                                   v
//                               Error (title "Error", the song's message; no retry)
//     Downloading or Error --Back--> Hidden 0.1 s later, the map again (EndDownloading(true))
//
// Children: "Title", "DownloadBarProgress" (the filled part of the bar: its horizontal anchor maximum is the
// progress), "ErrorText", "Background", "DownloadInfos" (the panel), "DownloadBar", "BackButton" (the cancel
// control, carrying DownloadSongCancelButton).

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "toolkit/base/members.h"

class Song;
namespace engine {
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class DownloadSongMenuManager : public engine::Component {
public:
    static constexpr const char* DownloadingTitle = "Downloading";
    static constexpr const char* ErrorTitle = "Error";
    static constexpr float BackDelay = 0.1f;  // seconds between the cancel and the hand-back

    static void DeclareMembers(KestradToolbox::Members<DownloadSongMenuManager>& m);

    // The scene's download overlay, found on first use and cached; nullptr when the scene has none.
    static DownloadSongMenuManager* Instance();

    engine::Ref<engine::Text> title;                         // "Title"
    engine::Ref<engine::RectTransform> downloadBarProgress;  // "DownloadBarProgress"
    engine::Ref<engine::Text> errorText;                     // "ErrorText"
    engine::Ref<engine::Object> background;                  // "Background"
    engine::Ref<engine::Object> downloadInfos;               // "DownloadInfos"
    engine::Ref<engine::Object> downloadBar;                 // "DownloadBar"
    engine::Ref<engine::Object> backButton;                  // "BackButton"

    // The song being downloaded; none while hidden.
    const std::shared_ptr<Song>& SongToDownload() const { return songToDownload; }

    // Shows the overlay and starts the song's bundle load (a routine of this component). Without a song
    // there is nothing to download: the hub gets control back at once, as after a cancel.
    void StartDownload(std::shared_ptr<Song> song);
    void Show();
    void Hide();
    // Cancels: the song's request is aborted, and 0.1 s later the overlay hides and hands back. A second
    // Back while one is pending does nothing.
    void Back();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Song> songToDownload;
    bool backPending_ = false;
};

// The cancel control of the download overlay: a tap calls DownloadSongMenuManager::Back(), and so does the
// menu actions' Cancel while the control is shown, outside a scene transition.
class DownloadSongCancelButton : public engine::Component, public engine::PointerHandler {
public:
    static void DeclareMembers(KestradToolbox::Members<DownloadSongCancelButton>& m);

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
