#pragma once

#include "engine/random/random.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"

namespace Halvik::Engine {

/// An effect made of emitters, later ones in front, running on game time. A frame only notes the particles' births;
/// their flight is worked out when they are drawn. It has a random generator of its own, so looks never change play.
class ParticleSystem : public Drawable {
public:
    struct Setup {
        std::vector<ParticleEmitter> Emitters{};
        int Order = 0;
        /// Starts afresh whenever the object is activated.
        bool PlayOnEnable = true;
        /// Destroys the object once the effect has played and its last particle is gone.
        bool DestroyWhenDone = false;
    };

    explicit ParticleSystem(Setup setup);

    /// Starts the emitters over; particles in flight fly on. It counts from where the object is at the frame's end.
    void Play();
    /// Ends the emission; particles in flight fly on.
    void Stop() { _startedAt.reset(); }
    /// Whether anything is still to be emitted or seen.
    bool IsPlaying() const;
    int ParticleCount() const;
    /// From Play until the last particle can be gone. An endless emitter counts as lasting no time.
    Seconds Duration() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) const override;

private:
    struct Particle {
        Seconds Born;
        float Lifetime;
        /// The object's position and axes at the birth.
        Vector2 Origin;
        Vector2 Right;
        Vector2 Up;
        /// Gives every other random choice.
        std::uint64_t Seed;
    };

    /// The running state of one emitter.
    struct Stream {
        std::vector<Particle> Particles;
        bool HasBurst = false;
        /// The fraction of a particle that the rates have built up.
        float Owed = 0;
    };

    /// Whether the emitter has more to give.
    bool Emit(const ParticleEmitter& emitter, Stream& stream, Vector2 position);
    void DrawParticle(Painter& painter, const ParticleEmitter& emitter, const Particle& particle) const;

    Setup _setup;
    std::vector<Stream> _streams;
    RandomGenerator _random{0};
    /// None while it is not emitting.
    std::optional<Seconds> _startedAt;
    /// Where the object was a frame ago, to spread births along its way. None right after Play.
    std::optional<Vector2> _lastPosition;
    bool _hasPlayed = false;
};

} // namespace Halvik::Engine
