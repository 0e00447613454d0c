#pragma once
// Work done on a worker thread while frames go on (decoding a long song during a transition), picked up by
// a later frame.
//
// A job counts as ready from the frame after the one that started it, once its work is done. Unless the
// engine's waitForBackgroundJobs is off (the window host turns it off), every frame begins by waiting for
// the running jobs: each job then takes exactly one frame whatever the machine's speed, so scripted runs
// and tests repeat.
//
//     engine::Job<Decoded> job([bytes = std::move(bytes)] { return Decode(bytes); });
//     while (!job.Ready()) co_await engine::NextFrame{};
//     Decoded decoded = job.Take();

#include <chrono>
#include <future>
#include <memory>
#include <utility>

namespace engine {

class BackgroundJobs {
public:
    // Jobs whose work still runs.
    static int RunningCount();
    // Waits until every job's work is done.
    static void WaitAll();

private:
    template <typename T>
    friend class Job;
    static void Track(std::future<void> work);
    // The engine's frame count, 0 without an engine.
    static long long CurrentFrame();
};

template <typename T>
class Job {
public:
    // Starts `work` (callable once, returning T) on a worker thread.
    template <typename Work>
    explicit Job(Work work) : startFrame_(BackgroundJobs::CurrentFrame()) {
        auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
        result_ = task->get_future();
        BackgroundJobs::Track(std::async(std::launch::async, [task] { (*task)(); }));
    }

    bool Ready() const {
        return BackgroundJobs::CurrentFrame() > startFrame_ &&
               result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // The result, waiting for the work when it is not done yet. Once only.
    T Take() { return result_.get(); }

private:
    std::future<T> result_;
    long long startFrame_;
};

}  // namespace engine
