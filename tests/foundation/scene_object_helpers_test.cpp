/*
 * Exercises the helpers that hide, clear, find and recolour scene objects, and then the pool
 * sample driven by simulated taps and keys. Destruction takes effect with the next Step, so the
 * tests step before they count children or look for a component again.
 */
#include "engine/platform/physics_3d.h"
#include "engine/render/camera.h"
#include "foundation/samples/pool_example.h"
#include "foundation/scene_object_extensions.h"
#include "foundation/scene_object_utils.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using namespace Utils::SceneObjectExtensions;
using namespace Utils::SceneObjectUtils;
using Utils::Ball;

using SceneObjectHelpersTest = EngineTest;

TEST_F(SceneObjectHelpersTest, HiddenObjectsShareOneHolderForAsLongAsItLasts) {
    const SceneObject& first = HideVisualInstantiateReady(SceneObject::Create("first"));
    SceneObject& second = HideVisualInstantiateReady(SceneObject::Create("second"));
    EXPECT_EQ(first.Parent(), second.Parent());
    // The object keeps its own active flag; it is the shared holder above it that makes it
    // inactive.
    EXPECT_TRUE(second.ActiveSelf() && !second.ActiveInHierarchy());

    Unhide(Hide(second));
    EXPECT_TRUE(second.ActiveInHierarchy() && !second.HiddenInHierarchy() && !second.Parent());
    // Unhide restores activity, visibility and the top-level place, but leaves the object at the
    // far position it was given while hidden.
    EXPECT_EQ(second.Position(), Vector3(500, 500, 500));

    // Only first is still under the holder, as Unhide took second out. The next call has to make a
    // new holder instead of using the destroyed one.
    first.Parent()->Destroy();
    Step();
    EXPECT_EQ(HideVisualInstantiateReady(second).Parent()->Name(), "HIDESTASH");
}

TEST_F(SceneObjectHelpersTest, ListsAreClearedOfComponentsOrOfTheirObjects) {
    SceneObject& root = SceneObject::Create("root");
    std::vector<Ref<Ball>> components{CreateComponentObject<Ball>(&root), nullptr};
    std::vector<Ref<Ball>> objects{CreateComponentObject<Ball>(&root, "doomed")};
    // Destroys the components but leaves their objects, and accepts the null entry. ClearObjects
    // below takes the whole object with it.
    EXPECT_TRUE(ClearObjectList(components).empty());
    ClearObjects(objects);
    EXPECT_TRUE(objects.empty());
    Step();
    // Asserted, because the lines below would otherwise ask for a child that may not exist.
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0).Name(), "Ball");
    EXPECT_EQ(root.Child(0).ComponentCount(), 0);

    ClearChildren(root);
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneObjectHelpersTest, ComponentsAreSearchedForOnlyWhenMissing) {
    Ball& elsewhere = CreateInvisibleComponentInstance<Ball>();
    SceneObject& root = SceneObject::Create("root");
    SceneObject& grandchild = root.CreateChild("child").CreateChild("grandchild");
    Ball& below = GetOrAddComponent<Ball>(grandchild);
    EXPECT_EQ(&GetOrAddComponent<Ball>(grandchild), &below);

    Ref<Ball> ball;
    // Neither root nor anything above it has a Ball, so these two calls leave the reference empty.
    EnsureComponent(root, ball);
    EnsureComponentInParent(root, ball);
    EXPECT_FALSE(ball);
    // The wider search finds the ball outside root. The next call then keeps it, although root has
    // one of its own further down.
    EnsureAndFindComponent(root, ball);
    EnsureComponentInChildren(root, ball);
    EXPECT_EQ(NullIfDestroyed(ball), &elsewhere);

    elsewhere.Destroy();
    Step();
    // A reference to a destroyed component counts as missing, so the search runs again and reaches
    // the grandchild.
    EnsureComponentInChildren(root, ball);
    EXPECT_EQ(NullIfDestroyed(ball), &below);
}

TEST_F(SceneObjectHelpersTest, RecolouringLeavesSharedMaterialsAlone) {
    const auto shared = std::make_shared<Material>();
    auto& renderer = SceneObject::Create("mesh").AddComponent<MeshRenderer>(MeshRenderer::Materials{shared});
    Recolor(renderer, Color::Red);
    // The renderer now holds a red material of its own in place of the one it was given.
    EXPECT_EQ(renderer.SharedMaterials().at(0)->MainColor, Color::Red);
    EXPECT_EQ(shared->MainColor, Color::White);
}

TEST_F(SceneObjectHelpersTest, ThePoolSamplePutsBallsWhereClicksHit) {
    SceneObject::Create("Camera").AddComponent<Camera>().Object().SetPosition({0, 0, -10});
    SceneObject::Create("Wall").AddComponent<BoxCollider3D>(Vector3(4, 4, 2));
    const Template<Ball> ball("Ball", [](SceneObject& object) -> Ball& { return object.AddComponent<Ball>(); });
    SceneObject::Create("Sample").AddComponent<Utils::PoolExample>(ball, 1);

    Tap({960, 540});
    // The corner of the screen misses the wall, so three taps give two balls.
    Tap({0, 0});
    Tap({1014, 540});
    ASSERT_EQ(FindComponents<Ball>().size(), 2);
    // The wall is 2 deep and centred on the origin, so its near face is at z = -1. The tap is 1014
    // - 960 = 54 pixels right of the centre, which comes out as x = 1.
    EXPECT_THAT(FindComponents<Ball>().back()->Position(), IsNear(Vector3(1, 0, -1), 1e-3f));

    // Each press takes away one ball, and a press with none left changes nothing.
    for (const int left : {1, 0, 0}) {
        PressKey(Key::Space);
        Step();
        EXPECT_EQ(FindComponents<Ball>().size(), left);
    }
}

} // namespace
} // namespace Halvik::Testing
