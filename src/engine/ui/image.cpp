/*
 * Draws a tinted picture or plain rectangle cut to its fill amount, and builds tweens that read
 * and write the image's colour and fill.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

#include <algorithm>

namespace Halvik::Engine {

void Image::Draw(Painter& painter, Color tint) const {
    const Color color = _setup.Tint * tint;
    if (color.a <= 0 || _setup.FillAmount <= 0)
        return;

    const Sprite& picture = _setup.Picture;
    Rect area = Area();
    // The left edge stays put. At a fill of 0.25 an area 200 wide becomes 50, and the unsliced
    // branch takes the same quarter of the picture, so nothing is squeezed.
    area.width *= _setup.FillAmount;
    if (!picture)
        painter.FillRect(area, color);
    else if (_setup.Border > 0)
        painter.DrawSlicedSprite(picture, area, _setup.Border, color);
    else if (_setup.FillAmount < 1)
        painter.DrawSpritePart(picture, {0, 0, _setup.FillAmount, 1}, area, color);
    else
        painter.DrawSprite(picture, area, color);
}

Tween Tweens::Tint(Image& image, Color to, Seconds duration) {
    // Holds the image by reference, which works because the image is also the tween's target and
    // the tween ends with it.
    const auto get = [&image] { return image.GetColor(); };
    const auto set = [&image](Color color) { image.SetColor(color); };
    return To(image, get, set, to, duration);
}

Tween Tweens::Fill(Image& image, float to, Seconds duration) {
    const auto get = [&image] { return image.FillAmount(); };
    const auto set = [&image](float amount) { image.SetFillAmount(amount); };
    return To(image, get, set, to, duration);
}

} // namespace Halvik::Engine
