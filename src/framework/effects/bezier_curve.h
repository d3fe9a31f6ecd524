#pragma once

#include "engine/scene/scene_object.h"

/// Points on Bezier curves in the plane. A scene object stands for its position, and t is clamped to 0..1.
namespace Halvik::Helpers::BezierCurve {

Vector2 LineLerp(Vector2 p1, Vector2 p2, float t);
Vector2 QuadraticBezierInterp(Vector2 p1, Vector2 p2, Vector2 p3, float t);
Vector2 QuadraticBezierInterp(const SceneObject& p1, const SceneObject& p2, const SceneObject& p3, float t);
Vector2 CubicBezierInterp(const SceneObject& p1, const SceneObject& p2, const SceneObject& p3, const SceneObject& p4,
                          float t);

/// Both throw for fewer than two points.
Vector2 NOrderBezierInterp(const std::vector<Ref<SceneObject>>& points, float t);
Vector2 NOrderBezier_R(std::vector<Vector2> points, float t);

} // namespace Halvik::Helpers::BezierCurve
