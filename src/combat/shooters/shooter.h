#pragma once

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace Halvik::Vexlings {

class DotLineRenderer;

/// How a gun shows that letting go now would not fire: its dots turn red, or they vanish.
enum class CancelShotMethod { Line, Icon };

/// An older gun, aimed by dragging away from its holder, that the spell hand has replaced. Its dotted line and its
/// muzzle flash are below it. It was never given a launch impulse, so its shots drop from the muzzle.
class Shooter : public Component {
public:
    static constexpr float SCREEN_DRAG_PERCENTAGE = 16;
    static constexpr float MODEL_LENGTH = 0.7f;
    static constexpr float GUNVISUALOFFSET = -0.25f;

    struct Setup {
        Template<Rigidbody2D> Projectile{};
        Vexlings::CancelShotMethod CancelShotMethod = Vexlings::CancelShotMethod::Icon;
        /// Not yet used for the launch.
        float Strength = 13;
        /// Added to where a shot appears.
        Vector3 Offset{};
        Ref<Drawable> Model{};
    };

    explicit Shooter(Setup setup) : _setup(std::move(setup)) {}

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    /// Follows the primary pointer, for a holder to call in every frame.
    void PerformInputAction();
    void OnInputBegin();
    void OnInputActive();
    void OnInputEnd();
    /// Aims from the holder towards the pointer, and colours the dots by whether the drag is long enough to fire.
    void CalculateAimPosition(bool beginTouch);
    /// The number of points on the shot's path before it meets terrain.
    int CalculatePathLength();
    void ShootProjectile();

    /// Turns the gun along a direction.
    void SetDir(Vector3 direction);
    void ThrowGun() { _setup.Model->SetEnabled(false); }
    void SetTrajectory(int maxDots, Color crossHairColor);
    void Disable();
    void EnableTrajectory();
    void DisableTrajectory();
    void UpdateBallisticsPath(int /*pathLength*/) { _aiming = true; }

    // This gun is silent and keeps no statistics.
    void PlayShootSound() {}
    void Vibrate() {}
    void LatestAimingMethodUsed(CancelShotMethod /*method*/) {}

private:
    /// From the holder to the pointer, on the screen.
    Vector2 Drag() const;
    /// From the object to the end of the model, whose up axis is against the aim when that is to the right.
    Vector3 ToBarrel() const;

    Setup _setup;
    Ref<DotLineRenderer> _line;
    Ref<ParticleSystem> _muzzleFlash;
    /// The body of its holder.
    Ref<Rigidbody2D> _prb;
    std::vector<Vector3> _ballistics;
    Vector3 _dir = Vector3::Right;
    Vector3 _startPos;
    /// When the press that is held becomes an aim.
    Seconds _timeEnd{};
    float _strength = 0;
    bool _aiming = false;
    bool _aimBegun = false;
    bool _isEnabled = false;
};

} // namespace Halvik::Vexlings
