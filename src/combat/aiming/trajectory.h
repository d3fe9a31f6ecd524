#pragma once

#include "combat/aiming/trajectory_dot.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class TargetOutlineDrawer;

/// How much harder than everything else gravity pulls on a shot.
inline constexpr float ShotGravityScale = 2;

/// The dotted preview of a shot, cut off where the arc meets terrain. The dots crawl along it, and a marker glides to
/// its end.
class Trajectory : public Component {
public:
    struct Setup {
        int DotsNumber = 0;
        Template<TrajectoryDot> DotPrefab;
        /// Holds the dots, and is shown and hidden with them.
        Ref<SceneObject> DotParent;
        float DotMinScale = 0.03f;
        float DotMaxScale = 1;
        Ref<SceneObject> AimEnd;
        Ref<TargetOutlineDrawer> TargetOutline;
    };

    explicit Trajectory(Setup setup) : _setup(std::move(setup)) {}

    void OnFirstFrame() override;
    void OnUpdate() override;

    bool IsShown() const { return _updating; }
    /// Where the last arc met terrain, or else its last dot.
    Vector2 EndPoint() const { return _colPos; }
    /// Whether the arc that is shown meets terrain.
    bool Lands() const { return _lands; }
    std::vector<Vector2> ShownDots() const;

    void ShowTrajectory(bool show);
    void CanShoot(bool canShoot) { SetLook(canShoot ? DotState::Active : DotState::InActive); }
    void Cancelling() { SetLook(DotState::Cancelling); }

    /// Lays the dots out for a launch velocity, and puts the blast outline where they meet terrain.
    void UpdateDots(Vector2 origin, Vector2 forceApplied, float gravityScale);
    /// Lays them out as far as the point, and answers false when terrain comes first.
    bool UpdateDots(Vector2 origin, Vector2 forceApplied, Vector2 point, float gravityScale);

private:
    struct Layout {
        std::size_t DotsShown = 0;
        /// If the arc met terrain: the direction it came from.
        std::optional<Vector2> Approach{};
        bool PassedPoint = false;
    };

    Layout LayOut(Vector2 origin, Vector2 velocity, float gravityScale, std::optional<Vector2> point);
    void EndAt(Vector2 point);
    void Crawl(Vector2 velocity);
    void Show(const Layout& layout);
    float Shrunk(float size) const;
    void SetLook(DotState look);

    Setup _setup;
    std::vector<Ref<TrajectoryDot>> _dotsList;
    /// The flight time of the first dot.
    float _t = 0;
    Vector2 _colPos;
    float _movingSpeed = 0;
    bool _updating = false;
    bool _lands = false;
};

} // namespace Halvik::Vexlings
