#pragma once

#include "engine/math/vector.h"
#include "engine/render/bitmap.h"

namespace Halvik::Engine {

/// What a window of that many pixels would show now. It needs no window.
Bitmap TakeScreenshot(Vector2Int size);

} // namespace Halvik::Engine
