/*
 * Checks that the models of characters who meet slide apart, and slide back once they part. The
 * first fixture places real characters in an arena and lets their sensors find each other. The
 * second registers bare checkers by hand and calls the preventer or a checker directly, which
 * allows many places and exact half-way points. Both measure a model from its resting position,
 * and Offsets holds what is expected for each place.
 */
#include "ai/overlap_checker.h"
#include "combat/character/model_overlap_preventer.h"
#include "contracts/layers.h"
#include "engine/physics/collider_2d.h"
#include "support/arena_test.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace Halvik::Testing {
namespace {

constexpr Seconds SlideTime = 0.5s;
/// A slide and a few frames more.
constexpr Seconds Settled = 0.6s;

/// By place in the player list.
// clang-format off
constexpr Vector3 Offsets[]{
    {0, 0, 0},    {0, 0, 1},     {0, 0, -1},    {0.5f, 0, 0},   {-0.5f, 0, 0},
    {0.5f, 0, 1}, {-0.5f, 0, 1}, {0.5f, 0, -1}, {-0.5f, 0, -1}, {1, 0, -1},
    {-1, 0, -1},  {1, 0, 1},     {-1, 0, 1},    {1, 0, 0},      {-1, 0, 0},
};
// clang-format on

class OverlapCheckerTest : public ArenaTest {
protected:
    static constexpr Vector2 Spot{5, 2};

    void Start(int humans) {
        StartArena(Field, {.humans = humans});
        // Recorded before anyone is moved and in player order, so one index finds both a
        // character's home and its model's rest.
        for (std::size_t i = 0; i < Match().GetAllPlayers().size(); ++i) {
            _homes.push_back(PositionOf(Player(i)));
            _rests.push_back(ModelOf(i).LocalPosition());
        }
    }

    static SceneObject& ModelOf(std::size_t player) { return *Player(player).PlayerTransform()->Find("Model"); }
    /// How far the model of the player at that place in the list stands from where it rests.
    Vector3 OffsetOf(std::size_t player) const { return ModelOf(player).LocalPosition() - _rests.at(player); }
    void SendHome(std::size_t player) const { Place(Player(player), _homes.at(player)); }

private:
    std::vector<Vector2> _homes;
    std::vector<Vector3> _rests;
};

TEST_F(OverlapCheckerTest, TwoOnOneSpotStepApartByTheirPlacesInTheListUntilTheyPart) {
    // The last pair mixes players of the first two and places the higher one first, so neither the
    // partner nor the order of arrival may change an offset.
    const struct {
        std::size_t First;
        std::size_t Second;
    } pairs[] = {{0, 1}, {2, 3}, {3, 1}};
    Start(4);
    for (const auto& pair : pairs) {
        const std::string name = "pair " + std::to_string(pair.First) + ", " + std::to_string(pair.Second);
        Place(Player(pair.First), Spot);
        Place(Player(pair.Second), Spot);
        RunFor(Settled);
        for (std::size_t player = 0; player < 4; ++player) {
            const bool met = player == pair.First || player == pair.Second;
            // Place 0 has a zero offset, so in the first pair only player 1 moves, by 1 in z.
            EXPECT_EQ(OffsetOf(player), met ? Offsets[player] : Vector3::Zero) << name << ", player " << player;
        }
        // Long enough for both to come to rest and turn static.
        RunFor(3s);
        // Turning static must not be taken for parting.
        EXPECT_EQ(OffsetOf(pair.First), Offsets[pair.First]) << name;
        EXPECT_EQ(OffsetOf(pair.Second), Offsets[pair.Second]) << name;

        SendHome(pair.First);
        // One leaving ends the overlap for both, so the one who stayed slides back too.
        RunFor(Settled);
        EXPECT_EQ(OffsetOf(pair.First), Vector3::Zero) << name;
        EXPECT_EQ(OffsetOf(pair.Second), Vector3::Zero) << name;
        SendHome(pair.Second);
        RunFor(Settled);
    }
}

TEST_F(OverlapCheckerTest, AJoinerRestartsEverySlideItsNeighbourStartedAndEachStaysAsideUntilItsLastNeighbourLeaves) {
    Start(3);
    // A row in which each sensor reaches only the next one.
    Place(Player(1), Spot);
    Place(Player(2), Spot + Vector2{1, 0});
    RunFor(SlideTime / 2);
    const float halfway = OffsetOf(1).z;
    EXPECT_GT(halfway, 0.5f) << "a slide starts fast";
    EXPECT_LT(halfway, 0.9f);

    // Player 0 reaches only player 2, but player 1 shares that neighbour, so its slide is started
    // afresh as well.
    Place(Player(0), Spot + Vector2{2, 0});
    Step();
    EXPECT_GE(OffsetOf(1).z, halfway) << "going on from where it had got";
    RunFor(SlideTime / 2);
    // Half a slide covers about three quarters of the way. Restarted at about 0.75, player 1 gains
    // three quarters of the missing 0.25 and stands near 0.94; without the restart it would have
    // arrived at 1.
    EXPECT_LT(OffsetOf(1).z, 0.98f) << "half a second again from when the third came";
    RunFor(SlideTime / 2);
    for (const std::size_t player : {0, 1, 2})
        EXPECT_EQ(OffsetOf(player), Offsets[player]) << "player " << player;

    SceneObject& stray = SceneObject::Create("Stray sensor");
    stray.SetLayer(Layers::OverlapSensor);
    stray.SetPosition(Spot + Vector2{1, 1});
    stray.AddComponent<BoxCollider2D>(Vector2{1, 1}, Collider2D::Setup{.IsTrigger = true});
    RunFor(Settled);
    stray.SetPosition({-20, 20});
    RunFor(Settled);
    EXPECT_EQ(OffsetOf(2), Offsets[2]) << "a sensor of no character neither moves a model nor sends it back";

    SendHome(1);
    RunFor(Settled);
    EXPECT_EQ(OffsetOf(1), Vector3::Zero);
    EXPECT_EQ(OffsetOf(2), Offsets[2]) << "while its other neighbour is still there";
    // Player 0 was the last neighbour of player 2, which may now slide back.
    SendHome(0);
    RunFor(Settled);
    EXPECT_EQ(OffsetOf(2), Vector3::Zero);

    Place(Player(1), Spot + Vector2{1, 0});
    RunFor(Settled);
    EXPECT_EQ(OffsetOf(1), Offsets[1]) << "when they meet again";
    EXPECT_EQ(OffsetOf(2), Offsets[2]);
}

/// Characters without bodies, registered in order, with their models resting off their origins.
class ModelOffsetsTest : public EngineTest {
protected:
    // Not zero, so a model set to the bare offset, without its rest added, would be caught.
    static constexpr Vector3 Rest{2, 1, 0};

    ModelOverlapPreventer& Preventer = SceneObject::Create("Level").AddComponent<ModelOverlapPreventer>();
    std::vector<Ref<SceneObject>> Models;
    std::vector<Ref<OverlapChecker>> Checkers;

    void Register(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject& character = SceneObject::Create("Character");
            SceneObject& model = character.CreateChild("Model", Rest);
            auto& checker = character.CreateChild("OverlapSensor").AddComponent<OverlapChecker>(model);
            checker.SetOverlapIndex(i);
            checker.SetOverlapPreventer(Preventer);
            Models.push_back(model);
            Checkers.push_back(checker);
        }
        Step();
    }

    Vector3 OffsetOf(std::size_t index) const { return Models.at(index)->LocalPosition() - Rest; }
};

TEST_F(ModelOffsetsTest, EachPlaceHasItsOwnOffsetAndPlacesPastTheTableARandomOneThatIsNeverNone) {
    constexpr int Count = std::size(Offsets);
    constexpr int Extra = 100;
    Register(Count + Extra);
    std::vector<int> everyone(Count + Extra);
    std::iota(everyone.begin(), everyone.end(), 0);
    // Reports all 115 places as one overlap: the 15 in the table and 100 past its end.
    Preventer.HandleOverlapInstance(everyone);
    RunFor(Settled);

    for (int index = 0; index < Count; ++index)
        EXPECT_EQ(OffsetOf(index), Offsets[index]) << "place " << index;
    std::set<int> drawn;
    for (int index = Count; index < Count + Extra; ++index) {
        const auto entry = std::ranges::find(Offsets, OffsetOf(index));
        ASSERT_NE(entry, std::end(Offsets)) << "place " << index;
        // The first entry is zero and would leave the model standing in the overlap.
        EXPECT_NE(entry, std::begin(Offsets)) << "place " << index;
        drawn.insert(static_cast<int>(entry - std::begin(Offsets)));
    }
    // All 14 entries other than zero must turn up; with 100 draws, an even choice is very unlikely
    // to miss one.
    EXPECT_EQ(drawn.size(), Count - 1);
}

TEST_F(ModelOffsetsTest, ANewOffsetTakesOverTheSlideFromWhereItHasGot) {
    Register(1);
    OverlapChecker& checker = *Checkers[0];
    checker.SetPosition({0, 0, 1});
    RunFor(SlideTime / 2);
    const Vector3 halfway = OffsetOf(0);
    EXPECT_NEAR(halfway.z, 0.75f, 0.05f) << "eased out, and not snapped to whole units";

    checker.SetPosition({1, 0, 0});
    Step();
    EXPECT_THAT(OffsetOf(0), IsNear(halfway, 0.1f));
    RunFor(SlideTime / 2);
    const Vector3 later = OffsetOf(0);
    // On a straight line from (0, 0, h) to (1, 0, 0), a model that has gone the share t stands at
    // x = t and z = h(1 - t), so x + z / h is 1 at every moment.
    EXPECT_NEAR(later.x + later.z / halfway.z, 1, 0.01f) << "straight towards the new offset";
    // The new slide takes its full half second. Had it kept only the time left of the old one, x
    // would be 1 by now.
    EXPECT_LT(later.x, 0.9f);
    RunFor(SlideTime / 2);
    EXPECT_EQ(OffsetOf(0), Vector3(1, 0, 0));

    // A zero offset is the way back to rest, not to the parent's origin.
    checker.SetPosition(Vector3::Zero);
    RunFor(Settled);
    EXPECT_EQ(Models[0]->LocalPosition(), Rest);
}

} // namespace
} // namespace Halvik::Testing
