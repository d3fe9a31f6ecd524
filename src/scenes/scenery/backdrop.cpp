/*
 * Draws the sky behind a level as a gradient and a set of picture layers, each with a renderer of
 * its own. On each draw a renderer works out which part of its layer the camera would see at the
 * layer's parallax, then scales that part to fill the real view. Layers that drift also get a
 * CloudBehavior, and the renderer reads the drift from the x of the object they share.
 */
#include "scenes/scenery/backdrop.h"

#include "contracts/draw_order.h"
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

/// Draws a sky layer in perspective: zooming out counts as stepping back, so the far shrinks less than the near. The
/// object's x is how far the layer has drifted.
class ParallaxRenderer : public Drawable {
public:
    ParallaxRenderer(SkyLayer layer, Vector2 origin)
        : Drawable(layer.InFront ? FrontOrder : DrawOrder::Backdrop), _layer(std::move(layer)), _origin(origin) {}

    void Draw(Painter& painter) const override {
        const Rect& view = painter.View();
        // A parallax of 1 sees just what the camera sees, and 0 stays on the home view. With a
        // view 72 high and a parallax of 0.5, the size factor is halfway from 36 / 72 to 1, so
        // 0.75: the layer shows 54 units, drawn 72 / 54 times as large.
        const Rect seen = Rect::FromCenter(Lerp(HomeViewCenter, view.Center() - _origin, _layer.Parallax),
                                           view.Size() * Lerp(HomeViewHeight / view.height, 1.0f, _layer.Parallax));
        const float scale = view.height / seen.height;
        // Puts the lower left corner of the seen part on that of the view; the scale then makes
        // the other corners meet.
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
        // Fills the gap between the bottom of the view and the bottom of the row, which opens when
        // the camera looks low.
        if (strip.Below && seen.y < copy.y)
            painter.DrawSprite(strip.Below, Rect::FromCorners(seen.Min(), {seen.Max().x, copy.y}), _layer.Tint);

        // Starts at the last copy edge at or left of the view. With a view from -25 to 25, a drift
        // of 3 and a width of 10, that is -27, and six copies reach past the right edge.
        copy.x = drift + std::floor((seen.x - drift) / copy.width) * copy.width;
        const int copies = static_cast<int>(std::ceil((seen.Max().x - copy.x) / copy.width));
        for (int i = 0; i < copies; ++i, copy.x += copy.width)
            painter.DrawSprite(_layer.Picture, copy, _layer.Tint);
    }

    SkyLayer _layer;
    Vector2 _origin;
};

} // namespace

void BuildBackdrop(SceneObject& levelRoot, const Sky& sky, const Rect& levelBounds) {
    SceneObject::Assemble("Backdrop", &levelRoot, [&](SceneObject& backdrop) {
        backdrop.AddComponent<GradientRenderer>(sky.Gradient, DrawOrder::Backdrop);
        for (const SkyLayer& layer : sky.Layers) {
            SceneObject& object = backdrop.CreateChild(layer.Picture.Name());
            // Layers count their places from the middle of the level's lower edge.
            object.AddComponent<ParallaxRenderer>(layer, Vector2{levelBounds.Center().x, levelBounds.y});
            if (layer.Drifts)
                object.AddComponent<CloudBehavior>();
        }
    });
}

} // namespace Halvik::Vexlings
