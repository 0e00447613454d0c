#include "engine/core/background_jobs.h"

#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// The running work. A future of std::async waits for its thread when it goes, so one is dropped only once
// its work is done, never in the middle of a frame; those still running at exit are waited for then.
std::vector<std::future<void>>& Running() {
    static std::vector<std::future<void>> running;
    return running;
}

void DropFinished() {
    std::erase_if(Running(), [](const std::future<void>& work) {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

}  // namespace

int BackgroundJobs::RunningCount() {
    DropFinished();
    return static_cast<int>(Running().size());
}

void BackgroundJobs::WaitAll() {
    for (std::future<void>& work : Running()) work.wait();
    Running().clear();
}

void BackgroundJobs::Track(std::future<void> work) {
    DropFinished();
    Running().push_back(std::move(work));
}

long long BackgroundJobs::CurrentFrame() {
    return Engine::Exists() ? Engine::Current().time.frameCount : 0;
}

}  // namespace engine
