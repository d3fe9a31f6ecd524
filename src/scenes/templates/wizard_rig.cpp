/*
 * Builds a puppet as a tree of joints with pictures on them, then moves those joints to match a
 * pose. The constructor creates the parts from back to front, because that order is also the
 * drawing order, and ends by showing the rest pose. Show sets complete local placements instead of
 * changing the old ones, so a pose does not depend on the one before.
 */
#include "scenes/templates/wizard_rig.h"

#include "contracts/draw_order.h"

namespace Halvik::Vexlings {
namespace {

// Every picture is centred on its joint. These are measured from the feet, at rest.
constexpr Vector2 Middle{0, 1.15f};
constexpr Vector2 BackBoot{-0.2f, 0.18f};
constexpr Vector2 FrontBoot{0.22f, 0.18f};
constexpr Vector2 Body{0, 0.72f};
constexpr Vector2 FreeShoulder{-0.28f, 1.09f};
constexpr Vector2 StaffShoulder{0.19f, 1.05f};
constexpr Vector2 Head{0, 1.56f};
constexpr Vector2 Hat{0, 2.01f};

// The sleeve's length at scale 1; Show divides by it to stretch the staff arm.
constexpr float ArmLength = 0.6f;
constexpr float StrideLength = 0.27f;
constexpr float StepHeight = 0.17f;
constexpr float StrideTilt = 25;

Sprite Part(const std::string& name) {
    return Sprite("wizard/" + name);
}

SpriteRenderer& AddPicture(SceneObject& joint, const std::string& name, std::string material = {}) {
    return joint.AddComponent<SpriteRenderer>(
        SpriteRenderer::Setup{.Picture = Part(name), .Order = DrawOrder::Wizards, .MaterialName = std::move(material)});
}

/// A picture in the player's colour, under one with the outline, trim and highlights that keep their own.
void AddDyedPicture(SceneObject& joint, const std::string& name, std::string material) {
    AddPicture(joint, name, std::move(material));
    AddPicture(joint, name + "_trim");
}

void Place(SceneObject& joint, Vector2 position, float angle, Vector2 scale = Vector2::One) {
    joint.SetLocal({position, Quaternion::AboutZ(angle), {scale, 1}});
}

} // namespace

WizardRig::WizardRig(SceneObject& root) {
    // Show uses the enum's value as the index, so a new face needs its name at the same place
    // here.
    for (const char* name : {"calm", "blink", "happy", "keen", "shocked", "dizzy"})
        _faces.push_back(Part(std::string("face_") + name));

    _figure = root.CreateChild("Figure");
    // The figure's origin is its middle, so that it spins and scales about that point. This offset
    // lets the parts below still be measured from the feet.
    SceneObject& feet = _figure->CreateChild("Feet", -Middle);

    _backBoot = feet.CreateChild("Back boot");
    AddPicture(*_backBoot, "boot");
    _frontBoot = feet.CreateChild("Front boot");
    AddPicture(*_frontBoot, "boot");
    // Created before the body, to be drawn behind it. Like the staff, it hangs from the feet and
    // not the body, since the grip is measured from there.
    _staffArm = feet.CreateChild("Staff arm");
    AddDyedPicture(*_staffArm, "sleeve", "Robe");

    _body = feet.CreateChild("Body");
    AddDyedPicture(*_body, "robe", "Robe");
    _freeArm = _body->CreateChild("Free arm");
    AddDyedPicture(*_freeArm, "sleeve", "Robe");
    AddPicture(_freeArm->CreateChild("Hand", {ArmLength, 0}), "hand");

    _head = _body->CreateChild("Head");
    AddDyedPicture(*_head, "hair", "Hair");
    AddPicture(*_head, "head");
    AddDyedPicture(*_head, "beard", "Hair");
    _face = AddPicture(*_head, "face_calm");
    _hat = _head->CreateChild("Hat");
    AddDyedPicture(*_hat, "hat", "Robe");

    _staff = feet.CreateChild("Staff");
    AddPicture(*_staff, "staff");
    AddPicture(*_staff, "hand");
    _glow = _staff->CreateChild("Glow");
    // With a size of one unit, the scale set in Show is the width of the light.
    AddPicture(*_glow, "staff_glow").SetSize(Vector2::One);

    Show({});
}

void WizardRig::Show(const WizardPose& pose) const {
    // Raising the middle along with the stretch keeps the feet down: at 1.1 it lies at 1.265, just
    // as far as the feet now reach below it.
    const Vector2 middle{Middle.x, Middle.y * pose.Stretch};
    Place(*_figure, middle + pose.Shift, pose.Spin, Vector2{pose.Width / pose.Stretch, pose.Stretch} * pose.Size);

    const auto placeBoot = [&pose](SceneObject& boot, Vector2 rest, float side) {
        const float stride = side * pose.Stride;
        // The clamp keeps a boot from sinking: a step of 0.6 lifts the front one by about 0.1 and
        // leaves the back one on the ground.
        const float lift = Clamp01(side * pose.Step);
        Place(boot, rest + Vector2{StrideLength * stride, StepHeight * lift}, StrideTilt * stride);
    };
    placeBoot(*_frontBoot, FrontBoot, 1);
    placeBoot(*_backBoot, BackBoot, -1);

    const Vector2 body = Body + Vector2::Up * pose.Bob;
    Place(*_body, body, pose.Lean);
    // Children of the body need places relative to it, hence the differences between points
    // measured from the feet.
    Place(*_freeArm, FreeShoulder - Body, pose.FreeArmAngle);
    Place(*_head, Head - Body, pose.HeadTilt);
    Place(*_hat, Hat - Head + Vector2::Up * pose.HatLift, pose.HatTilt);
    _face->SetSprite(_faces[static_cast<std::size_t>(pose.Face)]);

    // The sleeve stretches to wherever the staff is held.
    const Vector2 shoulder = body + Rotated(StaffShoulder - Body, pose.Lean);
    const Vector2 reach = pose.Grip - shoulder;
    // The shoulder had to follow the body's bob and lean by calculation, as the sleeve is not its
    // child. A grip 0.9 away stretches the sleeve to 1.5.
    Place(*_staffArm, shoulder, Heading(reach), {reach.Length() / ArmLength, 1});
    Place(*_staff, pose.Grip, pose.StaffAngle);
    // Turning back by the staff's angle keeps the light upright while the staff swings.
    Place(*_glow, {GripToTip, 0}, -pose.StaffAngle, Vector2::One * pose.Glow);
}

} // namespace Halvik::Vexlings
