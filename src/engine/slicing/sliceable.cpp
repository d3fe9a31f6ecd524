/*
 * Cuts polygon shapes with other polygons and turns what remains into scene objects. A cut brings
 * the cutter into the collider's own space, finds the pieces there and maps them back to the world
 * for the permission callbacks. Once these agree, the object keeps the largest piece, the others
 * are assembled as siblings, and the handlers are told last. Initialize has to find the collider
 * first, since a cut before that returns without doing anything.
 */
#include "engine/slicing/sliceable.h"

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/slicing/piece_renderer.h"
#include "engine/slicing/polygon_clipping.h"

#include <algorithm>
#include <stdexcept>

namespace Halvik::Engine {
namespace {

/// Smaller pieces crumble away.
constexpr float SmallestPieceArea = 0.05f;
// A depth of 2 gives a rim 0.1 wide.
constexpr float RimWidthPerDepth = 0.05f;

/// The largest first; none when the cutter changes nothing.
std::optional<std::vector<Polygon2D>> PiecesOf(const Polygon2D& whole, const Polygon2D& cutter, bool destroyInside) {
    if (!whole.Bounds().Overlaps(cutter.Bounds()))
        return std::nullopt;
    const std::vector<Polygon2D> inside = Intersect(whole, cutter);
    // No overlap gives no list at all, which leaves the object alone. An empty list means that
    // nothing is left, which destroys it.
    if (inside.empty())
        return std::nullopt;

    std::vector<Polygon2D> pieces = Subtract(whole, cutter);
    if (!destroyInside)
        pieces.insert(pieces.end(), inside.begin(), inside.end());
    // This runs after the inside pieces have joined, so a piece of 0.2 by 0.2, with an area of
    // 0.04, is dropped from either side of the cut.
    std::erase_if(pieces, [](const Polygon2D& piece) { return piece.Area() < SmallestPieceArea; });
    std::ranges::stable_sort(pieces, std::greater{}, &Polygon2D::Area);
    return pieces;
}

} // namespace

void Sliceable::OnFirstFrame() {
    if (!_setup.StartManually)
        Initialize();
}

void Sliceable::Initialize() {
    _collider = GetComponent<PolygonCollider2D>();
    if (!_collider)
        throw std::logic_error("A sliceable needs a polygon collider");

    _renderer = GetComponent<PieceRenderer>();
    // A split-off piece already has its piece renderer, and so does an object that is initialized
    // twice, so neither gets a second one.
    if (const auto whole = GetComponent<SpriteRenderer>(); whole && !_renderer) {
        whole->SetEnabled(false);
        _renderer = Object().AddComponent<PieceRenderer>(
            PieceRenderer::Setup{whole->GetSprite(), whole->LocalRect(), whole->Order(), _setup.RimColor});
    }
    Redraw();
}

void Sliceable::SetMaterialDepth(float depth) {
    _setup.MaterialDepth = depth;
    Redraw();
}

void Sliceable::Redraw() {
    if (_renderer)
        _renderer->SetPolygon(_collider->Polygon().Moved(_collider->Offset()), MaterialDepth() * RimWidthPerDepth);
}

void Sliceable::Cut(const Polygon2D& cutter, bool destroyInside) {
    if (!_collider || !IsRunning())
        return;
    // The polygon's points leave out the collider's offset, so the offset is applied before the
    // object's matrix. The inverse brings the cutter into the same space, and the pieces can go
    // back to the collider as they are.
    const Matrix toWorld = Object().WorldMatrix() * Matrix::From({.Position = _collider->Offset()});
    const auto pieces = PiecesOf(_collider->Polygon(), cutter.Mapped(toWorld.Inverse()), destroyInside);
    if (!pieces)
        return;

    Slice slice;
    for (const Polygon2D& piece : *pieces)
        slice.Polygons.push_back(piece.Mapped(toWorld));
    // Asked before anything has changed, so a refusal needs nothing undone.
    if (!IsPermitted(slice))
        return;

    for (const Polygon2D& piece : *pieces)
        slice.Objects.emplace_back(slice.Objects.empty() ? Object() : SplitOff(piece));
    // An empty polygon takes the shape away now, ahead of the object's destruction.
    _collider->SetPolygon(pieces->empty() ? Polygon2D{} : pieces->front());
    Redraw();
    if (pieces->empty())
        Object().Destroy();
    Sliced.Emit(slice);
}

bool Sliceable::IsPermitted(const Slice& slice) const {
    // A copy, since a callback may add permissions and so move the entries. One whose owner is
    // gone counts as consent.
    const auto permissions = _permissions;
    return std::ranges::all_of(permissions,
                               [&slice](const auto& entry) { return !entry.first || entry.second(slice); });
}

// A piece gets its own middle as its position, so that it turns about that and is found where it is seen.
SceneObject& Sliceable::SplitOff(const Polygon2D& polygon) const {
    const Vector2 middle = polygon.Bounds().Center();
    return SceneObject::Assemble(Object().Name(), Object().Parent(), [&](SceneObject& object) {
        object.SetTag(Object().Tag());
        object.SetLayer(Object().GetLayer());
        object.SetLocal(Object().Local());
        // Has to follow SetLocal, which would otherwise put the piece back at the source's
        // position.
        object.SetPosition(Object().ToWorld(middle));
        object.AddComponent<PolygonCollider2D>(polygon.Moved(-middle), _collider->GetSetup());
        if (const auto body = GetComponent<Rigidbody2D>())
            object.AddComponent<Rigidbody2D>(body->GetSetup()).SetVelocity(body->Velocity());
        if (_renderer) {
            PieceRenderer::Setup look = _renderer->GetSetup();
            // The picture shifts as the points do, so the piece goes on showing the part of it
            // that it showed before.
            look.PictureArea = Rect::FromCenter(look.PictureArea.Center() - middle, look.PictureArea.Size());
            object.AddComponent<PieceRenderer>(std::move(look));
        }
        // Called here because the copied setup may ask for a manual start, which the first frame
        // would not make.
        object.AddComponent<Sliceable>(_setup).Initialize();
    });
}

void Slicing::SliceAll(const Polygon2D& polygon, Vector2 position, bool destroyInside, LayerMask layers) {
    const Polygon2D cutter = polygon.Moved(position);
    for (const auto& sliceable : FindComponents<Sliceable>()) {
        if (layers.Contains(sliceable->Object().GetLayer()))
            sliceable->Cut(cutter, destroyInside);
    }
}

std::optional<Polygon2D> Slicing::PolygonOf(const Collider2D& collider) {
    Polygon2D outline;
    switch (collider.Kind()) {
    case ColliderKind::Box: outline = Polygon2D::Box(static_cast<const BoxCollider2D&>(collider).Size()); break;
    case ColliderKind::Circle:
        outline = Polygon2D::Circle(static_cast<const CircleCollider2D&>(collider).Radius());
        break;
    case ColliderKind::Capsule:
        outline = Polygon2D::Capsule(static_cast<const CapsuleCollider2D&>(collider).Size());
        break;
    case ColliderKind::Edge: outline.Points = static_cast<const EdgeCollider2D&>(collider).Points(); break;
    case ColliderKind::Polygon: return std::nullopt;
    }
    // The offset is scaled too: 1 to the right at a scale of 2 becomes 2.
    return outline.Moved(collider.Offset()).Mapped(Matrix::From({.Scale = collider.Object().Scale()}));
}

} // namespace Halvik::Engine
