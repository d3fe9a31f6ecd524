/*
 * Gathers the figures of a match from round, room and launch messages and from a look at the state
 * late in each frame. A change of player closes the books on one turn and opens the next. A
 * launched shot waits in a list until it stops running, and is then judged by comparing the
 * characters with their stamina in the frame before. The observer must exist before the room
 * starts, for only then does it subscribe to launches and begin its look at each frame.
 */
#include "playtest/match_observer.h"

#include "combat/bullets/teleport_bullet.h"
#include "combat/spells/shield_handler.h"
#include "combat/spells/spell_invoker.h"
#include "contracts/messages.h"
#include "engine/render/animator.h"
#include "match/levels/room_handler.h"
#include "support/terrain_check.h"
#include "terrain/tilemap/tilemap_control.h"
#include "ui/hud/gameplay_ui_controller.h"

#include <algorithm>

namespace Halvik::Testing {
namespace {

/// The announcement and the whole countdown.
constexpr Seconds FullTurn = 23s;

const PlayerProfiles& Players() {
    return MatchHarness::Match().GetAllPlayers();
}

TilemapControl& Terrain() {
    return *MatchHarness::Service<RoomHandler>().CurTilemap();
}

// Shield points count, so a blast that a shield absorbs still shows as a loss: 100 health and 20
// points make 120, and 105 after 15 points are gone.
float StaminaOf(const PlayerProfile& player) {
    const auto shield = player.PlayerTransform()->GetComponent<ShieldHandler>();
    return MatchHarness::HealthOf(player) + static_cast<float>(shield ? shield->ShieldHP() : 0);
}

} // namespace

MatchObserver::MatchObserver() {
    MessageBroker::Default().Subscribe<OnRoundOver>(*this, [this] { ChangeOfPlayer(); });
    MessageBroker::Default().Subscribe<OnRoomStart>(*this, [this] {
        for (const auto& player : Players()) {
            _figures.Spawns.push_back(MatchHarness::PositionOf(*player));
            MatchHarness::PartOf<SpellInvoker>(*player).BulletLaunched.Subscribe(
                *this, [this, &caster = *player](Bullet& shot) { Launched(caster, shot); });
        }
        EveryLateFrame([this] { EndOfFrame(); });
    });
}

void MatchObserver::ChangeOfPlayer() {
    // At the first change nobody has acted yet. A turn enters the figures below only once the next
    // change comes.
    if (_acting)
        CloseTurn();
    _acting = &MatchHarness::CurrentPlayer();
    _turnBegan = Time::Now();
    _hasCast = false;
    _walked = 0;
    _checkingTerrain = true;
    ++_figures.Turns;
    _figures.BotTurns += _acting->IsBot();
    SeeIn(1.2s, "turn");
}

void MatchObserver::CloseTurn() {
    const Seconds length = Time::Now() - _turnBegan;
    _figures.LongestTurn = std::max(_figures.LongestTurn, length);
    // Length alone is not enough: a turn counts as idle when it ran for the full 23 seconds and
    // nothing was launched.
    _figures.BotTurnsIdle += _acting->IsBot() && !_hasCast && length >= FullTurn;
    _figures.BotTurnsWalked += _acting->IsBot() && _walked >= 2;
}

void MatchObserver::Launched(const PlayerProfile& caster, Bullet& shot) {
    // The label shows for as long as a turn runs. The last turn never ends; the result screen only hides its label.
    const bool turnRuns =
        MatchHarness::Service<GameplayUIController>().Timer()->IsRunning() || MatchHarness::ResultIsShown();
    // The whole condition is added as 0 or 1, so a cast that is wrong on both counts adds one.
    _figures.OutOfTurnCasts += &caster != _acting || !turnRuns;
    _hasCast = true;
    const bool rope = dynamic_cast<TeleportBullet*>(&shot) != nullptr;
    if (caster.IsBot())
        ++(rope ? _figures.BotRopes : _figures.BotAttacks);
    if (!rope)
        _flights.push_back({shot, &caster});
}

void MatchObserver::EndOfFrame() {
    // The predicate is applied once to each flight, so each landing is counted once. Landed must
    // not change the list while it is being filtered.
    std::erase_if(_flights, [this](const Flight& flight) {
        if (!flight.Shot->IsRunning())
            Landed(flight);
        return !flight.Shot->IsRunning();
    });
    // Refilled only after the landings are judged, since Landed needs the values of the frame
    // before.
    _stamina.clear();
    for (const auto& player : Players())
        _stamina.push_back(StaminaOf(*player));

    // Adds up distance regardless of direction: one unit left and one back right make 2, enough
    // for a turn that walked.
    if (_acting && _acting->IsBot() && MatchHarness::PartOf<Animator>(*_acting).GetFloat("walking") > 0)
        _walked += std::abs(_acting->Rigidbody2D()->Velocity().x) * Time::Delta();

    // A late shot can still be bringing tiles down when the player changes.
    if (_checkingTerrain && TerrainAtRest(Terrain())) {
        _checkingTerrain = false;
        _figures.TerrainMismatches += static_cast<int>(TerrainMismatches(Terrain()).size());
    }
}

void MatchObserver::Landed(const Flight& flight) {
    // Any character but the caster who lost stamina since the last frame makes it a hit, so harm
    // to the caster alone does not count.
    bool hit = false;
    for (std::size_t i = 0; i < _stamina.size(); ++i)
        hit = hit || (Players()[i].get() != flight.Caster && StaminaOf(*Players()[i]) < _stamina[i]);
    _figures.BotAttacksHit += hit && flight.Caster->IsBot();
    SeeIn(0.15s, "blast");
}

// The text is used after this call returns, so it must live on, as the literals passed here do.
void MatchObserver::SeeIn(Seconds delay, std::string_view what) {
    if (OnSight)
        After(delay, [this, what] { AtEndOfFrame([this, what] { OnSight(what); }); });
}

std::string MatchObserver::Digest() {
    std::string state;
    for (const auto& player : Players()) {
        const Vector2 position = MatchHarness::PositionOf(*player);
        state += fmt::format("{} {} {};", position.x, position.y, MatchHarness::HealthOf(*player));
    }
    for (const auto& tile : Terrain().GetAllTiles())
        state += static_cast<char>(tile.TileID);
    // The result of std::hash may differ between standard libraries, so digests are comparable
    // only between runs of the same build.
    return fmt::format("{:016x}", std::hash<std::string>{}(state));
}

} // namespace Halvik::Testing
