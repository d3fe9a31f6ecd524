#pragma once

namespace Halvik::Vexlings {

/// The falling flag that blasts raise on every character they reach.
class ITakesFallDamage {
public:
    virtual ~ITakesFallDamage() = default;

    virtual bool TakesFallDamage() const = 0;
    virtual void CurrentlyFalling(bool falling) = 0;
};

} // namespace Halvik::Vexlings
