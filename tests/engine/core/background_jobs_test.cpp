/*
 * Checks when a background job's result becomes available relative to engine frames. Each test
 * starts a Job under a live Engine, advances frames by hand and takes the result once it is ready.
 */
#include "engine/core/background_jobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/engine.h"

using namespace engine;

TEST(BackgroundJobs, AJobIsReadyFromTheFrameAfterItsStartWhateverItsSpeed) {
    Engine engine;
    Job<int> job([] { return 7; });
    BackgroundJobs::WaitAll();
    EXPECT_FALSE(job.Ready()) << "done, but started in this frame";
    engine.Frame(1.f / 60);
    EXPECT_TRUE(job.Ready());
    EXPECT_EQ(job.Take(), 7);

    // A frame waits for slow work, so it is ready in the next frame all the same.
    Job<int> slow([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return 8;
    });
    engine.Frame(1.f / 60);
    EXPECT_TRUE(slow.Ready());
    EXPECT_EQ(slow.Take(), 8);
}

TEST(BackgroundJobs, FramesThatDoNotWaitGoOnWhileTheWorkRuns) {
    Engine engine;
    engine.waitForBackgroundJobs = false;
    // The promise holds the work back until the test lets go, so the outcome does not depend on
    // thread timing.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    Job<int> job([gate] {
        gate.wait();
        return 3;
    });
    engine.Frame(1.f / 60);
    engine.Frame(1.f / 60);
    EXPECT_FALSE(job.Ready());
    EXPECT_EQ(BackgroundJobs::RunningCount(), 1);
    // This has to come before WaitAll, which would otherwise wait forever for the blocked job.
    release.set_value();
    BackgroundJobs::WaitAll();
    EXPECT_EQ(BackgroundJobs::RunningCount(), 0);
    EXPECT_TRUE(job.Ready());
    EXPECT_EQ(job.Take(), 3);
}
