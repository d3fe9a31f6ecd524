#include "foundation/samples/pool_example.h"

#include "engine/input/input.h"
#include "engine/platform/physics_3d.h"
#include "engine/render/camera.h"

namespace Halvik::Utils {
namespace {

constexpr float RayLength = 100;

} // namespace

void PoolExample::OnFirstFrame() {
    _pool.emplace(true, _template, _amount, Object());
}

void PoolExample::OnUpdate() {
    const Input& input = Input::Get();
    if (!_pool)
        return;
    if (input.PointerReleased())
        PlaceBall(input.PointerPosition());
    if (input.KeyReleased(Key::Space) && !_balls.empty())
        TakeBackBall();
}

void PoolExample::PlaceBall(Vector2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 origin(camera->ScreenToWorld(screenPoint), camera->Position().z);
    if (const auto hit = Physics3D::RayCast(origin, Vector3::Forward, RayLength)) {
        const Ref<Ball> ball = _pool->GetElement<Ball>();
        ball->Object().SetPosition(hit->Point);
        _balls.push(ball);
    }
}

void PoolExample::TakeBackBall() {
    const Ref<Ball> ball = _balls.top();
    _balls.pop();
    _pool->ReturnElement(*ball);
}

} // namespace Halvik::Utils
