#pragma once

#include "engine/ui/image.h"

namespace Halvik::Vexlings {

enum class FingerMovement { Click };

/// The tutorial's pointer. Its object stands on what is pointed at, and the picture is a child set off from there.
class FTUEFinger : public Component {
public:
    explicit FTUEFinger(Ref<Image> finger, FingerMovement movement = FingerMovement::Click)
        : _finger(std::move(finger)), _fingerMovement(movement) {}

    Ref<Image> Finger() const { return _finger; }
    FingerMovement Movement() const { return _fingerMovement; }
    void SetPosition(Vector3 position) { Object().SetPosition(position); }

private:
    Ref<Image> _finger;
    FingerMovement _fingerMovement;
};

} // namespace Halvik::Vexlings
