/*
 * Emits particles over time and draws them without ever updating one in flight. OnLateUpdate drops
 * the expired ones, then Emit appends births to the stream that shares its emitter's index. Draw
 * seeds a fresh generator for each particle and repeats its picks, so place, angle, size and tint
 * follow from the seed, the emitter and the age. Emission runs while _startedAt is set: Play sets
 * it, Stop clears it, and the streams then empty as lifetimes run out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {
namespace {

/// Bounds what one emitter keeps, whatever its rates and however far its object jumps.
constexpr std::size_t MostParticles = 1000;
constexpr float FullTurn = 360;

float Pick(RandomGenerator& random, FloatRange range) {
    return random.Range(range.Min, range.Max);
}

/// Where a particle starts, as seen from the shape's centre, and which way is outward there.
struct Start {
    Vector2 Place;
    Vector2 Outward;
};

Start PickStart(RandomGenerator& random, const ParticleEmitter& emitter) {
    if (emitter.Shape == EmitterShape::Box) {
        const Vector2 inSquare{random.Range(-1, 1), random.Range(-1, 1)};
        return {Scaled(inSquare, emitter.Extent), inSquare.Normalized()};
    }
    const Vector2 outward = Rotated(Vector2::Right, random.Range(0, FullTurn));
    // The square root spreads particles evenly over the disc's area: the inner half of the radius
    // is a quarter of the area and gets a quarter of the draws, as sqrt(0.25) = 0.5.
    const float radius = emitter.Shape == EmitterShape::Ring ? 1 : std::sqrt(random.Range(0, 1));
    return {Scaled(outward * radius, emitter.Extent), outward};
}

struct Flight {
    Vector2 Travelled;
    Vector2 Velocity;
};

/// The exact course under a steady pull and a drag in proportion to speed.
Flight Fly(Vector2 launch, Vector2 pull, float drag, float age) {
    constexpr float NegligibleDrag = 0.01f;
    // The formula below divides by drag, so a drag near zero takes the plain parabola instead.
    if (drag < NegligibleDrag)
        return {launch * age + pull * (age * age / 2), launch + pull * age};
    // The velocity at which drag cancels the pull: a pull of 10 and a drag of 2 settle at 5. At
    // age 0 kept is 1, which gives the launch velocity.
    const Vector2 terminal = pull / drag;
    const float kept = std::exp(-drag * age);
    return {terminal * age + (launch - terminal) * ((1 - kept) / drag), terminal + (launch - terminal) * kept};
}

bool HasRate(const ParticleEmitter& emitter) {
    return emitter.Rate > 0 || emitter.RatePerUnit > 0;
}

} // namespace

ParticleSystem::ParticleSystem(Setup setup)
    : Drawable(setup.Order), _setup(std::move(setup)), _streams(_setup.Emitters.size()) {}

void ParticleSystem::Play() {
    // Each system's generator starts from seed 0, so the creation index is what sets systems
    // apart.
    _random = RandomGenerator(_random.NextBits() + CreationIndex());
    _startedAt = Time::Now();
    // Otherwise a move between two plays would count as travel and owe RatePerUnit births.
    _lastPosition.reset();
    _hasPlayed = true;
    for (Stream& stream : _streams) {
        stream.HasBurst = false;
        stream.Owed = 0;
    }
}

bool ParticleSystem::IsPlaying() const {
    return _startedAt || ParticleCount() > 0;
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const Stream& stream : _streams)
        count += stream.Particles.size();
    return static_cast<int>(count);
}

Seconds ParticleSystem::Duration() const {
    Seconds longest{};
    for (const ParticleEmitter& emitter : _setup.Emitters)
        longest = std::max(longest, emitter.Delay + emitter.Duration.value_or(0s) + Seconds(emitter.Lifetime.Max));
    return longest;
}

void ParticleSystem::OnEnable() {
    if (_setup.PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // Without this, DestroyWhenDone would destroy an object that is enabled again but not
    // replayed.
    _hasPlayed = false;
    for (Stream& stream : _streams)
        stream.Particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    const Seconds now = Time::Now();
    for (Stream& stream : _streams)
        std::erase_if(stream.Particles, [now](const Particle& p) { return (now - p.Born).count() >= p.Lifetime; });

    if (_startedAt) {
        const Vector2 position = Object().DrawnPosition().XY();
        bool moreToCome = false;
        // The |= calls Emit for each emitter; a short-circuiting || would skip those after the
        // first with more to come.
        for (std::size_t i = 0; i < _streams.size(); ++i)
            moreToCome |= Emit(_setup.Emitters[i], _streams[i], position);
        _lastPosition = position;
        if (!moreToCome)
            Stop();
    }

    if (_setup.DestroyWhenDone && _hasPlayed && !IsPlaying())
        Object().Destroy();
}

bool ParticleSystem::Emit(const ParticleEmitter& emitter, Stream& stream, Vector2 position) {
    const Seconds now = Time::Now();
    const Seconds age = now - *_startedAt - emitter.Delay;
    // A pending delay counts as more to come, or the system could stop before this emitter starts.
    if (age < 0s)
        return true;

    const Matrix& world = Object().WorldMatrix();
    const auto add = [&](Seconds born, Vector2 origin) {
        // At the limit a birth is lost, not postponed, as the loop below lowers Owed regardless.
        if (stream.Particles.size() < MostParticles) {
            stream.Particles.push_back({born, Pick(_random, emitter.Lifetime), origin, world.Columns[0].XY(),
                                        world.Columns[1].XY(), _random.NextBits()});
        }
    };
    if (!std::exchange(stream.HasBurst, true)) {
        for (int i = 0; i < emitter.Burst; ++i)
            add(now, position);
    }

    // The part of this frame in which the rates were on.
    const Seconds frame(Time::Delta());
    // With a frame of 0.1, an age of 0.25 and a duration of 0.2, the rates were on from 0.15 to
    // 0.2, so active is 0.05. In later frames it is zero or negative.
    const Seconds until = std::min(age, emitter.Duration.value_or(age));
    const auto active = static_cast<float>((until - std::max(age - frame, Seconds{})).count());
    if (active > 0) {
        const Vector2 from = _lastPosition.value_or(position);
        const float gained = std::min(emitter.Rate * active + emitter.RatePerUnit * Distance(from, position),
                                      static_cast<float>(MostParticles));
        // An Owed of 0.5 plus 2 gained gives births 0.75 and 0.25 frames ago and leaves 0.5. Less
        // than 1 is carried over, so the loop runs only if gained is above 0.
        for (stream.Owed += gained; stream.Owed >= 1; stream.Owed -= 1) {
            const float framesAgo = (stream.Owed - 1) / gained;
            add(now - frame * framesAgo, Lerp(position, from, framesAgo));
        }
    }
    return HasRate(emitter) && (!emitter.Duration || age < *emitter.Duration);
}

void ParticleSystem::Draw(Painter& painter) const {
    for (std::size_t i = 0; i < _streams.size(); ++i) {
        for (const Particle& particle : _streams[i].Particles)
            DrawParticle(painter, _setup.Emitters[i], particle);
    }
}

void ParticleSystem::DrawParticle(Painter& painter, const ParticleEmitter& emitter, const Particle& particle) const {
    const auto age = static_cast<float>((Time::Now() - particle.Born).count());
    const float life = InverseLerp(0, particle.Lifetime, age);

    const Matrix frame{{particle.Right, particle.Up, Vector3::Forward, particle.Origin}};
    // Gravity points down in the world, however the object is turned or mirrored.
    const Vector2 down = Vector2{-frame.Columns[0].y, -frame.Columns[1].y}.Normalized();

    // The number and order of the picks below must not depend on age, or a particle would change
    // its course or looks in flight.
    RandomGenerator random(particle.Seed);
    const Start start = PickStart(random, emitter);
    const Vector2 heading =
        emitter.Direction ? Rotated(Vector2::Right, Pick(random, *emitter.Direction)) : start.Outward;
    const Flight flight = Fly(heading * Pick(random, emitter.Speed), down * emitter.Gravity, emitter.Drag, age);

    float angle = Pick(random, emitter.Angle);
    angle += Pick(random, emitter.Spin) * age;
    if (emitter.FaceMotion)
        angle += Heading(flight.Velocity == Vector2::Zero ? heading : flight.Velocity);

    const float width = Pick(random, emitter.Size) * Evaluate(emitter.SizeOverLife, life, 1.0f);
    Color tint = Evaluate(emitter.TintOverLife, life);
    if (!emitter.Tints.empty())
        tint = tint * emitter.Tints[static_cast<std::size_t>(random.Next(static_cast<int>(emitter.Tints.size())))];

    const Vector2 picture = emitter.Picture.Size();
    if (picture.x == 0)
        return;
    painter.SetTransform(frame * Matrix::From({.Position = emitter.Offset + start.Place + flight.Travelled,
                                               .Rotation = Quaternion::AboutZ(angle)}));
    painter.DrawSprite(emitter.Picture, Rect::FromCenter({}, picture * (width / picture.x)), tint, emitter.Blend);
}

} // namespace Halvik::Engine
