/*
 * Hooks into the Sliceable of its object, which must have one. Children are let go before a cut;
 * after a split each piece gets this component too, so that it can be cut again under the same
 * rules.
 */
#include "terrain/sliceable/slicer_terrain_events.h"

#include "engine/physics/rigidbody_2d.h"

namespace Halvik::Vexlings {
namespace {

constexpr float TerrainDepth = 2;

} // namespace

void SlicerTerrainEvents::EnsureOn(SceneObject& terrain) {
    if (!terrain.GetComponent<SlicerTerrainEvents>())
        terrain.AddComponent<SlicerTerrainEvents>();
}

void SlicerTerrainEvents::OnCreate() {
    Sliceable& slicer = *GetComponent<Sliceable>();
    slicer.Sliced.Subscribe(*this, [this](const Slice& slice) { AfterEvent(slice); });
    slicer.BeforeSlice(*this, [this](const Slice& slice) { return BeforeEvent(slice); });
    slicer.SetMaterialDepth(TerrainDepth);
}

bool SlicerTerrainEvents::BeforeEvent(const Slice& /*slice*/) {
    while (const std::size_t count = Object().ChildCount())
        Object().Child(count - 1).SetParent(nullptr);
    return true;
}

void SlicerTerrainEvents::AfterEvent(const Slice& slice) {
    if (slice.Objects.size() < 2)
        return;

    bool wasFixed = false;
    Ref<Rigidbody2D> heaviest;
    for (const auto& piece : slice.Objects) {
        EnsureOn(*piece);
        const auto body = piece->GetComponent<Rigidbody2D>();
        if (!body)
            continue;
        // Read before the type is overwritten. One kinematic piece is enough for the ground to
        // count as fixed.
        wasFixed |= body->IsKinematic();
        body->SetType(BodyType::Dynamic);
        body->SetAutomaticMass(true);
        // Masses are compared once they are automatic, and a tie goes to the later piece: of 3, 8
        // and 8, the second 8 wins.
        if (!heaviest || body->Mass() >= heaviest->Mass())
            heaviest = body;
    }
    // wasFixed can only be true if a body was found, so heaviest is not null here.
    if (wasFixed)
        heaviest->SetType(BodyType::Kinematic);
}

} // namespace Halvik::Vexlings
