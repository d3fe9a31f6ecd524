/*
 * Builds the wizards for the player and the computer. Both go through BuildWizard, which adds
 * body, model, sensor, plates, barrel, aiming and framing, and hands back the pieces that controls
 * need. The two templates then add what differs: joystick, shield and movement for a player, path
 * finding and automatic aim for a bot. A control switcher comes last in both, because it refers to
 * the controls and the spell selector made before it. Order matters throughout, as components
 * receive references to those built earlier.
 */
#include "scenes/templates/character_templates.h"

#include "ai/a_star_mover.h"
#include "ai/auto_character.h"
#include "ai/enemy_aim_control.h"
#include "ai/overlap_checker.h"
#include "combat/aiming/joystick_control.h"
#include "combat/aiming/trajectory.h"
#include "combat/character/character_attention.h"
#include "combat/character/character_framing.h"
#include "combat/character/ground_check.h"
#include "combat/character/obstacle_damage.h"
#include "combat/character/player_abilities.h"
#include "combat/character/player_animations.h"
#include "combat/character/player_character.h"
#include "combat/character/player_color_changer.h"
#include "combat/character/player_movement.h"
#include "combat/spells/shield_handler.h"
#include "combat/spells/spell_selector.h"
#include "combat/spells/teleporter.h"
#include "contracts/draw_order.h"
#include "contracts/game.h"
#include "contracts/layers.h"
#include "engine/physics/collider_2d.h"
#include "match/flow/control_switchers.h"
#include "match/progression/stat_manager.h"
#include "scenes/overlay/character_overlay.h"
#include "scenes/templates/wizard_model.h"
#include "ui/hud/plate_stacker.h"

namespace Halvik::Vexlings {
namespace {

constexpr Vector2 BodySize{1.3f, 2.4f};
// A wizard's origin is at its feet, so the centre of a body 2.4 high lies 1.2 above it. Sensor,
// aim, barrel pivot and framing all start from this point.
constexpr Vector2 BodyCenter{0, BodySize.y / 2};
/// With a tile's friction this makes 1.1, enough to stand on stairs.
constexpr float Grip = 3;
constexpr float GravityScale = 2;
/// Narrower than the body, so that a wall is no ground, and deep enough to find a stair under the round feet.
constexpr Vector2 GroundBox{1.0f, 0.4f};
/// From the body's centre: half a unit clear of it even when aiming straight up.
constexpr float BarrelLength = 1.7f;

/// Enough for the longest flight of the fastest spell across a level.
constexpr int PreviewDots = 48;
constexpr float LargestDot = 1.3f;
constexpr float SmallestDot = 0.9f;

/// The pieces that both kinds of character wire into their own components.
struct WizardParts {
    // Filled in two steps: BuildWizard sets the barrel and the turn indicator, then AddAiming sets
    // the preview and the invoker. The last two are empty until then.
    Ref<SceneObject> Barrel;
    Ref<SceneObject> TurnIndicator;
    Ref<Trajectory> Preview;
    Ref<SpellInvoker> Invoker;
};

TrajectoryDot& BuildDot(SceneObject& dot) {
    auto& outer = dot.AddComponent<SpriteRenderer>(Sprite("aim/dot_outer"), DrawOrder::Aim);
    auto& inner = dot.AddComponent<SpriteRenderer>(Sprite("aim/dot_inner"), DrawOrder::Aim);
    // The inner renderer goes first, though the outer one was added first. Both have the same
    // type, so a swap would still compile.
    return dot.AddComponent<TrajectoryDot>(inner, outer);
}

void AddBody(SceneObject& wizard) {
    wizard.SetLayer(Layers::Character);
    // Rotation is fixed so that a hit or a slope cannot tip the wizard over; its feet stay at the
    // origin that the other offsets count from.
    wizard.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.GravityScale = GravityScale, .FixedRotation = true});
    wizard.AddComponent<CapsuleCollider2D>(BodySize, Collider2D::Setup{.Offset = BodyCenter, .Friction = Grip});
    wizard.AddComponent<GroundCheck>(Layers::Ground, GroundBox);
    wizard.AddComponent<ObstacleDamage>();
}

void AddOverlapSensor(SceneObject& wizard, SceneObject& model) {
    // An object has a single layer, so the sensor needs a child of its own to be on another layer
    // than the body. It covers the body's full size, as a trigger that pushes nothing.
    SceneObject& sensor = wizard.CreateChild("OverlapSensor", BodyCenter);
    sensor.SetLayer(Layers::OverlapSensor);
    sensor.AddComponent<BoxCollider2D>(BodySize, Collider2D::Setup{.IsTrigger = true});
    sensor.AddComponent<OverlapChecker>(model);
}

/// The preview and the caster.
void AddAiming(SceneObject& wizard, const WizardKit& kit, bool showsOutline, WizardParts& parts) {
    SceneObject& aim = wizard.CreateChild("Aim", BodyCenter);
    // Made before the trajectory, whose setup refers to it.
    auto& outline = aim.AddComponent<TargetOutlineDrawer>(kit.Outline, aim.CreateChild("Outline"));
    parts.Preview = aim.AddComponent<Trajectory>(Trajectory::Setup{
        .DotsNumber = PreviewDots,
        .DotPrefab = {"Dot", BuildDot},
        .DotParent = aim.CreateChild("Dots"),
        .DotMinScale = SmallestDot,
        .DotMaxScale = LargestDot,
        .AimEnd = aim.CreateChild("AimEnd"),
        .TargetOutline = outline,
    });
    // The trajectory has the outline in either case; the flag decides just whether the invoker
    // gets it too. A null pointer means an invoker without one. The invoker sits on the wizard
    // itself, not on the aim child.
    parts.Invoker = wizard.AddComponent<SpellInvoker>(showsOutline ? &outline : nullptr);
}

/// The group that the character's own camera follows.
void AddFraming(SceneObject& wizard, const WizardModel& model, const WizardParts& parts) {
    // Reads the preview here and the invoker below, so AddAiming must have run on the same parts.
    auto& attention = wizard.AddComponent<CharacterAttention>(model.Animator, parts.Preview);
    SceneObject& framing = wizard.CreateChild("Framing", BodyCenter);
    framing.AddComponent<TargetGroup>();
    framing.AddComponent<CharacterFraming>(attention, parts.Invoker, parts.Preview);
}

WizardParts BuildWizard(SceneObject& wizard, const WizardKit& kit, bool showsOutline) {
    AddBody(wizard);
    // The model comes before the sensor, the colour changer, the animations and the framing, which
    // all take pieces of it.
    const WizardModel model = BuildWizardModel(wizard);
    AddOverlapSensor(wizard, *model.Root);
    const HealthPlate plate = BuildHealthPlate(wizard);
    const TurnArrow arrow = BuildTurnArrow(wizard);
    wizard.AddComponent<PlateStacker>(plate.Bar->Object(), arrow.Root);
    // The arrow and the plate's rim are passed along with the model's renderers, so one call to
    // ChangeColor can reach them as well.
    wizard.AddComponent<PlayerColorChanger>(model.Renderers, std::vector{arrow.Arrow, plate.Rim});

    // The barrel hangs from this pivot, 1.7 along its x axis, so turning the pivot swings the
    // barrel on a circle around the body's centre. Straight up, the body ends at 1.2, which leaves
    // 0.5 for a bullet; the widest bullet collider has a radius of 0.46.
    SceneObject& pivot = wizard.CreateChild("BarrelPivot", BodyCenter);
    wizard.AddComponent<PlayerAnimations>(model.Animator, pivot);
    wizard.AddComponent<StatManager>();
    wizard.AddComponent<Teleporter>(kit.PortalIn, kit.PortalOut);

    WizardParts parts{.Barrel = pivot.CreateChild("Barrel", {BarrelLength, 0}), .TurnIndicator = arrow.Root};
    AddAiming(wizard, kit, showsOutline, parts);
    AddFraming(wizard, model, parts);
    return parts;
}

} // namespace

// Looks the effects up by name once, so the templates can copy the finished kit and need neither
// patterns nor effects later.
WizardKit WizardKit::From(const Patterns& patterns, const Effects& effects) {
    return {
        .Outline = patterns.Outline(),
        .DeathEffect = effects.Get("death_puff"),
        .ReviveEffect = effects.Get("revive"),
        .PortalIn = effects.Get("portal_in"),
        .PortalOut = effects.Get("portal_out"),
    };
}

Template<SceneObject> PlayerTemplate(const WizardKit& kit, std::shared_ptr<const CharacterData> data,
                                     SpellBook::Spells tutorialHand) {
    // The lambda owns the kit, the hand and a share of the character data, so the template stays
    // valid after the caller's arguments are gone. Wizards made from it share the same data.
    const auto build = [ kit, data = std::move(data), hand = std::move(tutorialHand) ](SceneObject & wizard) -> auto& {
        wizard.SetTag(Game::PlayerTag);
        const WizardParts parts = BuildWizard(wizard, kit, true);

        SceneObject& bubble = wizard.CreateChild("Shield", BodyCenter);
        bubble.AddComponent<SpriteRenderer>(Sprite("wizard/shield"), DrawOrder::Projectiles);
        wizard.AddComponent<ShieldHandler>(bubble);

        wizard.AddComponent<PlayerCharacter>(data, kit.DeathEffect, kit.ReviveEffect);
        wizard.AddComponent<PlayerAbilities>(data);
        wizard.AddComponent<PlayerMovement>(data, Layers::Ground);
        auto& stick = wizard.AddComponent<JoystickControl>(parts.Preview, parts.Barrel);
        // The hand alone decides about the tutorial: an empty one, the default, gives Tutorial =
        // false, and a hand of even one card gives true. The cards travel in BotSpells although a
        // human plays them.
        auto& cards =
            wizard.AddComponent<SpellSelector>(SpellSelector::Setup{.BotSpells = hand, .Tutorial = !hand.empty()});
        wizard.AddComponent<PlayerControlSwitcher>(stick, cards, parts.TurnIndicator);
        return wizard;
    };
    return {"Player", build};
}

Template<SceneObject> BotTemplate(const WizardKit& kit, std::shared_ptr<const CharacterData> data, float waypointReach,
                                  SpellBook::Spells hand) {
    // As with the player, everything is captured by value, so several bots can be built from one
    // template.
    const auto build =
        [ kit, data = std::move(data), waypointReach, hand = std::move(hand) ](SceneObject & wizard) -> auto& {
        wizard.SetTag(Game::EnemyTag);
        // No outline for the invoker, so a bot's cast is set up without the target outline that a
        // player's has.
        const WizardParts parts = BuildWizard(wizard, kit, false);

        wizard.AddComponent<PathRequester>();
        wizard.AddComponent<AStarMover>(Layers::Ground, waypointReach);
        // Takes the place of the player's JoystickControl: it works with the same preview and
        // barrel, and with the invoker as well.
        wizard.AddComponent<EnemyAimControl>(parts.Preview, parts.Invoker, parts.Barrel);
        auto& cards = wizard.AddComponent<SpellSelector>(SpellSelector::Setup{.IsBot = true, .BotSpells = hand});
        auto& bot = wizard.AddComponent<AutoCharacter>(AutoCharacter::Setup{
            .CharacterData = data, .DeathEffect = kit.DeathEffect, .WhatIsGround = Layers::Ground});
        wizard.AddComponent<BotControlSwitcher>(bot, cards, parts.TurnIndicator);
        return wizard;
    };
    return {"Bot", build};
}

} // namespace Halvik::Vexlings
