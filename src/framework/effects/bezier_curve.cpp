/*
 * Evaluates Bezier curves by repeatedly interpolating between neighbouring points, each round
 * leaving one point fewer. The fixed-order functions nest these rounds, while the N-order ones run
 * them over a list.
 */
#include "framework/effects/bezier_curve.h"

#include <stdexcept>

namespace Halvik::Helpers::BezierCurve {

Vector2 LineLerp(Vector2 p1, Vector2 p2, float t) {
    return Lerp(p1, p2, t);
}

Vector2 QuadraticBezierInterp(Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    return LineLerp(LineLerp(p1, p2, t), LineLerp(p2, p3, t), t);
}

Vector2 QuadraticBezierInterp(const SceneObject& p1, const SceneObject& p2, const SceneObject& p3, float t) {
    return QuadraticBezierInterp(p1.Position().XY(), p2.Position().XY(), p3.Position().XY(), t);
}

Vector2 CubicBezierInterp(const SceneObject& p1, const SceneObject& p2, const SceneObject& p3, const SceneObject& p4,
                          float t) {
    return LineLerp(QuadraticBezierInterp(p1, p2, p3, t), QuadraticBezierInterp(p2, p3, p4, t), t);
}

Vector2 NOrderBezierInterp(const std::vector<Ref<SceneObject>>& points, float t) {
    std::vector<Vector2> positions;
    for (const auto& point : points)
        positions.push_back(point->Position().XY());
    return NOrderBezier_R(std::move(positions), t);
}

// Points (0,0), (2,2), (4,0) at t = 0.5 become (1,1), (3,1) and then (2,1).
Vector2 NOrderBezier_R(std::vector<Vector2> points, float t) {
    if (points.size() < 2)
        throw std::invalid_argument("Bezier Curve needs atleast 3 points, or 2 for a linear interpolation");
    // Going upwards allows working in place, because points[i + 1] still holds its old value when
    // points[i] is replaced. The last point has no successor and is dropped.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        points[i] = LineLerp(points[i], points[i + 1], t);
    points.pop_back();
    return points.size() == 1 ? points.front() : NOrderBezier_R(std::move(points), t);
}

} // namespace Halvik::Helpers::BezierCurve
