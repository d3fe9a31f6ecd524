/*
 * Turns a requested path into a walking direction. GeneratePath asks for a path to the target, and
 * PathCalculated drops each of its points onto the ground to build the waypoint list.
 * GetPathDirection then steers from the character's middle to the current waypoint and moves the
 * index on. A target must be set before a path is requested.
 */
#include "ai/a_star_mover.h"

#include "combat/character/character_base.h"
#include "engine/log/log.h"
#include "engine/physics/physics_2d.h"

namespace Halvik::Vexlings {
namespace {

/// The start of a path lies around the character itself.
constexpr std::size_t PointsSkipped = 3;
constexpr float ProbeRadius = 1;

} // namespace

void AStarMover::GeneratePath() {
    _pathRequester->RequestPath(Position(), _target->Position(),
                                WhileAlive([this](const Path& path) { PathCalculated(path); }));
}

void AStarMover::PathCalculated(const Path& path) {
    if (path.HasError()) {
        Log::Info("{}", path.ErrorText);
        return;
    }
    _currentWaypoint = 0;
    _modifiedPath.clear();
    // Of 5 points, those at index 3 and 4 are used; a path of 2 points is used whole. Points with
    // no ground below are left out.
    for (std::size_t i = path.Points.size() < PointsSkipped ? 0 : PointsSkipped; i < path.Points.size(); ++i) {
        if (const auto waypoint = WaypointBelow(path.Points[i].XY()))
            _modifiedPath.push_back(*waypoint);
    }
}

std::optional<Vector2> AStarMover::WaypointBelow(Vector2 point) const {
    const auto surface = Physics2D::CircleCast(point, ProbeRadius, Vector2::Down, Physics2D::Unlimited, _whatIsGround);
    if (!surface)
        return std::nullopt;
    // The probe's radius is 1, so the contact point plus the unit normal is the circle's centre,
    // one unit clear of the surface.
    if (surface->Normal.y >= 0)
        return surface->Point + surface->Normal;

    // The circle touched a ceiling.
    const auto floor = Physics2D::RayCast(point, Vector2::Down, Physics2D::Unlimited, _whatIsGround);
    return floor ? std::optional(floor->Point + Vector2::Up) : std::nullopt;
}

Vector2 AStarMover::GetPathDirection() {
    const Vector2 middle = Position().XY() + ToCharacterMiddle;
    // At most one waypoint is passed per call, even when several lie within reach.
    if (WaypointsRemaining() > 0 && Distance(middle, GetCurrentPathPoint().XY()) < _nextWayPointDistance)
        ++_currentWaypoint;
    _reachedEndOfPath = WaypointsRemaining() <= 0;
    return _reachedEndOfPath ? Vector2::Zero : (GetCurrentPathPoint().XY() - middle).Normalized();
}

Vector3 AStarMover::GetCurrentPathPoint() const {
    return WaypointsRemaining() > 0 ? _modifiedPath.at(_currentWaypoint) : Vector2::Zero;
}

Vector3 AStarMover::GetNextPathPoint(int incrementIndex) {
    _currentWaypoint += incrementIndex;
    return GetCurrentPathPoint();
}

} // namespace Halvik::Vexlings
