#pragma once

// For the engine's source files only: keeps GLM out of everyone else's build.

#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Halvik::Engine {

inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

inline Vector3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

inline Quaternion FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace Halvik::Engine
