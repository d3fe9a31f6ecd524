#pragma once

#include "engine/render/sprite_renderer.h"

namespace Halvik::Vexlings {

enum class WizardFace { Calm, Blink, Happy, Keen, Shocked, Dizzy };

/// How a wizard stands at one moment, as seen facing right. Places are measured from the feet, and angles are degrees
/// counter-clockwise. The defaults are the rest pose.
struct WizardPose {
    /// Of the whole figure, about its middle.
    Vector2 Shift{};
    float Spin = 0;
    /// A negative one turns it to face left.
    float Width = 1;
    float Size = 1;
    /// Above 1 taller and thinner, below 1 flatter and wider; the feet stay down.
    float Stretch = 1;

    /// Of everything above the boots.
    float Bob = 0;
    float Lean = 0;
    float HeadTilt = 0;
    float HatTilt = 0;
    float HatLift = 0;
    WizardFace Face = WizardFace::Calm;

    float FreeArmAngle = 245;
    Vector2 Grip{0.8f, 0.88f};
    float StaffAngle = 83;
    /// The width of the light around the crystal; 0 for none.
    float Glow = 0;

    /// From -1 to 1: how far the front boot is ahead, and how far it is lifted. The other one does the opposite.
    float Stride = 0;
    float Step = 0;
};

/// The joints and pictures of a wizard puppet. All parts share one drawing order and depth and are stacked by order of
/// creation, so the parts of two wizards never interleave.
class WizardRig {
public:
    /// From the hand on the staff to the crystal.
    static constexpr float GripToTip = 1;

    /// Builds the parts under the root.
    explicit WizardRig(SceneObject& root);

    void Show(const WizardPose& pose) const;

private:
    Ref<SceneObject> _figure;
    Ref<SceneObject> _backBoot;
    Ref<SceneObject> _frontBoot;
    Ref<SceneObject> _staffArm;
    Ref<SceneObject> _body;
    Ref<SceneObject> _freeArm;
    Ref<SceneObject> _head;
    Ref<SceneObject> _hat;
    Ref<SceneObject> _staff;
    Ref<SceneObject> _glow;
    Ref<SpriteRenderer> _face;
    /// In the order of WizardFace.
    std::vector<Sprite> _faces;
};

} // namespace Halvik::Vexlings
