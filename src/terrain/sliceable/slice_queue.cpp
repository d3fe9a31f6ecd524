/*
 * Keeps waiting cuts in one shared queue, first in, first out. A per-frame subscription works it
 * off and is cancelled when the queue runs dry.
 */
#include "terrain/sliceable/slice_queue.h"

#include "engine/runtime_local.h"
#include "engine/slicing/sliceable.h"

#include <queue>

namespace Halvik::Vexlings {
namespace {

struct PendingSlices : Owner {
    std::queue<SliceEvent> Events;
    ScopedSubscription SliceInterval;

    void MakeNext() {
        // With two cuts waiting, the first two frames make them and the third stops the
        // subscription.
        if (Events.empty()) {
            SliceInterval.Cancel();
            return;
        }
        // Taken out before the cut is made, so that a cut queued in the meantime cannot disturb
        // it.
        const SliceEvent event = std::move(Events.front());
        Events.pop();
        Slicing::SliceAll(event.Polygon, event.Position, event.Destroy);
    }
};

} // namespace

void SliceQueue::AddToList(SliceEvent event) {
    RuntimeLocal<PendingSlices>().Events.push(std::move(event));
}

void SliceQueue::NewSlice(SliceEvent event) {
    AddToList(std::move(event));
    auto& pending = RuntimeLocal<PendingSlices>();
    if (!pending.SliceInterval.IsActive())
        pending.SliceInterval = pending.EveryFrame([&pending] { pending.MakeNext(); });
}

} // namespace Halvik::Vexlings
