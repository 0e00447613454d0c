#pragma once
// A small fight scene: the player status, the level manager (kept from starting, so that the test sets its
// fight itself), the hero team and the enemies manager as the level scene builds them, driven frame by frame.
// Time is game time: Tempo, the shakes and the busy delays all follow the frames.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "challenge/fight/actors/actor_templates.h"
#include "challenge/fight/actors/enemies_manager.h"
#include "challenge/fight/actors/enemy.h"
#include "challenge/fight/actors/team.h"
#include "challenge/fight/actors/team_member.h"
#include "challenge/fight/fights/fight.h"
#include "challenge/fight/level/rpg_iso_level_manager.h"
#include "data/state/data_manager.h"
#include "data/state/game_startup.h"
#include "engine/animation/animator.h"
#include "engine/assets/test_files.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/sheet/player_status_manager.h"
#include "toolkit/tempo/tempo.h"

namespace actors_testing {

using namespace QUOR::Levels::RpgIsoFight;
using Variation = RpgIsoLevelManager::LevelVariation;

inline constexpr float kFrame = 1.f / 100;  // seconds: whole frames land on every delay of the fighters

class ActorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        GameStartup::Shutdown();
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Challenge1);
        engine = std::make_unique<engine::Engine>();
        // Made first, as in the level scene, so that tweens are written before the fighters read them.
        KestradToolbox::Tempo::Instance();
        status = &engine->CreateObject("Status").AddComponent<PlayerStatusManager>();
        level = &engine->CreateObject("Level").AddComponent<RpgIsoLevelManager>();
        level->SetEnabled(false);
        engine::Object& fightRoot = engine->CreateObject("Fight");
        team = &BuildTeam(fightRoot);
        factory = &BuildEnemiesManager(fightRoot);
        Frame();
        // What the scene's other parts report as they start is theirs; the tests count what comes after.
        errorsAtStart = engine::Log::Count(engine::LogLevel::Error);
    }
    void TearDown() override {
        engine.reset();
        RpgIsoLevelManager::SetCurrentLevelVariation(Variation::Unknown);
        GameStartup::Shutdown();
        engine::Log::SetEcho(true);
    }

    void Frame() { engine->Frame(kFrame); }
    // Frames for that many seconds of game time.
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Frame();
    }

    // A fight of these enemies (health points, or none), made the current one and placed in a row.
    std::vector<Enemy*> SetFight(std::vector<std::optional<int>> healthPoints,
                                 EnemyType type = EnemyType::ClassicWhite) {
        auto fight = std::make_shared<Fight>();
        std::vector<Enemy*> enemies;
        int slot = -2;
        for (const auto& points : healthPoints) {
            Enemy& enemy = factory->GenerateEnemy(type, points);
            enemy.SetRelativeEnemyPosition({3, 0, 0}, slot++, 0);
            fight->Enemies.emplace_back(enemy);
            enemies.push_back(&enemy);
        }
        level->CurrentFight = fight;
        Frame();
        return enemies;
    }

    TeamMember& Zadd() const { return *team->Zadd(); }
    TeamMember& Pelk() const { return *team->Pelk(); }
    static engine::Animator& AnimatorOf(const engine::Component& c) {
        return *c.GetObject().GetComponent<engine::Animator>();
    }
    // A trigger set and not yet taken by the animator.
    static bool Triggered(const engine::Component& c, const char* trigger) {
        return AnimatorOf(c).GetBool(trigger);
    }
    static engine::Color Tint(const engine::Component& c) {
        return c.GetObject().GetComponent<engine::SpriteRenderer>()->GetMaterial().GetColor();
    }
    static float Depth(const engine::Component& c) { return c.GetTransform().Position().z; }

    int NewErrors() const { return engine::Log::Count(engine::LogLevel::Error) - errorsAtStart; }
    static std::string LastLogEntry() {
        const auto& entries = engine::Log::Entries();
        return entries.empty() ? "" : entries.back().message;
    }

    testing_files::TempFolder folder;
    testing_files::ScopedEnv dataDir{"QUOR_DATA_DIR", (folder / "user").string()};
    testing_files::ScopedEnv backendUrl{"QUOR_BACKEND_URL", std::nullopt};
    std::unique_ptr<engine::Engine> engine;
    PlayerStatusManager* status = nullptr;
    RpgIsoLevelManager* level = nullptr;
    Team* team = nullptr;
    EnemiesManager* factory = nullptr;
    int errorsAtStart = 0;
};

}  // namespace actors_testing
