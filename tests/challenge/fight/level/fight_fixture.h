#pragma once
// A small fight level: the rhythm level of the sheet tests (song clock held still, playfield, sheet
// runtime, player status) with the hero team, the enemies manager and the challenge level manager, playing
// a challenge whose fights the test gives through the catalogue's lookup.
//
// The song is moved by the test (AdvanceTo), so every fight phase and every judgement falls on a known
// beat; the ticks the test does not press pass as misses, as in the game.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "challenge/fight/actors/actor_templates.h"
#include "challenge/fight/actors/enemies_manager.h"
#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/fights/kteam.h"
#include "challenge/fight/level/challenge_descriptor.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "gameplay/sheet/sheet_fixture.h"

namespace fight_testing {

using namespace QUOR::Levels::RpgIsoFight;
using Variation = RpgIsoLevelManager::LevelVariation;
using Phase = RpgIsoLevelManager::Phase;
using sheet_testing::Button;

class FightTest : public sheet_testing::SheetTest {
protected:
    void TearDown() override {
        ChallengeDescriptor::InstallLookup({});
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
        SheetTest::TearDown();
    }

    // Challenge 1 drawn from these fights (each drawn at random).
    void PlayChallenge(std::vector<FightDescriptor> fights) {
        ChallengeDescriptor::InstallLookup([fights](int variation) {
            if (variation != static_cast<int>(Variation::Challenge1))
                return std::shared_ptr<ChallengeDescriptor>();
            auto descriptor = std::make_shared<ChallengeDescriptor>();
            descriptor->FightDescriptors = fights;
            return descriptor;
        });
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Challenge1);
    }

    // The level with these ticks (120 bpm unless said), started and held at beat 0.
    void BuildFight(std::vector<std::shared_ptr<sheet_testing::Tick>> ticks, float bpm = 120) {
        BuildLevel(sheet_testing::SheetOf(bpm, std::move(ticks)), 0, [this](engine::Object& sheetObject) {
            for (const char* name : {"Button Target", "Trigger Target Left", "Trigger Target Right", "DDR Up",
                                     "DDR Down", "DDR Left", "DDR Right"})
                sheetObject.Child(name);
            engine::Object& world = engine->CreateObject("Fight World");
            team = &BuildTeam(world);
            enemies = &BuildEnemiesManager(world);
            manager = &engine->CreateObject("RpgIsoLevelManager").AddComponent<RpgIsoLevelManager>();
        });
        Hold();
        PlaceBeat(0);
        Frame();
    }

    Fight* CurrentFight() const { return manager->CurrentFight.get(); }
    // The health points of the current fight's enemies, in slot order (-1: none; -2: removed).
    std::vector<int> FightHealth() const {
        std::vector<int> points;
        for (const auto& enemy : CurrentFight()->Enemies)
            points.push_back(!enemy ? -2 : enemy->HealthPoints().value_or(-1));
        return points;
    }
    int AliveCount() const { return static_cast<int>(CurrentFight()->AliveEnemies().size()); }
    float Health() const { return status->Health(); }

    Team* team = nullptr;
    EnemiesManager* enemies = nullptr;
    RpgIsoLevelManager* manager = nullptr;
};

// Button ticks on every beat of [from, to] (beats included), cycling through the four buttons.
inline std::vector<std::shared_ptr<sheet_testing::Tick>> TicksOnBeats(int from, int to) {
    std::vector<std::shared_ptr<sheet_testing::Tick>> ticks;
    for (int beat = from; beat <= to; ++beat)
        ticks.push_back(sheet_testing::ButtonTick(static_cast<float>(beat), static_cast<Button>(beat % 4)));
    return ticks;
}

}  // namespace fight_testing
