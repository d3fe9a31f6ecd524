#pragma once

#include "engine/render/backend/sprite_source.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace Halvik::Engine {

/// Rasterises pictures on a thread of its own, smallest first. It touches nothing but its jobs, which keeps the game
/// itself on one thread.
class RasterWorker {
public:
    struct Job {
        std::shared_ptr<const SpriteSource> Source;
        Vector2Int Size;
        Bitmap Result{};
    };

    RasterWorker();

    void Start(Job job);
    std::vector<Job> TakeFinished();

private:
    void Run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::vector<Job> _waiting;
    std::vector<Job> _finished;
    /// Last, so that it ends before the rest.
    std::jthread _thread;
};

} // namespace Halvik::Engine
