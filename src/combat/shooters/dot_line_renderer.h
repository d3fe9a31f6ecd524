#pragma once

#include "engine/math/curve.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"

#include <span>

namespace Halvik::Vexlings {

/// Dots that march along a line. It never makes room for more points or dots than it was built with, which is none
/// unless authored. The dots and the crosshair end with it.
class DotLineRenderer : public Component {
public:
    struct Setup {
        /// A dot's size from the start of the line (0) to its end (1).
        Curve<float> Size{};
        float SizeMultiplier = 1;
        /// In units per second.
        float Speed = 1;
        float Spacing = 1;
        std::size_t MaxPoints = 0;
        std::vector<Ref<SpriteRenderer>> Dots{};
        Ref<SceneObject> CrossHairObject{};
        // Not used, since it makes no dots of its own and gives them all the dot colour.
        Template<SpriteRenderer> DotTemplate{};
        Curve<Color> Gradient{};
    };

    explicit DotLineRenderer(Setup setup) : _setup(std::move(setup)) {}

    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The most points that the next line will use.
    int MaxDots() const { return _maxDots; }
    void SetMaxDots(int maxDots) { _maxDots = maxDots; }
    Color CrossHairColor() const { return _crossHairColor; }
    void SetCrossHairColor(Color color) { _crossHairColor = color; }
    Color DotColor() const { return _dotColor; }
    void SetDotColor(Color color) { _dotColor = color; }

    void SetPositions(std::span<const Vector3> points);

private:
    /// The segment begins at that point, and the share is of its length.
    void Place(SpriteRenderer& dot, std::size_t segment, float share) const;
    std::vector<Ref<SceneObject>> Parts() const;

    Setup _setup;
    std::vector<Vector3> _line;
    Color _crossHairColor;
    Color _dotColor = Color::White;
    int _maxDots = 0;
};

} // namespace Halvik::Vexlings
