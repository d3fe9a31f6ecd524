#pragma once

#include "engine/namespace.h"

#include <string>

namespace Halvik::Engine {

/// The same on every start of this machine. It is confidential: hash it before it is logged, stored or sent.
std::string DeviceUniqueIdentifier();

} // namespace Halvik::Engine
