/*
 * Runs rasterising jobs on one thread: Start queues a job and wakes it, and TakeFinished collects
 * results without waiting for more. The mutex guards both lists. Jobs may finish in another order
 * than they were started.
 */
#include "engine/render/backend/raster_worker.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {

RasterWorker::RasterWorker() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void RasterWorker::Start(Job job) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(job));
    _wake.notify_one();
}

std::vector<RasterWorker::Job> RasterWorker::TakeFinished() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_finished, {});
}

void RasterWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // The wait can return true during a stop while jobs remain; the second test leaves those
    // undone so that destruction need not wait for them.
    while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        const auto smallest = std::ranges::min_element(_waiting, {}, [](const Job& j) { return j.Size.x * j.Size.y; });
        Job job = std::move(*smallest);
        _waiting.erase(smallest);

        // Rasterising without the lock lets Start and TakeFinished proceed meanwhile. The job has
        // left the list by then, so changes to the list cannot affect it.
        lock.unlock();
        job.Result = job.Source->Rasterize(job.Size);
        lock.lock();
        _finished.push_back(std::move(job));
    }
}

} // namespace Halvik::Engine
