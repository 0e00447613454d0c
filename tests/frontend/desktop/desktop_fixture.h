#pragma once
// The hub scene as the desktop variant builds it (the HUD, the chicken and the icon row added), on the
// scripted host with the baked content, a scratch user folder and stand-ins for the level and the
// desktop's level menu.

#include <gtest/gtest.h>

#include "frontend/desktop/challenge_hud.h"
#include "frontend/desktop/map_titles.h"
#include "frontend/desktop/validation_cast.h"
#include "frontend/hub/flow/hub_fixture.h"
#include "frontend/hub/map/zadd_selecter.h"
#include "scenes/desktop/desktop_scenes.h"

namespace desktop_test {

using namespace QUOR::Menus::ChallengeMode;

struct DesktopHubTest : hub_test::HubTest {
    void SetUp() override {
        DataManager::IsMobileVersion = false;
        HubTest::SetUp();
        DesktopScenes::Register(Engine());
        Engine().RegisterScene(ChallengeHud::LeaveScene, hub_test::LevelStandIn);
    }
    void TearDown() override {
        HubTest::TearDown();
        DataManager::IsMobileVersion = true;
    }

    static ChallengeHud& Hud() { return *ChallengeHud::Instance(); }
    static ChallengeDifficultySelector& Selector() { return *Hud().difficultySelector; }

    // Back from challenge `challenge` with the opening already seen: the map is revealed on its point and
    // the HUD takes over.
    bool OnMapAfter(int challenge) {
        Data().PlayChallengeIntro = false;
        return ReturnFromLevel(challenge) &&
               host.StepUntil([] { return ChallengeHud::Instance() && ChallengeHud::Instance()->Show(); }, 5);
    }
    void Press(const char* key) {
        host.KeyPress(key);
        host.StepFrame();
        host.StepFrame();
    }
};

// The phone build's hub, for what the desktop parts do there.
using HubTestOnPhone = hub_test::HubTest;

}  // namespace desktop_test
