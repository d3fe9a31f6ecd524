/*
 * Checks from outside which clone a pool hands out, how many children its parent holds and where
 * the clones stand. The fixture supplies the parent and the clone template, while each test builds
 * its own pool, fixed or growing by the first argument.
 */
#include "foundation/pool.h"

#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using Utils::Pool;

struct Pellet : Component {
    void OnCreate() override { Created = true; }
    bool Created = false;
};

struct Stranger : Component {};

class PoolTest : public EngineTest {
protected:
    // Off the origin, so a clone left at a default position cannot pass for one placed at the
    // parent.
    PoolTest() { Shelf.SetPosition({10, 0, 0}); }

    SceneObject& Shelf = SceneObject::Create("Shelf");
    Template<Pellet> Pellets{"Pellet", [](SceneObject& object) -> Pellet& { return object.AddComponent<Pellet>(); }};
};

TEST_F(PoolTest, HandsOutTheLongestIdleCloneAndGrowsOnlyWhenEmpty) {
    Pool pool(true, Pellets, 2, Shelf);
    const auto first = pool.GetElement<Pellet>();
    const auto second = pool.GetElement<Pellet>();
    // Returned in the reverse of the order taken, which tells a queue (second, then first) from a
    // stack.
    pool.ReturnElement(*second);
    pool.ReturnElement(*first);

    EXPECT_EQ(pool.GetElement<Pellet>(), second);
    EXPECT_EQ(pool.GetElement<Pellet>(), first);
    EXPECT_EQ(Shelf.ChildCount(), 2U);
    EXPECT_TRUE(pool.GetElement<Pellet>()->Object().ActiveInHierarchy());
    EXPECT_EQ(Shelf.ChildCount(), 3U);
}

TEST_F(PoolTest, ClonesWaitAtTheParentAndKeepTheirPlaceWhenReturned) {
    Shelf.SetActive(false);
    Pool pool(false, Pellets, 1, Shelf);
    EXPECT_TRUE(Shelf.Child(0).GetComponent<Pellet>()->Created);
    EXPECT_EQ(Shelf.Child(0).Position(), Shelf.Position());

    SceneObject& hand = SceneObject::Create("Hand");
    hand.SetPosition({0, 5, 0});
    const auto pellet = pool.GetElement<Pellet>(hand, false);
    EXPECT_EQ(pellet->Position(), hand.Position());

    pool.ReturnElement(*pellet);
    EXPECT_EQ(pellet->Object().Parent(), &Shelf);
    EXPECT_EQ(pellet->Position(), hand.Position());
    EXPECT_FALSE(pellet->Object().ActiveSelf());
}

TEST_F(PoolTest, GivesNothingForADestroyedCloneAWrongTypeOrAnEmptyFixedPool) {
    Pool pool(false, Pellets, 2, Shelf);
    Shelf.Child(0).Destroy();
    Step();

    // The first request uses up the destroyed clone, the second uses up the survivor although its
    // type is wrong, and the third finds the pool empty.
    EXPECT_FALSE(pool.GetElement<Pellet>());
    EXPECT_FALSE(pool.GetElement<Stranger>());
    EXPECT_FALSE(pool.GetElement<Pellet>());
    EXPECT_FALSE(Shelf.Child(0).ActiveSelf());
}

TEST_F(PoolTest, ClearDestroysOnlyTheIdleComponents) {
    Pool pool(false, Pellets, 2, Shelf);
    const auto handedOut = pool.GetElement<Pellet>();
    pool.Clear();
    Step();

    EXPECT_EQ(Shelf.ChildCount(), 2U);
    // The idle clone's object is inactive, so a plain search could miss a component left on it.
    EXPECT_THAT(Shelf.GetComponentsInChildren<Pellet>(Search::IncludeInactive), testing::ElementsAre(handedOut));
}

} // namespace
} // namespace Halvik::Testing
