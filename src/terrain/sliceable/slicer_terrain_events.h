#pragma once

#include "engine/slicing/sliceable.h"

namespace Halvik::Vexlings {

/// Decides what becomes of cut terrain: the biggest piece of fixed ground stays where it is and the others fall.
class SlicerTerrainEvents final : public Component {
public:
    static void EnsureOn(SceneObject& terrain);

    void OnCreate() override;

    /// Sets free whatever stands on the terrain as its child, and allows the slice.
    bool BeforeEvent(const Slice& slice);
    void AfterEvent(const Slice& slice);
};

/// Marks an object as sliceable terrain. It does nothing.
class SlicerTerrainEventSetter final : public Component {};

} // namespace Halvik::Vexlings
