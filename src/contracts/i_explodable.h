#pragma once

#include "engine/math/vector.h"

namespace Halvik::Vexlings {

/// Something that a blast acts on: a character is knocked away from the point, a prop goes off.
class IExplodable {
public:
    virtual ~IExplodable() = default;

    virtual void GetExploded(Vector2 point, float force, bool damaged) = 0;
};

} // namespace Halvik::Vexlings
