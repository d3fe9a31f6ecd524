/*
 * Checks the loading of levels, tile sets and patterns: first the levels the game ships, built as
 * terrain, then small texts written into a temporary content folder. For the faulty texts,
 * ExpectComplaints takes a sound text and a list of faults, applies one fault at a time, and
 * expects an error that starts with the file's path and contains the given complaint.
 */
#include "engine/content/content_node.h"
#include "support/terrain_test.h"

#include <filesystem>
#include <fstream>

namespace Halvik::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using ShippedLevelsTest = TerrainTest;

TEST_F(ShippedLevelsTest, EveryLevelStandsWithGroundUnderEachSpawnPoint) {
    for (const auto& file : fs::directory_iterator(GameContentFolder() + "/levels")) {
        if (file.path().extension() != ".tmj")
            continue;
        const LevelMap level = LevelMap::Load(file.path().stem(), Tiles);
        SCOPED_TRACE(level.Name);
        Build(level);
        Settle();
        EXPECT_EQ(Terrain->GetTilemapBounds().Size, level.Size);
        for (const Vector2 feet : level.SpawnPoints) {
            // The ray starts 1 above the feet, so a distance near 1 means ground at the feet, give
            // or take 0.1. It reaches 2, and value() throws if it meets nothing by then.
            const auto ground = Physics2D::RayCast(feet + Vector2::Up, Vector2::Down, 2, {Layers::Terrain});
            EXPECT_NEAR(ground.value().Distance, 1, 0.1f);
        }
    }
}

/// Content of the test's own, with the game's tiles.
class TerrainContentTest : public testing::Test {
protected:
    // Sound is a piece of the sound text, Faulty is what replaces it, and Complaint is a part of
    // the expected message.
    struct Fault {
        std::string Sound;
        std::string Faulty;
        std::string Complaint;
    };

    TerrainContentTest() {
        fs::create_directory(Folder.Path() + "/levels");
        fs::create_directory_symlink(Harness::GameContentFolder() + "/art", Folder.Path() + "/art");
        // A real copy, unlike the linked art, because a test writes over this file.
        fs::copy(Harness::GameContentFolder() + "/levels/tiles.tsj", Folder.Path() + "/levels");
    }

    void Write(const std::string& path, const std::string& text) { std::ofstream(Folder.Path() + "/" + path) << text; }

    void ExpectComplaints(const std::string& path, const std::string& sound, const std::function<void()>& load,
                          const std::vector<Fault>& faults) {
        for (const Fault& fault : faults) {
            // Works on a new copy of the sound text, so faults do not add up. The first match
            // alone is replaced, and a piece that does not occur makes replace throw.
            Write(path, std::string(sound).replace(sound.find(fault.Sound), fault.Sound.size(), fault.Faulty));
            EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                                  testing::AllOf(testing::StartsWith(path + ": "), HasSubstr(fault.Complaint))));
        }
    }

    // Must stay above Driver: members are built in order of declaration, and Driver needs this
    // folder's path.
    TemporaryFolder Folder;
    Harness Driver{{.ContentFolder = Folder.Path()}};
};

// On red stones: a mirrored tall window, a wide stone turned clockwise, and a mirrored wide stone.
const std::string SmallLevel = R"({
  "orientation": "orthogonal", "width": 4, "height": 3, "tilewidth": 128, "tileheight": 128,
  "properties": [{"name": "sky", "value": "aurora"}], "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
  "layers": [
    {"name": "terrain", "data": [2147483735, 2684354602, 0, 0,
                                 2147483744, 2684354626, 2147483714, 2147483690,
                                 26, 26, 26, 26]},
    {"name": "spawns", "objects": [{"x": 64, "y": 0}, {"x": 448, "y": 128}]},
    {"name": "zones", "objects": [{"type": "Dead", "x": -128, "y": 512, "width": 1024, "height": 128}]},
    {"name": "props", "objects": [{"x": 320, "y": 128}]}]})";

TEST_F(TerrainContentTest, ALevelIsReadInWorldUnitsWithTheHalvesThatPlaceTheOthers) {
    Write("levels/small.tmj", SmallLevel);
    const LevelMap level = LevelMap::Load("small", TileSet::Load());
    // A tile is 128 pixels in the file and 2 units in the world, so 64 pixels make one unit. The 4
    // by 3 tiles become 8 by 6.
    EXPECT_EQ(level.Area(), (Rect{0, 0, 8, 6}));
    // The file measures y downwards from the top, the world upwards from the bottom: the point at
    // 448, 128 becomes x 7 and y 6 - 2 = 4.
    EXPECT_EQ(level.SpawnPoints, (std::vector<Vector2>{{1, 6}, {7, 4}}));
    EXPECT_EQ(level.Props, (std::vector<Vector2>{{5, 4}}));
    // An area is placed by its lower edge: the zone ends at 512 + 128 = 640 pixels, which is 10
    // units below the top, so at 6 - 10 = -4.
    EXPECT_EQ(level.Zones.at(0).Area, (Rect{-2, -4, 16, 2}));
    EXPECT_EQ(level.Sky, "aurora");

    using testing::FieldsAre;
    constexpr CellPose Mirrored{.Scale = {-1, 1, 1}};
    // Ten entries are not 0, but the window and the two wide stones take two entries and give one
    // cell each, which leaves 7. It stops the test here if wrong, since the lines below index the
    // list.
    ASSERT_EQ(level.Cells.size(), 7u);
    EXPECT_THAT(level.Cells[0], FieldsAre(Vector3Int{0, 2}, TileId::Top_BlueWindow_1x2, Mirrored));
    EXPECT_THAT(level.Cells[1], FieldsAre(Vector3Int{1, 2}, TileId::Left_BlueStone_2x1, CellPose{.Angle = 270}));
    // The mirrored stone has its left half on the right, so its cell is at x 3 and the other half
    // at x 2.
    EXPECT_THAT(level.Cells[2], FieldsAre(Vector3Int{3, 1}, TileId::Left_BlueStone_2x1, Mirrored));
}

TEST_F(TerrainContentTest, ABadLevelIsRefusedWithItsField) {
    const TileSet tiles = TileSet::Load();
    // Complaints about tiles count rows from the top, as the file does: the bottom row filled with
    // 4 is reported at (0, 2), though it has y 0 in Cells. "26]" first matches at the end of the
    // data, hence data[11]. A spawn point moved to 648 lies at x 10.125, beyond the 8 units of the
    // level. "StopBullets" gets past the check of the type, and fails because no "Dead" zone is
    // left.
    ExpectComplaints("levels/small.tmj", SmallLevel, [&] { LevelMap::Load("small", tiles); },
                     {{"26, 26]", "26]", "layers[0].data: must have 12 entries"},
                      {"26]", "103]", "data[11]: 103 is no tile"},
                      {"26]", "536870938]", "data[11]: a tile may be mirrored or"},
                      {"26, 26, 26, 26", "0, 0, 0, 0", "bottom row"},
                      {"26, 26, 26, 26", "4, 4, 4, 4", "BlueStone_1x1 at (0, 2) is not linked"},
                      {"2147483714", "66", "Right_BlueStone_2x1 at (2, 1) needs Left_BlueStone_2x1"},
                      {"2147483744", "4", "needs Bottom_BlueWindow_1x2, flipped the same way, at (0, 1)"},
                      {R"({"x": 64, "y": 0}, )", "", "layers[1].objects: must have at least 2"},
                      {"448", "648", "layers[1].objects[1]: has no tile below it"},
                      {"Dead", "Ded", "objects[0].type: must be one of"},
                      {"Dead", "StopBullets", "layers[2].objects: must have a \"Dead\" zone"},
                      {"\"zones\"", "\"areas\"", "layers: must have an entry named \"zones\""},
                      {"\"sky\"", "\"ski\"", "properties: must have"},
                      {"\"firstgid\": 1", "\"firstgid\": 2", "tilesets: must hold"}});
}

TEST_F(TerrainContentTest, ABadTileSetIsRefusedWithItsField) {
    std::ifstream file(Folder.Path() + "/levels/tiles.tsj");
    // Read in full before ExpectComplaints writes over the same file.
    const std::string sound(std::istreambuf_iterator<char>(file), {});
    ExpectComplaints("levels/tiles.tsj", sound, TileSet::Load,
                     {{"\"Spikes_1x1\"", "\"Spokes\"", "tiles[33].type: must be Spikes_1x1"},
                      {"Spikes_1x1.svg", "Spokes.svg", "tiles[33].image"},
                      {"\"id\": 33", "\"id\": 32", "tiles[33].id: is used twice"},
                      {"\"width\": 128", "\"width\": 200", "must stay inside its tile"}});
}

TEST_F(TerrainContentTest, PatternsAreListedFromTheCentreOutwardsAndChecked) {
    const std::string sound = R"({"outline": "aim/outline_cell", "patterns": {"hook": ["#.#.", "#.+#"]}})";
    Write("patterns.json", sound);
    // Positions are relative to the "+", with y upwards, and leave out the centre itself. Their
    // squared distances are 1, 1, 4 and 5; of the two at distance 1, the one in the upper row
    // comes first.
    EXPECT_EQ(Patterns::Load().Get("hook").Prototype().Positions(),
              (std::vector<Vector3Int>{{0, 1}, {1, 0}, {-2, 0}, {-2, 1}}));
    // An "O" beside the "+" makes a second centre, while an "x" is no valid mark at all.
    ExpectComplaints("patterns.json", sound, Patterns::Load,
                     {{"+", "#", "patterns.hook: must mark exactly one centre"},
                      {"#.#.", "#.O.", "patterns.hook: must mark exactly one centre"},
                      {"#.#.", "#.x.", "patterns.hook[0]: may hold only"},
                      {"#.+#", "#.+", "patterns.hook[1]: must be as long"}});
}

} // namespace
} // namespace Halvik::Testing
