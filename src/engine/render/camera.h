#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

class Bitmap;

/// An upright orthographic view of the world, centred on its object. The main camera is the one shown on the screen.
class Camera : public Component {
public:
    struct Setup {
        /// In world units, from the middle of the view to its top.
        float HalfHeight = 10;
        Color ClearColor = Color::Black;
        LayerMask CullingMask = LayerMask::All;
        /// False for a camera that only renders into bitmaps.
        bool IsMain = true;
    };

    Camera() : Camera(Setup{}) {}
    explicit Camera(Setup setup);

    /// The newest running main camera, or empty.
    static Ref<Camera> Main();

    float HalfHeight() const { return _setup.HalfHeight; }
    void SetHalfHeight(float halfHeight) { _setup.HalfHeight = halfHeight; }
    Color ClearColor() const { return _setup.ClearColor; }
    void SetClearColor(Color color) { _setup.ClearColor = color; }
    LayerMask CullingMask() const { return _setup.CullingMask; }
    void SetCullingMask(LayerMask mask) { _setup.CullingMask = mask; }
    /// In degrees. Kept for those who copy it; an orthographic view does not depend on it.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// What it sees of the world on the game's screen, or on a target of another width over height.
    Rect View() const;
    Rect View(float aspect) const;
    /// Screen points are on the game's screen: 1080 high, y up.
    Vector2 WorldToScreen(Vector3 worldPoint) const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;

    /// Draws what it sees of the world, now, and gives back the pixels. It needs no window.
    Bitmap Render(Vector2Int size) const;

private:
    Setup _setup;
    float _fieldOfView = 60;
};

} // namespace Halvik::Engine
