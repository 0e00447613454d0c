#pragma once
// One point of the hub map: a level. The map controller numbers the points 1 to N along each path
// (ChallengeCount) when it starts, which opens them; a closed point is not drawn.
//
// Classic point N plays challenge N (level variation N + 4) with its challenge song; weekly point N plays
// the same challenge level with weekly song N. The selected point is tinted yellow, the others white,
// alpha kept either way.

#include <string>
#include <vector>

#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/base/members.h"

namespace engine {
struct Sprite;
}

namespace QUOR::Menus::ChallengeMode {

class MapPoint : public engine::Component {
public:
    using LevelVariation = QUOR::Levels::RpgIsoFight::RpgIsoLevelManager::LevelVariation;

    static constexpr engine::Color SelectedTint{1, 1, 0, 1};
    static constexpr engine::Color UnselectedTint{1, 1, 1, 1};

    static void DeclareMembers(KestradToolbox::Members<MapPoint>& m);

    // Scene settings: the icons of the special effects of the point's challenge, in the order they first
    // run; the phone's own set may be empty (then the first set serves).
    std::vector<const engine::Sprite*> effectIcons;
    std::vector<const engine::Sprite*> mobileEffectIcons;

    int ChallengeCount() const { return challengeCount; }
    // Numbers the point (1-based along its path) and opens it.
    void SetChallengeCount(int count);
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool open) { unlocked = open; }

    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }
    void SetSpriteRenderer(engine::SpriteRenderer* renderer) { spriteRenderer = renderer; }

    // The main text table's "challenge" + N.
    std::string ChallengeName() const;
    // mobileEffectIcons on the phone when it has any, else effectIcons.
    const std::vector<const engine::Sprite*>& EffectIcons() const;
    // N + 4: point 1 is Challenge1.
    LevelVariation GetLevelVariation() const;
    // Classic path: the challenge song of the level variation (std::out_of_range when the table has no
    // entry for it); WeeklyFreeSongs path: weekly song N, empty while the week's songs are unknown.
    std::string SongIdToPlay() const;

    // Tints yellow and sends the hero marker to the point (a walk unless immediate).
    void Select(bool immediate);
    // Tints white.
    void Unselect();
    // Writes the challenge number, the level variation and the song to play, then loads the level.
    void Validate();

protected:
    void Awake() override;
    void Update() override;

private:
    void Tint(engine::Color rgb);

    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the point's own, taken when created
    int challengeCount = 0;                              // 1-based along its path; 0 until numbered
    bool unlocked = false;
};

}  // namespace QUOR::Menus::ChallengeMode
