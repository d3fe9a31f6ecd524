#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

/// The pixels read back from a render texture; none when that failed.
struct ReadbackRequest {
    Bitmap Pixels;

    bool HasError() const { return Pixels.IsEmpty(); }
};

/// An off-screen target for the camera on its object.
class RenderTexture final : public Component {
public:
    /// In pixels; the most that every graphics card takes.
    static constexpr int LongestSide = 4096;

    void Allocate(Vector2Int size) { _size = size; }
    void Release() { _size.reset(); }
    bool IsAllocated() const { return _size.has_value(); }

    /// Captures what the camera sees now and hands it over in the next frame, if the owner is still there. It fails
    /// unless a texture of a possible size is allocated.
    void RequestReadback(const Owner& owner, std::function<void(const ReadbackRequest&)> done) const;

private:
    std::optional<Vector2Int> _size;
};

} // namespace Halvik::Engine
