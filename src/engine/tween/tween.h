#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace Halvik::Engine {
namespace Detail {

struct TweenState;

} // namespace Detail

enum class LoopType { Restart, Yoyo };

/// A handle on a running animation. It starts by itself in the next tween pass, runs on game time with the out-quad
/// ease unless told otherwise, and ends with its target. Tweens on one value take effect in the order they were made.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// `apply` gets the eased progress on every step; `begin` runs before the first, when the delay is over.
    Tween(const Owner& target, Seconds duration, std::function<void(float)> apply, Callback begin = {});

    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Leaves it to Tweens::AdvanceManual.
    Tween SetManualUpdate() const;
    /// Not called when the tween is killed or the owner is gone. It may be empty.
    Tween OnComplete(const Owner& owner, Callback callback) const;

    /// Stops it where it is.
    void Kill() const;
    bool IsActive() const;

protected:
    std::weak_ptr<Detail::TweenState> _state;

    friend class Sequence;
};

/// Tweens and waits played one after another as a single tween, linear unless given an ease.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Owner& owner);

    /// Takes over a tween that has not started; its delay becomes a wait.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(Seconds interval) const;
};

namespace Tweens {

/// Animates from what `get` reads when the tween begins.
template <class T, class Get, class Set>
Tween To(const Owner& target, Get get, Set set, T to, Seconds duration) {
    const auto from = std::make_shared<T>();
    return {target, duration, [=](float t) { set(t == 1 ? to : LerpUnclamped(*from, to, t)); }, [=] { *from = get(); }};
}

/// Sets the first value at once.
template <class T, class Set>
Tween FromTo(const Owner& target, Set set, T from, T to, Seconds duration) {
    set(from);
    return To(
        target, [from] { return from; }, set, to, duration);
}

Tween Move(SceneObject& object, Vector3 to, Seconds duration);
Tween LocalMove(SceneObject& object, Vector3 to, Seconds duration);
Tween Scale(SceneObject& object, Vector3 to, Seconds duration);
/// Jumps to a scale and goes back to the one the object has now.
Tween ScaleFrom(SceneObject& object, Vector3 from, Seconds duration);

void Kill(const Owner& target);

/// Steps the manually updated tweens by that many seconds.
void AdvanceManual(float delta);
/// The frame's tween pass.
void Advance();

} // namespace Tweens
} // namespace Halvik::Engine
