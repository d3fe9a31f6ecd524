/*
 * Draws small scenes in software and checks single pixels of the result. The fixture makes a
 * content folder before the engine starts and then fills it with simple SVG art; Put places that
 * art as sprites, and Paint adds screen drawing through a callback. SeenAt turns a world point
 * into a pixel of a fresh screenshot, so a check sees the scene as it stands at that moment. One
 * test keeps a paint context of its own instead, to watch the atlas across frames.
 */
#include "engine/content/content_node.h"
#include "engine/render/backend/paint_context.h"
#include "engine/render/backend/scene_drawing.h"
#include "engine/render/backend/software_device.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/gradient_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

namespace Halvik::Testing {
namespace {

constexpr Color Blue{0, 0, 1};
constexpr Color Green{0, 1, 0};
constexpr Vector2Int Target{320, 180};

MATCHER_P(LooksLike, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const Color off = arg - expected;
    // The tolerance holds for each channel, alpha included, and is about 7 steps of 255.
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.03f;
}

class Sketch : public Drawable {
public:
    // Screen space goes over the world whatever the order: at -5 this still covers a sprite of
    // order 100.
    explicit Sketch(std::function<void(Painter&)> draw) : Drawable(-5, DrawSpace::Screen), _draw(std::move(draw)) {}
    void Draw(Painter& painter) const override { _draw(painter); }

private:
    std::function<void(Painter&)> _draw;
};

struct OwnContent {
    // Sits in a base listed ahead of EngineTest, so that the folder exists when its path is passed
    // on and outlives the engine.
    TemporaryFolder Content;
};

/// A black view of 32 by 18 units around the origin, with art of its own.
class DrawingTest : protected OwnContent, public EngineTest {
protected:
    DrawingTest() : EngineTest({.ContentFolder = Content.Path()}) {
        WriteSvg("block", R"(<rect width="128" height="128" fill="#fff"/>)");
        WriteSvg("disc", R"(<circle cx="64" cy="64" r="50" fill="#fff"/>)");
        // Red fills the upper left quarter alone, which lets a mirrored or turned sprite be told
        // from an upright one.
        WriteSvg("corner", R"(<rect width="64" height="64" fill="#f00"/>)");
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(Content.Path() + "/art");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a sprite needs it.
        std::ofstream(Content.Path() + "/art/" + name + ".svg") << text;
    }

    void WriteSvg(const std::string& name, const std::string& shapes) const {
        Write(name, R"(<svg width="128" height="128" viewBox="0 0 128 128">)" + shapes + "</svg>");
    }

    static SceneObject& Put(const std::string& name, Vector3 position, Color tint = {}, int order = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        object.AddComponent<SpriteRenderer>(SpriteRenderer::Setup{Sprite(name), order, tint});
        return object;
    }

    static void Paint(std::function<void(Painter&)> draw) {
        SceneObject::Create("sketch").AddComponent<Sketch>(std::move(draw));
    }

    Color SeenAt(Vector2 world) const {
        // Screen points count 1080 units up from the bottom, bitmap rows 180 down from the top.
        // The origin, (960, 540) on screen, is scaled by 1/6 to (160, 90) and read in row 180 - 1
        // - 90 = 89.
        const Vector2 point = camera.WorldToScreen(world) * (Target.y / Runtime::ScreenHeight);
        return TakeScreenshot(Target).At(static_cast<int>(point.x), Target.y - 1 - static_cast<int>(point.y));
    }

    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>(Camera::Setup{.HalfHeight = 9});
};

// Red wins at each x by a different rule. At -6 order 1 beats a smaller z, at -3 the smaller z is
// in front, and at 3 the later of two equals covers the earlier, while an inactive sprite does not
// count.
TEST_F(DrawingTest, StacksByOrderThenDepthThenCreationUnderTheOverlay) {
    Put("block", {-6, 0, 5}, Color::Red, 1);
    Put("block", {-6, 0, 0}, Blue);
    Put("block", {-3, 0, -1}, Color::Red);
    Put("block", {-3, 0, 0}, Blue);
    Put("block", {3, 0}, Blue);
    Put("block", {3, 0}, Color::Red);
    Put("block", {3, 0}, Blue).SetActive(false);
    Put("block", {-15, -8}, Blue, 100);
    Paint([](Painter& painter) { painter.FillRect({0, 0, 200, 200}, Color::Red.WithAlpha(0.5f)); });

    for (const float x : {-6.0f, -3.0f, 3.0f})
        EXPECT_THAT(SeenAt({x, 0}), LooksLike(Color::Red)) << x;
    EXPECT_THAT(SeenAt({-15, -8}), LooksLike(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, SpritesMirrorTurnAndFollowTheDrawOffset) {
    SceneObject& object = Put("corner", {});
    EXPECT_THAT(SeenAt({-0.5f, 0.5f}), LooksLike(Color::Red));
    EXPECT_THAT(SeenAt({0.5f, 0.5f}), LooksLike(Color::Black));
    object.SetLocalScale({-1, 1, 1});
    EXPECT_THAT(SeenAt({0.5f, 0.5f}), LooksLike(Color::Red));
    object.SetAngle(-90);
    object.SetPosition({100, 0});
    // Drawn at 100 - 96 = 4. The mirrored red quarter, at the upper right, has turned clockwise to
    // the lower right.
    object.SetDrawOffset(Vector2{-96, 0});
    EXPECT_THAT(SeenAt({4.5f, -0.5f}), LooksLike(Color::Red));
}

TEST_F(DrawingTest, TilesShowNoSeamsAndEdgesNoFringesAtAnyZoom) {
    for (int cell = 0; cell < 20 * 12; ++cell)
        Put("block", Vector2{static_cast<float>(cell % 20 - 10), static_cast<float>(cell / 20 - 6)} * 2);
    Put("disc", {0.3f, 0.2f}, {}, 1).SetAngle(20);

    for (float halfHeight = 2; halfHeight < 9; halfHeight *= 1.23f) {
        camera.SetHalfHeight(halfHeight);
        // At any zoom this shifts the view by 90 / 7, about 12.9 pixels, and 90 / 11, about 8.2,
        // so the world's origin falls between pixels.
        camera.Object().SetPosition({halfHeight / 7, halfHeight / 11});
        const Bitmap picture = TakeScreenshot(Target);
        // Row(Target.y) is one past the last row and serves as the end. With white art on black,
        // the lowest green value gives away a gap between tiles or a dark rim around the disc.
        const auto darkest = std::ranges::min_element(picture.Row(0), picture.Row(Target.y), {}, PixelMath::Green);
        EXPECT_GE(PixelMath::Green(*darkest), 252U) << halfHeight;
    }
}

TEST_F(DrawingTest, TheSkyFillsTheViewWhereverItIs) {
    SceneObject::Create("sky").AddComponent<GradientRenderer>(Curve<Color>{{0.25f, Color::Red}, {0.75f, Blue}}, 0);
    camera.Object().SetPosition({500, 100});
    // The view spans y from 91 to 109, so 92 lies at 0.06, before the first key, and takes that
    // key's color; 100 lies at 0.5, halfway between the keys.
    EXPECT_THAT(SeenAt({485, 92}), LooksLike(Color::Red));
    EXPECT_THAT(SeenAt({500, 100}), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(SeenAt({515, 108}), LooksLike(Blue));
}

TEST_F(DrawingTest, OutlinedTextStandsOnItsBaseline) {
    constexpr float Size = 600;
    const Vector2 pen{960, 540};
    Paint([&](Painter& painter) {
        const Glyph letter{'I', pen - Vector2{Font::Advance('I') * Size / 2, 0}, Color::Red};
        painter.DrawGlyphs({&letter, 1}, {.Size = Size, .OutlineWidth = 30, .OutlineColor = Green});
    });

    const float cap = Font::CapHeight() * Size;
    // Samples stay 15 units from any edge, 2.5 pixels in the small picture, to keep clear of
    // smoothing. The outline reaches 30 units out, hence green at 15 and black at 45.
    const std::pair<float, Color> upTheStem[] = {{-45, Color::Black},    {-15, Green},      {15, Color::Red},
                                                 {cap - 15, Color::Red}, {cap + 15, Green}, {cap + 45, Color::Black}};
    for (const auto& [height, color] : upTheStem)
        EXPECT_THAT(SeenAt(camera.ScreenToWorld(pen + Vector2{0, height})), LooksLike(color)) << height;
    EXPECT_LT(Font::Kerning('A', 'V'), -0.03f);
}

TEST_F(DrawingTest, ACameraBakesItsLayersIntoASprite) {
    constexpr Layer Baking = 7;
    Put("corner", {}).SetLayer(Baking);
    Put("block", {}, Blue);
    // A height of 2 units over 100 pixels makes 50 a unit, so the red quarter covers columns 50 to
    // 99 and rows 0 to 49. The blue block would show at (125, 75) if the mask let it through.
    const Camera& baker = SceneObject::Create("baker").AddComponent<Camera>(
        Camera::Setup{.HalfHeight = 1, .ClearColor = Color::Clear, .CullingMask = {Baking}, .IsMain = false});

    const Bitmap baked = baker.Render({200, 100});
    EXPECT_THAT(baked.At(75, 25), LooksLike(Color::Red));
    EXPECT_THAT(baked.At(125, 75), LooksLike(Color::Clear));

    const Sprite sprite(baked, 50);
    EXPECT_EQ(sprite.WorldSize(), (Vector2{4, 2}));
    SceneObject& copy = SceneObject::Create("copy");
    copy.SetPosition({8, 0});
    copy.AddComponent<SpriteRenderer>(sprite);
    EXPECT_THAT(SeenAt({7.5f, 0.5f}), LooksLike(Color::Red));
}

TEST_F(DrawingTest, ForgetsIdleSizesAndDrawsThemAgainWhenNeeded) {
    SoftwareDevice device(Target.x, Target.y);
    PaintContext context(device, Sharpening::AtOnce);
    const Ref<SpriteRenderer> shown = Put("block", {}).GetComponent<SpriteRenderer>();
    shown->SetSize(Vector2{100, 100});

    constexpr int Pictures = 24;
    // The last pass comes back to large0 after 23 idle frames. At 10 pixels a unit a picture is
    // 1000 pixels wide; 24 of them held whole at four bytes a pixel would take 96 million bytes,
    // five times the bound.
    for (int frame = 0; frame <= Pictures; ++frame) {
        const std::string name = fmt::format("large{}", frame % Pictures);
        WriteSvg(name, R"(<rect x="60" y="60" width="8" height="8" fill="#f00"/>)");
        shown->SetSprite(Sprite(name));
        DrawScreen(context);
        EXPECT_THAT(device.Target().At(Target.x / 2, Target.y / 2), LooksLike(Color::Red));
        EXPECT_LE(context.Atlas().Bytes(), 18U << 20);
    }
}

TEST_F(DrawingTest, BrokenPicturesAreNamedAndDrawNothing) {
    EXPECT_NO_THROW(Sprite::CheckAll());
    Write("cut", R"(<svg width="8" height="8" viewBox="0 0 8 8"><rect wid)");
    // The stroke-width must not pass for the missing width.
    Write("sizeless", R"(<svg stroke-width="8" height="8" viewBox="0 0 8 8"></svg>)");
    EXPECT_THROW(Sprite::CheckAll(), ContentError);

    const std::pair<std::string, std::string> cases[] = {
        {"absent", "art/absent.svg"}, {"cut", "art/cut.svg"}, {"sizeless", "art/sizeless.svg: width"}};
    for (const auto& [name, complaint] : cases) {
        const Sprite sprite(name);
        EXPECT_THAT([&] { sprite.Check(); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(complaint)));
        Put(name, {});
        EXPECT_THAT(SeenAt({}), LooksLike(Color::Black));
        // Check and the drawing have both met the picture by now, yet its complaint may stand in
        // the log just once.
        EXPECT_EQ(CountLogged(complaint), 1);
    }
}

} // namespace
} // namespace Halvik::Testing
