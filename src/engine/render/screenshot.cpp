/*
 * Draws the screen once into a temporary software device of the requested size and returns that
 * device's target as a bitmap.
 */
#include "engine/render/screenshot.h"

#include "engine/render/backend/paint_context.h"
#include "engine/render/backend/scene_drawing.h"
#include "engine/render/backend/software_device.h"

namespace Halvik::Engine {

Bitmap TakeScreenshot(Vector2Int size) {
    SoftwareDevice device(size.x, size.y);
    PaintContext context(device, Sharpening::AtOnce);
    DrawScreen(context);
    return device.Target();
}

} // namespace Halvik::Engine
