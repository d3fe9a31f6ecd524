/*
 * Asks for paths over a small grid and checks the cells they pass through. Colliders block cells,
 * but the graph knows them as they were at its last scan.
 */
#include "engine/paths/path_requester.h"
#include "engine/physics/collider_2d.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

class PathsTest : public EngineTest {
protected:
    /// Ten by six cells, the centres at whole numbers from (0, 0) on.
    static GridGraph& Graph() {
        return SceneObject::Create("graph").AddComponent<GridGraph>(
            GridGraph::Setup{.Bounds = {-0.5f, -0.5f, 10, 6}, .Obstacles = {DefaultLayer}});
    }

    /// Blocks that many cells of column 4, from the bottom.
    static SceneObject& Wall(float height) {
        SceneObject& wall = SceneObject::Create("wall");
        wall.SetPosition({4, (height - 1) / 2});
        wall.AddComponent<BoxCollider2D>(Vector2{1, height});
        return wall;
    }

    Path Ask(Vector3 from, Vector3 to) {
        std::optional<Path> answer;
        SceneObject::Create("walker").AddComponent<PathRequester>().RequestPath(
            from, to, [&](const Path& path) { answer = path; });
        // No answer may come inside the call. It arrives with the next step, while the local
        // variable that the callback writes to still exists.
        EXPECT_FALSE(answer);
        Step();
        return answer.value();
    }
};

TEST_F(PathsTest, GoesRoundAWallWithoutCuttingItsCornersUntilARescanFindsItGone) {
    GridGraph& graph = Graph();
    SceneObject& wall = Wall(2);
    Step();
    EXPECT_THAT(Ask({3, 1}, {5, 1}).Points,
                testing::ElementsAre(Vector3{3, 1}, Vector3{3, 2}, Vector3{4, 2}, Vector3{5, 2}, Vector3{5, 1}));
    // Diagonal steps are allowed in the open: three of them make four points.
    EXPECT_EQ(Ask({0, 0}, {3, 3}).Points.size(), 4U);

    wall.SetActive(false);
    // The wall is off, but the path still goes round it until the graph is scanned again.
    EXPECT_EQ(Ask({3, 1}, {5, 1}).Points.size(), 5U);
    graph.Scan();
    EXPECT_EQ(Ask({3, 1}, {5, 1}).Points.size(), 3U);
}

TEST_F(PathsTest, BothEndsMoveToTheNearestCellThatCanBeReached) {
    Graph();
    Wall(6);
    Step();
    const Path path = Ask({-20, 0}, {8, 3});
    EXPECT_EQ(path.Points.front(), (Vector3{0, 0}));
    // The wall fills column 4, so column 3 is as near to (8, 3) as this side gets.
    EXPECT_EQ(path.Points.back(), (Vector3{3, 3}));
    // 4.2 lies inside the wall; column 5 is 0.8 away and column 3 is 1.2.
    EXPECT_EQ(Ask({4.2f, 2}, {8, 2}).Points.front(), (Vector3{5, 2}));
}

TEST_F(PathsTest, WithoutAGraphTheAnswerIsAnError) {
    EXPECT_TRUE(Ask({0, 0}, {1, 1}).HasError());
}

} // namespace
} // namespace Halvik::Testing
