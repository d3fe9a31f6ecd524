/*
 * Checks how polygon ground is baked into sprites and then cut into pieces. Islands are rendered
 * one after another through a helper camera and read back, which takes frames, and a callback
 * reports the end of the whole queue. Cutting works on colliders: a slice replaces a body by its
 * remaining pieces and decides which of them stay fixed. The tests look at the result mostly by
 * probing single points for solid ground and for the type of body found there.
 */
#include "engine/physics/physics_2d.h"
#include "scenes/templates/islands.h"
#include "support/engine_test.h"
#include "terrain/sliceable/delayed_slicer_activation.h"
#include "terrain/sliceable/slice_on_start.h"
#include "terrain/sliceable/slice_queue.h"
#include "terrain/sliceable/slicer_terrain_events.h"
#include "terrain/sliceable/terrain_shape_handler.h"

namespace Halvik::Testing {
namespace {

using namespace Vexlings;

class SliceableTerrainTest : public EngineTest {
protected:
    /// Twenty by two around the origin.
    Rigidbody2D& Beam(BodyType type = BodyType::Kinematic) {
        SceneObject& beam = SceneObject::Create("beam");
        beam.AddComponent<PolygonCollider2D>(Polygon2D::Box({20, 2}));
        beam.AddComponent<Sliceable>().Initialize();
        beam.AddComponent<SlicerTerrainEvents>();
        return beam.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Type = type});
    }

    // The camera is kept in a field so that a test can see it switched off afterwards. The
    // callback counts, so that a test can tell a finished queue from one that stopped half way.
    void Bake(std::vector<Polygon2D::Path> islands) {
        _camera = SceneObject::Create("camera").AddComponent<Camera>(Camera::Setup{.IsMain = false});
        DemoMap map = DemoMap::Load();
        map.Islands = std::move(islands);
        TerrainShapeHandler& handler = BuildIslands(SceneObject::Create("level"), map);
        handler.SetCamera(_camera);
        handler.ConvertTerrains([this] { ++_bakesDone; });
    }

    // A cast of zero length works as an overlap test with a tiny circle.
    static bool IsSolidAt(Vector2 point) { return Physics2D::CircleCast(point, 0.05f, {}, 0).has_value(); }
    // Needs something solid at the point, since `value()` throws on an empty result. Each check of
    // a type is therefore also a check for ground.
    static BodyType TypeAt(Vector2 point) {
        return Physics2D::CircleCast(point, 0.05f, {}, 0).value().Collider->Body()->Type();
    }

    Ref<Camera> _camera;
    int _bakesDone = 0;
};

TEST_F(SliceableTerrainTest, EachShapeIsBakedAloneIntoASpriteOfItsSizeAndPlace) {
    // The small one lies in a corner of the large one's picture.
    Bake({{{13.5f, 6.5f}, {14, 7}, {13.5f, 7.5f}, {13, 7}}, {{6, 5}, {10, 2}, {14, 5}, {10, 8}}});
    ASSERT_TRUE(RunUntil([&] { return _bakesDone > 0; }, 1s));

    const auto baked = FindComponents<ConvertedSprite>();
    ASSERT_EQ(baked.size(), 2U);
    const Sprite& sprite = baked[1]->GetComponent<SpriteRenderer>()->GetSprite();
    // Eight by six units give 400 by 300 pixels, which is 50 pixels a unit.
    EXPECT_THAT(sprite.Size(), IsNear(Vector2{400, 300}, 5));
    EXPECT_THAT(sprite.WorldSize(), IsNear(Vector2{8, 6}, 0.1f));
    EXPECT_THAT(baked[1]->Position(), IsNear(Vector3{10, 5, -1}, 0.05f));
    EXPECT_NEAR(Physics2D::RayCast({10, 20}, Vector2::Down, 20).value().Point.y, 8, 0.05f);
    EXPECT_THAT(FindComponents<SplineShapeBaker>(), testing::IsEmpty());
    EXPECT_FALSE(_camera->Object().ActiveSelf());
    EXPECT_FALSE(_camera->GetComponent<RenderTexture>()->IsAllocated());

    Slicing::SliceAll(Polygon2D::Circle(1), {10, 5}, true);
    EXPECT_FALSE(IsSolidAt({10, 5}));
}

TEST_F(SliceableTerrainTest, NoShapesAreDoneAtOnceAndAFailedReadBackStopsTheQueue) {
    Bake({});
    // No frame has passed since the call, so an empty list must report its end from within
    // `ConvertTerrains`.
    EXPECT_EQ(_bakesDone, 1);
    EXPECT_FALSE(_camera->Object().ActiveSelf());

    // At 50 pixels a unit, as measured in the test above, the first shape would be 10000 pixels
    // wide. Its failure must also keep the second, harmless shape from being baked, so the count
    // stays at 1 from the empty run.
    Bake({{{0, 0}, {200, 0}, {100, 5}}, {{0, 9}, {4, 9}, {2, 12}}});
    RunFor(1s);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("GPU readback error detected."));
    EXPECT_EQ(_bakesDone, 1);
}

TEST_F(SliceableTerrainTest, OnlyTheHeaviestPieceOfFixedGroundStaysFixed) {
    const SceneObject& rider = Beam().Object().CreateChild("rider");
    Slicing::SliceAll(Polygon2D::Circle(0.5f), {0, 1}, true);
    EXPECT_EQ(TypeAt({0, 0}), BodyType::Kinematic);
    // Slicing lets go of children instead of destroying them with the old body.
    EXPECT_EQ(rider.Parent(), nullptr);

    const Polygon2D ring{Polygon2D::Circle(6).Points, {Polygon2D::Circle(5).Points}};
    // The ring removes the beam between about 5 and 6 units on both sides. That leaves a middle
    // ten units long, which stays fixed, and two ends of about four units, which become dynamic.
    Slicing::SliceAll(ring, {}, true);
    EXPECT_EQ(TypeAt({0, 0}), BodyType::Kinematic);
    EXPECT_EQ(TypeAt({-8, 0}), BodyType::Dynamic);
    EXPECT_EQ(TypeAt({8, 0}), BodyType::Dynamic);

    // This halves an end that is already dynamic. The rule of the heaviest piece holds for fixed
    // ground only, so both halves fall, along with the left end.
    Slicing::SliceAll(Polygon2D::Box({0.2f, 5}), {8, 0}, true);
    RunFor(1s);
    EXPECT_TRUE(IsSolidAt({0, 0}));
    for (const float x : {-8.0f, 7.0f, 9.0f})
        EXPECT_TRUE(!IsSolidAt({x, 0}) && IsSolidAt({x, -5}));
}

TEST_F(SliceableTerrainTest, AnObjectCutsItsOwnTurnedShapeOutAndIsThenLetGo) {
    Beam();
    SceneObject& peg = SceneObject::Create("peg");
    // Scale comes before rotation: the capsule of 3 by 1 becomes 6 by 1 and then stands upright,
    // so it cuts the beam from 4.5 to 5.5. Without the turn the hole would reach from 2 to 8 and
    // the point (4, 0) would be empty.
    peg.SetLocal({.Position = {5, 0}, .Rotation = Quaternion::AboutZ(90), .Scale = {2, 1, 1}});
    peg.AddComponent<CapsuleCollider2D>(Vector2{3, 1}, Collider2D::Setup{.IsTrigger = true});
    const auto& body = peg.AddComponent<Rigidbody2D>();
    peg.AddComponent<SliceOnStart>(0.5s, true, true);
    SceneObject& blob = SceneObject::Create("blob");
    // A collider without any points cannot serve as a cutting shape, which accounts for the one
    // error expected at the end.
    blob.AddComponent<PolygonCollider2D>();
    blob.AddComponent<SliceOnStart>(0.5s);

    RunFor(0.4s);
    EXPECT_EQ(body.Type(), BodyType::Static);
    RunFor(0.2s);
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    EXPECT_EQ(TypeAt({4, 0}), BodyType::Kinematic);
    EXPECT_EQ(TypeAt({8, 0}), BodyType::Dynamic);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("polygon collider")));
}

TEST_F(SliceableTerrainTest, TheQueueMakesOneCutAFrameAndStartsAgainAfterRunningDry) {
    Beam();
    for (const float y : {-0.5f, 0.5f}) {
        for (const float x : {-3.0f, 3.0f})
            SliceQueue::NewSlice({{x, y}, Polygon2D::Circle(0.3f), true});
        ASSERT_TRUE(RunUntil([&] { return !IsSolidAt({-3, y}); }, 0.1s));
        EXPECT_TRUE(IsSolidAt({3, y}));
        Step();
        EXPECT_FALSE(IsSolidAt({3, y}));
        // The queue idles for a few frames, so the second round shows that a new slice wakes it
        // again.
        RunFrames(3);
    }
}

TEST_F(SliceableTerrainTest, ADelayedActivationHoldsItsBodyUntilTold) {
    const Rigidbody2D& beam = Beam(BodyType::Dynamic);
    beam.GetComponent<Sliceable>()->SetEnabled(false);
    const Ref<DelayedSlicerActivation> activation = beam.Object().AddComponent<DelayedSlicerActivation>();
    RunFrames(5);
    // A dynamic beam would have begun to fall by now if it were not held.
    EXPECT_EQ(beam.Position(), Vector3::Zero);

    activation->StartConversion();
    Step();
    EXPECT_EQ(beam.Type(), BodyType::Dynamic);
    EXPECT_TRUE(beam.GetComponent<Sliceable>()->Enabled());
    EXPECT_FALSE(activation);
}

} // namespace
} // namespace Halvik::Testing
