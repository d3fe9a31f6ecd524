/*
 * Sets up the menu's scenery: a camera, a sky, two towers with a wizard each, and a duel that
 * never ends. ShowDuel runs as a loop of callbacks, in which Aim tweens the staff up, Cast flies
 * the projectile, and Hit plays the burst and waits before it calls Aim again. A single count of
 * casts picks the caster, the target and the spell, so it may change only between rounds.
 */
#include "scenes/scenery/menu_stage.h"

#include "combat/character/player_color_changer.h"
#include "contracts/draw_order.h"
#include "contracts/players.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "framework/effects/play_effect.h"
#include "scenes/templates/wizard_model.h"
#include "terrain/tilemap/level_grid.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Halvik::Vexlings {
namespace {

constexpr Vector2 CameraPosition{0, 16};
constexpr float CameraHalfHeight = 9.5f;
/// How far out the towers stand, as a share of the way to the edge of the screen.
constexpr float TowerSpread = 0.72f;
/// Keeps them clear of the buttons on a narrow screen.
constexpr float NearestTower = 10;
constexpr float TowerTop = 13;
constexpr float TileSide = LevelGrid.CellSize;
constexpr float WizardScale = 1.5f;

/// From the top down, each with a gap for the colour of the stone.
constexpr std::array<std::array<std::string_view, 4>, 4> TowerTiles{{
    {"{}BattlementCurvedZ_1x1_ToLeft", "{}BattlementZ_1x1", "{}BattlementZ_1x1", "{}BattlementCurvedZ_1x1_ToRight"},
    {"", "Top_{}Window_1x2", "Top_{}Window_1x2", ""},
    {"", "Bottom_{}Window_1x2", "Bottom_{}Window_1x2", ""},
    {"", "Left_{}Stone_2x1", "Right_{}Stone_2x1", ""},
}};

/// Acts out a fight in which nobody is hurt.
class ShowDuel : public Component {
public:
    // The projectile is one scene object, used again for every cast of its spell: shown in flight,
    // hidden at the hit.
    struct Spell {
        Ref<SceneObject> Projectile;
        Template<ParticleSystem> Burst;
    };

    ShowDuel(std::array<WizardModel, 2> wizards, std::vector<Spell> spells)
        : _wizards(std::move(wizards)), _spells(std::move(spells)) {}

    void OnFirstFrame() override {
        After(RestTime / 2, [this] { Aim(); });
    }

private:
    // One round takes 0.9 s of aim, 1.2 s of flight and 2.2 s of rest, so 4.3 s in all. The burst
    // is given the same rest time to play out.
    static constexpr Seconds RestTime = 2.2s;
    static constexpr Seconds AimTime = 0.9s;
    static constexpr Seconds FlightTime = 1.2s;
    /// The animator's aim blend: level, and raised for the throw.
    static constexpr float LevelAim = 0.25f;
    static constexpr float RaisedAim = 0.33f;
    // From a wizard's feet, in its own space.
    static constexpr Vector2 StaffTip{1.4f, 1.8f};
    static constexpr Vector2 Chest{0.5f, 1};
    static constexpr float ArcHeight = 2.2f;

    // The wizards take turns: even counts belong to the first, odd ones to the second, and the
    // target is the other one.
    const WizardModel& Caster() const { return _wizards[_casts % 2]; }
    const WizardModel& Target() const { return _wizards[1 - _casts % 2]; }
    // The list must not be empty, or the remainder would divide by zero. With three spells and two
    // wizards, the pairs of caster and spell repeat after six casts.
    const Spell& CurrentSpell() const { return _spells[_casts % _spells.size()]; }

    void Aim() {
        const auto raise = [this](float progress) {
            Caster().Animator->SetBool("aiming", true);
            Caster().Animator->SetFloat("aim", Lerp(LevelAim, RaisedAim, progress));
        };
        Tween(*this, AimTime, raise).OnComplete(*this, [this] { Cast(); });
    }

    void Cast() {
        Caster().Animator->SetBool("aiming", false);
        // Both ends are fixed at the moment of the throw, in world space, since each wizard has
        // its own scale and facing.
        const auto fly = [this, from = Caster().Root->ToWorld(StaffTip), to = Target().Root->ToWorld(Chest)](float t) {
            const Vector3 rise = Vector3::Up * (4 * ArcHeight);
            SceneObject& projectile = *CurrentSpell().Projectile;
            // The rise t * (1 - t) is 0 at both ends and 0.25 halfway, so the factor of 4 makes
            // the arc peak at just ArcHeight above the straight line.
            projectile.SetPosition(Lerp(from, to, t) + rise * (t * (1 - t)));
            // The heading follows the slope of the path, the derivative of the line above:
            // steepest up at the start, along the straight line halfway, and down at the end.
            projectile.SetAngle(Heading((to - from + rise * (1 - 2 * t)).XY()));
            // Shown after it has been placed, so it does not flash up where the last flight ended.
            projectile.SetActive(true);
        };
        Tween(*this, FlightTime, fly).SetEase(Ease::Linear).OnComplete(*this, [this] { Hit(); });
    }

    void Hit() {
        const Spell& spell = CurrentSpell();
        spell.Projectile->SetActive(false);
        PlayEffect(spell.Burst, spell.Projectile->Position(), RestTime);
        // Set before the trigger, so that the side of the blow is known when the reaction starts.
        // It is true when the caster stands to the right of the target.
        Target().Animator->SetBool("impactRight", Caster().Root->Position().x > Target().Root->Position().x);
        Target().Animator->SetTrigger("explosion");
        // Comes after the last use of the caster, the target and the spell; any earlier and the
        // wrong wizard would take the hit.
        ++_casts;
        After(RestTime, [this] { Aim(); });
    }

    std::array<WizardModel, 2> _wizards;
    std::vector<Spell> _spells;
    std::size_t _casts = 0;
};

/// The wizard on it faces the middle of the screen.
WizardModel BuildTower(SceneObject& stage, float x, std::string_view stone, Color robe) {
    SceneObject& tower = stage.CreateChild("Tower", {x, TowerTop});
    // The tower's origin is its top edge, where the wizard's feet go, so the first row is centred
    // half a tile below it.
    Vector2 place{0, -TileSide / 2};
    for (const auto& row : TowerTiles) {
        // Centres the row: four tiles start 1.5 tiles to the left. Empty names still take up their
        // place, which is what makes the shaft narrower than the battlements.
        place.x = -TileSide * static_cast<float>(row.size() - 1) / 2;
        for (const std::string_view tile : row) {
            if (!tile.empty()) {
                // The stone's colour fills the gap in the name, so "Top_{}Window_1x2" with "Blue"
                // gives "tiles/Top_BlueWindow_1x2".
                const Sprite picture("tiles/" + fmt::format(fmt::runtime(tile), stone));
                tower.CreateChild("Tile", place).AddComponent<SpriteRenderer>(picture, DrawOrder::Tiles);
            }
            place.x += TileSide;
        }
        place.y -= TileSide;
    }

    const float facing = x < 0 ? 1 : -1;
    WizardModel wizard = BuildWizardModel(tower);
    wizard.Root->SetLocalPosition({facing * TileSide / 2, 0});
    // A negative x mirrors the right-hand wizard, and with it the points for staff and chest,
    // which are given in the wizard's own space.
    wizard.Root->SetLocalScale(Vector3{facing, 1, 1} * WizardScale);
    tower.AddComponent<PlayerColorChanger>(wizard.Renderers, std::vector<Ref<Image>>{}).ChangeColor(robe);
    return wizard;
}

// The id names three assets that must all exist: the projectile's sprite, its trail and its burst.
// The trail is a child of the projectile, so it moves with it and is hidden with it.
ShowDuel::Spell BuildSpell(SceneObject& stage, const std::string& id, const Effects& effects) {
    SceneObject& projectile = stage.CreateChild(id);
    projectile.SetActive(false);
    projectile.AddComponent<SpriteRenderer>(Sprite("projectiles/" + id), DrawOrder::Projectiles);
    effects.Get("trail_" + id).Instantiate({.Parent = &projectile});
    return {projectile, effects.Get("burst_" + id)};
}

} // namespace

void BuildMenuStage(Scene& scene, const Sky& sky, const Effects& effects) {
    SceneObject& stage = scene.CreateObject("Stage");
    const auto& camera =
        stage.CreateChild("Camera", CameraPosition).AddComponent<Camera>(Camera::Setup{.HalfHeight = CameraHalfHeight});
    BuildBackdrop(stage, sky, {});

    // Depends on the shape of the screen, so the camera has to be built first. A view 40 wide puts
    // the towers at 14.4; one 24 wide would give 8.64, so they stay at 10.
    const float x = std::max(camera.View().width / 2 * TowerSpread, NearestTower);
    std::array wizards{BuildTower(stage, -x, "Blue", PlayerIdentities[0].Tint),
                       BuildTower(stage, x, "Green", PlayerIdentities[1].Tint)};
    std::vector<ShowDuel::Spell> spells;
    for (const char* id : {"spark", "fireball", "gust"})
        spells.push_back(BuildSpell(stage, id, effects));
    stage.AddComponent<ShowDuel>(std::move(wizards), std::move(spells));
}

} // namespace Halvik::Vexlings
