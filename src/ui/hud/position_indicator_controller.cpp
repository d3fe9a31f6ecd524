/*
 * Keeps one marker per followed object inside the screen's margin and turns it towards that
 * object. OnFirstFrame stores the screen size and camera that OnUpdate works with. NewIndicator
 * and RemoveIndicator change the list, and OnUpdate moves, turns and shows or hides what is in it.
 */
#include "ui/hud/position_indicator_controller.h"

#include <algorithm>

namespace Halvik::Vexlings {
namespace {

// In screen units.
constexpr float EdgeMargin = 50;
constexpr float MarkerSpacing = 50;
constexpr float MarkerSpeed = 2000;

} // namespace

void PositionIndicatorController::Inject(Container& services) {
    _screenManager = services.Get<Native::ScreenManager>();
}

void PositionIndicatorController::OnFirstFrame() {
    _dimensions = {static_cast<float>(_screenManager->GetScreenWidth()),
                   static_cast<float>(_screenManager->GetScreenHeight())};
    _mainCam = Camera::Main();
}

void PositionIndicatorController::OnUpdate() {
    for (const PositionIndicator& indicator : _positionIndicators) {
        SceneObject& marker = indicator.UiObject->Object();
        const Vector2 point = _mainCam->WorldToScreen(indicator.WorldObject->Position());
        const Vector3 target{Clamp(point.x, EdgeMargin, _dimensions.x - EdgeMargin),
                             Clamp(point.y, EdgeMargin, _dimensions.y - EdgeMargin)};
        // A marker that is held back stays where it is for this frame, but still turns and updates
        // its visibility.
        if (!WouldPileUp(indicator, target))
            marker.SetPosition(MoveTowards(marker.Position(), target, MarkerSpeed * Time::Delta()));
        // Measured from where the marker is now, not from its target, so it points correctly while
        // it slides.
        marker.SetAngle(Heading(point - marker.Position().XY()));

        // The margin plays no part here: a point at x 20 is on screen, though its marker's target
        // is at 50.
        const bool onScreen = point.x > 0 && point.x < _dimensions.x && point.y > 0 && point.y < _dimensions.y;
        indicator.UiObject->SetEnabled(_displayed && !onScreen);
    }
}

bool PositionIndicatorController::WouldPileUp(const PositionIndicator& indicator, Vector3 target) const {
    return std::ranges::any_of(_positionIndicators, [&](const PositionIndicator& other) {
        const Vector3 taken = other.UiObject->Position();
        // Both distances have to be short. Markers 30 apart whose move would leave them 20 apart
        // stay put; if it would leave them 60 apart, the marker may go.
        return &other != &indicator && Distance(indicator.UiObject->Position(), taken) < MarkerSpacing &&
               Distance(target, taken) < MarkerSpacing;
    });
}

void PositionIndicatorController::NewIndicator(Color color, Ref<SceneObject> transformToFollow) {
    Image& marker = _indicatorImage.Instantiate({.Parent = &Object()});
    marker.SetColor(color);
    marker.SetEnabled(false);
    _positionIndicators.push_back({marker, std::move(transformToFollow)});
}

void PositionIndicatorController::RemoveIndicator(const Ref<SceneObject>& player) {
    const auto entry = std::ranges::find(_positionIndicators, player, &PositionIndicator::WorldObject);
    if (entry == _positionIndicators.end())
        return;
    // The marker is switched off, not destroyed. An object without an entry is ignored above.
    entry->UiObject->Object().SetActive(false);
    _positionIndicators.erase(entry);
}

} // namespace Halvik::Vexlings
