/*
 * Copies vectors component by component between the engine's type and Box2D's, without scaling.
 */
#pragma once

#include "engine/math/vector.h"

#include <box2d/b2_math.h>

namespace Halvik::Engine::Detail {

inline b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

} // namespace Halvik::Engine::Detail
