#pragma once

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/native/screen_manager.h"

namespace Halvik::Vexlings {

struct PositionIndicator {
    Ref<Image> UiObject;
    Ref<SceneObject> WorldObject;
};

/// Keeps a coloured marker at the edge of the screen for each character that is out of view, pointing at it.
class PositionIndicatorController : public Component {
public:
    /// The marker's picture points to the right.
    explicit PositionIndicatorController(Template<Image> indicatorImage) : _indicatorImage(std::move(indicatorImage)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void NewIndicator(Color color, Ref<SceneObject> transformToFollow);
    void RemoveIndicator(const Ref<SceneObject>& player);
    /// Hidden markers still move.
    bool Displayed() const { return _displayed; }
    void SetDisplayed(bool displayed) { _displayed = displayed; }

private:
    /// Whether the move would pile the marker onto another that it already touches.
    bool WouldPileUp(const PositionIndicator& indicator, Vector3 target) const;

    Template<Image> _indicatorImage;
    Ref<Native::ScreenManager> _screenManager;
    std::vector<PositionIndicator> _positionIndicators;
    Vector2 _dimensions;
    Ref<Camera> _mainCam;
    bool _displayed = false;
};

} // namespace Halvik::Vexlings
