/*
 * Fills the song-info box of the map and switches its parts on and off. Three components declare
 * their child references by name and resolve them with Wire in Awake, which the setters rely on.
 * SongInfosBoxManager only toggles its two parts; the title text and the challenge view are
 * written by the parts' own SetTitle and UpdateView. A reference that is empty is skipped
 * silently.
 */
#include "frontend/hub/overlay/song_infos_box.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "frontend/hub/map/map_point.h"
#include "toolkit/base/components_helper.h"

namespace QUOR::Menus::ChallengeMode {

namespace {

// These constants exist for the side effect of their initialisers, which register the members;
// their values are not read here.
const bool kTitleMembers = KestradToolbox::RegisterMembers<SongInfosTitle>();
const bool kChallengeMembers = KestradToolbox::RegisterMembers<SongInfosChallenge>();
const bool kBoxMembers = KestradToolbox::RegisterMembers<SongInfosBoxManager>();

}  // namespace

void SongInfosTitle::DeclareMembers(KestradToolbox::Members<SongInfosTitle>& m) {
    m.Field("title", &SongInfosTitle::title).Child("Text");
}

void SongInfosTitle::Awake() {
    Wire(*this);
}

void SongInfosTitle::SetTitle(const std::string& text) {
    if (title) title->text = text;
}

void SongInfosChallenge::DeclareMembers(KestradToolbox::Members<SongInfosChallenge>& m) {
    using T = SongInfosChallenge;
    m.Field("icon1", &T::icon1)
        .Child("Icon1")
        .Field("icon2", &T::icon2)
        .Child("Icon2")
        .Field("icon3", &T::icon3)
        .Child("Icon3")
        .Field("icon4", &T::icon4)
        .Child("Icon4")
        .Field("text", &T::text)
        .Child("Text");
}

void SongInfosChallenge::Awake() {
    Wire(*this);
}

void SongInfosChallenge::UpdateView(const MapPoint& mapPoint) {
    if (!text) return;
    // The number is padded to two digits but never cut: 7 gives "07 - ", 123 gives "123 - ".
    text->text = fmt::format("{:02} - {}", mapPoint.ChallengeCount(), mapPoint.ChallengeName());
    const auto& icons = mapPoint.EffectIcons();
    // Image i shows effect i, so the order of this array decides which child gets which icon.
    const engine::Ref<engine::UiImage>* images[IconCount] = {&icon1, &icon2, &icon3, &icon4};
    for (size_t i = 0; i < IconCount; ++i) {
        if (!*images[i]) continue;
        // The bounds test must come before the index. An empty entry hides its own image without
        // moving the others up: with {a, none, c}, Icon1 and Icon3 show and Icon2 and Icon4 are
        // hidden.
        const bool shown = i < icons.size() && icons[i];
        (*images[i])->GetObject().SetActive(shown);
        if (shown) (*images[i])->SetSprite(icons[i]);
    }
}

void SongInfosBoxManager::DeclareMembers(KestradToolbox::Members<SongInfosBoxManager>& m) {
    using T = SongInfosBoxManager;
    m.Field("songTitleObject", &T::songTitleObject)
        .Child("SongTitle")
        .Field("challengeInfosObject", &T::challengeInfosObject)
        .Child("ChallengeInfos")
        .Property("ShowTitle", &T::ShowTitle, &T::SetShowTitle)
        .Property("ShowChallengeInfos", &T::ShowChallengeInfos, &T::SetShowChallengeInfos);
}

void SongInfosBoxManager::Awake() {
    Wire(*this);
}

bool SongInfosBoxManager::ShowTitle() const {
    // A missing title reads as hidden, so this stays false even after SetShowTitle(true).
    return songTitleObject && songTitleObject->GetObject().ActiveSelf();
}

void SongInfosBoxManager::SetShowTitle(bool shown) {
    if (songTitleObject) songTitleObject->GetObject().SetActive(shown);
}

bool SongInfosBoxManager::ShowChallengeInfos() const {
    return challengeInfosObject && challengeInfosObject->GetObject().ActiveSelf();
}

void SongInfosBoxManager::SetShowChallengeInfos(bool shown) {
    if (challengeInfosObject) challengeInfosObject->GetObject().SetActive(shown);
}

}  // namespace QUOR::Menus::ChallengeMode
