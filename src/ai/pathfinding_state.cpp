/*
 * Chooses each frame between throwing the rope, shooting and walking, from the mover's direction
 * and the waypoints left. An empty path means either that the target is reached or that another is
 * needed. Entering starts a tween that raises the walking speed from zero, and leaving stops both
 * the body and its walking animation.
 */
#include "ai/pathfinding_state.h"

#include "ai/a_star_mover.h"
#include "ai/auto_character.h"
#include "ai/ninja_rope_states.h"
#include "ai/shoot_state.h"
#include "combat/character/player_animations.h"

namespace Halvik::Vexlings {
namespace {

constexpr Seconds SpeedUpTime = 0.5s;
constexpr int WaypointsInRange = 9;
constexpr float PointBlank = 1;
/// The upward share of a direction, and the height, beyond which a step cannot be walked.
constexpr float SteepestWalk = 0.6f;
constexpr float HighestStep = 1;
constexpr float ShortestStride = 0.1f;
constexpr int FramesUntilStuck = 10;

} // namespace

PathfindingState::PathfindingState(AutoCharacter& character, bool getNewPath)
    : AiState(character), _target(character.Target()) {
    if (!getNewPath)
        return;
    character.Mover().GeneratePath();
    if (!character.Mover().CurrentPathHasPoints())
        TryAnotherTarget();
}

void PathfindingState::Enter() {
    _lastPos = Character().Position().XY();
    Tweens::FromTo(
        *this, [this](float speed) { _currentSpeed = speed; }, 0.0f, Character().CharacterData().MovementSpeed,
        SpeedUpTime);
}

void PathfindingState::Execute() {
    AutoCharacter& character = Character();
    AStarMover& mover = character.Mover();
    const Vector2 direction = mover.GetPathDirection();

    if (!mover.CurrentPathHasPoints()) {
        if (Distance(character.Position(), _target->Position()) < PointBlank) {
            character.EnterState<ShootState>();
            return;
        }
        // The rest of this frame still runs, so that an attacker fires at the new target from where it stands.
        TryAnotherTarget();
    }

    // The rope is tested first, so an attacker facing a steep climb throws it even with nine or
    // fewer waypoints left.
    if (NeedsRope(direction))
        character.EnterState<NinjaRopeAimState>();
    else if (character.Behaviour() == BotBehaviour::Attack && mover.WaypointsRemaining() <= WaypointsInRange)
        character.EnterState<ShootState>();
    else
        Walk(direction);
}

void PathfindingState::Exit() {
    Character().Rb2D().SetVelocity(Vector2::Zero);
    Character().Animations().SetMoveAnimation(0);
}

void PathfindingState::TryAnotherTarget() const {
    Character().GetNewTarget();
    FollowPath(false);
}

bool PathfindingState::NeedsRope(Vector2 direction) const {
    const float rise = Character().Mover().GetCurrentPathPoint().y - Character().Position().y;
    // Both must hold: an upward share of 0.7 with a rise of 0.5 is still walked, while a rise of
    // 1.5 calls for the rope.
    return direction.y > SteepestWalk && std::abs(rise) > HighestStep;
}

void PathfindingState::Walk(Vector2 direction) {
    Rigidbody2D& body = Character().Rb2D();
    Character().Animations().SetMoveAnimation(body.Velocity().x);
    // Velocity is set only on the ground; in the air the body keeps the motion that physics gives
    // it.
    if (Character().IsGrounded()) {
        // After eleven short frames in a row a downward direction is flattened, so that the body
        // stops pushing into the ground: (0.6, -0.8) becomes (1, 0).
        if (_framesStuck > FramesUntilStuck && direction.y < 0)
            direction = Vector2{direction.x, 0}.Normalized();
        body.SetVelocity(direction * _currentSpeed);
    }

    const Vector2 position = body.Position().XY();
    // One stride of 0.1 or more starts the count again.
    _framesStuck = Distance(position, _lastPos) < ShortestStride ? _framesStuck + 1 : 0;
    _lastPos = position;
}

} // namespace Halvik::Vexlings
