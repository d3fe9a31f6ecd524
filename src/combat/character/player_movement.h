#pragma once

#include "engine/physics/physics_2d.h"
#include "match/data/character_data.h"

namespace Halvik::Vexlings {

class GroundCheck;
class PlayerAnimations;

/// Walks a human's character by setting its velocity: along the ground, over small edges and, once it has been stuck
/// for a moment, up the wall in front of it. Between walk orders the body is left to the physics.
class PlayerMovement : public Component {
public:
    PlayerMovement(std::shared_ptr<const CharacterData> characterData, LayerMask whatIsGround)
        : _characterData(std::move(characterData)), _whatIsGround(whatIsGround) {}

    void OnFirstFrame() override;
    void OnLateUpdate() override;

    bool Grounded() const;
    /// A walk order; only its x counts.
    void SetDirection(Vector2 dir);
    void Move(Vector2 dir);
    /// The order turned along the ground that Move last felt. Sloped means that only one foot has any.
    Vector2 CheckForObstacles(Vector2 direction, bool& isSloped) const;
    /// The order turned up the wall ahead; when there is none, the climb is over.
    Vector2 Climb(Vector2 direction);

private:
    std::optional<CastHit> Probe(Vector2 offset, Vector2 direction, float distance) const;
    void DetectStuck();

    std::shared_ptr<const CharacterData> _characterData;
    LayerMask _whatIsGround;
    Ref<Rigidbody2D> _rb2D;
    Ref<PlayerAnimations> _animations;
    Ref<GroundCheck> _groundCheck;
    std::optional<CastHit> _leftRC;
    std::optional<CastHit> _rightRC;
    Vector3 _lastPos;
    /// The walk orders in a row that found it where it was.
    int _moved = 0;
    bool _stuck = false;
};

} // namespace Halvik::Vexlings
