/*
 * Plays a match by reading its state and answering with taps, stick drags and waits. PlayMatch
 * glances at the game until a result shows and hands turns to PlayTurn, which repeats Act: an
 * attack if one is promising, else a support card, else a move to a better place. A turn can pass
 * during any wait, so a message raises _turn and IsMyTurn compares it with the turn being played;
 * the loops and steps ask it again after time has run. Shots are found by simulating their flight.
 */
#include "playtest/pilot.h"

#include "combat/aiming/trajectory.h"
#include "combat/bullets/mine_bullet.h"
#include "combat/bullets/teleport_bullet.h"
#include "combat/spells/teleporter.h"
#include "contracts/layers.h"
#include "contracts/messages.h"
#include "engine/physics/physics_2d.h"
#include "scenes/content/game_content.h"

#include <algorithm>

namespace Halvik::Testing {
namespace {

// From a character's position to the middle of its body. It is added both to the shooter and to
// the target of an attack.
constexpr Vector2 ToMiddle{0, 1.2f};
constexpr float BarrelLength = 1.7f;
constexpr float WeakestStick = 0.3f;
/// How far off a thumb is at most, as a share of the stick's travel on each axis.
constexpr float ThumbError = 0.05f;
constexpr float WorstAcceptedMiss = 3;
/// It fires nothing that would land this close to itself.
constexpr float SafeDistance = 6;
constexpr float ChanceToStroll = 0.3f;
constexpr Seconds ThinkingTime = 0.6s;
constexpr LayerMask StopsShots{Layers::Terrain, Layers::Character, Layers::Prop};

float ShotGravity() {
    return Physics2D::Gravity().Length() * ShotGravityScale;
}

std::optional<Vector2> Landing(Vector2 from, Vector2 velocity, LayerMask obstacles) {
    constexpr float Step = 0.08f;
    constexpr float Abyss = -10;
    while (from.y > Abyss) {
        const Vector2 faster = velocity + Vector2::Down * (ShotGravity() * Step);
        const Vector2 to = from + (velocity + faster) * (Step / 2);
        if (const auto hit = Physics2D::LineCast(from, to, obstacles))
            return hit->Point;
        from = to;
        velocity = faster;
    }
    return std::nullopt;
}

bool HasGroundBelow(Vector2 point, float depth) {
    return Physics2D::RayCast(point, Vector2::Down, depth, Layers::Ground).has_value();
}

// Everything that is aimed and is not a rope counts, whatever its damage.
bool IsAttack(const WeaponData& spell) {
    return !spell.ClickToCast && !IsRope(spell);
}

} // namespace

Pilot::Pilot(MatchHarness& game, std::uint64_t seed) : _game(game), _random(seed) {
    MessageBroker::Default().Subscribe<OnRoundOver>(_listener, [this] { ++_turn; });
}

bool Pilot::PlayMatch(Seconds limit) {
    constexpr Seconds GlanceInterval = 0.25s;
    // The wait sits in the loop header, so it also runs after "continue" and time goes on while
    // hands are off. The limit is tested between turns, so a turn under way can overrun it.
    for (const Seconds end = Time::Now() + limit; Time::Now() < end; _game.RunFor(GlanceInterval)) {
        if (_game.ResultIsShown())
            return true;
        if (HandsOff && HandsOff())
            continue;
        // Has to come before IsMyTurn, which is false as long as the two numbers differ.
        _turnBeingPlayed = _turn;
        if (IsMyTurn())
            PlayTurn();
    }
    return false;
}

// Also false when no rival is left, which is what lets Act use NearestRival without a check.
bool Pilot::IsMyTurn() const {
    return _turn == _turnBeingPlayed && !_game.Cards().empty() && !_game.CurrentPlayer().Defeated() && NearestRival();
}

void Pilot::PlayTurn() {
    _game.RunFor(ThinkingTime);
    _game.TapSky();
    WaitForCalm();
    if (IsMyTurn() && _random.NextDouble() < ChanceToStroll)
        Walk(_random.Next(2) == 0 ? -1 : 1, Seconds(_random.Range(0.1f, 0.4f)), true);

    if (_turn > LastEarnestTurn)
        HurtItself();
    while (IsMyTurn() && Act())
        WaitForCalm();
    // Ends the turn by hand only if it has not passed meanwhile; otherwise the tap would hit
    // somebody else's turn.
    if (IsMyTurn())
        _game.TapButton("Skip");
}

bool Pilot::Act() {
    const PlayerProfile& target = *NearestRival();
    return Attack(target) || UseSupport() || Approach(target);
}

// Takes the first card that promises a hit, in order of falling damage, not the most accurate one.
bool Pilot::Attack(const PlayerProfile& target) {
    for (const WeaponData* spell : AffordableCards()) {
        const auto shot =
            IsAttack(*spell) ? BestShot(*spell, _game.PositionOf(target) + ToMiddle, StopsShots) : std::nullopt;
        // A blocked shot still digs towards the target, which is worth the mana once walking has not helped.
        const bool digs = _game.CurrentPlayer().Mana() >= Game::MaxMana - 1;
        if (shot && (shot->Miss < WorstAcceptedMiss || digs)) {
            // The slip comes after the search, so the real shot can miss by more than was
            // computed.
            const Vector2 slip{_random.Range(-ThumbError, ThumbError), _random.Range(-ThumbError, ThumbError)};
            Cast(*spell, shot->Stick + slip);
            return true;
        }
    }
    return false;
}

bool Pilot::UseSupport() {
    const auto cards = AffordableCards();
    const auto support = std::ranges::find_if(cards, &WeaponData::ClickToCast);
    if (support == cards.end())
        return false;
    _game.TapCard((*support)->Id);
    return true;
}

bool Pilot::Approach(const PlayerProfile& target) {
    constexpr float PreferredDistance = 14;
    const Vector2 start = _game.PositionOf(_game.CurrentPlayer());
    const Vector2 rival = _game.PositionOf(target);
    const float side = rival.x > start.x ? 1 : -1;
    const auto cards = AffordableCards();

    if (const auto rope = std::ranges::find_if(cards, [](const auto* spell) { return IsRope(*spell); });
        rope != cards.end()) {
        // The rope aims at the ground 14 short of the rival, on the pilot's side. With the pilot
        // at x 10 and the rival at 40 that is 26; from x 30 it is also 26, which takes the pilot
        // further away.
        const Vector2 above{rival.x - side * PreferredDistance, 100};
        const auto ground = Physics2D::RayCast(above, Vector2::Down, Physics2D::Unlimited, Layers::Ground);
        const auto shot = ground ? BestShot(**rope, ground->Point, Layers::Ground) : std::nullopt;
        if (shot && shot->Miss < 1) {
            Cast(**rope, shot->Stick);
            return true;
        }
    }

    // Without an attack it can pay for, a better position gains nothing this turn.
    if (std::ranges::none_of(cards, [](const auto* spell) { return IsAttack(*spell); }))
        return false;
    // Closer than 8 it backs off, because BestShot refuses attacks that land within 6 of the
    // pilot.
    Walk(Distance(start, rival) > SafeDistance + 2 ? side : -side, 0.8s, true);
    // Reports success only after moving more than 1. Against a wall or at an edge this gives
    // false, so PlayTurn stops instead of walking on the spot.
    return Distance(start, _game.PositionOf(_game.CurrentPlayer())) > 1;
}

void Pilot::HurtItself() {
    // The other cards are spent too, in the hope of drawing attacks.
    for (int casts = 0; casts < Game::MaxMana && IsMyTurn() && !AffordableCards().empty(); ++casts) {
        const WeaponData& spell = *AffordableCards().front();
        if (spell.ClickToCast)
            _game.TapCard(spell.Id);
        else
            Cast(spell, IsRope(spell) ? Vector2::Up * WeakestStick : Vector2::Down);
        WaitForCalm();
    }
    // Without regard for edges, so the walk may lead off the level.
    Walk(_random.Next(2) == 0 ? -1 : 1, 10s, false);
}

std::vector<const WeaponData*> Pilot::AffordableCards() const {
    std::vector<const WeaponData*> spells;
    for (const auto& card : _game.Cards()) {
        const WeaponData* spell = _game.Content().Book.Find(card->ID()).get();
        if (spell->ManaCost <= _game.CurrentPlayer().Mana())
            spells.push_back(spell);
    }
    // Stable, so cards of equal damage keep their order in the hand.
    std::ranges::stable_sort(spells, std::greater{}, &WeaponData::Damage);
    return spells;
}

// Null when all others are defeated. Of two equally near rivals the first in the player list wins.
const PlayerProfile* Pilot::NearestRival() const {
    const PlayerProfile& self = _game.CurrentPlayer();
    const auto distance = [&](const PlayerProfile& other) {
        return Distance(_game.PositionOf(self), _game.PositionOf(other));
    };
    const PlayerProfile* nearest = nullptr;
    for (const auto& other : _game.Match().GetAllPlayers()) {
        if (other.get() != &self && !other->Defeated() && (!nearest || distance(*other) < distance(*nearest)))
            nearest = other.get();
    }
    return nearest;
}

// Tries a fan of elevations, each at the speed that would pass through the target.
std::optional<Pilot::Shot> Pilot::BestShot(const WeaponData& spell, Vector2 target, LayerMask obstacles) const {
    const Vector2 middle = _game.PositionOf(_game.CurrentPlayer()) + ToMiddle;
    const float side = target.x > middle.x ? 1 : -1;
    std::optional<Shot> best;
    for (const float elevation : {45, 52, 38, 60, 30, 66, 20, 72, 10, 77, 0, 82, -15, -30}) {
        const Vector2 way = Scaled(Rotated(Vector2::Right, elevation), {side, 1});
        const Vector2 barrel = middle + way * BarrelLength;
        const float across = std::abs(target.x - barrel.x);
        // How far the straight line of aim passes above the target, which is the height gravity
        // has to take away. At zero or less the target is on or above that line and no speed can
        // reach it.
        const float drop = across * way.y / std::abs(way.x) - (target.y - barrel.y);
        if (drop <= 0)
            continue;
        // Solves for the speed at which the shot falls by "drop" while it crosses the distance.
        // With gravity 20, a target 10 away on the same height and 45 degrees, the drop is 10 and
        // the speed about 14.1.
        const float speed = across / std::abs(way.x) * std::sqrt(ShotGravity() / (2 * drop));
        // The stick cannot give every speed. Once clamped, the shot no longer passes through the
        // target, so the simulated landing decides how good it is.
        const Vector2 stick = way * Clamp(speed / spell.Range, WeakestStick, 1.0f);
        const auto landing = Landing(barrel, stick * spell.Range, obstacles);
        if (!landing || (IsAttack(spell) && Distance(*landing, middle) < SafeDistance))
            continue;
        constexpr float WorthAnOddAngle = 0.7f;
        // A later angle must be better by more than 0.7, so the usual ones at the front of the
        // list are preferred: against a miss of 1.0 it needs less than 0.3.
        if (const float miss = Distance(*landing, target); !best || miss < best->Miss - WorthAnOddAngle)
            best = Shot{stick, miss};
    }
    return best;
}

// The card must be chosen before the stick is held, and letting go of the stick fires. OnAim runs
// in between, with the aim still held.
void Pilot::Cast(const WeaponData& spell, Vector2 stick) {
    _game.TapCard(spell.Id);
    _game.HoldStick(stick);
    _game.RunFor(ThinkingTime * 2);
    if (OnAim)
        OnAim();
    _game.ReleaseStick();
}

void Pilot::Walk(float side, Seconds duration, bool mindTheEdge) {
    constexpr float LookAhead = 2;
    constexpr float DeepestStep = 9;
    const auto safe = [&] {
        // The ray starts 2 ahead and 1 above the pilot's position and is 9 long, so ground up to 8
        // below still counts as a step it may take.
        return !mindTheEdge ||
               HasGroundBelow(_game.PositionOf(_game.CurrentPlayer()) + Vector2{side * LookAhead, 1}, DeepestStep);
    };
    // There is no wait in this loop; it relies on HoldStick to let time pass.
    for (const Seconds end = Time::Now() + duration; Time::Now() < end && IsMyTurn() && safe();)
        _game.HoldStick({side, 0});
    _game.ReleaseStick();
    _game.RunFor(ThinkingTime / 2);
}

void Pilot::WaitForCalm() {
    constexpr Seconds GlanceInterval = 0.35s;
    const auto busy = [this] {
        const auto flying = [](const auto& shot) {
            // A mine that lies still remains a bullet in the scene. Counting it as flying would
            // hold up the pilot for the rest of the turn.
            return !shot.template As<MineBullet>() || shot->Body().Speed() > 1;
        };
        return std::ranges::any_of(FindComponents<Bullet>(), flying) || !_game.StickIsShown() ||
               _game.PartOf<Teleporter>(_game.CurrentPlayer()).Teleporting();
    };
    // Waits once before the first look, so that a shot just fired has time to appear.
    do {
        _game.RunFor(GlanceInterval);
    } while (IsMyTurn() && busy());
    _game.RunFor(GlanceInterval);
}

} // namespace Halvik::Testing
