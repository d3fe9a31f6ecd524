/*
 * Reads skies.json into a table of skies by name, each with a colour gradient and a list of
 * layers. LoadSkies walks the file and ReadLayer builds each layer, either as one repeating strip
 * or as a set of single places.
 */
#include "scenes/content/skies.h"

#include "engine/content/content_node.h"
#include "framework/effects/cloud_behavior.h"

#include <cmath>

namespace Halvik::Vexlings {
namespace {

constexpr float SmallestPlaceWidth = 0.01f;
/// Keeps the number of copies on the screen small.
constexpr float SmallestStripWidth = 4;

Curve<Color> ReadGradient(const ContentNode& stops) {
    Curve<Color> gradient;
    for (const ContentNode& stop : stops.Items(2)) {
        // Stops may not go backwards: after one at 0.4 the next must lie from 0.4 to 1. Two at the
        // same point are allowed.
        const float lowest = gradient.empty() ? 0 : gradient.back().At;
        gradient.push_back({stop["at"].Float(lowest, 1), stop["color"].Tint()});
    }
    return gradient;
}

SkyLayer::Place ReadPlace(const ContentNode& node) {
    const std::vector<ContentNode> numbers = node.Items();
    if (numbers.size() != 3)
        node.Fail("must be [x, y, width]");
    return {{numbers[0].Float(), numbers[1].Float()}, numbers[2].Float(SmallestPlaceWidth)};
}

SkyLayer::Strip ReadStrip(const ContentNode& node, bool drifts) {
    SkyLayer::Strip strip{.CenterY = node["y"].Float(), .Width = node["width"].Float(SmallestStripWidth)};
    // Checked just for strips that drift. With the loop of 160, a width of 40 leaves no remainder
    // and passes, while 30 leaves 10 and fails.
    if (drifts && std::fmod(CloudBehavior::LoopLength, strip.Width) != 0)
        node["width"].Fail("must go evenly into 160, or the strip jumps when its drift starts over");
    if (const auto below = node.Find("below"))
        strip.Below = Sprite::Read(*below);
    return strip;
}

SkyLayer ReadLayer(const ContentNode& node) {
    SkyLayer layer{.Picture = Sprite::Read(node["sprite"]),
                   .Tint = node["tint"].Tint(),
                   .Parallax = node["parallax"].Float(0, 1),
                   .Drifts = node.BoolOr("drifts", false),
                   .InFront = node.BoolOr("inFront", false)};
    // A strip takes precedence, and places are then not read. Without one, at least one place is
    // required.
    if (const auto strip = node.Find("strip")) {
        layer.Row = ReadStrip(*strip, layer.Drifts);
        return layer;
    }
    for (const ContentNode& place : node["places"].Items(1))
        layer.Places.push_back(ReadPlace(place));
    return layer;
}

} // namespace

Skies LoadSkies() {
    Skies skies;
    for (const auto& [name, node] : ContentNode::Load("skies.json").Members()) {
        // Creates the entry and fills it in place. The layers keep the file's order, and their
        // list may be empty.
        Sky& sky = skies[name];
        sky.Gradient = ReadGradient(node["gradient"]);
        for (const ContentNode& layer : node["layers"].Items())
            sky.Layers.push_back(ReadLayer(layer));
    }
    return skies;
}

} // namespace Halvik::Vexlings
