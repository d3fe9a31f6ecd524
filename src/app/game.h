#pragma once

#include "engine/namespace.h"

namespace Halvik::Vexlings {

struct GameContent;

/// Starts the game on the current runtime: reads the content, binds the services and asks for the start-up scene, which
/// appears with the next frame. Throws a ContentError for bad content.
void StartGame();
/// The same with content that has been read already. It is bound as a service too.
void StartGame(GameContent content);

} // namespace Halvik::Vexlings
