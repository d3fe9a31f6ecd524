#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/native/screen_manager.h"

namespace Halvik::Vexlings {

/// One arrow at the edge of the screen that points at an object until that comes into view.
class OffScreenIndicator : public Component {
public:
    /// The arrow is anchored to the lower left of the screen. With nothing to track it just appears where it is.
    explicit OffScreenIndicator(Ref<RectTransform> arrow, Ref<SceneObject> currentTracked = nullptr)
        : _arrow(std::move(arrow)), _currentTracked(std::move(currentTracked)) {}

    void Inject(Container& services) override;
    void OnFirstFrame() override;

private:
    void Follow();
    void Disappear();

    Ref<RectTransform> _arrow;
    Ref<SceneObject> _currentTracked;
    Ref<Native::ScreenManager> _screenManager;
    ScopedSubscription _track;
    Vector2 _dimensions;
};

} // namespace Halvik::Vexlings
