#pragma once

#include "support/engine_test.h"
#include "support/game_harness.h"

namespace Halvik::Testing {

/// A fresh runtime and data folder, ready to launch the game.
using GameTest = HarnessTest<GameHarness>;

} // namespace Halvik::Testing
