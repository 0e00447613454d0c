/*
 * Turns the stored templates into live enemies and exposes each template slot as a named member.
 * GenerateEnemy gets the model through GetEnemyPrefabFromType, copies it, puts the copy under the
 * manager and then sets its health and kind. Bad kinds, empty slots and templates without an Enemy
 * all end in std::invalid_argument.
 */
#include "challenge/fight/actors/enemies_manager.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "challenge/fight/actors/enemy.h"
#include "engine/core/engine.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

const bool kMembers = KestradToolbox::RegisterMembers<EnemiesManager>();

// Relies on the kinds being numbered from 0 without gaps; kEnemyTypeCount itself is already out of
// range.
bool IsKnown(EnemyType type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value < kEnemyTypeCount;
}

}  // namespace

void EnemiesManager::DeclareMembers(KestradToolbox::Members<EnemiesManager>& m) {
    m.Name("QUOR::Levels::RpgIsoFight::EnemiesManager");
    for (int i = 0; i < kEnemyTypeCount; ++i) {
        std::string name = ToString(static_cast<EnemyType>(i));
        // "ClassicWhite" becomes "classicWhite". The cast to unsigned char is needed because
        // std::tolower is undefined for negative values other than EOF.
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        // The index is captured by value, since the accessor is used after the loop variable is
        // gone.
        m.Field(name, [i](EnemiesManager& manager) -> engine::Ref<engine::Object>& {
            return manager.templates[static_cast<size_t>(i)];
        });
    }
}

EnemiesManager* EnemiesManager::Instance() {
    static engine::Ref<EnemiesManager> instance;
    // A manager that is being destroyed counts as gone, so the search runs again.
    if (EnemiesManager* cached = instance.Get(); cached && !cached->GetObject().IsDestroying()) return cached;
    if (!engine::Engine::Exists()) return nullptr;
    instance = engine::Engine::Current().FindObjectOfType<EnemiesManager>();
    return instance.Get();
}

engine::Object* EnemiesManager::GetEnemyPrefabFromType(EnemyType enemyType) const {
    if (!IsKnown(enemyType))
        throw std::invalid_argument(
            "Method EnemiesManager.GetEnemyPrefabFromType doesn't know any enemy for type " +
            ToString(enemyType) + ".");
    return templates[static_cast<size_t>(enemyType)].Get();
}

Enemy& EnemiesManager::GenerateEnemy(EnemyType enemyType, std::optional<int> healthPoints) {
    engine::Object* model = GetEnemyPrefabFromType(enemyType);
    if (!model)
        throw std::invalid_argument("The enemies manager has no template for the enemy type " +
                                    ToString(enemyType) + ".");
    engine::Engine& engine = engine::Engine::Current();
    engine::Object& copy = engine.Instantiate(*model);
    copy.SetActive(true);
    copy.SetParent(&GetObject(), true);
    auto* enemy = copy.GetComponent<Enemy>();
    if (!enemy) {
        // The copy is already in the scene, so it is removed before throwing.
        engine.Destroy(copy);
        throw std::invalid_argument("The template of the enemy type " + ToString(enemyType) +
                                    " carries no enemy.");
    }
    enemy->SetHealthPoints(healthPoints);
    enemy->EnemyType = enemyType;
    return *enemy;
}

}  // namespace QUOR::Levels::RpgIsoFight
