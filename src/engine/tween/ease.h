#pragma once

#include "engine/namespace.h"

namespace Halvik::Engine {

enum class Ease { Linear, InOutSine, OutQuad, OutQuart, InExpo, OutExpo, InBack, OutBack, OutElastic, OutBounce };

/// Maps progress from 0 to 1 onto the curve. Both ends are exact; the back and elastic curves overshoot between them.
float Evaluate(Ease ease, float t);

} // namespace Halvik::Engine
