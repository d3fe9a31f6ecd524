/*
 * Poses the clip for the time since Play, capped at its length so that the last picture is exact,
 * then reports the end.
 */
#include "engine/platform/video_player.h"

#include <algorithm>

namespace Halvik::Engine {

void AnimatedVideoPlayer::OnUpdate() {
    if (!_startedAt)
        return;
    const Seconds time = std::min(Time::Now() - *_startedAt, _length);
    _clip(time);
    if (time == _length) {
        // Cleared before Emit, so that a handler can call Play again without losing the new start.
        _startedAt.reset();
        _ended.Emit(*this);
    }
}

} // namespace Halvik::Engine
