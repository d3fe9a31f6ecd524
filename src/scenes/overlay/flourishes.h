#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

// What keeps a screen alive. All of it is for the eye only and is worked out from real time while drawing, so it moves
// no touch area, goes on in a pause and draws no random number that a match depends on.
namespace Halvik::Vexlings {

/// A widget that plays from the moment its object is shown.
class Flourish : public Widget {
public:
    void OnEnable() override { _shownAt = Time::RealNow(); }

protected:
    /// In seconds.
    float Age() const { return static_cast<float>((Time::RealNow() - _shownAt).count()); }

private:
    Seconds _shownAt{};
};

/// Springs its object up from nothing.
class PopIn : public Flourish {
public:
    explicit PopIn(Seconds delay = 0s) : _delay(delay) {}

    void Restyle(Look& look) const override;

private:
    Seconds _delay;
};

/// Fades its object out for as long as a condition does not hold.
class FadeUnless : public Flourish {
public:
    explicit FadeUnless(std::function<bool()> wanted) : _wanted(std::move(wanted)) {}

    void OnEnable() override { _opacity = _wanted() ? 1 : 0; }
    void OnLateUpdate() override;
    void Restyle(Look& look) const override { look.Tint.a *= _opacity; }

private:
    std::function<bool()> _wanted;
    float _opacity = 1;
};

/// Moves its object about its middle for as long as it is shown.
class Sway : public Flourish {
public:
    struct Setup {
        Seconds Period = 2s;
        /// Up and down by this many units.
        float Bob = 0;
        /// To and fro by this many degrees.
        float Rock = 0;
        /// Larger and smaller by this share.
        float Pulse = 0;
        /// Round and round, in degrees a second.
        float Spin = 0;
    };

    explicit Sway(const Setup& setup) : _setup(setup) {}

    void Restyle(Look& look) const override;

private:
    Setup _setup;
};

/// Moves its object along a stroke again and again, as a hand that shows what to do.
class Gesture : public Flourish {
public:
    enum class Motion {
        ToAndFro,
        /// Out, held, and afresh. It keeps out of sight while a real finger is down.
        Drag,
    };

    Gesture(Motion motion, Vector2 stroke) : _motion(motion), _stroke(stroke) {}

    Vector2 Stroke() const { return _stroke; }
    void Restyle(Look& look) const override;

private:
    Motion _motion;
    Vector2 _stroke;
};

/// Sparkles that light up and die away all over its object's area.
class Twinkles : public Flourish {
public:
    explicit Twinkles(int count);

    void Draw(Painter& painter, Color tint) const override;

private:
    Sprite _picture;
    int _count;
};

/// Coloured paper that flutters down through its object's area.
class Confetti : public Flourish {
public:
    Confetti();

    void Draw(Painter& painter, Color tint) const override;

private:
    Sprite _picture;
};

/// Slowly turning beams of light with sparkles among them, to stand behind a prize.
SceneObject& AddRays(SceneObject& parent, Vector2 position, float diameter, Color color);

} // namespace Halvik::Vexlings
