/*
 * Slides an arrow along the screen's edge after a tracked object and shrinks it away once that is
 * in view. OnFirstFrame stores the screen size before it starts Follow, which clamps against it
 * and ends its own subscription.
 */
#include "ui/hud/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Halvik::Vexlings {
namespace {

constexpr float EdgeMargin = 50;
constexpr Seconds PopTime = 0.5s;

} // namespace

void OffScreenIndicator::Inject(Container& services) {
    _screenManager = services.Get<Native::ScreenManager>();
}

void OffScreenIndicator::OnFirstFrame() {
    _dimensions = {static_cast<float>(_screenManager->GetScreenWidth()),
                   static_cast<float>(_screenManager->GetScreenHeight())};
    if (_currentTracked)
        _track = _currentTracked->EveryFrame([this] { Follow(); });

    _arrow->Object().SetActive(true);
    Tweens::ScaleFrom(_arrow->Object(), Vector3::Zero, PopTime).SetEase(Ease::OutBack);
}

void OffScreenIndicator::Follow() {
    const Vector2 point = Camera::Main()->WorldToScreen(_currentTracked->Position());
    // On a screen 1000 wide, a point at x 1400 puts the arrow at 950.
    _arrow->SetAnchoredPosition(
        {Clamp(point.x, EdgeMargin, _dimensions.x - EdgeMargin), Clamp(point.y, 0.0f, _dimensions.y - EdgeMargin)});
    // Taken after the move, from the clamped arrow to the unclamped point.
    _arrow->Object().SetAngle(Heading(point - _arrow->Position().XY()));
    if (point.x > 0 && point.x < _dimensions.x && point.y < _dimensions.y) {
        Disappear();
        // Without this, Disappear would start new tweens every frame.
        _track.Cancel();
    }
}

void OffScreenIndicator::Disappear() {
    Tweens::Scale(_arrow->Object(), Vector3::Zero, PopTime).SetEase(Ease::OutBack).OnComplete(*this, [this] {
        _arrow->Object().SetLocalScale(Vector3::One);
        _arrow->Object().SetActive(false);
    });
}

} // namespace Halvik::Vexlings
