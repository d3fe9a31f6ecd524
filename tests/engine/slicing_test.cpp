#include "engine/physics/physics_2d.h"
#include "engine/random/random.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/slicing/sliceable.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

constexpr Color Blue{0, 0, 1, 1};

class SlicingTest : public EngineTest {
protected:
    /// Eight by four around (10, 0): red on the left, blue on the right.
    Sliceable& Slab() {
        Bitmap picture(80, 40);
        for (int y = 0; y < picture.Height(); ++y) {
            std::fill_n(picture.Row(y), 40, ToPixel(Color::Red));
            std::fill_n(picture.Row(y) + 40, 40, ToPixel(Blue));
        }
        SceneObject& slab = SceneObject::Create("slab");
        slab.SetPosition({10, 0});
        slab.AddComponent<SpriteRenderer>(Sprite(std::move(picture), 10));
        slab.AddComponent<PolygonCollider2D>(Polygon2D::Box({8, 4}));
        auto& sliceable = slab.AddComponent<Sliceable>();
        Step();
        return sliceable;
    }

    static Color SeenAt(Vector2 point) {
        auto& camera = SceneObject::Create("camera").AddComponent<Camera>(Camera::Setup{.HalfHeight = 0.2f});
        camera.Object().SetPosition(point);
        return camera.Render({4, 4}).At(2, 2);
    }

    static bool IsSolidAt(Vector2 point) { return Physics2D::CircleCast(point, 0.05f, {}, 0).has_value(); }
    static std::size_t PieceCount() { return FindComponents<Sliceable>().size(); }
};

TEST_F(SlicingTest, AHoleIsNeitherSolidNorDrawn) {
    Slab();
    Slicing::SliceAll(Polygon2D::Circle(1), {8, 0}, true);

    EXPECT_EQ(PieceCount(), 1U);
    EXPECT_FALSE(IsSolidAt({8, 0}));
    EXPECT_EQ(SeenAt({8, 0}), Color::Black);
    EXPECT_TRUE(IsSolidAt({8, 1.5f}));
    EXPECT_EQ(SeenAt({8, 1.5f}), Color::Red);
}

TEST_F(SlicingTest, APieceTakesItsPartOfThePictureAlongAndCanBeCutAgain) {
    Sliceable& slab = Slab();
    slab.Object().SetAngle(180);
    Slice result;
    slab.Sliced.Subscribe(slab, [&](const Slice& slice) { result = slice; });
    Slicing::SliceAll(Polygon2D::Box({1, 9}), {8.5f, 0}, true);

    ASSERT_EQ(result.Objects.size(), 2U);
    EXPECT_NEAR(result.Polygons[0].Area(), 20, 0.05f);
    EXPECT_THAT(result.Objects[1]->Position(), IsNear(Vector3{7, 0}, 0.01f));
    result.Objects[1]->SetPosition({0, 20});
    EXPECT_EQ(SeenAt({0, 20}), Blue);
    EXPECT_EQ(SeenAt({13, 0}), Color::Red);
    EXPECT_EQ(SeenAt({7, 0}), Color::Black);

    Slicing::SliceAll(Polygon2D::Circle(0.5f), {0, 20}, false);
    EXPECT_EQ(PieceCount(), 3U);
    EXPECT_TRUE(IsSolidAt({0, 20}));
}

TEST_F(SlicingTest, ACutCanBeRefusedFilteredOrLeaveNothing) {
    const Ref<Sliceable> slab = Slab();
    const Polygon2D all = Polygon2D::Circle(30);
    SceneObject& guard = SceneObject::Create("guard");
    slab->BeforeSlice(guard, [](const Slice&) { return false; });
    Slicing::SliceAll(all, {}, true);
    guard.Destroy();
    Step();
    Slicing::SliceAll(all, {}, true, {5});
    slab->SetEnabled(false);
    Slicing::SliceAll(all, {}, true);
    EXPECT_TRUE(IsSolidAt({10, 0}));

    slab->SetEnabled(true);
    Slicing::SliceAll(all, {}, true);
    EXPECT_FALSE(IsSolidAt({10, 0}));
    Step();
    EXPECT_FALSE(slab);
}

TEST_F(SlicingTest, WhateverIsCutOutThePartsStillCoverEachPieceExactly) {
    RandomGenerator random(5);
    for (int round = 0; round < 12; ++round) {
        Restart();
        Slab();
        for (int cut = 0; cut < 25; ++cut) {
            // On a lattice, so that holes often touch each other and the outline.
            const Vector2 center = Vector2{12.0f + random.Next(17), random.Next(9) - 4.0f} / 2;
            const Polygon2D cutter = Polygon2D::Circle(0.5f, round % 2 ? 4 : 16);
            Slicing::SliceAll(round % 3 ? cutter : Polygon2D::Box({1, 1}), center, true);
            for (const auto& collider : FindComponents<PolygonCollider2D>()) {
                float covered = 0;
                for (const auto& part : collider->Polygon().ConvexParts(8))
                    covered += Polygon2D{part}.Area();
                ASSERT_NEAR(covered, collider->Polygon().Area(), 1e-3f) << "round " << round << ", cut " << cut;
            }
        }
    }
}

} // namespace
} // namespace Halvik::Testing
