#pragma once
// The fight effects of the level scene: the slash shown on every blow and the exclamation mark, both from
// pools prepared at start, and the fire, copied each time.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

namespace QUOR::Levels::RpgIsoFight {

class EffectsManager : public engine::Component {
public:
    static constexpr const char* kSlashPool = "slash";
    static constexpr const char* kExclamationPool = "exclamation";
    static constexpr int kPoolSize = 10;

    // The scene's manager, found by type on first use and again once destroyed (nullptr when none).
    static EffectsManager* Instance();

    // Scene settings: the effect templates (the exclamation mark may be left empty).
    engine::Ref<engine::Object> slashTemplate;
    engine::Ref<engine::Object> exclamationMarkTemplate;
    engine::Ref<engine::Object> fireTemplate;

    // A slash from the pool at a world position.
    void Slash(engine::Vec3 position);
    // An exclamation mark from its pool; fails with the pool service's error when there is no template.
    void ExclamationMark(engine::Vec3 position);
    // A new copy of the fire at the position, a hair lower and nearer (so it sits over what it burns).
    engine::Object& Fire(engine::Vec3 position);

protected:
    void Start() override;

private:
    void FromPool(const std::string& pool, engine::Vec3 position);
};

// A pooled one-shot effect: each time the pool hands it out it plays its animation once; the animation's
// last frame calls End, which gives the object back to its pool.
class AnimationEffect : public engine::Component {
public:
    std::string poolId;  // scene setting: "slash" or "exclamation"

    void End();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace QUOR::Levels::RpgIsoFight
