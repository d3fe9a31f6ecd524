#pragma once

#include "engine/namespace.h"

#include <chrono>

namespace Halvik::Engine {

using Seconds = std::chrono::duration<double>;

using std::chrono_literals::operator""s;
using std::chrono_literals::operator""ms;

} // namespace Halvik::Engine
