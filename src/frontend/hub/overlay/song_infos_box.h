#pragma once
// The song-info box of the map: the selected point's artist and title, and its challenge (number, name and
// up to four icons of its special effects, shown in Challenge mode).
//
// Children of the box: "SongTitle" (SongInfosTitle, with the text "Text") and "ChallengeInfos"
// (SongInfosChallenge, with "Icon1" .. "Icon4" and the text "Text").

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class MapPoint;

class SongInfosTitle : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<SongInfosTitle>& m);

    engine::Ref<engine::Text> title;  // "Text"

    // Written into the text when there is one.
    void SetTitle(const std::string& text);

protected:
    void Awake() override;
};

class SongInfosChallenge : public engine::Component {
public:
    static constexpr int IconCount = 4;

    static void DeclareMembers(KestradToolbox::Members<SongInfosChallenge>& m);

    engine::Ref<engine::UiImage> icon1, icon2, icon3, icon4;  // "Icon1" .. "Icon4"
    engine::Ref<engine::Text> text;                           // "Text"

    // "07 - " + the challenge's name, and the point's first four effect icons (those beyond its list
    // hidden). Nothing without the text.
    void UpdateView(const MapPoint& mapPoint);

protected:
    void Awake() override;
};

class SongInfosBoxManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<SongInfosBoxManager>& m);

    engine::Ref<SongInfosTitle> songTitleObject;           // "SongTitle"
    engine::Ref<SongInfosChallenge> challengeInfosObject;  // "ChallengeInfos"

    bool ShowTitle() const;
    // Nothing without the title object.
    void SetShowTitle(bool shown);
    bool ShowChallengeInfos() const;
    void SetShowChallengeInfos(bool shown);
    SongInfosTitle* Title() const { return songTitleObject.Get(); }
    SongInfosChallenge* ChallengeInfos() const { return challengeInfosObject.Get(); }

protected:
    void Awake() override;
};

}  // namespace QUOR::Menus::ChallengeMode
