#pragma once
// The scene's enemy factory: one template per enemy kind, copied into a new enemy on demand. The enemies
// it makes are children of its object, so their formation places are local to it.

#include <array>
#include <optional>

#include "challenge/types/fight_types.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/base/members.h"

namespace engine {
class Object;
}  // namespace engine

namespace QUOR::Levels::RpgIsoFight {

class Enemy;

class EnemiesManager : public engine::Component {
public:
    // The named members are the kinds with a lower-case first letter: "classicWhite" ... "vozudud2".
    static void DeclareMembers(KestradToolbox::Members<EnemiesManager>& m);

    // The scene's factory, found on first use; nullptr when the scene has none.
    static EnemiesManager* Instance();

    // The multiplier of the kind's share of a fight's health points.
    static float GetHealthPointsMultiplier(EnemyType enemyType) {
        return RpgIsoFight::GetHealthPointsMultiplier(enemyType);
    }

    // One template per kind, indexed by the kind's value; each carries an Enemy of the kind's class.
    std::array<engine::Ref<engine::Object>, kEnemyTypeCount> templates;

    // The kind's template (nullptr when the scene set none). Throws std::invalid_argument for a value
    // outside the enumeration.
    engine::Object* GetEnemyPrefabFromType(EnemyType enemyType) const;
    // A new enemy of that kind, a child of this object at the template's world position. Throws
    // std::invalid_argument for a kind outside the enumeration or without a template.
    Enemy& GenerateEnemy(EnemyType enemyType, std::optional<int> healthPoints);
};

}  // namespace QUOR::Levels::RpgIsoFight
