/*
 * Builds the fighters as object trees under a given parent. BuildTeam makes both heroes through
 * AddHero and puts the Team component on their common parent, where Team::Start later finds them
 * by object name. BuildEnemiesManager walks kEnemyArt and turns each row into a model with a
 * sprite, an animator and an attack class, then files it in the manager's template array.
 * GenerateEnemy copies those models, so whatever is added to a model here is what a new enemy
 * starts with.
 */
#include "challenge/fight/actors/actor_templates.h"

#include <string>

#include "challenge/fight/actors/enemies_manager.h"
#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/world/iso_sprite.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace QUOR::Levels::RpgIsoFight {

namespace {

// Chooses the Enemy component in BuildEnemiesManager. The switch there has no default, so a new
// value needs its own case; otherwise its model would carry no Enemy and GenerateEnemy would throw
// for it.
enum class EnemyClass { ClassicChicken, MageChicken, King };

// The art of each enemy kind (its file in the enemies atlas, and its controller) and the class that
// times its attack, in the order of EnemyType.
struct EnemyArt {
    EnemyType type;
    const char* file;
    EnemyClass enemyClass;
};
// The file string serves three times: as the model's object name, as the folder of its first frame
// and as its controller. For KnightWhite that gives "knight_white", "enemies/knight_white/idle0"
// and "enemies/knight_white".
constexpr EnemyArt kEnemyArt[] = {
    {EnemyType::ClassicWhite, "classic_white", EnemyClass::ClassicChicken},
    {EnemyType::ClassicBlack, "classic_black", EnemyClass::ClassicChicken},
    {EnemyType::ClassicBrown, "classic_brown", EnemyClass::ClassicChicken},
    {EnemyType::Zombie, "zombie", EnemyClass::ClassicChicken},
    {EnemyType::Skeleton, "skeleton", EnemyClass::ClassicChicken},
    {EnemyType::KnightWhite, "knight_white", EnemyClass::ClassicChicken},
    {EnemyType::KnightNudeWhite, "knight_nude_white", EnemyClass::ClassicChicken},
    {EnemyType::KnightNudeBrown, "knight_nude_brown", EnemyClass::ClassicChicken},
    {EnemyType::ArmoredWhite, "armored_white", EnemyClass::ClassicChicken},
    {EnemyType::DesertWhite, "desert_white", EnemyClass::ClassicChicken},
    {EnemyType::DesertBrown, "desert_brown", EnemyClass::ClassicChicken},
    {EnemyType::DesertBlack, "desert_black", EnemyClass::ClassicChicken},
    {EnemyType::IcePink, "ice_pink", EnemyClass::ClassicChicken},
    {EnemyType::IceBlue, "ice_blue", EnemyClass::ClassicChicken},
    {EnemyType::MageWhite, "mage_white", EnemyClass::MageChicken},
    {EnemyType::MechaPilotBlue, "mecha_pilot_blue", EnemyClass::ClassicChicken},
    {EnemyType::MechaPilotRed, "mecha_pilot_red", EnemyClass::ClassicChicken},
    {EnemyType::King, "king", EnemyClass::King},
    {EnemyType::KingZombie, "king_zombie", EnemyClass::King},
    {EnemyType::KingMechaWhite, "king_mecha_white", EnemyClass::King},
    {EnemyType::KingMechaBlue, "king_mecha_blue", EnemyClass::King},
    {EnemyType::KingMechaRed, "king_mecha_red", EnemyClass::King},
    {EnemyType::BeachBlue, "beach_blue", EnemyClass::ClassicChicken},
    {EnemyType::BeachGreen, "beach_green", EnemyClass::ClassicChicken},
    {EnemyType::Gangsta, "gangsta", EnemyClass::ClassicChicken},
    {EnemyType::Fire, "fire", EnemyClass::ClassicChicken},
    {EnemyType::Water, "water", EnemyClass::ClassicChicken},
    {EnemyType::Grass, "grass", EnemyClass::ClassicChicken},
    {EnemyType::PunkGreen, "punk_green", EnemyClass::ClassicChicken},
    {EnemyType::PunkPurple, "punk_purple", EnemyClass::ClassicChicken},
    {EnemyType::GazMaskModelA, "gaz_mask_a", EnemyClass::ClassicChicken},
    {EnemyType::GazMaskModelB, "gaz_mask_b", EnemyClass::ClassicChicken},
    {EnemyType::Vozudud1, "vozudud1", EnemyClass::ClassicChicken},
    {EnemyType::Vozudud2, "vozudud2", EnemyClass::ClassicChicken},
};
// Checks only the number of rows. A type listed twice in place of another would still compile and
// leave the other type's template empty.
static_assert(std::size(kEnemyArt) == kEnemyTypeCount);

// The heroes stand side by side across the walk, Zadd on the far side, Pelk a little behind him on the near
// side (units, local to the team).
constexpr engine::Vec3 kZaddPlace{0.2f, 0, 0.35f};
// The mirror image of kZaddPlace through the team's origin, so the pair stays centred on the team,
// 0.4 units apart in x and 0.7 in z.
constexpr engine::Vec3 kPelkPlace{-0.2f, 0, -0.35f};

// Shared by heroes and enemy models. The frame name must exist in the atlas, as it is what the
// renderer holds before an animator changes it.
void AddSprite(engine::Object& object, const std::string& firstFrame, int sortingOrder) {
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::Sprites::Get(firstFrame));
    sprite.sortingOrder = sortingOrder;
    object.AddComponent<IsoSprite>();  // faces the fight camera, at its density
}

// The name must match the one Team::Start compares with, or the team will not find this hero.
engine::Object& AddHero(engine::Object& team, const std::string& name, const std::string& file,
                        engine::Vec3 place, int sortingOrder) {
    engine::Object& hero = team.Child(name);
    hero.GetTransform().SetLocalPosition(place);
    // The facing is part of the frame's folder but not of the controller: "zadd" gives
    // "heroes/zadd_up_right/stand0" here and "heroes/zadd" for the animator.
    AddSprite(hero, "heroes/" + file + "_up_right/stand0", sortingOrder);
    hero.AddComponent<engine::Animator>("heroes/" + file);
    hero.AddComponent<TeamMember>();
    return hero;
}

}  // namespace

Team& BuildTeam(engine::Object& parent) {
    engine::Object& object = parent.Child("Team");
    AddHero(object, "Zadd", "zadd", kZaddPlace, kZaddSortingOrder);
    AddHero(object, "Pelk", "pelk", kPelkPlace, kPelkSortingOrder);
    return object.AddComponent<Team>();
}

EnemiesManager& BuildEnemiesManager(engine::Object& parent) {
    engine::Object& object = parent.Child("EnemiesManager");
    auto& manager = object.AddComponent<EnemiesManager>();
    engine::Object& holder = object.Child("Templates");
    // Switched off before the first model is added, so the templates are put together under an
    // inactive parent.
    holder.SetActive(false);
    for (const EnemyArt& art : kEnemyArt) {
        engine::Object& model = holder.Child(art.file);
        model.SetActive(true);
        // The 0 is only a starting value: Enemy replaces it with its own SortingOrder when placed
        // and on each update.
        AddSprite(model, std::string("enemies/") + art.file + "/idle0", 0);
        model.AddComponent<engine::Animator>(std::string("enemies/") + art.file);
        switch (art.enemyClass) {
            case EnemyClass::ClassicChicken:
                model.AddComponent<EnemyClassicChicken>();
                break;
            case EnemyClass::MageChicken:
                model.AddComponent<EnemyMageChicken>();
                break;
            case EnemyClass::King:
                model.AddComponent<EnemyKing>();
                break;
        }
        // Indexed by the kind's value and not by the row, so lookups stay right even if the table
        // is reordered.
        manager.templates[static_cast<size_t>(art.type)] = &model;
    }
    return manager;
}

}  // namespace QUOR::Levels::RpgIsoFight
