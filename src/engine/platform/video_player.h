#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

/// Plays one clip.
class IVideoPlayer {
public:
    virtual ~IVideoPlayer() = default;

    /// From the beginning.
    virtual void Play() = 0;
    virtual const Subject<IVideoPlayer&>& Ended() const = 0;
};

/// A video player without a decoder: the clip is a function that poses scene objects for a moment in time. The first
/// picture shows until it plays, and the last one stays.
class AnimatedVideoPlayer final : public Component, public IVideoPlayer {
public:
    using Clip = std::function<void(Seconds time)>;

    AnimatedVideoPlayer(Seconds length, Clip clip) : _length(length), _clip(std::move(clip)) {}

    void Play() override { _startedAt = Time::Now(); }
    const Subject<IVideoPlayer&>& Ended() const override { return _ended; }

    void OnCreate() override { _clip(Seconds::zero()); }
    void OnUpdate() override;

private:
    Seconds _length;
    Clip _clip;
    /// Only while playing.
    std::optional<Seconds> _startedAt;
    Subject<IVideoPlayer&> _ended;
};

} // namespace Halvik::Engine
