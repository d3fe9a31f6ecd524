/*
 * Plays the effects listed in effects.json and checks when they start and end, that a trail
 * forgets its old place, and that mistakes in the file are reported by field. The names come from
 * the file itself, so an effect added there is tested without a change here.
 */
#include "scenes/content/effects.h"

#include "engine/content/content_node.h"
#include "support/engine_test.h"

#include <fstream>

namespace Halvik::Testing {
namespace {

using Vexlings::Effects;
using EffectsTest = EngineTest;

TEST_F(EffectsTest, AllButTrailsPlayAtOnceAndEndBeforeTheGameRemovesThem) {
    const Effects effects = Effects::Load();
    for (const auto& [name, node] : ContentNode::Load("effects.json")["effects"].Members()) {
        if (name.starts_with("trail_"))
            continue;
        const Ref<ParticleSystem> effect = effects.Get(name).Instantiate();
        RunFrames(2);
        EXPECT_GT(effect->ParticleCount(), 0) << name;
        RunFor(2.5s);
        // This effect must be gone altogether by now, so its reference is empty and could not be
        // asked whether it plays.
        if (name == "death_puff")
            EXPECT_FALSE(effect);
        else
            EXPECT_FALSE(effect->IsPlaying()) << name;
    }
}

TEST_F(EffectsTest, TrailOfAReusedProjectileDoesNotReachBackToItsLastFlight) {
    SceneObject& projectile = SceneObject::Create("Projectile");
    Effects::Load().Get("trail_spark").Instantiate({.Parent = &projectile});
    const auto trail = projectile.GetComponentInChildren<ParticleSystem>();
    Step();
    projectile.SetPosition({3, 0});
    Step();
    EXPECT_GT(trail->ParticleCount(), 10);

    // Switching off and on stands for a return to the pool and a new flight. A trail that
    // remembered its last place would fill the 47 units from x 3 to x 50 with particles.
    projectile.SetActive(false);
    projectile.SetActive(true);
    projectile.SetPosition({50, 0});
    RunFrames(2);
    EXPECT_EQ(trail->ParticleCount(), 0);
}

TEST(EffectsContentTest, MistakesNameTheirField) {
    // Each text becomes the sole emitter of "puff", hence index 0. The misspelt "brust" fails as a
    // field, while the correct "burst" gets past that and fails for want of a sprite.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"sprite": "effects/nothing"})", "emitters[0].sprite"},
        {R"({"like": "nothing"})", "emitters[0].like"},
        {R"({"brust": 3})", "emitters[0].brust"},
        {R"({"life": [2, 1]})", "emitters[0].life[1]"},
        {R"({"burst": 3})", "needs a sprite"},
    };
    for (const auto& [emitter, complaint] : cases) {
        const TemporaryFolder content;
        std::ofstream(content.Path() + "/effects.json")
            << R"({"presets": {}, "effects": {"puff": {"emitters": [)" << emitter << "]}}}";
        const Harness harness({.ContentFolder = content.Path()});
        EXPECT_THAT(Effects::Load, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Halvik::Testing
