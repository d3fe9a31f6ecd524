/*
 * Renders the backdrop of the loaded skies over a black object and checks that no pixel turns
 * dark, then feeds LoadSkies broken JSON and checks that the error names the field. The first test
 * keeps its camera and black object through the loop, and builds and destroys one backdrop per
 * sky. The second test rewrites skies.json in a temporary folder before it loads.
 */
#include "scenes/scenery/backdrop.h"

#include "contracts/draw_order.h"
#include "engine/content/content_node.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/gradient_renderer.h"
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

namespace Halvik::Vexlings {
namespace {

using namespace Testing;
using BackdropTest = EngineTest;

TEST_F(BackdropTest, CloudSeaHidesTheDepthsWithoutSeamsAtAnyZoomAndDrift) {
    constexpr Rect Level{0, 0, 68, 28};
    constexpr float HiddenBelow = -5.5f;
    constexpr Color Fallen{0, 0, 0};
    // The clouds have to cover this black: a gap in them would pull the darkest green towards 0,
    // under the 0.6 asked for below.
    SceneObject::Create("Fallen").AddComponent<GradientRenderer>(Curve<Color>{{0, Fallen}}, DrawOrder::Projectiles);
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();

    for (const auto& [name, sky] : LoadSkies()) {
        SceneObject& root = SceneObject::Create("Level");
        BuildBackdrop(root, sky, Level);
        RunFor(1.3s);
        for (const auto& [x, halfHeight] : {std::pair{34.0f, 11.0f}, {-20.0f, 30.0f}, {150.0f, 17.3f}}) {
            // Keeps the top edge of the view at HiddenBelow whatever the zoom: a half height of 11
            // centres the camera at -16.5, so it sees from -27.5 up to -5.5.
            camera.Object().SetPosition({x, HiddenBelow - halfHeight, 0});
            camera.SetHalfHeight(halfHeight);
            const Bitmap seen = camera.Render({420, 180});
            float darkest = 1;
            for (int i = 0; i < seen.Width() * seen.Height(); ++i)
                darkest = std::min(darkest, seen.At(i % seen.Width(), i / seen.Width()).g);
            EXPECT_GT(darkest, 0.6f) << name << " at half height " << halfHeight;
        }
        root.Destroy();
    }
}

TEST(SkiesTest, BadFileNamesTheField) {
    const std::string gradient = R"("gradient": [{"at": 0, "color": "#000000"}, {"at": 1, "color": "#ffffff"}])";
    // Stops inside the layer object, so a case adds the remaining fields and closes it with "}]".
    const std::string layer = gradient + R"(, "layers": [{"tint": "#ffffff", "parallax": 0, )";
    const std::pair<std::string, std::string> cases[] = {
        {R"("gradient": [{"at": 1, "color": "#000000"}, {"at": 0, "color": "#ffffff"}])", "gradient[1].at"},
        {layer + R"("sprite": "backdrop/star", "places": [[1, 2]]}])", "places[0]"},
        {layer + R"("sprite": "backdrop/star", "strip": {"y": 0, "width": 0}}])", "strip.width"},
        {layer + R"("sprite": "backdrop/star", "drifts": true, "strip": {"y": 0, "width": 50}}])", "strip.width"},
    };
    const TemporaryFolder content;
    std::filesystem::create_directory_symlink(Harness::GameContentFolder() + "/art", content.Path() + "/art");
    const Harness harness({.ContentFolder = content.Path()});

    for (const auto& [sky, field] : cases) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before LoadSkies reads it.
        std::ofstream(content.Path() + "/skies.json") << R"({"dusk": {)" << sky << "}}";
        EXPECT_THAT(LoadSkies, testing::ThrowsMessage<ContentError>(testing::HasSubstr(field)));
    }
}

} // namespace
} // namespace Halvik::Vexlings
