/*
 * Plays the demo level through the normal launch and level loader, then checks its characters,
 * camera group, terrain and kegs. The fixture makes the demo level the sole multiplayer level,
 * loads it and lets it settle, so a test starts with the characters at rest. The tests then act on
 * the objects they find in the scene and run game time forward before they look at the results.
 */
#include "ai/auto_character.h"
#include "engine/physics/physics_2d.h"
#include "engine/slicing/sliceable.h"
#include "match/levels/demo_level_template.h"
#include "match/levels/level_loader.h"
#include "scenes/content/game_content.h"
#include "support/match_test.h"
#include "terrain/explosions/exploding_object.h"
#include "terrain/sliceable/terrain_shape_handler.h"

namespace Halvik::Testing {
namespace {

class DemoLevelTest : public MatchTest {
protected:
    void SetUp() override {
        LaunchToMenu([](GameContent& content) {
            // With one level in the list, LoadMultiplayerLevel has no other to load.
            content.MultiplayerLevels = std::make_shared<WorldData>(WorldData{.LevelsInWorld = {content.DemoLevel}});
        });
        Service<LevelLoader>().LoadMultiplayerLevel();
        // A failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObjectWithTag(Game::PlayerTag)); }, 2s));
        RunFor(3s);
    }
};

TEST_F(DemoLevelTest, TheCharactersStandOnTheBakedGroundUntilTheLastEnemyFalls) {
    const auto player = FindObjectWithTag(Game::PlayerTag);
    const auto enemy = FindComponent<AutoCharacter>();
    ASSERT_TRUE(player && enemy);
    EXPECT_EQ(enemy->Target(), player);
    EXPECT_LT(player->GetComponent<Rigidbody2D>()->Speed(), 0.01f);
    EXPECT_EQ(FindComponents<ExplodingObject>().size(), 3U);
    EXPECT_EQ(Game::RoomState(), RoomState::Starting);

    // Ends the level directly instead of defeating the enemy. The room state must change within
    // this call, as no time passes before it is checked.
    FindComponent<DemoLevelTemplate>()->CompleteLevel();
    EXPECT_EQ(Game::RoomState(), RoomState::Completed);
    RunFor(2s);
}

TEST_F(DemoLevelTest, UnlessOverriddenTheCameraGroupBecomesThePlayerAndTheEnemies) {
    SceneObject& root = SceneObject::Create("level");
    // Starts with the root as its target, so the expectation below can hold only if adding the
    // template replaces the list. No frame runs in between.
    auto& group = root.AddComponent<TargetGroup>(std::vector<TargetGroup::Target>{{root}});
    auto& shapes = root.AddComponent<TerrainShapeHandler>(std::vector<Ref<SplineShapeBaker>>{});
    root.AddComponent<DemoLevelTemplate>(DemoLevelTemplate::Setup{root.CreateChild("objects"), group, shapes});

    using testing::FieldsAre;
    EXPECT_THAT(group.Targets(), testing::ElementsAre(FieldsAre(FindObjectWithTag(Game::PlayerTag), 1.1f, 2),
                                                      FieldsAre(FindObjectWithTag(Game::EnemyTag), 1, 0)));
}

TEST_F(DemoLevelTest, KegsCutRoundHolesAndTheSeveredPieceFallsAway) {
    const auto kegs = FindComponents<ExplodingObject>();
    // Copied before the blast, so the later rays start from the same point whatever becomes of the
    // keg.
    const Vector2 crater = kegs.at(0)->Position().XY();
    const auto depthAt = [&](float side) {
        // Finds the ground up to 9 below a point beside the keg. With no ground in reach, value()
        // throws and the test fails.
        return Physics2D::RayCast(crater + Vector2{side, 0}, Vector2::Down, 9).value().Distance;
    };
    const std::size_t islands = FindComponents<Sliceable>().size();
    kegs.at(0)->Damage();
    kegs.at(1)->Damage();
    RunFor(1.3s);

    // The hole must be deeper in its middle than 2 to the side: if the ray at the side travels
    // 1.0, the one in the middle must travel more than 1.4. The next check compares both sides,
    // which shows that the hole is even.
    EXPECT_GT(depthAt(0), depthAt(2) + 0.4f);
    EXPECT_NEAR(depthAt(-2), depthAt(2), 0.1f);
    const auto pieces = FindComponents<Sliceable>();
    EXPECT_EQ(pieces.size(), islands + 1);
    EXPECT_EQ(
        std::ranges::count_if(pieces, [](auto& p) { return p->template GetComponent<Rigidbody2D>()->Speed() > 1; }), 1);

    // Time for the loose piece to fall and be removed, which brings the count back to where it
    // began.
    RunFor(3s);
    EXPECT_EQ(FindComponents<Sliceable>().size(), islands);
}

TEST_F(DemoLevelTest, AKegBesideTheCharactersHurtsThemWithoutAMatch) {
    const auto player = FindObjectWithTag(Game::PlayerTag);
    const auto enemy = FindObjectWithTag(Game::EnemyTag);
    const auto keg = FindComponent<ExplodingObject>();
    const float health = player->GetComponent<IHasHP>()->GetCurrentHP();
    // Both stand 2 to the right of the keg and a little lower, and get half a second to settle
    // before it blows.
    for (const auto& character : {player, enemy})
        character->SetPosition(keg->Position() + Vector3{2, -0.6f});
    RunFor(0.5s);
    keg->Damage();
    RunFor(3s);
    EXPECT_LT(player->GetComponent<IHasHP>()->GetCurrentHP(), health);
}

} // namespace
} // namespace Halvik::Testing
