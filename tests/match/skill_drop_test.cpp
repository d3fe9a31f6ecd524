/*
 * Checks where a skill drop appears, how long the camera shows it, who may pick it up and how
 * often one is made. The fixture starts a match against one computer and notes, for each level-up
 * message, whether a computer got it. The tests then move drops, characters and obstacles around
 * and read those notes, the camera or the log.
 */
#include "contracts/layers.h"
#include "contracts/messages.h"
#include "engine/physics/collider_2d.h"
#include "match/flow/camera_priority.h"
#include "match/levels/drop_spawner.h"
#include "support/match_test.h"

namespace Halvik::Testing {
namespace {

class SkillDropTest : public MatchTest {
protected:
    void SetUp() override {
        StartMatch("flat", {.bots = 1});
        MessageBroker::Default().Subscribe<OnLevelUp>(_listener,
                                                      [this](const OnLevelUp& up) { _pickers.push_back(up.IsBot); });
    }

    static DropSpawner& Spawner() { return Service<DropSpawner>(); }
    static Vector2 AreaCenter() { return FindObject("DropArea")->Position().XY(); }

    static void AddBlock(Layer layer, Vector2 center, Vector2 size) {
        SceneObject& block = SceneObject::Create("Block");
        block.SetLayer(layer);
        block.SetPosition(center);
        block.AddComponent<BoxCollider2D>(size);
    }

    Owner _listener;
    std::vector<bool> _pickers;
};

TEST_F(SkillDropTest, OnlyTheCurrentCharacterPicksItUp) {
    SkillDrop& drop = Spawner().CreateDrop();
    const auto camera = FindObject("DropCamera")->GetComponent<VirtualCamera>();
    EXPECT_EQ(camera->Priority(), CameraPriority::SkillDrop);
    RunFor(2s);
    // The second drop comes at 2 s and the check at 3.1 s, so it shows that a later drop does not
    // prolong the first one's time on camera.
    SkillDrop& second = Spawner().CreateDrop();
    RunFor(1.1s);
    EXPECT_EQ(camera->Priority(), CameraPriority::Idle) << "the first drop's time is up";
    Spawner().ReturnToPool(second);

    auto& body = *drop.GetComponent<Rigidbody2D>();
    body.SetVelocity({});
    // Near the opponent, whose turn it is not: the drop is pulled towards it but not picked up.
    body.SetPosition(PositionOf(Player(1)) + Vector2{1.6f, 1.5f});
    RunFrames(3);
    EXPECT_LT(body.Velocity().x, -0.05f) << "tugged towards the opponent";
    RunFor(1s);
    EXPECT_THAT(_pickers, testing::IsEmpty());

    body.SetPosition(PositionOf(Player(0)) + Vector2{4, 1});
    HoldStick(Vector2::Right);
    ASSERT_TRUE(RunUntil([&] { return !drop.IsRunning(); }, 2s));
    EXPECT_THAT(_pickers, testing::ElementsAre(false));
    EXPECT_EQ(drop.Object().LocalScale(), Vector3::One);
    ReleaseStick();

    // The pool hands it out again after its four others.
    for (int i = 0; i < 4; ++i)
        Spawner().MakeDrop();
    // Getting the same object back shows that a used drop can be picked up anew, which the second
    // entry in _pickers confirms.
    ASSERT_EQ(&Spawner().CreateDrop(), &drop);
    body.SetPosition(PositionOf(Player(0)) + Vector2{0, 4});
    RunFor(1.5s);
    EXPECT_EQ(_pickers.size(), 2u);
}

TEST_F(SkillDropTest, StepsAsideFromCharactersAndFallsBackToTheCentre) {
    // The block reaches 12 to either side of the centre, so the drop has to move at least that
    // far. It goes sideways by a whole number of units and keeps its height.
    AddBlock(Layers::Character, AreaCenter() + Vector2::Down * 5, {24, 1});
    const Vector2 aside = Spawner().CreateDrop().Position().XY() - AreaCenter();
    EXPECT_EQ(aside, (Vector2{std::round(aside.x), 0}));
    EXPECT_THAT(std::abs(aside.x), testing::AllOf(testing::Ge(14), testing::Le(30)));
    EXPECT_EQ(CountLogged("no free spot"), 0);

    // This one reaches 50 to either side, beyond the 30 allowed above, so no spot is left and the
    // centre is used.
    AddBlock(Layers::Terrain, AreaCenter(), {100, 10});
    EXPECT_EQ(Spawner().CreateDrop().Position().XY(), AreaCenter());
    EXPECT_EQ(CountLogged("no free spot"), 1);
}

TEST_F(SkillDropTest, ChecksGrowSureToDropOneButNeverASecond) {
    Spawner().CheckDrop();
    EXPECT_EQ(FindComponents<SkillDrop>().size(), 0u);
    // The first check drops nothing, but by the eighth there must be a drop; while it lies there,
    // twenty more checks add none.
    for (int i = 0; i < 7; ++i)
        Spawner().CheckDrop();
    EXPECT_EQ(FindComponents<SkillDrop>().size(), 1u);
    for (int i = 0; i < 20; ++i)
        Spawner().CheckDrop();
    EXPECT_EQ(FindComponents<SkillDrop>().size(), 1u);
}

} // namespace
} // namespace Halvik::Testing
