/*
 * Cuts polygons with Clipper: points are scaled to whole numbers, clipped, and sent through an
 * offset step whose tree tells outer contours from holes. Subtract and Intersect share this path
 * and differ in the operation and the shrinkage.
 */
#include "engine/slicing/polygon_clipping.h"

#include <clipper.hpp>

namespace Halvik::Engine {
namespace {

/// Clipper works on whole numbers.
constexpr float StepsPerUnit = 4096;

/// Too little to see, but it parts whatever a cut leaves hanging by a single point, which could not be triangulated.
constexpr double PartingSteps = 2;

ClipperLib::Path ToClipper(const Polygon2D::Path& path) {
    ClipperLib::Path converted;
    // 1.5 units become 6144 steps. Rounding moves a coordinate by at most half a step.
    for (const Vector2 point : path)
        converted.emplace_back(std::llround(point.x * StepsPerUnit), std::llround(point.y * StepsPerUnit));
    return converted;
}

Polygon2D::Path FromClipper(const ClipperLib::Path& path) {
    Polygon2D::Path converted;
    for (const ClipperLib::IntPoint& point : path)
        converted.push_back(Vector2{static_cast<float>(point.X), static_cast<float>(point.Y)} / StepsPerUnit);
    return converted;
}

void Add(ClipperLib::Clipper& clipper, const Polygon2D& polygon, ClipperLib::PolyType role) {
    clipper.AddPath(ToClipper(polygon.Points), role, true);
    for (const Polygon2D::Path& hole : polygon.Holes)
        clipper.AddPath(ToClipper(hole), role, true);
}

ClipperLib::Paths Clip(const Polygon2D& subject, const Polygon2D& cutter, ClipperLib::ClipType operation) {
    ClipperLib::Clipper clipper;
    Add(clipper, subject, ClipperLib::ptSubject);
    Add(clipper, cutter, ClipperLib::ptClip);
    ClipperLib::Paths outlines;
    // The default fill rule is even-odd, so a hole added in the same role as its outline counts as
    // empty, whichever way it winds.
    clipper.Execute(operation, outlines);
    return outlines;
}

/// Sorts outlines into pieces with their holes, after taking that many steps off every edge.
std::vector<Polygon2D> PiecesOf(const ClipperLib::Paths& outlines, double shrinkage) {
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(outlines, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::PolyTree tree;
    // A negative distance shrinks outer contours and widens holes; two steps are about 0.0005
    // units. With zero the call still serves to build the tree.
    offset.Execute(tree, -shrinkage);

    std::vector<Polygon2D> pieces;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        // The walk reaches holes as nodes too, but they are added through their outer contour
        // below. An island within a hole is no hole and becomes a piece of its own.
        if (node->IsHole())
            continue;
        Polygon2D& piece = pieces.emplace_back(Polygon2D{FromClipper(node->Contour)});
        for (const ClipperLib::PolyNode* hole : node->Childs)
            piece.Holes.push_back(FromClipper(hole->Contour));
    }
    return pieces;
}

} // namespace

std::vector<Polygon2D> Subtract(const Polygon2D& subject, const Polygon2D& cutter) {
    return PiecesOf(Clip(subject, cutter, ClipperLib::ctDifference), PartingSteps);
}

std::vector<Polygon2D> Intersect(const Polygon2D& subject, const Polygon2D& cutter) {
    return PiecesOf(Clip(subject, cutter, ClipperLib::ctIntersection), 0);
}

} // namespace Halvik::Engine
