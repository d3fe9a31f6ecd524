#pragma once

#include "engine/render/camera.h"

namespace Halvik::Vexlings {

/// Keeps the camera on its own object exactly where another one is.
class CopyMainCamera : public Component {
public:
    explicit CopyMainCamera(Ref<Camera> mainCam) : _mainCam(std::move(mainCam)) {}

    void OnFirstFrame() override { _thisCam = GetComponent<Camera>(); }
    void OnLateUpdate() override {
        Object().SetPosition(_mainCam->Position());
        Object().SetRotation(_mainCam->Object().Rotation());
        _thisCam->SetFieldOfView(_mainCam->FieldOfView());
    }

private:
    Ref<Camera> _mainCam;
    Ref<Camera> _thisCam;
};

} // namespace Halvik::Vexlings
