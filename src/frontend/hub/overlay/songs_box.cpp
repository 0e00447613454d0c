/*
 * Shows a world's songs as rows with medals, and the game-mode tabs. SongsBoxManager looks up each
 * song of a pack and hands it to its row; SongBoxElement keeps it and redraws its title and medals
 * from the current save and game mode. GradeMedals maps grades to sprites and applies them to
 * images. A click on a row goes to the shared SongPreviewManager, whose current song decides
 * between play and stop.
 */
#include "frontend/hub/overlay/songs_box.h"

#include "data/saves/quor_game_save.h"
#include "data/songs/song.h"
#include "data/songs/song_pack.h"
#include "data/songs/songs_database.h"
#include "data/state/data_manager.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/overlay/game_mode_tabs.h"
#include "frontend/hub/overlay/song_preview_manager.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

const bool kElementMembers = KestradToolbox::RegisterMembers<SongBoxElement>();
const bool kBoxMembers = KestradToolbox::RegisterMembers<SongsBoxManager>();

// A borrowed pointer that may be null. It is fetched anew for each use rather than kept, so a row
// follows whichever save is current at that moment.
const Kestrad::Saves::QuorGameSave* CurrentSave() {
    return DataManager::Instance().Save().Current.get();
}

}  // namespace

const engine::Sprite* GradeMedals::ForGrade(std::optional<Grade> grade) const {
    if (!grade) return nullptr;
    switch (*grade) {
        case Grade::S:
            return medalS;
        case Grade::A:
            return medalA;
        case Grade::B:
            return medalB;
        case Grade::C:
            return medalC;
        case Grade::D:
            return medalD;
        case Grade::E:
            return medalE;
        case Grade::F:
            return medalF;
    }
    // Reached only by a value that matches none of the cases above.
    return nullptr;
}

void GradeMedals::ShowOn(const engine::Ref<engine::UiImage>& image, const engine::Sprite* medal) {
    if (!image) return;
    image->SetSprite(medal);
    // Switches the image component, not its object, so the object's active state is left alone.
    // Passing a medal later enables the image again.
    image->SetEnabled(medal != nullptr);
}

GradeMedals GradeMedals::Hub() {
    using engine::Sprites;
    // The values are matched to the fields by position, so this list must keep the declaration
    // order of GradeMedals, from S down to F.
    return {Sprites::Get("hub/medal_s"), Sprites::Get("hub/medal_a"), Sprites::Get("hub/medal_b"),
            Sprites::Get("hub/medal_c"), Sprites::Get("hub/medal_d"), Sprites::Get("hub/medal_e"),
            Sprites::Get("hub/medal_f")};
}

// ---------------------------------------------------------------------------------------- SongBoxElement

void SongBoxElement::DeclareMembers(KestradToolbox::Members<SongBoxElement>& m) {
    using T = SongBoxElement;
    m.Field("easyMedal", &T::easyMedal)
        .Child("Easy Medal")
        .Field("normalMedal", &T::normalMedal)
        .Child("Normal Medal")
        .Field("hardMedal", &T::hardMedal)
        .Child("Hard Medal")
        .Field("songTitle", &T::songTitle)
        .Child("Text")
        .Field("medals", &T::medals)
        .Child("Medals")
        .Field("playIcons", &T::playIcons)
        .Child("PlayIcons")
        .Field("playOn", &T::playOn)
        .Child("PlayOn")
        .Field("playOff", &T::playOff)
        .Child("PlayOff")
        .Method("RefreshShownValues", &T::RefreshShownValues);
}

void SongBoxElement::Awake() {
    Wire(*this);
    // A song given before Awake is dropped here and the row starts with the "---" title, so
    // SetSongToDisplay has to come after it.
    songToDisplay = nullptr;
    RefreshShownValues();
}

void SongBoxElement::SetSongToDisplay(std::shared_ptr<Song> song) {
    songToDisplay = std::move(song);
    RefreshShownValues();
}

// Null has three causes: no current save, no song in the row, or no grade recorded. ShowOn treats
// them alike and switches the image off.
const engine::Sprite* SongBoxElement::GetMedalSprite(Difficulty difficulty) const {
    const auto* save = CurrentSave();
    if (!save || !songToDisplay) return nullptr;
    return medalSprites.ForGrade(save->GetHighGrade(songToDisplay->Id, difficulty));
}

void SongBoxElement::RefreshShownValues() {
    if (!songToDisplay) {
        if (songTitle) songTitle->text = NoSongTitle;
        return;
    }
    if (songTitle) songTitle->text = songToDisplay->Title;
    if (medals) medals->SetActive(true);
    // The play markers are hidden for a song whether or not its preview is playing; OnPointerClick
    // does not touch them.
    if (playIcons) playIcons->SetActive(false);

    // The mode is read only when the row is refreshed. After a change of mode the rows need
    // RefreshShownValues again, as SongsBoxManager::UpdateView updates just the tabs.
    switch (DataManager::Instance().CurrentGameMode) {
        case DataManager::GameMode::Arcade:
            GradeMedals::ShowOn(easyMedal, GetMedalSprite(Difficulty::Easy));
            GradeMedals::ShowOn(normalMedal, GetMedalSprite(Difficulty::Normal));
            GradeMedals::ShowOn(hardMedal, GetMedalSprite(Difficulty::Hard));
            break;
        case DataManager::GameMode::Challenge: {
            // Challenge results are stored by challenge number rather than by song, so the song's
            // position supplies the key for the save.
            const int challenge = SongPack::GetSongPositionInPullaria(songToDisplay->Id);
            const auto* save = CurrentSave();
            const LevelValidation cleared =
                save ? save->GetChallengeValidation(challenge) : LevelValidation{};
            // The medal means "cleared" here, whatever grade was reached. With Easy and Normal
            // cleared but not Hard, the first two images show grade A's medal and the third is
            // switched off.
            GradeMedals::ShowOn(easyMedal, cleared.Easy ? medalSprites.medalA : nullptr);
            GradeMedals::ShowOn(normalMedal, cleared.Normal ? medalSprites.medalA : nullptr);
            GradeMedals::ShowOn(hardMedal, cleared.Hard ? medalSprites.medalA : nullptr);
            break;
        }
        default:
            break;  // the medals keep their sprites
    }
}

void SongBoxElement::OnPointerClick(const engine::PointerEvent&) {
    if (!songToDisplay) return;
    SongPreviewManager* preview = SongPreviewManager::Instance();
    if (!preview) return;
    // The current song is set as soon as a preview is requested, so a second tap during the wait
    // cancels it too. When a clip has ended by itself, Update has already cleared the song and the
    // next tap plays it again.
    if (preview->CurrentSongId() == songToDisplay->Id)
        preview->StopSongPreview();
    else
        preview->PlaySongPreview(songToDisplay->Id);
}

// --------------------------------------------------------------------------------------- SongsBoxManager

void SongsBoxManager::DeclareMembers(KestradToolbox::Members<SongsBoxManager>& m) {
    using T = SongsBoxManager;
    m.Field("songBoxElement1", &T::songBoxElement1)
        .Child("SongElement 1")
        .Field("songBoxElement2", &T::songBoxElement2)
        .Child("SongElement 2")
        .Field("songBoxElement3", &T::songBoxElement3)
        .Child("SongElement 3")
        .Field("songBoxElement4", &T::songBoxElement4)
        .Child("SongElement 4")
        .Field("songBoxElement5", &T::songBoxElement5)
        .Child("SongElement 5")
        .Field("tabClassic", &T::tabClassic)
        .Child("Tab Classic")
        .Field("tabChallenge", &T::tabChallenge)
        .Child("Tab Challenge")
        .Property("Show", &T::Show, &T::SetShow);
}

void SongsBoxManager::Awake() {
    Wire(*this);
}

void SongsBoxManager::SetCurrentSongPack(const SongPack& pack) {
    if (!songBoxElement1) return;
    // Listed in slot order: the index of a song in the pack picks its row.
    const engine::Ref<SongBoxElement>* rows[] = {&songBoxElement1, &songBoxElement2, &songBoxElement3,
                                                 &songBoxElement4, &songBoxElement5};
    const auto songs = pack.Songs();
    for (size_t k = 0; k < songs.size(); ++k)
        if (*rows[k]) (*rows[k])->SetSongToDisplay(SongsDatabase::FindSong(*songs[k]));
    UpdateView();
}

void SongsBoxManager::UpdateView() {
    const bool mobile = DataManager::IsMobileVersion;
    for (GameModeTab* tab : {tabClassic.Get(), tabChallenge.Get()})
        if (tab) tab->GetObject().SetActive(mobile);
    // On desktop the tabs are hidden and their selection is left untouched.
    if (!mobile) return;
    const bool arcade = DataManager::Instance().CurrentGameMode == DataManager::GameMode::Arcade;
    // Both tabs are told their state on every call, so that when both exist exactly one is asked
    // to be selected and the other to be unselected.
    if (tabClassic) arcade ? tabClassic->Select() : tabClassic->Unselect();
    if (tabChallenge) arcade ? tabChallenge->Unselect() : tabChallenge->Select();
}

bool SongsBoxManager::Show() const {
    return GetObject().ActiveSelf();
}

// Acts on the object this component sits on, unlike the setters of SongInfosBoxManager, which
// toggle child parts.
void SongsBoxManager::SetShow(bool shown) {
    GetObject().SetActive(shown);
}

}  // namespace QUOR::Menus::ChallengeMode
