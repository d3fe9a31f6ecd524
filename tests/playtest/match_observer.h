#pragma once

#include "support/match_harness.h"

namespace Halvik::Vexlings {
class Bullet;
}

namespace Halvik::Testing {

/// What happened in one match.
struct MatchFigures {
    int Turns = 0;
    /// Between two changes of player.
    Seconds LongestTurn{};
    int TerrainMismatches = 0;
    int BotTurns = 0;
    /// Ended by the countdown with nothing cast.
    int BotTurnsIdle = 0;
    /// Those in which it walked at least a cell.
    int BotTurnsWalked = 0;
    int BotAttacks = 0;
    /// The blast damaged an opponent.
    int BotAttacksHit = 0;
    int BotRopes = 0;
    int OutOfTurnCasts = 0;
    /// Where each character started, in turn order.
    std::vector<Vector2> Spawns;
};

/// Watches a match from before its first turn, and touches nothing.
class MatchObserver : public Owner {
public:
    MatchObserver();

    /// With "turn" or "blast", at the moment for a picture of it.
    std::function<void(std::string_view)> OnSight;

    const MatchFigures& Figures() const { return _figures; }
    /// A hash of all positions, healths and tiles.
    static std::string Digest();

private:
    struct Flight {
        Ref<Bullet> Shot;
        const PlayerProfile* Caster;
    };

    void ChangeOfPlayer();
    void CloseTurn();
    void Launched(const PlayerProfile& caster, Bullet& shot);
    void EndOfFrame();
    void Landed(const Flight& flight);
    void SeeIn(Seconds delay, std::string_view what);

    MatchFigures _figures;
    std::vector<Flight> _flights;
    /// Health plus shield points, as they were in the frame before.
    std::vector<float> _stamina;
    const PlayerProfile* _acting = nullptr;
    Seconds _turnBegan{};
    float _walked = 0;
    bool _hasCast = false;
    bool _checkingTerrain = false;
};

} // namespace Halvik::Testing
