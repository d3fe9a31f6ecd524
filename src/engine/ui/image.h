#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace Halvik::Engine {

/// Fills its object's area with a picture, or with a plain colour when it has none.
class Image : public Widget {
public:
    struct Setup {
        Sprite Picture{};
        Color Tint{};
        /// Above 0 the picture is nine-sliced: a frame this many of its pixels wide keeps its size.
        float Border = 0;
        /// The share that is shown, from the left. A nine-sliced picture is narrowed to it, any other is cut off.
        float FillAmount = 1;
        /// Keeps presses from what lies beneath, as the background of a dialogue should.
        bool BlocksPointer = false;
    };

    explicit Image(Setup setup) : _setup(std::move(setup)) {}

    const Sprite& GetSprite() const { return _setup.Picture; }
    void SetSprite(Sprite sprite) { _setup.Picture = std::move(sprite); }
    Color GetColor() const { return _setup.Tint; }
    void SetColor(Color color) { _setup.Tint = color; }
    float FillAmount() const { return _setup.FillAmount; }
    void SetFillAmount(float amount) { _setup.FillAmount = Clamp01(amount); }

    bool Catches(Vector2 point) const override { return _setup.BlocksPointer && Contains(point); }
    void Draw(Painter& painter, Color tint) const override;

private:
    Setup _setup;
};

namespace Tweens {

Tween Tint(Image& image, Color to, Seconds duration);
Tween Fill(Image& image, float to, Seconds duration);

} // namespace Tweens
} // namespace Halvik::Engine
