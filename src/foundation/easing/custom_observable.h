#pragma once

#include "engine/reactive/observable.h"
#include "foundation/easing/lerp_curves.h"

/// Streams that animate a number, one value per frame on game time.
namespace Halvik::Utils::CustomObservable {

/// Begins with exactly `from` in the next update pass and ends with exactly `to`. The values between are the curve's
/// own, not rescaled into that range; without a curve they lie on a straight line.
Observable<float> Tween(float from, float to, Seconds seconds, Curve lerpFunc = {});

/// From 0 to 1 in a second.
Observable<float> Tween01(Curve lerpFunc = {}, bool loop = false);

/// From 0 straight to 1 in half a second, then back along the curve in another.
Observable<float> PingPong01(Curve lerpFunc = {}, bool loop = false);

} // namespace Halvik::Utils::CustomObservable
