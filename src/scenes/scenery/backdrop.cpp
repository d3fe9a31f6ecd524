#include "scenes/scenery/backdrop.h"

#include "contracts/draw_order.h"
#include "engine/content/content_node.h"
#include "engine/render/gradient_renderer.h"
#include "engine/render/painter.h"
#include "framework/effects/cloud_behavior.h"

#include <cmath>

namespace Halvik::Vexlings {
namespace {

constexpr Vector2 HomeViewCenter{0, 16};
constexpr float HomeViewHeight = 36;
/// Bursts and puffs still show where something has gone under.
constexpr int FrontOrder = DrawOrder::Effects - 1;

constexpr float SmallestPlaceWidth = 0.01f;
/// Keeps the number of copies on the screen small.
constexpr float SmallestStripWidth = 4;

/// Draws a sky layer in perspective: zooming out counts as stepping back, so the far shrinks less than the near. The
/// object's x is how far the layer has drifted.
class ParallaxRenderer : public Drawable {
public:
    ParallaxRenderer(SkyLayer layer, Vector2 origin)
        : Drawable(layer.InFront ? FrontOrder : DrawOrder::Backdrop), _layer(std::move(layer)), _origin(origin) {}

    void Draw(Painter& painter) const override {
        const Rect& view = painter.View();
        const Rect seen = Rect::FromCenter(Lerp(HomeViewCenter, view.Center() - _origin, _layer.Parallax),
                                           view.Size() * Lerp(HomeViewHeight / view.height, 1.0f, _layer.Parallax));
        const float scale = view.height / seen.height;
        painter.SetTransform(Matrix::From({.Position = view.Min() - seen.Min() * scale, .Scale = {scale, scale, 1}}));

        const float drift = _layer.Drifts ? Position().x : 0;
        for (SkyLayer::Place place : _layer.Places) {
            if (_layer.Drifts)
                place.Center.x = std::remainder(place.Center.x + drift, CloudBehavior::LoopLength);
            painter.DrawSprite(_layer.Picture, Rect::FromCenter(place.Center, SizeAt(place.Width)), _layer.Tint);
        }
        if (_layer.Row)
            DrawStrip(painter, *_layer.Row, seen, drift);
    }

private:
    Vector2 SizeAt(float width) const {
        const Vector2 authored = _layer.Picture.Size();
        return authored * (width / authored.x);
    }

    void DrawStrip(Painter& painter, const SkyLayer::Strip& strip, const Rect& seen, float drift) const {
        Rect copy = Rect::FromCenter({0, strip.CenterY}, SizeAt(strip.Width));
        if (strip.Below && seen.y < copy.y)
            painter.DrawSprite(strip.Below, Rect::FromCorners(seen.Min(), {seen.Max().x, copy.y}), _layer.Tint);

        copy.x = drift + std::floor((seen.x - drift) / copy.width) * copy.width;
        const int copies = static_cast<int>(std::ceil((seen.Max().x - copy.x) / copy.width));
        for (int i = 0; i < copies; ++i, copy.x += copy.width)
            painter.DrawSprite(_layer.Picture, copy, _layer.Tint);
    }

    SkyLayer _layer;
    Vector2 _origin;
};

Curve<Color> ReadGradient(const ContentNode& stops) {
    Curve<Color> gradient;
    for (const ContentNode& stop : stops.Items(2)) {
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
        Sky& sky = skies[name];
        sky.Gradient = ReadGradient(node["gradient"]);
        for (const ContentNode& layer : node["layers"].Items())
            sky.Layers.push_back(ReadLayer(layer));
    }
    return skies;
}

void BuildBackdrop(SceneObject& levelRoot, const Sky& sky, const Rect& levelBounds) {
    SceneObject::Assemble("Backdrop", &levelRoot, [&](SceneObject& backdrop) {
        backdrop.AddComponent<GradientRenderer>(sky.Gradient, DrawOrder::Backdrop);
        for (const SkyLayer& layer : sky.Layers) {
            SceneObject& object = backdrop.CreateChild(layer.Picture.Name());
            object.AddComponent<ParallaxRenderer>(layer, Vector2{levelBounds.Center().x, levelBounds.y});
            if (layer.Drifts)
                object.AddComponent<CloudBehavior>();
        }
    });
}

} // namespace Halvik::Vexlings
