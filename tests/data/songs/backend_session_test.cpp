/*
 * Checks how BackendSessionManager picks its weekly row from a time, what state a failed login
 * leaves, and how the startup hook keeps one manager across scenes. The row test is plain
 * arithmetic and needs no engine. The other two set the backend address to a loopback port before
 * a manager exists, then drive it frame by frame.
 */
#include <gtest/gtest.h>

#include "data/songs/backend_session_manager.h"
#include "songs_fixture.h"

using namespace songs_testing;
using namespace std::chrono;

TEST(BackendSession, PicksTheWeeklyRowByWholeWeeksSinceTheFirstTuesday) {
    const sys_days start = 2019y / December / 17;
    // The rows repeat after 19 weeks. 1 January 2021 is 381 days after the start, so 54 whole
    // weeks, and 54 mod 19 is 16. Earlier times round down, not towards zero: eight days before is
    // week -2, which gives row 17.
    const struct {
        system_clock::time_point time;
        int row;
    } cases[] = {
        {start, 0},
        {start + days(6) + hours(23) + minutes(59), 0},
        {start + days(7), 1},
        {sys_days(2019y / December / 24), 1},
        {sys_days(2020y / April / 28), 0},  // 19 weeks later
        {start + days(133), 0},
        {sys_days(2021y / January / 1), 16},
        // Before the first week the weeks count backwards, and every time still picks a row.
        {start - seconds(1), 18},
        {start - days(7), 18},
        {start - days(8), 17},
        {sys_days(1970y / January / 1), 15},  // 2,607 weeks before
    };
    for (const auto& [time, row] : cases)
        EXPECT_EQ(BackendSessionManager::WeeklyRow(time), row) << time.time_since_epoch().count();
}

TEST_F(SongsTest, ALoginThatFailsIsLoggedAndLeavesTheWeekUnpicked) {
    testing_files::ScopedEnv url("QUOR_BACKEND_URL", "http://127.0.0.1:9");  // the discard port: refused
    auto& session = engine->CreateObject("BackendSessionManager").AddComponent<BackendSessionManager>();
    // The instance is set as soon as the component is added, before any frame has run.
    EXPECT_EQ(BackendSessionManager::Instance(), &session);
    EXPECT_EQ(session.WeeklyFreeSongs(), (std::array<std::optional<std::string>, 5>{}));

    engine->Frame(1 / 60.f);  // starts: logs in
    // Checked before the wait, which would otherwise end at once if the login had never begun.
    EXPECT_TRUE(session.LoginProcessing);
    ASSERT_TRUE(RunUntil([&] { return !session.LoginProcessing; }));
    EXPECT_FALSE(session.IsLoggedIn);
    EXPECT_FALSE(session.WeeklyFreeSongsReady);
    EXPECT_TRUE(testing_files::Logged(engine::LogLevel::Error, {"Backend login failed"}));
}

TEST_F(SongsTest, TheStartupHookMakesOnePersistentManager) {
    testing_files::ScopedEnv url("QUOR_BACKEND_URL", "http://127.0.0.1:9");
    BackendSessionManager::RegisterStartupHook();
    // Registering twice must not lead to a second manager, as the count below shows.
    BackendSessionManager::RegisterStartupHook();
    engine->RegisterScene("First", [](engine::Scene&) {});
    engine->RegisterScene("Second", [](engine::Scene&) {});
    ASSERT_TRUE(engine->LoadSceneNow("First"));
    engine->Frame(1 / 60.f);
    ASSERT_EQ(engine->FindObjectsOfType<BackendSessionManager>().size(), 1u);
    BackendSessionManager* session = BackendSessionManager::Instance();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->GetObject().name, "BackendSessionManager");

    ASSERT_TRUE(engine->LoadSceneNow("Second"));
    engine->Frame(1 / 60.f);
    EXPECT_EQ(engine->FindObjectsOfType<BackendSessionManager>().size(), 1u);
    // The count alone would not tell a manager that outlived the scene change from a newly made
    // one.
    EXPECT_EQ(BackendSessionManager::Instance(), session);
}
