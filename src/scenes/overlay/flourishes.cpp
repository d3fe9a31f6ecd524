/*
 * Works out how the lively pieces of a screen look at their present age. The Restyle methods
 * scale, turn or shift the Look they are given through Distort or thin its tint, while the Draw
 * methods paint many small sprites. Only the opacity in FadeUnless is carried from frame to frame;
 * the rest follows from Age() and from random generators that are seeded alike on each draw.
 */
#include "scenes/overlay/flourishes.h"

#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/painter.h"
#include "scenes/overlay/overlay_kit.h"

#include <array>

namespace Halvik::Vexlings {
namespace {

constexpr Seconds PopTime = 0.35s;
constexpr float FadeSeconds = 0.2f;

constexpr float PokeSeconds = 0.8f;
constexpr float DragSeconds = 1.6f;
constexpr float DragMovingShare = 0.5f;
constexpr float DragFadingShare = 0.12f;

constexpr float TwinkleSeconds = 1.6f;
constexpr int ConfettiCount = 70;
constexpr std::array ConfettiColors{Palette::Gold, Palette::Coral, Palette::Mana,
                                    Palette::Leaf, Palette::Rose,  Palette::Cream};

/// Applies the change about a point rather than about the origin.
void Distort(Look& look, Vector2 center, Transform change) {
    change.Position += center;
    look.Distortion = look.Distortion * Matrix::From(change) * Matrix::From({.Position = -center});
}

} // namespace

void PopIn::Restyle(Look& look) const {
    // Before the delay is over this clamps to 0, which keeps the object at no size. With a delay
    // of 0.4s, an age of 0.575s gives a progress of 0.5.
    const float progress = Clamp01(static_cast<float>((Seconds(Age()) - _delay) / PopTime));
    if (progress < 1)
        Distort(look, Center(), {.Scale = Vector3::One * Evaluate(Ease::OutBack, progress)});
}

void FadeUnless::OnLateUpdate() {
    // Steps from the present opacity, so a condition that flips halfway turns the fade round
    // without a jump. A frame of 0.05 s moves it by 0.25.
    _opacity = MoveTowards(_opacity, _wanted() ? 1 : 0, Time::UnscaledDelta() / FadeSeconds);
}

void Sway::Restyle(Look& look) const {
    const float angle = 2 * Pi * static_cast<float>(Seconds(Age()) / _setup.Period);
    Distort(look, Center(),
            {.Position = {0, _setup.Bob * std::sin(angle)},
             .Rotation = Quaternion::AboutZ(_setup.Rock * std::cos(angle) + _setup.Spin * Age()),
             .Scale = Vector3::One * (1 + _setup.Pulse * std::sin(angle))});
}

void Gesture::Restyle(Look& look) const {
    if (_motion == Motion::ToAndFro) {
        Distort(look, {}, {.Position = _stroke * std::abs(std::sin(Pi * Age() / PokeSeconds))});
        return;
    }
    // Runs from 0 to 1 every 1.6 s. The stroke is complete at 0.5 and then held; the fade starts
    // at 0.88, and at 0.94 half the opacity is left.
    const float phase = std::fmod(Age() / DragSeconds, 1.0f);
    Distort(look, {}, {.Position = _stroke * Evaluate(Ease::InOutSine, Clamp01(phase / DragMovingShare))});
    look.Tint.a *= Input::Get().PointerHeld() ? 0 : Clamp01((1 - phase) / DragFadingShare);
}

Twinkles::Twinkles(int count) : _picture(UiSprite("sparkle")), _count(count) {}

void Twinkles::Draw(Painter& painter, Color tint) const {
    const Rect area = Area();
    for (int i = 0; i < _count; ++i) {
        // Each lighting of each sparkle has a seed of its own, and so a place of its own.
        const float lightings = Age() / TwinkleSeconds + static_cast<float>(i) / static_cast<float>(_count);
        // The whole part of lightings changes only when the sine below is at zero, so a sparkle
        // moves while it has no size. With 10 sparkles, number 3 at 4 s has 2.8 lightings and seed
        // 23.
        RandomGenerator dice(static_cast<std::uint64_t>(static_cast<int>(lightings) * _count + i));
        const Vector2 place = area.Min() + Scaled(area.Size(), {dice.Range(0, 1), dice.Range(0, 1)});
        const float side = dice.Range(28, 64) * std::sin(Pi * std::fmod(lightings, 1.0f));
        painter.DrawSprite(_picture, Rect::FromCenter(place, {side, side}), Palette::Cream * tint);
    }
}

Confetti::Confetti() : _picture(UiSprite("confetti")) {}

void Confetti::Draw(Painter& painter, Color tint) const {
    const Rect area = Area();
    const Vector2 size = _picture.Size();
    const float drop = area.height + 2 * size.y;
    // The fixed seed gives each piece the same numbers in every frame. All five draws must come
    // before the continue, or a piece still waiting would shift the numbers of those after it.
    RandomGenerator dice(ConfettiCount);
    for (std::size_t i = 0; i < ConfettiCount; ++i) {
        const float x = area.x + area.width * dice.Range(0, 1);
        const float speed = dice.Range(260, 480);
        const float fallen = speed * Age() - dice.Range(0, drop);
        const float flutter = Age() * dice.Range(3, 7) + x;
        if (fallen < 0)
            continue;
        const Vector2 place{x + size.y * std::sin(flutter / 2), area.Max().y + size.y - std::fmod(fallen, drop)};
        const Transform piece{place, Quaternion::AboutZ(flutter * 25), {1, std::cos(flutter), 1}};
        painter.SetTransform(Object().WorldMatrix() * Matrix::From(piece));
        painter.DrawSprite(_picture, Rect::FromCenter({}, size), ConfettiColors[i % ConfettiColors.size()] * tint);
    }
}

SceneObject& AddRays(SceneObject& parent, Vector2 position, float diameter, Color color) {
    const Vector2 size{diameter, diameter};
    // The beams alone carry the Sway, so the sparkles beside them do not turn. At 12 degrees a
    // second a full turn takes 30 s.
    SceneObject& rays = CreateElement(parent, "Rays", Centered(position, size));
    rays.AddComponent<PopIn>();
    CreateElement<Image>(rays, "Beams", Stretched(), {.Picture = UiSprite("rays"), .Tint = color})
        .Object()
        .AddComponent<Sway>(Sway::Setup{.Spin = -12});
    CreateElement(rays, "Sparkles", Stretched(size * 0.18f)).AddComponent<Twinkles>(10);
    return rays;
}

} // namespace Halvik::Vexlings
