/*
 * Keeps the game's shared flags in one struct reached through RuntimeLocal, hands out references
 * to its fields, and names the room states.
 */
#include "contracts/game.h"

#include "engine/runtime_local.h"

#include <array>

namespace Halvik::Vexlings {
namespace {

struct Flags {
    bool ShootingDisabled = false;
    bool WorldUnlocked = false;
    bool RunFailed = false;
    RoomState Room = RoomState::Starting;
};

} // namespace

std::string_view NameOf(RoomState state) {
    // Must follow the order of RoomState, whose value is the index: Completed is 2. A value past
    // the end throws std::out_of_range.
    constexpr std::array Names{"Starting", "InProgress", "Completed", "Failed"};
    return Names.at(static_cast<std::size_t>(state));
}

bool& Game::ShootingDisabled() {
    return RuntimeLocal<Flags>().ShootingDisabled;
}

bool& Game::WorldUnlocked() {
    return RuntimeLocal<Flags>().WorldUnlocked;
}

bool& Game::RunFailed() {
    return RuntimeLocal<Flags>().RunFailed;
}

RoomState& Game::RoomState() {
    return RuntimeLocal<Flags>().Room;
}

} // namespace Halvik::Vexlings
