#pragma once

namespace Halvik {
namespace Engine {}

// Everything under Halvik is written on the engine and names its types unqualified.
using namespace Engine;
} // namespace Halvik
