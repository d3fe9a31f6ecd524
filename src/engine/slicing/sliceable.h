#pragma once

#include "engine/math/color.h"
#include "engine/physics/collider_2d.h"
#include "engine/reactive/subject.h"

namespace Halvik::Engine {

class PieceRenderer;

/// What a cut makes of one body, the largest piece first.
struct Slice {
    /// In the world.
    std::vector<Polygon2D> Polygons;
    /// One to each polygon once the cut is made; none before.
    std::vector<Ref<SceneObject>> Objects;
};

/// Lets the polygon collider on its object be cut, together with the picture of the sprite renderer there. The object
/// lives on as the largest piece and is destroyed when nothing is left. The other pieces become sliceable siblings
/// with the same tag, layer, collider settings and kind of body, but with no other components and no handlers.
class Sliceable final : public Component {
public:
    struct Setup {
        /// Waits for Initialize instead of starting on its first frame.
        bool StartManually = false;
        /// How thick the slab is, which shows as a rim along its edges.
        float MaterialDepth = 0;
        Color RimColor = Color::Black;
    };

    using Permission = std::function<bool(const Slice&)>;

    Sliceable() = default;
    explicit Sliceable(const Setup& setup) : _setup(setup) {}

    /// After each cut.
    Subject<const Slice&> Sliced;
    /// Asked before each cut for as long as the owner lives; false forbids it.
    void BeforeSlice(const Owner& owner, Permission permits) { _permissions.emplace_back(owner, std::move(permits)); }

    /// Takes over the drawing from the sprite renderer. Nothing cuts it before.
    void Initialize();
    float MaterialDepth() const { return _setup.MaterialDepth; }
    void SetMaterialDepth(float depth);

    /// The cutter is in the world. What lies inside it is destroyed, or else becomes pieces too.
    void Cut(const Polygon2D& cutter, bool destroyInside);

    void OnFirstFrame() override;

private:
    bool IsPermitted(const Slice& slice) const;
    SceneObject& SplitOff(const Polygon2D& polygon) const;
    void Redraw();

    Setup _setup;
    std::vector<std::pair<Ref<const Owner>, Permission>> _permissions;
    Ref<PolygonCollider2D> _collider;
    Ref<PieceRenderer> _renderer;
};

namespace Slicing {

/// Cuts every running sliceable on those layers with the polygon placed at that position.
void SliceAll(const Polygon2D& polygon, Vector2 position, bool destroyInside, LayerMask layers = LayerMask::All);

/// A box, circle, capsule or edge collider's outline, scaled like its object but neither turned nor moved. An edge is
/// closed by a line between its ends. None for a polygon collider.
std::optional<Polygon2D> PolygonOf(const Collider2D& collider);

} // namespace Slicing
} // namespace Halvik::Engine
