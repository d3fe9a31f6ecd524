/*
 * Works out which part of the world a camera would like to show. Wanted picks the extent of the
 * subject, Frame turns it into a centre and a half height, and Cut or Advance stores the result.
 * Cut jumps there and sets both stages of the damping at once, so that no old lag is left over;
 * Advance closes part of the gap, the lead first and the shot after it.
 */
#include "engine/render/virtual_camera.h"

#include "engine/runtime.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

/// Each stage of the damping closes all but about a fiftieth of its gap in the damping time.
constexpr float CatchUpRate = 4;

/// Clamps, but settles midway when the ends have crossed.
float Between(float value, float low, float high) {
    // With low 6 and high 2 the result is 4, whatever the value.
    return low > high ? (low + high) / 2 : Clamp(value, low, high);
}

Vector2 Between(Vector2 value, Vector2 low, Vector2 high) {
    return {Between(value.x, low.x, high.x), Between(value.y, low.y, high.y)};
}

Shot Approach(Shot from, Shot to, float share) {
    return {Lerp(from.Center, to.Center, share), Lerp(from.HalfHeight, to.HalfHeight, share)};
}

TargetGroup::Extent PointExtent(const SceneObject& object) {
    const Rect point = Rect::FromCenter(object.DrawnPosition().XY(), {});
    return {point, point};
}

} // namespace

VirtualCamera::VirtualCamera(Setup setup) : _setup(setup) {
    Roster<VirtualCamera>::Join(*this);
}

Shot VirtualCamera::Cut() {
    const auto wanted = Wanted();
    return _shot = _lead = wanted ? *wanted : Frame(PointExtent(Watched() ? *Watched() : Object()));
}

Shot VirtualCamera::Advance(float delta) {
    const auto damping = static_cast<float>(_setup.Damping.count());
    // The exponential makes the gap left by a stage shrink by the same factor over a given time,
    // however it is cut into frames. A delta equal to the damping gives 1 - e^-4, about 0.98. Zero
    // damping must not reach the division and closes the gap at once.
    const float share = damping > 0 ? 1 - std::exp(-CatchUpRate * delta / damping) : 1;
    // With nothing wanted the lead stays where it is, and the shot still closes in on it.
    _lead = Approach(_lead, Wanted().value_or(_lead), share);
    return _shot = Approach(_shot, _lead, share);
}

std::optional<Shot> VirtualCamera::Wanted() const {
    const SceneObject* subject = Watched();
    if (!subject)
        return _hasTarget ? std::nullopt : std::optional(Frame(PointExtent(Object())));
    const Ref<TargetGroup> group = subject->GetComponent<TargetGroup>();
    const auto extent = group ? group->Measure() : PointExtent(*subject);
    return extent ? std::optional(Frame(*extent)) : std::nullopt;
}

Shot VirtualCamera::Frame(const TargetGroup::Extent& subject) const {
    const Vector2 screen = Runtime::Current().ScreenSize();
    const ScreenMargins& margins = _setup.Margins;
    const Rect clear = Rect::FromCorners({margins.Left, margins.Bottom}, screen - Vector2{margins.Right, margins.Top});

    // World units per pixel at which the bounds just fit the clear area; the tighter axis decides.
    // Bounds of 40 by 10 in 1600 by 1000 pixels need 0.025, which on a screen 1080 high is a half
    // height of 13.5 before clamping.
    const float neededScale = std::max(subject.Bounds.width / clear.width, subject.Bounds.height / clear.height);
    const float halfHeight = Clamp(neededScale * screen.y / 2, _setup.MinHalfHeight, _setup.MaxHalfHeight);
    const float unitsPerPixel = 2 * halfHeight / screen.y;

    const Vector2 reach = clear.Size() * (unitsPerPixel / 2);
    // When the clamped zoom cannot hold all the bounds, the focus still has to lie within the
    // clear area, so the middle may stray only that far. A focus larger than the area crosses the
    // ends and is centred.
    const Vector2 middle = Between(subject.Bounds.Center(), subject.Focus.Max() - reach, subject.Focus.Min() + reach);
    // The last term moves the subject from the middle of the screen to that of the clear area. A
    // left margin of 200 alone shifts the camera 100 pixels to the left, so the subject appears
    // 100 to the right.
    return {middle + _setup.Offset + (screen / 2 - clear.Center()) * unitsPerPixel, halfHeight};
}

void VirtualCamera::SetFollow(Ref<SceneObject> target) {
    _follow = std::move(target);
    _hasTarget = Watched() != nullptr;
}

void VirtualCamera::SetLookAt(Ref<SceneObject> target) {
    _lookAt = std::move(target);
    _hasTarget = Watched() != nullptr;
}

} // namespace Halvik::Engine
