/*
 * Points the camera at the shape, lets it draw until the end of the frame and then requests a
 * readback. When the pixels arrive, ConvertTexture fills the converted sprite, hides the original
 * and schedules the callback. The render texture stays on the camera for later bakes.
 */
#include "terrain/sliceable/spline_shape_baker.h"

#include "contracts/layers.h"
#include "engine/log/log.h"
#include "engine/slicing/spline_shape.h"

namespace Halvik::Vexlings {
namespace {

constexpr float CameraZ = -0.5f;
constexpr int FramesUntilNextBake = 5;

} // namespace

void SplineShapeBaker::InitConversion(Callback callback, Camera& renderCamera) {
    _callback = std::move(callback);
    Object().SetLayer(Layers::Baking);
    _shapeRect = GetComponent<SplineShape>()->Bounds().value();

    renderCamera.SetClearColor(Color::White.WithAlpha(0));
    renderCamera.SetCullingMask({Layers::Baking});
    renderCamera.SetHalfHeight(_shapeRect.height / 2);
    renderCamera.Object().SetPosition({_shapeRect.Center(), CameraZ});

    _renderTexture = renderCamera.GetComponent<RenderTexture>();
    if (!_renderTexture)
        _renderTexture = renderCamera.Object().AddComponent<RenderTexture>();
    // A shape of 8 by 4 units at 50 pixels per unit gives 400 by 200 pixels. Fractions of a pixel
    // are cut off.
    const Vector2 pixels = _shapeRect.Size() * _scaledPixelsPerUnit;
    _renderTexture->Allocate({static_cast<int>(pixels.x), static_cast<int>(pixels.y)});

    AtEndOfFrame([this] {
        _renderTexture->RequestReadback(*this, [this](const ReadbackRequest& request) { OnCompleteReadback(request); });
    });
}

void SplineShapeBaker::OnCompleteReadback(const ReadbackRequest& request) {
    if (request.HasError()) {
        Log::Error("GPU readback error detected.");
        return;
    }
    ConvertTexture(request.Pixels);
    _renderTexture->Release();
}

void SplineShapeBaker::ConvertTexture(Bitmap texture) {
    _convertedSprite->SetSprite(Sprite(std::move(texture), _pixelsPerUnit));
    // The position must be set before the collider, whose points are converted with the object's
    // world matrix.
    _convertedSprite->Object().SetPosition(_shapeRect.Center());
    _convertedSprite->SetCollider(*GetComponent<PolygonCollider2D>());

    Object().SetActive(false);
    // Counted from the same frame, these 5 frames outlast the converted sprite's 2, so its slicer
    // is initialized before the next bake begins.
    if (_callback)
        AfterFrames(FramesUntilNextBake, _callback);
}

} // namespace Halvik::Vexlings
