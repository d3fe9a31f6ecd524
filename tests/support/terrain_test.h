/*
 * Lets a test build a small level, break cells of it and wait for the terrain to settle, without
 * the rest of the game. Build comes first, since Break, Settle and Map work on the terrain that it
 * makes. A Dummy stands in the scene as a character would and records the damage, pushes and falls
 * that reach it, for the test to compare.
 */
#pragma once

#include "contracts/i_explodable.h"
#include "contracts/i_has_hp.h"
#include "contracts/i_takes_fall_damage.h"
#include "contracts/layers.h"
#include "engine/physics/physics_2d.h"
#include "engine/tilemap/tilemap.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_joystick.h"
#include "scenes/content/level_content.h"
#include "scenes/content/patterns.h"
#include "scenes/templates/terrain_builder.h"
#include "support/drawn_level.h"
#include "support/engine_test.h"
#include "support/terrain_check.h"
#include "terrain/tilemap/level_grid.h"

namespace Halvik::Testing {

using namespace Vexlings;

/// A target of a wizard's build that writes down what is done to it, and leaves the scene when its health is set to 0.
class Dummy : public Component, public IHasHP, public IExplodable, public ITakesFallDamage {
public:
    float GetCurrentHP() const override { return Object().ActiveSelf() ? 1 : 0; }
    // A set amount only switches the object on or off and is not written down. A change is written
    // down, -2.5 as "hp -2.5", and leaves the health as it was.
    void ChangeHP(float amount, bool setAmount) override {
        if (setAmount)
            Object().SetActive(amount > 0);
        else
            Calls.push_back(fmt::format("hp {}", amount));
    }
    void OnDeath(DeathCallback) override {}
    void OnDamageTaken(Callback) override {}
    void GetExploded(Vector2 point, float force, bool) override {
        Calls.push_back(fmt::format("push {} from {},{}", force, point.x, point.y));
    }
    bool TakesFallDamage() const override { return false; }
    void CurrentlyFalling(bool) override { Calls.emplace_back("falling"); }

    bool Alive() const { return GetCurrentHP() > 0; }

    std::vector<std::string> Calls;
};

/// Real terrain in a scene that has nothing else but the joystick.
class TerrainTest : public EngineTest {
protected:
    TerrainTest() {
        SceneObject& overlay = SceneObject::Create("Overlay");
        overlay.AddComponent<Canvas>(0);
        auto& knob = CreateElement<Image>(overlay, "Knob", Centered({}, {}), {});
        Joystick = CreateElement<TouchJoystick>(overlay, "Joystick", Centered({}, {}), {.Knob = knob});
        overlay.GetScene().Services().Bind(Joystick);
    }

    /// Like the game, builds the level hidden and then shows it. It replaces the one before.
    void Build(const LevelMap& level, const TerrainEffects& effects = {}) {
        if (_level)
            _level->Destroy();
        // Lets a frame pass between destroying the old level and building the new one.
        Step();
        _level = SceneObject::Create("Level");
        _level->SetActive(false);
        Terrain = BuildTerrain(*_level, level, Tiles, Kegs, effects);
        _level->SetActive(true);
        RunFrames(2);
    }

    // Without a body type the dummy has a collider but no rigidbody.
    static Dummy& AddDummy(Vector2 feet, std::optional<BodyType> body = BodyType::Dynamic) {
        constexpr Vector2 Size{1.3f, 2.4f};
        SceneObject& object = SceneObject::Assemble("Dummy", nullptr, [&](SceneObject& built) {
            built.SetPosition(feet);
            built.SetLayer(Layers::Character);
            if (body)
                built.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Type = *body, .FixedRotation = true});
            // Raised by half its height, 1.2, so that the capsule stands on the object's position,
            // which is where the feet are.
            built.AddComponent<CapsuleCollider2D>(Size, Collider2D::Setup{.Offset = {0, Size.y / 2}});
        });
        return object.AddComponent<Dummy>();
    }

    /// A blast of one cell.
    void Break(Vector3Int cell) {
        static constexpr auto OneCell = [](SceneObject& object) -> ExplosionPattern& {
            object.CreateChild("Cell", LevelGrid.CenterOf({}));
            return object.AddComponent<ExplosionPattern>(object.Children(), LevelGrid, ExplosionPattern::Rings{});
        };
        Terrain->Blast(LevelGrid.CenterOf(cell), {"Pin", OneCell}, 0, 0);
    }

    void Settle() {
        // A failed ASSERT returns from Settle only; the test that called it goes on. The wait
        // comes first because the accounts of the terrain can differ while tiles fall.
        ASSERT_TRUE(RunUntil([this] { return TerrainAtRest(*Terrain); }, 10s));
        ASSERT_THAT(TerrainMismatches(*Terrain), testing::IsEmpty());
    }

    Tilemap& Map() const { return *Terrain->CurTileMap(); }

    const TileSet Tiles = TileSet::Load();
    const Keg Kegs = LoadKeg();
    const Patterns Blasts = Patterns::Load();
    Ref<TouchJoystick> Joystick;
    // Empty until Build has run, and replaced by each further Build.
    Ref<TilemapControl> Terrain;

private:
    Ref<SceneObject> _level;
};

} // namespace Halvik::Testing
