#pragma once

#include "support/engine_test.h"
#include "support/match_harness.h"

namespace Halvik::Testing {

using MatchTest = HarnessTest<MatchHarness>;

} // namespace Halvik::Testing
