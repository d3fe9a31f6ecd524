#pragma once

#include "engine/namespace.h"

namespace Halvik::Engine {

class Camera;
class PaintContext;

/// One whole frame of what the camera sees of the world.
void DrawWorld(PaintContext& context, const Camera& camera);

/// One whole frame of the game's screen: the main camera's world, and the overlay over it.
void DrawScreen(PaintContext& context);

} // namespace Halvik::Engine
