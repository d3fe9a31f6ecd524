/*
 * Lets a state hand its character on to a new PathfindingState, which replaces the calling state.
 */
#include "ai/ai_state.h"

#include "ai/auto_character.h"
#include "ai/pathfinding_state.h"

namespace Halvik::Vexlings {

AiState::AiState(AutoCharacter& character) : _autoCharacter(character) {}

void AiState::FollowPath(bool getNewPath) const {
    Character().EnterState<PathfindingState>(getNewPath);
}

} // namespace Halvik::Vexlings
