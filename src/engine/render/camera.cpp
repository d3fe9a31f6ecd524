/*
 * Relates the world to the screen and renders it into bitmaps. View is the base for both
 * conversions, which measure from its lower left corner and undo each other. Cameras join a roster
 * when built, and Main searches it.
 */
#include "engine/render/camera.h"

#include "engine/render/backend/paint_context.h"
#include "engine/render/backend/scene_drawing.h"
#include "engine/render/backend/software_device.h"
#include "engine/runtime.h"
#include "engine/scene/roster.h"

namespace Halvik::Engine {

Camera::Camera(Setup setup) : _setup(setup) {
    Roster<Camera>::Join(*this);
}

Ref<Camera> Camera::Main() {
    Camera* newest = nullptr;
    Roster<Camera>::ForEachRunning([&newest](Camera& camera) {
        // Each match replaces the one before, so the last in the roster's order wins.
        if (camera._setup.IsMain)
            newest = &camera;
    });
    return newest;
}

Rect Camera::View() const {
    return View(Runtime::Current().ScreenSize().x / Runtime::ScreenHeight);
}

Rect Camera::View(float aspect) const {
    // A half height of 10 at an aspect of 1.5 gives a view 30 wide and 20 high.
    return Rect::FromCenter(Object().DrawnPosition().XY(), Vector2{aspect, 1} * (2 * HalfHeight()));
}

Vector2 Camera::WorldToScreen(Vector3 worldPoint) const {
    const Rect view = View();
    // A view 20 units high makes 1080 / 20 = 54 screen points to the unit.
    return (worldPoint.XY() - view.Min()) * (Runtime::ScreenHeight / view.height);
}

Vector2 Camera::ScreenToWorld(Vector2 screenPoint) const {
    const Rect view = View();
    return view.Min() + screenPoint * (view.height / Runtime::ScreenHeight);
}

Bitmap Camera::Render(Vector2Int size) const {
    if (size.x <= 0 || size.y <= 0)
        return {};
    SoftwareDevice device(size.x, size.y);
    PaintContext context(device, Sharpening::AtOnce);
    DrawWorld(context, *this);
    return device.Target();
}

} // namespace Halvik::Engine
