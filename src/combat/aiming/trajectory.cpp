/*
 * Samples the arc of a shot at equal flight-time steps and places one pooled dot per sample,
 * stopping at terrain, at a given point or when the dots run out. Both UpdateDots overloads go
 * through LayOut, which moves the dots and the end marker, and then Show, which hides the dots
 * past the cut and records whether the arc lands. Crawl shifts the shared start time a little on
 * each call, so the dots appear to flow along the arc. OnFirstFrame has to create the dots before
 * a layout can show anything.
 */
#include "combat/aiming/trajectory.h"

#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "terrain/explosions/target_outline_drawer.h"

namespace Halvik::Vexlings {
namespace {

/// In seconds of flight per second.
constexpr float CrawlSpeed = 0.05f;
/// The share of a step over which the first dot grows in.
constexpr float GrowIn = 0.25f;
/// The longest detour through a point for which a piece of the arc still passes it.
constexpr float PassingSlack = 0.5f;
/// How far before the terrain the outline is placed, to be in the cell that the shot will be in.
constexpr float OutlineSetback = 0.5f;
constexpr float SlowestMarker = 10;
constexpr float FastestMarker = 30;

/// The flight time between two dots: the faster the shot, the shorter.
float TimeStep(Vector2 velocity) {
    // A launch speed of 10 gives 0.25 s between dots, 20 gives 0.175 s and 30 gives 0.1 s.
    return Lerp(0.25f, 0.1f, InverseLerp(10, 30, velocity.Length()));
}

// Compares the way through the point with the direct way. For a piece from (0,0) to (4,0), the
// point (2,0.5) adds about 0.12 and passes, while (2,1.5) adds 1 and does not.
bool Passes(Vector2 from, Vector2 to, Vector2 point) {
    return std::abs(Distance(to, point) + Distance(from, point) - Distance(to, from)) < PassingSlack;
}

} // namespace

void Trajectory::OnFirstFrame() {
    float size = _setup.DotMaxScale;
    for (int i = 0; i < _setup.DotsNumber; ++i, size = Shrunk(size)) {
        TrajectoryDot& dot = _setup.DotPrefab.Instantiate({.Parent = &*_setup.DotParent});
        dot.DotTransform().SetLocalScale(Vector3::One * size);
        _dotsList.emplace_back(dot);
    }
    ShowTrajectory(false);
}

void Trajectory::OnUpdate() {
    if (_updating) {
        // The marker hurries when the arc ends far away: 10 units give a speed of 10, 15 give 20
        // and 20 give 30. While hidden, it drifts back to this object at the slowest speed
        // instead.
        _movingSpeed = Lerp(SlowestMarker, FastestMarker, InverseLerp(10, 20, Distance(Position(), Vector3(_colPos))));
    } else if (SceneObject& marker = *_setup.AimEnd; marker.Position() != Position()) {
        marker.SetPosition(MoveTowards(marker.Position(), Position(), SlowestMarker * Time::Delta()));
    }
}

std::vector<Vector2> Trajectory::ShownDots() const {
    std::vector<Vector2> points;
    for (const auto& dot : _dotsList) {
        // Tests the whole hierarchy, so a hidden parent yields no points.
        if (dot->DotTransform().ActiveInHierarchy())
            points.push_back(dot->DotTransform().Position().XY());
    }
    return points;
}

void Trajectory::ShowTrajectory(bool show) {
    // Clears the landing flag along with the dots. Showing activates only the parent; the dots
    // themselves wait for the next UpdateDots.
    if (!show)
        Show({});
    _updating = show;
    _t = 0;
    _setup.DotParent->SetActive(show);
    _setup.TargetOutline->DisplayOutline(show);
}

void Trajectory::UpdateDots(Vector2 origin, Vector2 forceApplied, float gravityScale) {
    const Layout layout = LayOut(origin, forceApplied, gravityScale, std::nullopt);
    // Has to precede the outline call, which reads the landing flag set here.
    Show(layout);
    // Left on show, the outline would mark the last landing for a shot that has none.
    _setup.TargetOutline->DisplayOutline(_updating && _lands);
    // With a landing at (5,2) and a shot falling straight down, the outline goes to (5,2.5).
    if (layout.Approach)
        _setup.TargetOutline->SetOutlinePos(_colPos - *layout.Approach * OutlineSetback);
    Crawl(forceApplied);
}

bool Trajectory::UpdateDots(Vector2 origin, Vector2 forceApplied, Vector2 point, float gravityScale) {
    const Layout layout = LayOut(origin, forceApplied, gravityScale, point);
    Show(layout);
    // The dots crawl only while the arc ends freely, and stand still once it is cut by the point
    // or terrain.
    if (!layout.Approach && !layout.PassedPoint)
        Crawl(forceApplied);
    // Also true when the dots run out before reaching either the point or terrain.
    return !layout.Approach;
}

Trajectory::Layout Trajectory::LayOut(Vector2 origin, Vector2 velocity, float gravityScale,
                                      std::optional<Vector2> point) {
    const float step = TimeStep(velocity);
    const Vector2 pull = Vector2::Down * Physics2D::Gravity().Length() * gravityScale;
    float t = _t;
    float size = _setup.DotMaxScale;
    Vector2 previous;

    for (std::size_t i = 0; i < _dotsList.size(); ++i) {
        SceneObject& dot = _dotsList[i]->DotTransform();
        // Only the first dot can be younger than one step. It grows from nothing: with a step of
        // 0.2 s, it has half its size at 0.025 s.
        const bool growing = t < step;
        dot.SetLocalScale(Vector3::One * (growing ? size * Clamp01(t / (GrowIn * step)) : size));
        if (!growing)
            size = Shrunk(size);
        // With velocity (10,10) and a pull of 20 downwards, the dot at 0.5 s is offset by (5,2.5).
        const Vector2 here = origin + velocity * t + pull * (t * t / 2);
        dot.SetPosition(here);
        t += step;

        if (i > 0) {
            // Casting between neighbouring dots catches terrain that lies between them. It comes
            // before the point test, so terrain wins when one piece meets both.
            if (const auto hit = Physics2D::LineCast(previous, here, {Layers::Terrain})) {
                const float lastSize = Lerp(_setup.DotMinScale, size, Distance(previous, hit->Point) / t);
                _dotsList[i - 1]->DotTransform().SetLocalScale(Vector3::One * lastSize);
                EndAt(hit->Point);
                return {.DotsShown = i, .Approach = (here - previous).Normalized()};
            }
            if (point && Passes(previous, here, *point))
                return {.DotsShown = i, .PassedPoint = true};
            if (i + 1 == _dotsList.size())
                EndAt(here);
        }
        previous = here;
    }
    return {.DotsShown = _dotsList.size()};
}

void Trajectory::EndAt(Vector2 point) {
    // The end point jumps at once, while the marker only glides towards it by one frame's
    // distance.
    _colPos = point;
    SceneObject& marker = *_setup.AimEnd;
    marker.SetPosition(MoveTowards(marker.Position(), Vector3(point), _movingSpeed * Time::Delta()));
}

void Trajectory::Crawl(Vector2 velocity) {
    _t += CrawlSpeed * Time::Delta();
    // After a full step each dot has reached the place of the next, so starting over keeps the
    // flow unbroken.
    if (_t > TimeStep(velocity))
        _t = 0;
}

void Trajectory::Show(const Layout& layout) {
    _lands = layout.Approach.has_value();
    for (std::size_t i = 0; i < _dotsList.size(); ++i)
        _dotsList[i]->DotTransform().SetActive(i < layout.DotsShown);
}

float Trajectory::Shrunk(float size) const {
    return size > _setup.DotMinScale ? size - _setup.DotMaxScale / static_cast<float>(_setup.DotsNumber) : size;
}

void Trajectory::SetLook(DotState look) {
    for (const auto& dot : _dotsList)
        dot->DotState(look);
}

} // namespace Halvik::Vexlings
