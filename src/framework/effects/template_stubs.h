#pragma once

#include "engine/scene/component.h"

/// Empty starting points from the project template.
namespace Halvik::GameName {

struct EnemyData {};

class TerrainSlicerHandler : public Component {};
class FTUEPressButton : public Component {};
class FTUEUseAbility : public Component {};

} // namespace Halvik::GameName
