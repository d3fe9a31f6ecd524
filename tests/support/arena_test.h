#pragma once

#include "combat/bullets/bullet.h"
#include "match/data/weapon_data.h"
#include "support/match_test.h"

namespace Halvik::Testing {

/// A match on a level drawn in the test, with numbers that do not follow the game's balance: all wizards are alike, and
/// all spells have the same range, damage, force and small pattern, and cost 1 mana, but the fireball 2.
class ArenaTest : public MatchTest {
protected:
    using Rows = std::vector<std::string>;

    static constexpr float FullHealth = 100;
    static constexpr float WalkingSpeed = 6;
    static constexpr float SpellRange = 30;
    static constexpr float SpellDamage = 20;
    static constexpr Seconds BombFuse = 2s;

    /// Indestructible, with its surface at height 2.
    inline static const Rows Field{"..........a.......b.......c.......d.....",
                                   "RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"};

    /// The rows are as Drawn takes them, and whoever opens the match stands on a, the next on b, and so on. Without a
    /// number of players in the options, two humans play.
    void StartArena(const Rows& rows, MatchOptions options = {});

    /// In turn order, from the one who opened the match.
    PlayerProfile& Wizard(std::size_t index) const;
    static void Place(const PlayerProfile& player, Vector2 feet);
    static void Defeat(const PlayerProfile& player);
    static std::shared_ptr<const WeaponData> Spell(std::string_view id);
    /// The bullets that are out of their pools.
    static std::vector<Ref<Bullet>> Bullets();

    /// Selects the card and casts it with the stick. Returns its bullet, which has not yet moved.
    Ref<Bullet> Cast(std::string_view id, Vector2 stick);
    /// Taps the skip button, and waits until the next player's cards can be tapped.
    void EndTurn();
    /// The game time until the condition holds; fails the test if it does not within the limit.
    double SecondsUntil(const std::function<bool()>& condition, Seconds limit = 30s);

private:
    std::size_t _opener = 0;
};

} // namespace Halvik::Testing
