#pragma once
// A shortcut of the start screen: the side action starts a random unlocked arcade song in Arcade mode with
// the colour fade.
//
// It removes its object when it starts with one unlocked song or none, and when a scene transition runs, so
// one press starts one quick play. The draw takes only ids the catalogue knows; with none, a press does
// nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "toolkit/base/members.h"

class Song;

namespace QUOR::Menus::ChallengeMode {

class QuickPlayManager : public engine::Component {
public:
    static void DeclareMembers(KestradToolbox::Members<QuickPlayManager>& m);

    // The song of a uniform draw among the unlocked ids the catalogue knows; none when it knows none.
    static std::shared_ptr<Song> DrawSong(const std::vector<std::string>& unlockedSongIds);
    // Sets the song to play and Arcade mode, and loads the level; nothing without a known song.
    void StartQuickPlay();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace QUOR::Menus::ChallengeMode
