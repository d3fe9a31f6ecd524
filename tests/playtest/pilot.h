#pragma once

#include "match/data/weapon_data.h"
#include "support/match_harness.h"

namespace Halvik::Testing {

/// Plays the humans of a match as a fair player would. It may read the game's state, but acts only through touches.
class Pilot {
public:
    /// From this turn on it hurts itself, so that every match ends.
    static constexpr int LastEarnestTurn = 60;

    /// For a match whose first turn is yet to be announced, or just has been.
    Pilot(MatchHarness& game, std::uint64_t seed);

    /// Called while it holds an aim.
    Callback OnAim;
    /// Asked before every glance at the game. While it gives true, the pilot keeps its hands off.
    std::function<bool()> HandsOff;

    /// Whether a result screen opened in time.
    bool PlayMatch(Seconds limit = 3600s);

private:
    struct Shot {
        Vector2 Stick;
        /// From where it lands to where it should.
        float Miss = 0;
    };

    bool IsMyTurn() const;
    void PlayTurn();
    /// False when there is nothing left worth doing.
    bool Act();
    bool Attack(const PlayerProfile& target);
    bool UseSupport();
    bool Approach(const PlayerProfile& target);
    void HurtItself();

    std::vector<const WeaponData*> AffordableCards() const;
    const PlayerProfile* NearestRival() const;
    std::optional<Shot> BestShot(const WeaponData& spell, Vector2 target, LayerMask obstacles) const;
    void Cast(const WeaponData& spell, Vector2 stick);
    void Walk(float side, Seconds duration, bool mindTheEdge);
    /// Until its shots have landed and the stick is back.
    void WaitForCalm();

    MatchHarness& _game;
    RandomGenerator _random;
    Owner _listener;
    int _turn = 0;
    int _turnBeingPlayed = -1;
};

} // namespace Halvik::Testing
