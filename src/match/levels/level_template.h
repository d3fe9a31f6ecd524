#pragma once

#include "engine/scene/template.h"
#include "match/data/color_palette.h"
#include "match/flow/player_profile.h"
#include "match/levels/level_base.h"

namespace Halvik::Vexlings {

class MatchControl;
class MatchSettings;
class PlayerSpawner;
class TilemapControl;

/// The root of a level. A frame after it is created it spawns the characters and sets up the match. Its object also
/// carries the path graph, the overlap preventer and the settle watcher.
class LevelTemplate : public LevelBase {
public:
    struct Setup {
        /// Hidden until the characters exist.
        Ref<SceneObject> Objects;
        Ref<TargetGroup> Targets;
        Ref<TilemapControl> Tilemap;
        Template<SceneObject> PlayerTemplate;
        Template<SceneObject> BotTemplate;
        Template<VirtualCamera> CharacterVirtualCam;
        /// A tutorial also keeps its spawn points in order.
        bool Tutorial = false;
        /// Plays with AmountOfPlayers rather than the main menu's choice.
        bool CustomCharacterCount = false;
        int AmountOfPlayers = -2;
        /// Not applied: a tiled level takes its look from its backdrop.
        ColorPalette Colors{};
    };

    explicit LevelTemplate(Setup setup) : LevelBase(setup.Objects, setup.Targets), _setup(std::move(setup)) {}

    /// Two or three as asked, and otherwise four.
    static std::size_t CharacterCount(int playerAmount);

    void Inject(Container& services) override;
    void OnCreate() override;

    /// With a negative amount, all but the first character are the computer's.
    void Init(int playerAmount);
    PlayerProfiles SpawnPlayers(int amount, std::vector<Ref<PlayerSpawner>> spawners);
    /// So that computer characters plan on the terrain as it is now.
    void UpdatePathfinderGrid();

private:
    Setup _setup;
    Ref<MatchControl> _match;
    Ref<MatchSettings> _settings;
};

} // namespace Halvik::Vexlings
