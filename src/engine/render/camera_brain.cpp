/*
 * Makes a camera follow the virtual camera chosen for it. On a switch, Steer starts a blend from
 * the last shown shot and its velocity; Blended then leads from there to the new shot, which keeps
 * moving meanwhile. _shown and _velocity carry this state from frame to frame.
 */
#include "engine/render/camera_brain.h"

#include "engine/scene/roster.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

constexpr float CoastingFalloff = 6;

} // namespace

CameraBrain::CameraBrain(Seconds blendTime) : _blendTime(blendTime) {
    Roster<CameraBrain>::Join(*this);
}

void CameraBrain::SteerAll() {
    Roster<CameraBrain>::ForEachRunning(
        [](CameraBrain& brain) { Guarded(*brain.Life(), [&brain] { brain.Steer(); }); });
}

void CameraBrain::Steer() {
    // With no virtual camera running, the camera stays as it was last left.
    VirtualCamera* chosen = Choose();
    if (!chosen)
        return;

    const float delta = Time::Delta();
    const bool isNew = chosen != _live.Get();
    if (isNew) {
        _live = chosen;
        // Nothing has been shown before the first shot, so no blend starts and it is cut to.
        if (_shown)
            _blend = Blend{*_shown, _velocity};
    }
    const Shot shot = isNew ? chosen->Cut() : chosen->Advance(delta);
    const Vector3 shown = Blended({shot.Center, shot.HalfHeight}, Seconds(delta));

    // While game time stands still the last velocity is kept, which also avoids dividing by zero.
    if (_shown && delta > 0)
        _velocity = (shown - *_shown) / delta;
    _shown = shown;
    Object().SetPosition({shown.XY(), Position().z});
    GetComponent<Camera>()->SetHalfHeight(shown.z);
}

VirtualCamera* CameraBrain::Choose() const {
    // The current camera starts as the best, so a rival of equal priority does not replace it.
    VirtualCamera* best = _live && _live->IsRunning() ? _live.Get() : nullptr;
    Roster<VirtualCamera>::ForEachRunning([&best](VirtualCamera& camera) {
        if (!best || camera.Priority() > best->Priority())
            best = &camera;
    });
    return best;
}

Vector3 CameraBrain::Blended(Vector3 goal, Seconds delta) {
    // Ending the blend here keeps t below 1, and a blend time of 0 never reaches the division.
    if (_blend && (_blend->Elapsed += delta) >= _blendTime)
        _blend.reset();
    if (!_blend)
        return goal;

    // The old motion dies away quickly, and never zooms in past both ends of the blend.
    const auto t = static_cast<float>(_blend->Elapsed / _blendTime);
    const auto coasting = static_cast<float>(_blend->Elapsed.count()) * std::pow(1 - t, CoastingFalloff);
    // Halfway, the eased weight is 0.25 * 2 = 0.5, while the old motion is already down to 1/64 of
    // its full distance.
    Vector3 shown = Lerp(_blend->From, goal, t * t * (3 - 2 * t)) + _blend->Velocity * coasting;
    shown.z = std::max(shown.z, std::min(_blend->From.z, goal.z));
    return shown;
}

} // namespace Halvik::Engine
