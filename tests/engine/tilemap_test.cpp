#include "engine/tilemap/tilemap.h"
#include "support/engine_test.h"

namespace Halvik::Testing {
namespace {

class ClearsItsOwnCell : public Component {
public:
    void OnCreate() override {
        Tilemap& map = *Object().GetComponentInParent<Tilemap>();
        map.ClearTile(map.WorldToCell(Position()));
    }
};

using TilemapEngineTest = EngineTest;

TEST_F(TilemapEngineTest, ACellClearedWhileItsObjectIsCreatedKeepsNothing) {
    const Template<SceneObject> crumbling("Crumbling", [](SceneObject& object) -> SceneObject& {
        return object.AddComponent<ClearsItsOwnCell>().Object();
    });
    auto& map = SceneObject::Create("Map").AddComponent<Tilemap>(Grid{});

    map.SetTile({1, 1}, std::make_shared<Tile>(crumbling));
    Step();
    EXPECT_FALSE(map.HasTile({1, 1}));
    EXPECT_EQ(map.Object().ChildCount(), 0U);
}

} // namespace
} // namespace Halvik::Testing
