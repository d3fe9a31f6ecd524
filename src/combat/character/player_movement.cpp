/*
 * Turns walk orders into velocities for a Rigidbody2D. Move feels for ground under both feet, then
 * lets CheckForObstacles bend the order along it or, while the stuck flag is set, lets Climb turn
 * it up a wall. DetectStuck ends each Move by comparing positions, so its verdict takes effect at
 * the next order.
 */
#include "combat/character/player_movement.h"

#include "combat/character/ground_check.h"
#include "combat/character/player_animations.h"

namespace Halvik::Vexlings {
namespace {

// Half a unit above the position, so a ground ray of length 1 reaches half a unit below it.
constexpr Vector2 LeftFoot{-0.5f, 0.5f};
constexpr Vector2 RightFoot{0.5f, 0.5f};
constexpr float GroundRayLength = 1;
constexpr float WallRayLength = 2;
constexpr float SlopeSpeedFactor = 0.8f;
constexpr float SmallestOrder = 0.01f;
/// Ground that rises less steeply than this, in degrees, is checked for an edge to hop over.
constexpr float EdgeAngle = 20;
constexpr int OrdersUntilStuck = 10;

// A quarter turn of the normal: (0, 1) gives (1, 0) rightward and (-1, 0) leftward.
Vector2 Tangent(Vector2 normal, bool rightward) {
    return rightward ? Vector2{normal.y, -normal.x} : Vector2{-normal.y, normal.x};
}

} // namespace

void PlayerMovement::OnFirstFrame() {
    _rb2D = GetComponent<Rigidbody2D>();
    _animations = GetComponent<PlayerAnimations>();
    _groundCheck = GetComponent<GroundCheck>();
}

void PlayerMovement::OnLateUpdate() {
    if (_rb2D->Speed() == 0)
        _animations->SetMoveAnimation(0);
}

bool PlayerMovement::Grounded() const {
    return _groundCheck->IsGrounded();
}

void PlayerMovement::SetDirection(Vector2 dir) {
    _animations->SetMoveAnimation(dir.x);
    Move({dir.x, 0});
}

void PlayerMovement::Move(Vector2 dir) {
    _leftRC = Probe(LeftFoot, Vector2::Down, GroundRayLength);
    _rightRC = Probe(RightFoot, Vector2::Down, GroundRayLength);

    bool sloped = true;
    // Climb leaves sloped at true, so climbing runs at 0.8 of the speed and sets the vertical
    // velocity too. In the air, without a slope, the vertical velocity is kept so that gravity
    // goes on working.
    const Vector2 way = _stuck ? Climb(dir) : CheckForObstacles(dir, sloped);
    if (sloped || Grounded())
        _rb2D->SetVelocity(way * _characterData->MovementSpeed * (sloped ? SlopeSpeedFactor : 1));
    else
        _rb2D->SetVelocity({way.x, _rb2D->Velocity().y});
    DetectStuck();
}

void PlayerMovement::DetectStuck() {
    // The eleventh order in a row without movement sets the flag; Climb clears it.
    if (Distance(Position(), _lastPos) != 0)
        _moved = 0;
    else if (++_moved > OrdersUntilStuck)
        _stuck = true;
    _lastPos = Position();
}

Vector2 PlayerMovement::CheckForObstacles(Vector2 direction, bool& isSloped) const {
    isSloped = false;
    if (direction.Length() < SmallestOrder || (!_leftRC && !_rightRC))
        return direction;

    const bool rightward = direction.x > 0;
    const float side = rightward ? 1 : -1;
    const auto& ahead = rightward ? _rightRC : _leftRC;
    const auto& behind = rightward ? _leftRC : _rightRC;
    if (ahead && behind) {
        // Ground ahead that falls away is ignored until the rear foot reaches it. Going right, a
        // front normal of (0.6, 0.8) gives way to a rear one of (0, 1), so the way stays (1, 0).
        const bool fallsAway = ahead->Normal.x * side > 0;
        return Tangent(fallsAway ? behind->Normal : ahead->Normal, rightward);
    }

    isSloped = true;
    if (!ahead)
        return Tangent(behind->Normal, rightward);
    const Vector2 along = Tangent(ahead->Normal, rightward);
    const bool gentle = SignedAngle(Vector2::Up, ahead->Normal) * side < EdgeAngle;
    // An obstacle close ahead on gentle ground sends the body along the normal, off the ground, to
    // hop over it.
    return gentle && Probe({}, along, GroundRayLength) ? ahead->Normal : along;
}

Vector2 PlayerMovement::Climb(Vector2 direction) {
    const Vector2 side = direction.x > 0 ? Vector2::Right : Vector2::Left;
    const Vector2 feet = Position().XY();
    const auto atFeet = Probe({}, side, WallRayLength);
    const bool wallOnLeft = atFeet && atFeet->Normal == Vector2::Right;

    // The higher ray goes first. Going right from (0, 0), a slanted hit at (1, 2) gives (0.71,
    // 0.71) - (1, 0) = (-0.29, 0.71), which is up and a little back.
    for (const float height : {2.0f, 1.0f}) {
        if (const auto wall = Probe({0, height}, side, WallRayLength)) {
            const bool sheer = wall->Normal == Vector2::Left || wallOnLeft;
            return sheer ? Vector2::Up : (side + (wall->Point - feet)).Normalized() - side;
        }
    }
    if (atFeet) {
        const bool sheer = atFeet->Normal == Vector2::Left || wallOnLeft;
        // Only the lowest ray hit, so the way leans forward over the low edge: (0.5, 1) when going
        // right.
        return sheer ? Vector2::Up : Vector2{(atFeet->Point - feet).Normalized().x - side.x / 2, 1};
    }

    _stuck = false;
    return direction;
}

std::optional<CastHit> PlayerMovement::Probe(Vector2 offset, Vector2 direction, float distance) const {
    return Physics2D::RayCast(Position().XY() + offset, direction, distance, _whatIsGround);
}

} // namespace Halvik::Vexlings
