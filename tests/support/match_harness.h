#pragma once

#include "match/flow/match_control.h"
#include "support/game_harness.h"
#include "ui/hud/skill_button.h"

#include <optional>

namespace Halvik::Vexlings {
struct LevelPlan;
}

namespace Halvik::Testing {

using namespace Vexlings;

struct MatchOptions {
    /// With any computer characters there is one human.
    int humans = 1;
    int bots = 0;
    /// In the terms of MatchSettings, for a number that humans and bots cannot say; when set, they are not read.
    std::optional<int> players{};
    /// The cards that every human starts with, and is dealt replacements from. Empty: the spells of a new player.
    std::vector<std::string> hand{};
    /// Runs before the level is made.
    GameHarness::ContentEdit edit{};
    /// Runs last, on what the level will be made from.
    std::function<void(LevelPlan&, GameContent&)> editLevel{};
};

/// The whole game, with what it takes to watch a match and to play it by touch.
class MatchHarness : public GameHarness {
public:
    using GameHarness::GameHarness;

    /// Launches the game and loads a map of content/levels. Its characters appear over the next frames.
    void LoadMatch(const std::string& level, const MatchOptions& options);
    /// Loads it and runs until the first turn has been announced and its cards can be tapped.
    void StartMatch(const std::string& level, const MatchOptions& options);

    static MatchControl& Match() { return Service<MatchControl>(); }
    static PlayerProfile& CurrentPlayer() { return *Match().CurrentPlayer(); }
    /// In turn order.
    static PlayerProfile& Player(std::size_t index) { return *Match().GetAllPlayers().at(index); }
    static float HealthOf(const PlayerProfile& player);
    static Vector2 PositionOf(const PlayerProfile& player) { return player.PlayerTransform()->Position().XY(); }
    template <class T>
    static T& PartOf(const PlayerProfile& player) {
        return *player.PlayerTransform()->GetComponentInChildren<T>(Search::IncludeInactive);
    }

    /// The cards on the bar that are not hidden.
    static std::vector<Ref<SkillButton>> Cards();
    /// The first of them with that id, or empty.
    static Ref<SkillButton> Card(std::string_view id);
    static bool StickIsShown();
    static bool ResultIsShown();

    /// Taps the middle of a button that is showing; false when there is none of that name.
    bool TapButton(std::string_view name);
    /// Throws when the card is not there.
    void TapCard(std::string_view id);
    /// Taps where there is no control.
    void TapSky();
    /// Takes hold of the stick, or moves it, and waits until the aim has caught up.
    void HoldStick(Vector2 stick);
    void ReleaseStick();
    void DragStickAndRelease(Vector2 stick);
    /// Runs until the next change of player; false if it does not come.
    bool RunUntilNextTurn(Seconds limit = 40s);

private:
    bool _holdingStick = false;
};

} // namespace Halvik::Testing
