#pragma once

#include "engine/platform/material.h"
#include "engine/render/drawable.h"

namespace Halvik::Engine {

/// Shows a flat rectangle, centred on its object, in each of its materials in turn. Materials may be shared, so a
/// change to one shows wherever it is used.
class MeshRenderer final : public Drawable {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    explicit MeshRenderer(Materials materials = {}, Vector2 size = Vector2::One, int order = 0)
        : Drawable(order), _materials(std::move(materials)), _area(Rect::FromCenter({}, size)) {}

    const Materials& SharedMaterials() const { return _materials; }
    void SetMaterials(Materials materials) { _materials = std::move(materials); }
    void SetMaterial(std::shared_ptr<Material> material) { _materials = {std::move(material)}; }

    void Draw(Painter& painter) const override;
    std::optional<Rect> Bounds() const override { return DrawnBounds(_area); }

private:
    Materials _materials;
    Rect _area;
};

} // namespace Halvik::Engine
