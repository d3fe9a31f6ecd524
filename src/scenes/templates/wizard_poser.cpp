/*
 * Turns a character's animator parameters into poses for the rig in two phases. Advance reads the
 * cues, then moves the act, timers and blends that are kept between frames. Pose starts from a
 * fresh rest pose, lets the layers add to it or blend over it, and turns the result to the side
 * the wizard faces just before the rig shows it. The layers work as if facing right and change no
 * state, so nothing builds up from one drawing to the next.
 */
#include "scenes/templates/wizard_poser.h"

#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace Halvik::Vexlings {
namespace {

constexpr float AppearTime = 0.3f;
constexpr float FlinchTime = 0.6f;
constexpr float DazedTime = 1;
constexpr float HopTime = 0.4f;
constexpr float PortalTime = 1.4f;
// Six whole hops, 2.4 s, so that the whirl of a leaving wizard starts just as a hop ends.
constexpr float CheerTime = 6 * HopTime;
constexpr float VanishTime = 0.5f;
constexpr float BlendTime = 0.12f;
constexpr float LandingTime = 0.25f;
constexpr float RecoilTime = 0.45f;
constexpr float TurnBackTime = 0.9f;
/// Shorter times off the ground, as on a step down, do not show.
constexpr float AirTimeToTumble = 0.12f;
constexpr float AirTimeToFall = 0.3f;
/// Nobody clears "aiming" after a cancelled aim or a computer's shot, but a live aim is renewed in every frame.
constexpr Seconds AimHold = 0.6s;

constexpr float SlowestWalk = 0.05f;
constexpr float StridesPerSecond = 2.6f;
constexpr float TumbleSpeed = 620;
constexpr float BreathsPerSecond = 0.42f;
constexpr float BlinkInterval = 3.7f;
constexpr float BlinkTime = 0.13f;
/// Spreads the wizards' clocks, so that they do not breathe and blink in step.
constexpr float ClockSpread = 0.37f;

constexpr Vector2 AimPivot{0, 1.2f};
constexpr float AimReach = 1.6f;
/// How far forward a steep staff is held, to keep it clear of the face.
constexpr float SteepClearance = 0.62f;

/// How far aside a model steps for its depth, so that wizards on one spot can all be seen.
const Curve<float> SidestepByDepth{{-1, 1.3f}, {0, 0}, {1, -1.3f}};

float Wave(float time, float perSecond) {
    return std::sin(2 * Pi * perSecond * time);
}

/// From 0 up to 1 and back, as t runs from 0 to 1.
float Arch(float t) {
    return std::sin(Pi * Clamp01(t));
}

// Blends towards fixed values instead of adding, so at amount 1 nothing is left of what earlier
// layers gave the arms and staff.
void RaiseArms(WizardPose& pose, float amount) {
    pose.FreeArmAngle = Lerp(pose.FreeArmAngle, 160.0f, amount);
    pose.Grip = Lerp(pose.Grip, {0.85f, 1.45f}, amount);
    pose.StaffAngle = Lerp(pose.StaffAngle, 70.0f, amount);
}

// The flapping is added after the arms are raised, or the blend would swallow it. At full amount
// the free arm swings between 138 and 182 degrees.
void Flail(WizardPose& pose, float time, float amount) {
    RaiseArms(pose, amount);
    const float flap = amount * Wave(time, 5);
    pose.FreeArmAngle += 22 * flap;
    pose.StaffAngle += 10 * flap;
    pose.Stride += 0.8f * flap;
    pose.HatLift += 0.2f * amount;
    pose.HatTilt += 6 * flap;
    pose.Face = WizardFace::Shocked;
}

// The body is highest at half the progress, the hat at about 0.71, where the square reaches a
// half, so the hat lags behind.
void Hop(WizardPose& pose, float progress) {
    const float height = Arch(progress);
    pose.Shift.y += 0.5f * height;
    pose.Stretch *= 0.9f + 0.18f * height;
    pose.HatLift += 0.12f * Arch(progress * progress);
    pose.Stride += 0.5f * height;
    pose.Face = WizardFace::Happy;
}

// Slow at first, then fast: half way the pull is 0.25, which gives 56 degrees of spin and three
// quarters of the size. From 1 on it stays at two and a half turns and no size.
void WhirlAway(WizardPose& pose, float progress) {
    const float pull = Clamp01(progress * progress);
    pose.Spin += 900 * pull * pull;
    pose.Size *= 1 - pull;
}

} // namespace

// The order matters. Cues may change the act, the act needs this frame's air time from the legs,
// and the gaze may turn the wizard only if the act, walk and aim just worked out leave it at ease.
void WizardPoser::Advance(Animator& animator, float delta) {
    const bool grounded = animator.GetBool("grounded");
    const float speed = animator.GetFloat("walking");
    TakeCues(animator);
    AdvanceLegs(speed, grounded, delta);
    AdvanceAim(animator, speed > SlowestWalk && grounded, delta);
    AdvanceAct(grounded, delta);
    AdvanceGaze(animator, delta);
}

// Beginning the act that already runs restarts its clock, as when a second blast hits a flinching
// wizard.
void WizardPoser::Begin(Act act) {
    _act = act;
    _actTime = 0;
}

void WizardPoser::TakeCues(Animator& animator) {
    if (animator.TakeTrigger("enter"))
        Begin(Act::Appearing);
    if (animator.TakeTrigger("exit"))
        Begin(Act::Leaving);

    // Worked out after the enter and exit cues, so a wizard that starts to leave in this frame
    // already ignores blasts, getting up and the portal. After that, only "enter" ends the
    // leaving.
    const bool present = _act != Act::Leaving && _act != Act::InPortal;
    if (animator.TakeTrigger("explosion") && present && _act != Act::Tumbling) {
        _pushSide = animator.GetBool("impactRight") ? 1 : -1;
        _tumble = 0;
        Begin(Act::Flinching);
    }
    if (animator.TakeTrigger("getUp") && present)
        Begin(Act::Hopping);

    // This is a lasting flag, not a trigger. Being in the portal counts as not present, which
    // keeps the act from restarting in each frame while the flag is set.
    const bool portal = animator.GetBool("portal");
    if (portal && present)
        Begin(Act::InPortal);
    else if (!portal && _act == Act::InPortal)
        Begin(Act::Appearing);
}

void WizardPoser::AdvanceAct(bool grounded, float delta) {
    _actTime += delta;
    const auto endAfter = [this](float time) {
        if (_actTime >= time)
            Begin(Act::Standing);
    };
    switch (_act) {
    case Act::Appearing: return endAfter(AppearTime);
    // An empty air time compares as less than any number, so a wizard that has never touched
    // ground just finishes its flinch.
    case Act::Flinching: return _airTime > AirTimeToTumble ? Begin(Act::Tumbling) : endAfter(FlinchTime);
    case Act::Tumbling:
        // Kept within half a turn either way, so that the dazed act unwinds by the shorter way:
        // after one second, 620 degrees have become -100.
        _tumble = std::remainder(_tumble + TumbleSpeed * delta, 360.0f);
        if (grounded)
            Begin(Act::Dazed);
        return;
    case Act::Dazed: return endAfter(DazedTime);
    case Act::Hopping: return endAfter(HopTime);
    case Act::Standing:
    case Act::InPortal:
    case Act::Leaving: return;
    }
}

void WizardPoser::AdvanceLegs(float speed, bool grounded, float delta) {
    _landing = MoveTowards(_landing, 0, delta / LandingTime);
    if (grounded) {
        // Must come before the reset below. After 0.2 s in the air a wizard dips on landing,
        // though it never took on the falling pose, which needs 0.3 s.
        if (_airTime > AirTimeToTumble)
            _landing = 1;
        _airTime = 0;
    } else if (_airTime) {
        *_airTime += delta;
    }

    const bool falling = _airTime > AirTimeToFall;
    _falling = MoveTowards(_falling, falling ? 1 : 0, delta / BlendTime);
    _walking = MoveTowards(_walking, speed > SlowestWalk && !falling ? 1 : 0, delta / BlendTime);
    const float pace = StridesPerSecond * Lerp(0.5f, 1.0f, speed);
    // The cycle runs on while the walk fades out and returns to 0 only when the blend is gone, so
    // the legs do not snap.
    _walkCycle = _walking > 0 ? std::fmod(_walkCycle + 2 * Pi * pace * delta, 2 * Pi) : 0;
}

void WizardPoser::AdvanceAim(const Animator& animator, bool walking, float delta) {
    const bool held = animator.GetBool("aiming");
    const bool aiming = held && animator.SinceSet("aiming") < AimHold;
    // A recoil needs an aim that was live in the last frame and a flag that is now cleared. An aim
    // that ran out by age has already reset `_wasAiming`, so clearing its flag later gives no
    // recoil.
    _recoil = _wasAiming && !held ? 1 : MoveTowards(_recoil, 0, delta / RecoilTime);
    _wasAiming = aiming;

    if (walking) {
        // The game mirrors the root of a wizard that walks left.
        _facesLeft = false;
    } else if (aiming) {
        const float aim = animator.GetFloat("aim");
        _facesLeft = aim > 0.5f;
        // The aim is a share of a full turn that starts straight down: 0.25 is level to the right,
        // 0.5 straight up and 0.75 level to the left. Both level aims give an elevation of 0.
        _elevation = 360 * (_facesLeft ? 1 - aim : aim) - 90;
    }
    // The recoil holds the aiming pose up after the shot, with the last elevation, unless the
    // wizard walks.
    _aiming = MoveTowards(_aiming, !walking && (aiming || _recoil > 0) ? 1 : 0, delta / BlendTime);
}

void WizardPoser::AdvanceGaze(const Animator& animator, float delta) {
    const bool atEase = (_act == Act::Standing || _act == Act::Appearing) && _walking == 0 && _aiming == 0;
    // Anything but ease refills the wait, so the wizard turns to the gaze after 0.9 s of unbroken
    // ease.
    _distraction = atEase ? MoveTowards(_distraction, 0, delta) : TurnBackTime;
    if (const float gaze = animator.GetFloat("gaze"); gaze != 0 && _distraction == 0)
        _facesLeft = gaze * animator.Object().LocalScale().x < 0;
}

void WizardPoser::Pose(const Animator& animator) {
    const float time =
        static_cast<float>(Time::Now().count()) + ClockSpread * static_cast<float>(animator.CreationIndex() % 100);
    const SceneObject& root = animator.Object();
    const float mirror = std::copysign(1.0f, root.LocalScale().x);
    const float facing = _facesLeft ? -1 : 1;

    // The order of the layers counts, since some replace what is there. The act comes last, so its
    // face and raised arms win over those of the aim or the fall.
    WizardPose pose;
    Breathe(pose, time);
    Walk(pose);
    Aim(pose, time);
    Fall(pose, time);
    // The product of the signs tells front from back: a push to the left on a wizard that looks
    // right gives 1, and turning it by either the root or the model gives -1.
    Perform(pose, _pushSide * mirror * facing);

    pose.Width *= facing;
    pose.Spin *= facing;
    // The shift follows the facing, but the sidestep is multiplied by the root's sign instead,
    // which cancels the root's mirroring. Wizards at one depth so step to the same side whichever
    // way they look.
    pose.Shift.x = pose.Shift.x * facing + mirror * Evaluate(SidestepByDepth, root.Position().z);
    _rig.Show(pose);
}

void WizardPoser::Breathe(WizardPose& pose, float time) const {
    const float breath = Wave(time, BreathsPerSecond);
    const float trailing = Wave(time - 0.4f, BreathsPerSecond);
    pose.Stretch += 0.022f * breath;
    pose.HeadTilt += 2 * trailing;
    pose.HatTilt += 2.5f * trailing;
    pose.FreeArmAngle -= 4 * breath;
    pose.StaffAngle += 1.5f * trailing;
    if (std::fmod(time, BlinkInterval) < BlinkTime)
        pose.Face = WizardFace::Blink;
}

void WizardPoser::Walk(WizardPose& pose) const {
    const float swing = _walking * std::sin(_walkCycle);
    // A quarter of a cycle apart from the swing, so a boot is off the ground just while it moves
    // forward.
    const float step = _walking * std::cos(_walkCycle);
    pose.Stride += swing;
    pose.Step += step;
    pose.Bob += 0.05f * _walking + 0.1f * std::abs(step);
    pose.Lean += -7 * _walking + 3 * swing;
    pose.HatTilt += 6 * _walking - 5 * std::abs(step);
    pose.FreeArmAngle += -12 * _walking - 26 * swing;
    pose.Grip += {0.08f * _walking + 0.08f * swing, 0.14f * _walking + 0.06f * std::abs(step)};
    pose.StaffAngle += -9 * _walking + 7 * swing;
}

void WizardPoser::Aim(WizardPose& pose, float time) const {
    const Vector2 direction = Rotated(Vector2::Right, _elevation);
    const float kick = _recoil * _recoil;
    const float steepness = direction.y * direction.y;
    // The crystal stays on the line of the shot while the hand moves out of it.
    const Vector2 tip = AimPivot + direction * (AimReach - 0.3f * kick) + Vector2::Right * (0.4f * steepness);
    const Vector2 hand = AimPivot + direction * (AimReach - WizardRig::GripToTip) +
                         Vector2{SteepClearance * steepness, -0.2f * direction.x};
    const Vector2 along = (tip - hand).Normalized();

    // The hand above is only a wish. The grip is set back from the tip by the staff's exact
    // length: at a level aim the tip is at (1.6, 1.2) and the grip at about (0.62, 1.0).
    pose.Grip = Lerp(pose.Grip, tip - along * WizardRig::GripToTip, _aiming);
    pose.StaffAngle = Lerp(pose.StaffAngle, SignedAngle(direction, along) + _elevation, _aiming);
    pose.Lean += _aiming * (0.12f * _elevation + 12 * kick);
    pose.HeadTilt += _aiming * 0.14f * _elevation;
    // Zero at the moment of the shot and highest about 0.13 s later, so the hat jumps after the
    // kick.
    pose.HatLift += 0.18f * Arch(kick);
    pose.FreeArmAngle = Lerp(pose.FreeArmAngle, 200.0f, _aiming);
    pose.Stride += 0.35f * _aiming;
    // The shot flares up to 3 and fades with the kick; a steady aim pulses between 0.9 and 1.3.
    pose.Glow = _aiming * (_recoil > 0 ? 3 * kick : 1.1f + 0.2f * Wave(time, 3));
    if (_aiming > 0.5f)
        pose.Face = WizardFace::Keen;
}

void WizardPoser::Fall(WizardPose& pose, float time) const {
    // Flattens by a fifth at most, about 0.07 s after touching down.
    pose.Stretch *= 1 - 0.2f * Arch(_landing * _landing);
    if (_falling > 0)
        Flail(pose, time, _falling);
}

void WizardPoser::Perform(WizardPose& pose, float away) const {
    switch (_act) {
    case Act::Standing: break;
    case Act::Appearing: {
        const float progress = _actTime / AppearTime;
        pose.Size *= Evaluate(Ease::OutBack, progress);
        pose.Stretch *= 1 + 0.15f * Arch(progress);
        pose.Face = WizardFace::Happy;
        RaiseArms(pose, Arch(progress));
        break;
    }
    case Act::Flinching: {
        // The square root puts the peak at a quarter of the time, 0.15 s: a quick jolt and a slow
        // recovery.
        const float jolt = Arch(std::sqrt(_actTime / FlinchTime));
        Flail(pose, _actTime, jolt);
        pose.Spin += 20 * away * jolt;
        pose.Shift.x -= 0.25f * away * jolt;
        pose.HatLift += 0.2f * jolt;
        break;
    }
    case Act::Tumbling:
        // Fall has already flailed by the falling blend, so this adds what that blend still lacks.
        Flail(pose, _actTime, 1 - _falling);
        pose.Spin += away * (20 + _tumble);
        break;
    case Act::Dazed: {
        const float left = 1 - _actTime / DazedTime;
        // Rolls the leftover turn back to upright within the landing time, swinging a little past
        // it on the way.
        pose.Spin += away * _tumble * (1 - Evaluate(Ease::OutBack, Clamp01(_actTime / LandingTime)));
        pose.Lean += 13 * left * Wave(_actTime, 2);
        pose.HeadTilt += 12 * left * Wave(_actTime - 0.1f, 2);
        pose.HatTilt -= 16 * Clamp01(4 * left);
        pose.Face = WizardFace::Dizzy;
        break;
    }
    case Act::Hopping:
        RaiseArms(pose, Arch(_actTime / HopTime));
        Hop(pose, _actTime / HopTime);
        break;
    case Act::InPortal:
        RaiseArms(pose, Clamp01(_actTime / BlendTime));
        pose.Face = WizardFace::Happy;
        WhirlAway(pose, _actTime / PortalTime);
        break;
    case Act::Leaving:
        RaiseArms(pose, Clamp01(_actTime / BlendTime));
        Hop(pose, std::fmod(_actTime, HopTime) / HopTime);
        // The lower clamp is needed because WhirlAway squares its progress: a negative value
        // during the cheer would shrink and spin the wizard too. It is gone after 2.9 s and stays
        // so.
        WhirlAway(pose, Clamp01((_actTime - CheerTime) / VanishTime));
        break;
    }
}

} // namespace Halvik::Vexlings
