#pragma once

#include "engine/reactive/subject.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace Halvik::Engine {

/// An on-screen stick whose base is its object's area. The stick vector is measured from the base's centre.
class TouchJoystick : public PointerHandler {
public:
    struct Setup {
        /// A child with a rectangle, at rest in the middle of the base.
        Ref<Image> Knob;
        /// How far the finger, and with it the knob, goes from the centre for full deflection.
        float Travel = 120;
        /// How far outside the base a press still takes hold of the stick.
        float TouchMargin = 100;
    };

    explicit TouchJoystick(Setup setup) : _setup(std::move(setup)) {}

    /// The stick vector, never longer than 1: in every frame while the stick is held, and zero once when it is let go
    /// or hidden. By then IsHeld is false.
    Subject<Vector2> Moved;

    Image& Knob() const { return *_setup.Knob; }
    float Travel() const { return _setup.Travel; }

    bool Catches(Vector2 point) const override { return Contains(point, _setup.TouchMargin); }
    void OnEnable() override;
    void OnUpdate() override;

private:
    void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void PlaceKnob(Vector2 deflection);

    Setup _setup;
    Vector2 _knobDeflection;
};

} // namespace Halvik::Engine
