/*
 * Looks the camera up once, on the first frame, and copies its world rotation in every late frame.
 */
#include "framework/effects/billboard_object.h"

#include "engine/render/camera.h"

namespace Halvik::Pexa {

void BillboardObject::OnFirstFrame() {
    EveryLateFrame([this, cam = Camera::Main()] {
        if (cam)
            Object().SetRotation(cam->Object().Rotation());
    });
}

} // namespace Halvik::Pexa
