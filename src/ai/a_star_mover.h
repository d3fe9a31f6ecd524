#pragma once

#include "engine/paths/path_requester.h"

namespace Halvik::Vexlings {

/// Turns a path through the air into waypoints just above the ground below it, and tells a computer character which
/// way to walk. It needs a PathRequester beside it.
class AStarMover : public Component {
public:
    /// A waypoint closer than the distance counts as reached.
    explicit AStarMover(LayerMask whatIsGround, float nextWayPointDistance = 3)
        : _whatIsGround(whatIsGround), _nextWayPointDistance(nextWayPointDistance) {}

    void OnCreate() override { _pathRequester = GetComponent<PathRequester>(); }

    Ref<SceneObject> Target() const { return _target; }
    void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }

    /// The waypoints stay as they are until the answer comes, and also when that is an error.
    void GeneratePath();
    void PathCalculated(const Path& path);

    /// Moves on to the next waypoint when this one is reached. Zero when there is none.
    Vector2 GetPathDirection();
    /// Zero past the end.
    Vector3 GetCurrentPathPoint() const;
    Vector3 GetNextPathPoint(int incrementIndex);
    int WaypointsRemaining() const { return static_cast<int>(_modifiedPath.size()) - _currentWaypoint; }
    bool CurrentPathHasPoints() const { return !_modifiedPath.empty(); }
    bool ReachedEndOfPath() const { return _reachedEndOfPath; }

private:
    std::optional<Vector2> WaypointBelow(Vector2 point) const;

    LayerMask _whatIsGround;
    float _nextWayPointDistance;
    Ref<PathRequester> _pathRequester;
    Ref<SceneObject> _target;
    std::vector<Vector2> _modifiedPath;
    int _currentWaypoint = 0;
    bool _reachedEndOfPath = false;
};

} // namespace Halvik::Vexlings
