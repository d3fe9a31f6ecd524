/*
 * Runs small scenes through the physics engine and checks motion, contacts and queries against
 * values worked out by hand. The helpers build tiles of 2 by 2, slopes, wizards and shots, and a
 * witness component writes down the contacts of its object as text that the tests compare. Scenes
 * run for a set time or number of frames before positions are compared with the surfaces. A step
 * is 1/60 second long, so a speed of 60 is one unit a step.
 */
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_2d.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer Ground = 1;
constexpr Layer Walker = 2;
constexpr float WalkerRadius = 0.65f;

/// Writes down the contacts of its object.
class Witness : public Component {
public:
    std::vector<std::string> Events;
    int Stays = 0;
    Vector2 RelativeVelocity;
    // Does nothing unless replaced, so it can be called without a check.
    Callback OnEnter = [] {};

    void OnCollisionEnter(const Collision2D& collision) override {
        Events.push_back("hit " + collision.Other.Object().Name());
        RelativeVelocity = collision.RelativeVelocity;
    }
    void OnTriggerEnter(Collider2D& other) override {
        Events.push_back("enter " + other.Object().Name());
        OnEnter();
    }
    void OnTriggerStay(Collider2D&) override { ++Stays; }
    void OnTriggerExit(Collider2D& other) override { Events.push_back("exit " + other.Object().Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& Place(std::string name, Vector2 position, Layer layer = DefaultLayer) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    /// Fills the cell with that lower left corner.
    static SceneObject& Tile(float x, float y) {
        SceneObject& tile = Place("tile", {x + 1, y + 1}, Ground);
        tile.AddComponent<BoxCollider2D>(Vector2{2, 2});
        return tile;
    }

    /// Rises to the right unless mirrored.
    static SceneObject& Slope(float x, float y) {
        SceneObject& slope = Place("slope", {x + 1, y + 1}, Ground);
        slope.AddComponent<PolygonCollider2D>(Polygon2D{{{-1, -1}, {1, -1}, {1, 1}}});
        return slope;
    }

    /// Its top is at height 2.
    static void Floor(int tiles) {
        for (int i = 0; i < tiles; ++i)
            Tile(2.0f * static_cast<float>(i), 0);
    }

    static Rigidbody2D& Wizard(Vector2 feet, BodyType type = BodyType::Dynamic) {
        SceneObject& object = Place("wizard", feet, Walker);
        // The offset of half the height puts the object's position at the feet, so the tests can
        // compare it directly with the height of the ground.
        object.AddComponent<CapsuleCollider2D>(Vector2{2 * WalkerRadius, 2.4f}, Collider2D::Setup{.Offset = {0, 1.2f}});
        return object.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Type = type, .FixedRotation = true});
    }

    /// Switches itself off at its first contact.
    static Rigidbody2D& Shot(Vector2 position, Vector2 velocity) {
        SceneObject& object = Place("shot", position);
        // Twice the normal gravity, the 19.62 that the flight time in the parabola test is worked
        // out with.
        auto& body = object.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.GravityScale = 2});
        object.AddComponent<CircleCollider2D>(0.1f, Collider2D::Setup{.IsTrigger = true});
        object.AddComponent<Witness>().OnEnter = [&object] { object.SetActive(false); };
        body.SetVelocity(velocity);
        return body;
    }

    static Witness& Watch(const Component& component) { return component.Object().AddComponent<Witness>(); }
    static const std::vector<std::string>& EventsOf(const Component& c) { return c.GetComponent<Witness>()->Events; }
};

TEST_F(PhysicsTest, AFallEndsInOneCollisionAndAtRest) {
    Tile(0, 0);
    Rigidbody2D& wizard = Wizard({1, 7});
    const Witness& witness = Watch(wizard);
    RunFor(3s);

    EXPECT_THAT(witness.Events, ElementsAre("hit tile"));
    // A fall of 5 units ends at the root of 2 * 9.81 * 5, about 9.9. The sign is plus because the
    // tile moves up as seen from the wizard.
    EXPECT_THAT(witness.RelativeVelocity, IsNear(Vector2{0, 9.9f}, 0.3f));
    EXPECT_THAT(wizard.Position(), IsNear(Vector3{1, 2}, 0.02f));
    EXPECT_LT(wizard.Speed(), 0.01f);
}

TEST_F(PhysicsTest, SleepersWakeWhenTheirTileGoesOrSinks) {
    SceneObject& doomed = Tile(0, 0);
    SceneObject& sinking = Tile(10, 0);
    const Rigidbody2D& first = Wizard({1, 2});
    const Rigidbody2D& second = Wizard({11, 2});
    RunFor(2s);
    doomed.Destroy();
    RunFor(3s);
    EXPECT_LT(first.Position().y, -10);

    // Forty steps of 0.05 lower the tile by 2, and the feet must follow from 2 to 0.
    for (int i = 0; i < 40; ++i) {
        sinking.SetPosition(sinking.Position() + Vector3::Down * 0.05f);
        Step();
    }
    RunFor(1s);
    EXPECT_NEAR(second.Position().y, 0, 0.02f);
}

TEST_F(PhysicsTest, AStaticBodyHasNoVelocityAndIsReleasedWithoutSinking) {
    Tile(0, 0);
    Rigidbody2D& wizard = Wizard({1, 2});
    RunFor(1s);
    const Vector3 rest = wizard.Position();

    wizard.SetVelocity({3, 0});
    // Setting the type it already has must not clear the velocity.
    wizard.SetType(BodyType::Dynamic);
    EXPECT_EQ(wizard.Velocity(), (Vector2{3, 0}));
    wizard.SetType(BodyType::Static);
    wizard.SetVelocity({1, 1});
    wizard.AddImpulse({1, 1});
    RunFor(1s);
    EXPECT_EQ(wizard.Velocity(), Vector2::Zero);

    wizard.SetType(BodyType::Dynamic);
    Step();
    EXPECT_EQ(wizard.Position(), rest);
    EXPECT_LT(wizard.Speed(), 0.01f);
}

TEST_F(PhysicsTest, MassScalesImpulsesAndCanComeFromTheArea) {
    SceneObject& crate = Place("crate", {});
    crate.SetLocalScale({2, 1, 1});
    auto& body = crate.AddComponent<Rigidbody2D>(Rigidbody2D::Setup{.Mass = 2, .GravityScale = 0});
    crate.CreateChild("side", {3, 0}).AddComponent<BoxCollider2D>(Vector2{2, 2});
    // An impulse of 4 on mass 2 gives a speed of 2. The force of 120 speeds it up by 60 a second
    // for one step, so by 1, and is used up after that step though three are run.
    body.AddImpulse({4, 0});
    body.AddForce({0, 120});
    RunFrames(3);
    EXPECT_THAT(body.Velocity(), IsNear(Vector2{2, 1}, 1e-3f));

    body.SetAutomaticMass(true);
    body.SetType(BodyType::Kinematic);
    // The parent's scale stretches the child box of 2 by 2 to 4 by 2, so the area is 8 and, at
    // density 1, the mass too.
    EXPECT_NEAR(body.Mass(), 8, 1e-3f);
}

TEST_F(PhysicsTest, ACapsuleWalksOverSeamsWithoutHoppingAndUpSlopes) {
    Floor(30);
    Slope(54, 2);
    Tile(56, 2);
    Slope(56, 4);
    Tile(58, 4);
    Rigidbody2D& wizard = Wizard({1, 2});
    RunFor(1s);
    const float height = wizard.Position().y;

    // 600 steps of 5/60 are 50 units, which ends near x = 51 and so before the slope at 54. The
    // speed is set anew in each step so that friction cannot add up.
    for (int i = 0; i < 600; ++i) {
        wizard.SetVelocity({5, 0});
        Step();
        ASSERT_NEAR(wizard.Position().y, height, 0.002f);
    }
    EXPECT_GT(wizard.Position().x, 50);

    const auto walkOn = [&] {
        wizard.SetVelocity({5, 0});
        return wizard.Position().x > 58.5f;
    };
    EXPECT_TRUE(RunUntil(walkOn, 4s));
    EXPECT_NEAR(wizard.Position().y, 6, 0.2f);
}

TEST_F(PhysicsTest, ACapsulePressedAgainstAWallStandsExactlyStillAndCanClimbIt) {
    Floor(2);
    for (const float y : {2.0f, 4.0f, 6.0f})
        Tile(2, y);
    Rigidbody2D& wizard = Wizard({0.5f, 2});
    const auto walk = [&](Vector2 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            wizard.SetVelocity(velocity);
            Step();
        }
        return wizard.Position();
    };

    const Vector3 stuck = walk({5, 0}, 25);
    EXPECT_NEAR(stuck.x, 2 - WalkerRadius, 0.02f);
    // Exact equality is meant: pressing on must not cause even a tremble.
    for (int i = 0; i < 60; ++i)
        ASSERT_EQ(Distance(walk({5, 0}, 1), stuck), 0);
    EXPECT_GT(walk({0.1f, 4}, 60).y, 5.5f);
}

TEST_F(PhysicsTest, TriggersGiveOneEnterAndOneExitWhateverTheBodyTypes) {
    const auto withSensor = [](Rigidbody2D& body) -> Witness& {
        SceneObject& sensor = body.Object().CreateChild("sensor", {0, 1});
        sensor.AddComponent<CapsuleCollider2D>(Vector2{1, 2}, Collider2D::Setup{.IsTrigger = true});
        return sensor.AddComponent<Witness>();
    };
    Physics2D::SetLayersMet(DefaultLayer, {DefaultLayer});
    // Wizards meet neither each other nor the default layer, so the two sensors find each other
    // while the capsules do not.
    Physics2D::SetLayersMet(Walker, ~LayerMask{DefaultLayer, Walker});
    Floor(4);
    Rigidbody2D& host = Wizard({1, 2}, BodyType::Static);
    Rigidbody2D& guest = Wizard({1.2f, 2}, BodyType::Static);
    const Witness& sensor = withSensor(host);
    const Witness& carrier = Watch(host);
    withSensor(guest);

    for (const BodyType type : {BodyType::Static, BodyType::Dynamic, BodyType::Static, BodyType::Kinematic}) {
        guest.SetType(type);
        RunFrames(5);
    }
    // Four types for five steps each make 20 steps. The first gives the enter and the other 19 a
    // stay, so changing the type must not break the contact.
    EXPECT_EQ(sensor.Stays, 19);
    guest.SetPosition({6, 2});
    RunFrames(2);
    EXPECT_THAT(sensor.Events, ElementsAre("enter sensor", "exit sensor"));
    EXPECT_EQ(carrier.Events, sensor.Events);

    guest.SetPosition({1, 2});
    Step();
    guest.Object().SetActive(false);
    Step();
    EXPECT_THAT(sensor.Events, ElementsAre("enter sensor", "exit sensor", "enter sensor", "exit sensor"));
}

TEST_F(PhysicsTest, AFastShotStopsAtTheFirstThingInItsWay) {
    const Rigidbody2D& wizard = Wizard({20, 0}, BodyType::Static);
    Watch(wizard);
    Place("wire", {30, 100}).AddComponent<EdgeCollider2D>(std::vector<Vector2>{{0, -50}, {0, 50}});

    // The shots move 1 and about 1.8 units a step, so one that was tested just at the end of each
    // step could pass the thin wire. The three starts shift where the steps fall.
    for (const float start : {10.0f, 10.3f, 10.7f}) {
        const Rigidbody2D& low = Shot({start, 1.4f}, {60, 0});
        const Rigidbody2D& high = Shot({start, 100}, {110, 0});
        RunFor(0.5s);
        EXPECT_THAT(EventsOf(low), ElementsAre("enter wizard"));
        EXPECT_NEAR(low.Position().x, 20 - WalkerRadius - 0.1f, 0.01f);
        EXPECT_THAT(EventsOf(high), ElementsAre("enter wire"));
        EXPECT_NEAR(high.Position().x, 29.9f, 0.01f);
    }
    EXPECT_EQ(std::ranges::count(EventsOf(wizard), "enter shot"), 3);
}

TEST_F(PhysicsTest, AShotLandsOnTheExactParabolaAndStartsAfreshWhenReused) {
    Floor(30);
    // It comes down on a seam: the second tile must not be reported to a shot that is gone.
    const float flightTime = 2 * 25 / 19.62f;
    // The flight lasts twice 25 / 19.62, about 2.55 seconds, and the sideways speed is chosen to
    // cover 49 units in that time, from 1 to 50. The extra 0.01 keeps the shot off the floor at
    // the start.
    Rigidbody2D& shot = Shot({1, 2.1f + 0.01f}, {49 / flightTime, 25});
    RunFor(3s);
    EXPECT_THAT(shot.Position(), IsNear(Vector3{50, 2.1f}, 0.03f));
    EXPECT_THAT(EventsOf(shot), ElementsAre("enter tile"));

    shot.Object().SetActive(true);
    EXPECT_EQ(shot.Velocity(), Vector2::Zero);
    Step();
    EXPECT_THAT(EventsOf(shot), ElementsAre("enter tile", "enter tile"));
}

TEST_F(PhysicsTest, AMovingBodyKeepsItsPoseWhenItsParentMoves) {
    Rigidbody2D& carrier = Wizard({0, 50});
    // Both shots have the same velocity, so a distance other than 40 would show a pull from the
    // moving parent.
    Rigidbody2D& free = Shot({-20, 0}, {5, 5});
    Rigidbody2D& carried = Shot({20, 0}, {5, 5});
    carried.Object().SetParent(&carrier.Object());
    carrier.SetVelocity({-7, 3});
    for (int i = 0; i < 30; ++i) {
        Step();
        carrier.SetPosition(carrier.Position().XY() + Vector2::Up);
        carried.Object().SetAngle(static_cast<float>(i));
    }
    EXPECT_THAT(carried.Position() - free.Position(), IsNear(Vector3{40, 0}, 1e-3f));
}

TEST_F(PhysicsTest, BodiesAreDrawnBetweenStepsButNotAcrossATeleport) {
    Rigidbody2D& wizard = Wizard({0, 0}, BodyType::Kinematic);
    wizard.SetVelocity({60, 0});
    RunFrames(2);
    // A quarter of a frame is too short for a step: the body stays at 2 and is drawn a quarter of
    // the way from 1 to 2.
    Step(FrameTime / 4);
    EXPECT_NEAR(wizard.Position().x, 2, 1e-3f);
    EXPECT_NEAR(wizard.Object().DrawnPosition().x, 1.25f, 1e-3f);

    wizard.SetPosition({40, 0});
    Step(FrameTime / 4);
    EXPECT_EQ(wizard.Object().DrawnPosition().x, 40);
}

TEST_F(PhysicsTest, RaysFindSurfacesSeamsAndTheColliderTheyStartIn) {
    Floor(2);
    // Mirrored, it falls from (10, 2) to (12, 0), so at x = 10.5 the surface is at 1.5.
    Slope(10, 0).SetLocalScale({-1, 1, 1});
    const float diagonal = std::sqrt(0.5f);
    const struct {
        Vector2 Origin, Direction, Point, Normal;
    } cases[] = {
        {{1, 9}, {0, -3}, {1, 2}, {0, 1}},
        {{2, 9}, {0, -1}, {2, 2}, {0, 1}},
        {{-5, 1}, {1, 0}, {0, 1}, {-1, 0}},
        {{1, 1}, {1, 0}, {1, 1}, {-1, 0}},
        {{10.5f, 9}, {0, -1}, {10.5f, 1.5f}, {diagonal, diagonal}},
    };
    // The direction need not have length 1: the ray along (0, -3) must still report the real
    // distance of 7. The ray that starts inside a tile hits at once, at its origin, with the
    // normal facing back along it.
    for (const auto& ray : cases) {
        const auto hit = Physics2D::RayCast(ray.Origin, ray.Direction, Physics2D::Unlimited, {Ground});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->Point, IsNear(ray.Point, 1e-4f));
        EXPECT_EQ(hit->Normal, ray.Normal);
        EXPECT_NEAR(hit->Distance, Distance(ray.Origin, ray.Point), 1e-4f);
    }
    EXPECT_FALSE(Physics2D::RayCast({1, 9}, Vector2::Down, 20, {Walker}));
    EXPECT_FALSE(Physics2D::LineCast({1, 9}, {1, 2.01f}));
    EXPECT_FALSE(Physics2D::RayCast({1, 2}, Vector2::Up, 5));
}

TEST_F(PhysicsTest, ShapeCastsGiveTheRealSurfaceEvenWhenTheyStartOverlapping) {
    Floor(3);
    // From 9 the shapes, which reach 1 down, travel 6. From 2.5 they already overlap the floor, so
    // the distance is 0, yet the point and the normal are still those of the top.
    for (const float height : {9.0f, 2.5f}) {
        const auto circle = Physics2D::CircleCast({2.3f, height}, 1, Vector2::Down, Physics2D::Unlimited);
        const auto box = Physics2D::BoxCast({3, height}, {1, 2}, Vector2::Down, 20);
        ASSERT_TRUE(circle && box);
        EXPECT_THAT(circle->Point, IsNear(Vector2{2.3f, 2}, 1e-4f));
        EXPECT_THAT(box->Point, IsNear(Vector2{3, 2}, 1e-4f));
        for (const CastHit& hit : {*circle, *box}) {
            EXPECT_EQ(hit.Normal, Vector2::Up);
            EXPECT_NEAR(hit.Distance, std::max(height - 3, 0.0f), 1e-4f);
        }
    }

    // The circle catches the corner at (0, 2) with its centre 0.6 to the left and so 0.8 above,
    // which makes the normal (-0.6, 0.8).
    const auto corner = Physics2D::CircleCast({-0.6f, 9}, 1, Vector2::Down, 20);
    ASSERT_TRUE(corner);
    EXPECT_THAT(corner->Point, IsNear(Vector2{0, 2}, 1e-4f));
    EXPECT_THAT(corner->Normal, IsNear(Vector2{-0.6f, 0.8f}, 1e-4f));
}

TEST_F(PhysicsTest, ACellSizedBoxReportsEachColliderOnceAndNoneThatOnlyTouches) {
    Floor(3);
    Wizard({3, 2});
    RunFor(1s);
    SceneObject& zone = Place("zone", {50, 50});
    zone.AddComponent<CircleCollider2D>(0.1f, Collider2D::Setup{.IsTrigger = true});
    const auto namesIn = [](Vector2 center, std::size_t capacity) {
        std::vector<CastHit> buffer(capacity);
        std::vector<std::string> names;
        // With no direction and no distance the cast is a plain overlap test.
        for (const CastHit& hit : Physics2D::BoxCastAll(center, {2, 2}, {}, 0, buffer))
            names.push_back(hit.Collider->Object().Name());
        return names;
    };

    // The box matches the middle tile exactly; the neighbours share an edge with it and must not
    // count.
    EXPECT_THAT(namesIn({3, 1}, 8), ElementsAre("tile"));
    EXPECT_THAT(namesIn({1, 3}, 8), IsEmpty());
    Step();
    zone.SetPosition({3.9f, 3});
    // No step runs after the move, so the query must see the new place by itself.
    EXPECT_THAT(namesIn({3, 3}, 8), ElementsAre("wizard", "zone"));
    EXPECT_THAT(namesIn({3, 3}, 1), ElementsAre("wizard"));
}

TEST_F(PhysicsTest, AConcavePolygonWithAHoleIsSolidOnlyWhereItIsFilled) {
    Polygon2D cup{{{-6, -6}, {6, -6}, {6, 6}, {3, 6}, {3, 2}, {-3, 2}, {-3, 6}, {-6, 6}}};
    cup.Holes = {Polygon2D::Circle(2).Moved({-3, -2}).Points, Polygon2D::Box({3, 4}).Moved({3, -2}).Points};
    // Triangles first, then parts of up to 8 corners. A sum that differs from the area of the
    // whole shape would betray a gap or an overlap between the parts.
    for (const std::size_t corners : {3, 8}) {
        float area = 0;
        for (const auto& part : cup.ConvexParts(corners))
            area += Polygon2D{part}.Area();
        EXPECT_NEAR(area, cup.Area(), 1e-3f);
    }

    Place("cup", {}).AddComponent<PolygonCollider2D>(cup);
    const Rigidbody2D& inCup = Wizard({0, 5});
    const Rigidbody2D& inHole = Wizard({3, -3});
    RunFor(2s);
    EXPECT_THAT(inCup.Position(), IsNear(Vector3{0, 2}, 0.02f));
    EXPECT_THAT(inHole.Position(), IsNear(Vector3{3, -4}, 0.02f));
    // A circle of 1.9 fits into the round hole of 2 without touching.
    EXPECT_FALSE(Physics2D::CircleCast({-3, -2}, 1.9f, {}, 0));
}

TEST_F(PhysicsTest, TheSameSceneGivesTheSameMotion) {
    const auto play = [this] {
        Restart();
        Floor(8);
        std::vector<Ref<SceneObject>> balls;
        // Each ball starts 1/8 to the right of the one below, so the stack falls apart in many
        // collisions, where a tiny difference between the two runs would grow.
        for (float i = 0; i < 12; ++i) {
            SceneObject& ball = *balls.emplace_back(Place("ball", {7 + i / 8, 4 + i}));
            ball.AddComponent<CircleCollider2D>(0.45f, Collider2D::Setup{.Bounciness = 0.5f});
            ball.AddComponent<Rigidbody2D>();
        }
        RunFor(4s);
        std::vector<float> places;
        for (const auto& ball : balls)
            places.push_back(ball->Position().x);
        return places;
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace Halvik::Testing
