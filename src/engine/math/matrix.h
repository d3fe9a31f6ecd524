#pragma once

#include "engine/math/quaternion.h"

#include <array>

namespace Halvik::Engine {

/// A placement: scale first, then rotation, then position.
struct Transform {
    Vector3 Position{};
    Quaternion Rotation{};
    Vector3 Scale = Vector3::One;
};

/// An affine map of space; the identity by default.
struct Matrix {
    /// The images of the x, y and z axes, then of the origin.
    std::array<Vector3, 4> Columns{Vector3::Right, Vector3::Up, Vector3::Forward, Vector3::Zero};

    static Matrix From(const Transform& transform);

    constexpr Vector3 MapDirection(Vector3 v) const { return Columns[0] * v.x + Columns[1] * v.y + Columns[2] * v.z; }
    constexpr Vector3 MapPoint(Vector3 p) const { return MapDirection(p) + Columns[3]; }
    /// A map that flattens space cannot be undone; its inverse only undoes the move.
    Matrix Inverse() const;

    friend constexpr Matrix operator*(const Matrix& a, const Matrix& b) {
        return {{a.MapDirection(b.Columns[0]), a.MapDirection(b.Columns[1]), a.MapDirection(b.Columns[2]),
                 a.MapPoint(b.Columns[3])}};
    }
};

} // namespace Halvik::Engine
