#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_joystick.h"
#include "support/engine_test.h"

#include <cstdlib>

namespace Halvik::Testing {
namespace {

constexpr Color Sky = Color::FromRgb(0xb79bdc);
constexpr Color Ink = Color::FromRgb(0x2b1d3f);
constexpr Color Coral = Color::FromRgb(0xef5d60);
constexpr Color Gold = Color::FromRgb(0xffc94a);
constexpr float WalkingSpeed = 6;

void BuildFloor() {
    const auto stone = std::make_shared<Tile>(Template<SceneObject>("Stone", [](SceneObject& object) -> SceneObject& {
        object.AddComponent<SpriteRenderer>(Sprite("tiles/BlueStone_1x1"));
        return object.AddComponent<BoxCollider2D>(Vector2{2, 2}).Object();
    }));
    auto& tilemap = SceneObject::Create("Floor").AddComponent<Tilemap>(Grid{2});
    for (int x = 0; x < 12; ++x)
        tilemap.SetTile({x, 0}, stone);
}

Rigidbody2D& BuildWalker() {
    constexpr Vector2 Size{1.2f, 2.4f};
    SceneObject& walker = SceneObject::Create("Walker");
    walker.SetPosition({2, 4});
    walker.AddComponent<CapsuleCollider2D>(Size);
    SceneObject& look = walker.CreateChild("Look").AddComponent<Canvas>(1, DrawSpace::World).Object();
    CreateElement<Image>(look, "Capsule", Centered({}, Size),
                         {.Picture = Sprite("effects/dot"), .Tint = Coral, .Border = 16});
    CreateElement<Label>(look, "Name", Centered({0, 1.8f}, {}),
                         {.Text = "Walker", .FontSize = 0.7f, .OutlineWidth = 0.08f, .OutlineColor = Ink});
    return walker.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.FixedRotation = true});
}

ParticleSystem& BuildStars(SceneObject& parent) {
    const ParticleEmitter stars{
        .Picture = Sprite("effects/star"), .Burst = 24, .Speed = {5, 12}, .Size = {0.5f, 1}, .Tints = {Gold}};
    return parent.AddComponent<ParticleSystem>(ParticleSystem::Setup{.Emitters = {stars}, .PlayOnEnable = false});
}

TouchJoystick& BuildStick(SceneObject& screen) {
    const auto rect = Anchored(Anchor::BottomLeft, {200, 180}, {280, 280});
    SceneObject& base = CreateElement<Image>(screen, "Stick", rect, {.Picture = Sprite("ui/joystick_base")}).Object();
    auto& knob = CreateElement<Image>(base, "Knob", Centered({}, {130, 130}), {.Picture = Sprite("ui/joystick_knob")});
    return base.AddComponent<TouchJoystick>(TouchJoystick::Setup{.Knob = knob, .Travel = 90});
}

Button& BuildButton(SceneObject& screen) {
    const auto rect = Anchored(Anchor::BottomRight, {-240, 130}, {380, 130});
    SceneObject& face =
        CreateElement<Image>(screen, "Button", rect, {.Picture = Sprite("ui/button_gold"), .Border = 48}).Object();
    CreateElement<Label>(face, "Caption", Stretched({30, 30}), {.Text = "Sparkle", .FontSize = 56, .Tint = Ink});
    return face.AddComponent<Button>();
}

using WholeEngineTest = EngineTest;

// Set VEXLINGS_SCREENSHOT to a file name to look at the last frame.
TEST_F(WholeEngineTest, ACapsuleWalksOverTilesByStickWhileAButtonSetsOffParticles) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>(Camera::Setup{.ClearColor = Sky});
    camera.Object().SetPosition({12, 3});
    BuildFloor();
    Rigidbody2D& walker = BuildWalker();
    ParticleSystem& stars = BuildStars(walker.Object());
    SceneObject& screen = SceneObject::Create("Screen").AddComponent<Canvas>().Object();
    CreateElement<Label>(screen, "Title", Anchored(Anchor::Top, {0, -110}, {900, 160}),
                         {.Text = "<color=#FFC94AFF>Walker</color=#FFC94AFF>, YOUR turn!\n <color=red>3s</color>",
                          .FontSize = 64,
                          .OutlineWidth = 6,
                          .OutlineColor = Ink});
    TouchJoystick& stick = BuildStick(screen);
    Button& button = BuildButton(screen);
    stick.Moved.Subscribe(walker, [&](Vector2 v) { walker.SetVelocity({v.x * WalkingSpeed, walker.Velocity().y}); });
    button.Clicked.Subscribe(stars, [&] { stars.Play(); });

    Press(stick.Center() + Vector2{150, 0}, 1);
    RunFor(1.5s);
    Tap(button.Center());
    RunFor(0.4s);

    EXPECT_THAT(walker.Position(), IsNear(Vector3(13.4f, 3.2f), 0.3f));
    EXPECT_EQ(stars.ParticleCount(), 24);
    const Bitmap shot = TakeScreenshot({1920, 1080});
    const auto seen = [&](Vector2 point) {
        return shot.At(static_cast<int>(point.x), static_cast<int>(1080 - point.y));
    };
    EXPECT_NEAR(seen(camera.WorldToScreen(walker.Position())).b, Coral.b, 0.02f);
    EXPECT_NE(seen(camera.WorldToScreen({23, 1})), Sky);
    EXPECT_EQ(seen(camera.WorldToScreen({25, 1})), Sky);

    if (const char* path = std::getenv("VEXLINGS_SCREENSHOT"))
        SaveScreenshot(path);
}

} // namespace
} // namespace Halvik::Testing
