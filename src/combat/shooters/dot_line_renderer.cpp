/*
 * Spreads a fixed set of dots along a copied line and moves them with the clock. SetPositions
 * stores the points, and OnUpdate walks their segments each time, placing dots at the set spacing
 * and hiding those left over.
 */
#include "combat/shooters/dot_line_renderer.h"

#include <algorithm>

namespace Halvik::Vexlings {

void DotLineRenderer::SetPositions(std::span<const Vector3> points) {
    // A negative limit would turn into a huge unsigned number, so it is raised to 0 first.
    const auto allowed = static_cast<std::size_t>(std::max(_maxDots, 0));
    points = points.first(std::min({points.size(), _setup.MaxPoints, allowed}));
    _line.assign(points.begin(), points.end());
}

void DotLineRenderer::OnUpdate() {
    auto dot = _setup.Dots.begin();
    // The first dot's distance from the start grows with time and wraps at the spacing, which
    // makes the dots seem to march.
    float untilDot = std::fmod(static_cast<float>(Time::Now().count()) * _setup.Speed, _setup.Spacing);
    for (std::size_t segment = 0; segment + 1 < _line.size() && dot != _setup.Dots.end(); ++segment) {
        const float length = Distance(_line[segment], _line[segment + 1]);
        if (untilDot < length) {
            Place(**dot++, segment, length > 0 ? untilDot / length : 0);
            // untilDot counts from the start of the current segment. With spacing 1, segments of
            // 0.4 and a start of 0.25, dots land at 0.625 of segment 0 and 0.125 of segment 3.
            untilDot += _setup.Spacing;
        }
        untilDot -= length;
    }
    for (; dot != _setup.Dots.end(); ++dot)
        (*dot)->Object().SetActive(false);
}

void DotLineRenderer::Place(SpriteRenderer& dot, std::size_t segment, float share) const {
    // With 5 points, halfway along segment 3 gives 3.5 / 5 = 0.7.
    const float alongLine = (static_cast<float>(segment) + share) / static_cast<float>(_line.size());
    dot.Object().SetActive(true);
    dot.Object().SetPosition(Lerp(_line[segment], _line[segment + 1], share));
    dot.Object().SetLocalScale(Vector3::One * Evaluate(_setup.Size, alongLine, 1.0f) * _setup.SizeMultiplier);
    dot.SetColor(_dotColor);
}

void DotLineRenderer::OnDisable() {
    for (const auto& part : Parts())
        part->SetActive(false);
}

void DotLineRenderer::OnDestroy() {
    for (const auto& part : Parts())
        part->Destroy();
}

std::vector<Ref<SceneObject>> DotLineRenderer::Parts() const {
    std::vector<Ref<SceneObject>> parts;
    for (const auto& dot : _setup.Dots) {
        if (dot)
            parts.emplace_back(dot->Object());
    }
    if (_setup.CrossHairObject)
        parts.push_back(_setup.CrossHairObject);
    return parts;
}

} // namespace Halvik::Vexlings
