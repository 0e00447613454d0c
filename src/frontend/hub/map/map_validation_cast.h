#pragma once
// The two parts of the desktop variant's validate animation that the desktop screens add to the map: an
// enemy chicken that fades in beside the hero marker and attacks, and a row of the challenge's effect
// icons that pop in one by one. ChallengeMapSelectManager finds them in the scene by these bases; without
// them the animation darkens the map and loads the level all the same.

#include <vector>

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace QUOR::Menus::ChallengeMode {

class ValidationChicken : public engine::Component {
public:
    // The chicken's sprite renderer: its colour is tweened and its object moved to stand by the marker.
    virtual engine::SpriteRenderer* SpriteRenderer() const = 0;
    virtual void Attack() = 0;
};

class ValidationIcons : public engine::Component {
public:
    // Centres the sprites in a row and pops them in one after the other from `appearDelay` seconds on;
    // nothing when `sprites` is null.
    virtual void SetIcons(const std::vector<const engine::Sprite*>* sprites, float appearDelay) = 0;
};

}  // namespace QUOR::Menus::ChallengeMode
