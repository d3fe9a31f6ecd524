/*
 * Checks the tile map as a whole: the picture, the grid that computes falls, and the colliders
 * that follow. A test draws a level with the top row first, breaks cells, lets everything settle
 * and compares the occupied cells with a new drawing. Support decides what happens: tiles that
 * lose it sink column by column, and tiles of two cells may be parted on the way. The random test
 * repeats this over many generated levels, relying on `Settle` to fail when the views disagree.
 */
#include "support/terrain_test.h"
#include "terrain/tilemap/tilemap_helper.h"
#include "terrain/tilemap/tilemap_physics.h"

#include <set>

namespace Halvik::Testing {
namespace {

constexpr CellPose Mirrored{.Scale = {-1, 1, 1}};

class TilemapTest : public TerrainTest {
protected:
    /// The occupied cells, in the manner of `Drawn` but with # for every kind.
    std::vector<std::string> Shape() const {
        const Vector2Int size = Map().Bounds().Size;
        std::vector<std::string> rows;
        for (int y = size.y - 1; y >= 0; --y) {
            std::string& row = rows.emplace_back();
            for (int x = 0; x < size.x; ++x)
                row += Map().HasTile({x, y}) ? '#' : '.';
        }
        return rows;
    }

    /// Tiles of every kind and pose over a floor with holes. Whatever has no support goes when the level is built.
    LevelMap RandomLevel(RandomGenerator& random, int side) const {
        const std::vector<CellPose> poses{
            {}, Mirrored, {.Scale = {1, -1, 1}}, {.Angle = 90}, {.Angle = 180}, {.Angle = 270}};
        LevelMap level;
        std::set<std::pair<int, int>> taken;
        // Steps of one to three cells leave holes up to two cells wide in the floor.
        for (int x = 0; x < side; x += 1 + random.Next(3))
            level.Cells.push_back({{x, 0}, TileId::RedStone_1x1});
        for (int attempt = 0; attempt < side * side * 2; ++attempt) {
            const TileKind& kind = Tiles.Kinds()[random.Next(static_cast<int>(Tiles.Kinds().size()))];
            const CellPose pose = poses[random.Next(static_cast<int>(poses.size()))];
            const Vector3Int main{random.Next(side), random.Next(1, side)};
            const Vector3Int other = main + TileObject::ExtensionOffset(kind.Size, pose);
            // The extension may stick out at the right or the top, but not at the left or into the
            // floor row. Keeping both halves above row 0 is also why the floor cells need no entry
            // in `taken`.
            if (kind.IsSecondHalf || TilePhysics::TileManager::StaticTile(kind.Id) || other.x < 0 || other.y < 1 ||
                taken.contains({main.x, main.y}) || taken.contains({other.x, other.y}))
                continue;
            taken.insert({{main.x, main.y}, {other.x, other.y}});
            level.Cells.push_back({main, kind.Id, pose});
        }
        return level;
    }
};

TEST_F(TilemapTest, ATileWithoutSupportIsGoneWhenTheLevelAppears) {
    Build(Drawn({"#..<>", "R.#.."}));
    EXPECT_THAT(Shape(), testing::ElementsAre("#", "#"));
    // The picture has shrunk to one column, while the physics world keeps the width it was loaded
    // with. Settling must cope with the difference.
    EXPECT_EQ(Terrain->GetComponent<TilemapPhysics>()->World().Width(), 6);
    Settle();
}

TEST_F(TilemapTest, TheExtensionFollowsTheMirrorAndTheTurn) {
    const struct {
        Vector2Int Size;
        CellPose Pose;
        // Offset from the main cell to the tile's other half. A mirror in x also turns the offset
        // of a tall tile around, from (0, 1) to (0, -1), and a turn of 45 degrees counts as none.
        Vector3Int Offset;
    } cases[] = {{{2, 1}, {}, {1, 0}},
                 {{1, 2}, {}, {0, 1}},
                 {{2, 1}, {.Angle = 90}, {0, 1}},
                 {{2, 1}, {.Angle = 180}, {-1, 0}},
                 {{2, 1}, {.Angle = -90}, {0, -1}},
                 {{2, 1}, {.Angle = 45}, {1, 0}},
                 {{1, 2}, {.Angle = 90}, {-1, 0}},
                 {{2, 1}, Mirrored, {-1, 0}},
                 {{1, 2}, Mirrored, {0, -1}},
                 {{2, 1}, {.Scale = {1, -1, 1}, .Angle = 90}, {1, 0}}};
    for (const auto& each : cases)
        EXPECT_EQ(TileObject::ExtensionOffset(each.Size, each.Pose), each.Offset) << "case " << &each - cases;
}

TEST_F(TilemapTest, EitherHalfBreaksTheWholeTileEvenAfterAFall) {
    for (const int half : {0, 1}) {
        Build(Drawn({"<>", "#.", "RR"}));
        Break({0, 1});
        Settle();
        ASSERT_THAT(Shape(), testing::ElementsAre("##", "##"));

        std::vector<Vector3Int> cells;
        // From here on a recorder takes the place of the engine, so the list of cells to destroy
        // can be read directly. The other half comes before the struck one: hitting (0, 1) gives
        // (1, 1), then (0, 1).
        Terrain->SetPhysicsEngine([&](const auto& list) { cells = list; });
        Break({half, 1});
        EXPECT_EQ(cells, (std::vector<Vector3Int>{{1 - half, 1}, {half, 1}}));
    }
}

TEST_F(TilemapTest, PartedHalvesKeepTheirMirrorAndBreakAlone) {
    LevelMap level = Drawn({"...", "#..", "#..", "RRR"});
    // Being mirrored, the tile has its main half at (1, 3) and its extension at (0, 3), above the
    // two stones.
    level.Cells.push_back({{1, 3}, TileId::Left_BlueStairs_2x1_ToRight, Mirrored});
    Build(level);
    // The extension falls one row onto the remaining stone, the main half two rows to the floor.
    // They end at (0, 2) and (1, 1), no longer side by side, so each must then break without the
    // other.
    Break({0, 2});
    Settle();
    ASSERT_THAT(Shape(), testing::ElementsAre("#..", "##.", "###"));
    EXPECT_EQ(Map().ObjectAt({0, 2})->Scale(), Mirrored.Scale);
    EXPECT_EQ(Map().ObjectAt({1, 1})->Scale(), Mirrored.Scale);

    Break({1, 1});
    Settle();
    EXPECT_THAT(Shape(), testing::ElementsAre("#..", "#..", "###"));
}

TEST_F(TilemapTest, AHalfStaysWhenItsMainHalfFallsOutOfTheLevel) {
    Build(Drawn({".<>", "..#", "R.R"}));
    // Column 1 has no floor, so the main half drops out of the level, while its partner lands on
    // the red stone of column 2.
    Break({2, 1});
    Settle();
    EXPECT_THAT(Shape(), testing::ElementsAre("..#", "#.#"));
}

TEST_F(TilemapTest, RandomBlastsKeepPictureCollidersAndGridInAgreement) {
    constexpr int Side = 12;
    const std::vector<std::string> patterns{"dot", "cross", "wide", "deep", "ring"};
    RandomGenerator random(7);
    int fallen = 0;
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        Build(RandomLevel(random, Side));
        std::vector<std::pair<Ref<SceneObject>, Transform>> atFirst;
        for (const auto& tile : Map().Object().Children())
            atFirst.emplace_back(tile, tile->Local());

        for (int blast = 0; blast < 6; ++blast) {
            // The range goes past the edges of the level, so some blasts hit partly or wholly
            // outside it.
            const Vector3Int cell{random.Next(-2, Side + 2), random.Next(-1, Side / 2)};
            Terrain->Blast(LevelGrid.CenterOf(cell), Blasts.Get(patterns[random.Next(5)]), 0, 0);
            Step(Seconds(random.Range(0, 0.25f)));
            ASSERT_NO_FATAL_FAILURE(Settle());
        }
        for (const auto& [tile, first] : atFirst) {
            if (!tile)
                continue;
            // A fall may change a tile's position but not its pose.
            EXPECT_EQ(tile->LocalScale(), first.Scale);
            EXPECT_EQ(tile->LocalRotation(), first.Rotation);
            fallen += tile->LocalPosition().y < first.Position.y;
        }
    }
    // Guards against a run in which hardly anything fell and the checks above proved nothing.
    EXPECT_GT(fallen, 100);
}

TEST_F(TilemapTest, ATowerSinksEvenlyWhileTheStickIsHiddenAndNothingElseBreaks) {
    Build(Drawn({"<>.", "#..", "#..", "#..", "#.#", "RRR"}));
    const auto half = Map().ObjectAt({1, 5});
    // The pattern covers the cell and its four neighbours, so it takes the stones in rows 1 to 3
    // of the column.
    Terrain->Blast(LevelGrid.CenterOf({0, 2}), Blasts.Get("dot"), 0, 0);
    Step();
    // Breaking a cell while tiles are falling must have no effect; the stone at (2, 1) is still
    // there in the last drawing.
    Break({2, 1});
    for (int frame = 0; frame < 20; ++frame) {
        const float before = half->Position().y;
        Step();
        // A row of two units takes 128 milliseconds, which makes about 0.26 units a frame. The
        // half has four rows to fall, about 31 frames, so it is still moving in all 20 measured
        // here.
        EXPECT_NEAR(before - half->Position().y, 2 * 1000.f / 60 / 128, 0.02f) << "frame " << frame;
        EXPECT_FALSE(Joystick->Object().ActiveSelf());
    }
    Settle();
    EXPECT_TRUE(Joystick->Object().ActiveSelf());
    EXPECT_THAT(Shape(), testing::ElementsAre("#..", "###", "###"));
}

TEST_F(TilemapTest, AFallingTileCrushesOnlyThoseUnderIt) {
    // In a quarter of a second a tile sinks almost two rows, so the long frame shows that nobody
    // is skipped between two steps.
    for (const Seconds frameTime : {FrameTime, Seconds(0.25)}) {
        Build(Drawn({"/<>..", "#....", "#....", "#....", "#....", "RRRRR"}));
        const Dummy& under = AddDummy({3, 2});
        const Dummy& underExtension = AddDummy({5, 2}, BodyType::Static);
        const Dummy& beside = AddDummy({6.64f, 2}, BodyType::Static);
        const Dummy& onTop = AddDummy({4, 12});
        const Dummy& lowOnTheStairs = AddDummy({0.2f, 10.5f}, BodyType::Static);
        RunFrames(5);

        Break({0, 1});
        while (!TerrainAtRest(*Terrain))
            Step(frameTime);
        EXPECT_FALSE(under.Alive());
        EXPECT_NEAR(under.Position().x, 3, 0.01f);
        EXPECT_FALSE(underExtension.Alive());
        EXPECT_TRUE(beside.Alive());
        EXPECT_TRUE(lowOnTheStairs.Alive());
        RunFor(2s);
        EXPECT_TRUE(onTop.Alive());
        // The dummy rides down four rows, from height 12 to 4, on top of the tile.
        EXPECT_NEAR(onTop.Position().y, 4, 0.05f);
        for (const auto& dummy : FindComponents<Dummy>())
            dummy->Object().Destroy();
    }
}

TEST_F(TilemapTest, ATeleportLandsOneCellLowerUnderACeiling) {
    Build(Drawn({"RR", "R.", "R.", "RR"}));
    // The point lies in cell (1, 2), right under the red ceiling, so the target is the centre of
    // cell (1, 1). The second point has no ceiling above and keeps its row; its x of -0.1 must
    // round down to column -1, not to 0.
    EXPECT_EQ(Terrain->GetTeleportPosition({2.1f, 5.9f}, {}), Vector3(3, 3));
    EXPECT_EQ(Terrain->GetTeleportPosition({-0.1f, 5.9f}, {}), Vector3(-1, 5));
}

TEST_F(TilemapTest, SettingATileByKindPlacesBothHalves) {
    Build(Drawn({"RR"}));
    Terrain->SetTile(0, 1, TileId::Bottom_BlueWindow_1x2);
    // Setting the empty kind removes the red tile, which leaves one column of three cells.
    Terrain->SetTile(1, 0, TileId::Empty_1x1);
    EXPECT_THAT(Shape(), testing::ElementsAre("#", "#", "#"));
    EXPECT_EQ(CountLogged("Set tile Bottom_BlueWindow_1x2 to position 0:1"), 1);
}

TEST(TilemapHelperTest, ListsAPlusFromTheInsideOut) {
    EXPECT_EQ(TilemapHelper::GetAdjacentTiles({}, 2),
              (std::vector<Vector3Int>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}}));
}

} // namespace
} // namespace Halvik::Testing
