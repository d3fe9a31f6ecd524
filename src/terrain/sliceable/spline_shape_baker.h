#pragma once

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "terrain/sliceable/converted_sprite.h"

namespace Halvik::Vexlings {

/// Photographs the spline shape on its object, which cannot be cut, and hands picture and outline to a converted
/// sprite, which can. The object belongs at the world's origin, since the outline is taken to be in world points.
class SplineShapeBaker final : public Component {
public:
    static constexpr float DefaultPixelsPerUnit = 50;

    /// The picture is taken at `scaledPixelsPerUnit` and shown at `pixelsPerUnit`.
    explicit SplineShapeBaker(Ref<ConvertedSprite> convertedSprite, float pixelsPerUnit = DefaultPixelsPerUnit,
                              float scaledPixelsPerUnit = DefaultPixelsPerUnit)
        : _convertedSprite(std::move(convertedSprite)), _pixelsPerUnit(pixelsPerUnit),
          _scaledPixelsPerUnit(scaledPixelsPerUnit) {}

    /// Never raised; the end of a bake is told through the callback.
    Subject<> OnComplete;

    /// Calls back some frames later, or never when the picture cannot be read back.
    void InitConversion(Callback callback, Camera& renderCamera);
    void OnCompleteReadback(const ReadbackRequest& request);
    void ConvertTexture(Bitmap texture);

private:
    Ref<ConvertedSprite> _convertedSprite;
    float _pixelsPerUnit;
    float _scaledPixelsPerUnit;
    Ref<RenderTexture> _renderTexture;
    Rect _shapeRect;
    Callback _callback;
};

} // namespace Halvik::Vexlings
