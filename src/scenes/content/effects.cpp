/*
 * Reads the particle effects from their JSON file and hands them out as templates by name. Load
 * reads the presets first, because the emitters of an effect may be copies of them with some
 * fields replaced. The presets are needed only while loading; what stays is one finished setup per
 * effect, from which Get makes its templates.
 */
#include "scenes/content/effects.h"

#include "contracts/draw_order.h"
#include "engine/content/content_node.h"

namespace Halvik::Vexlings {
namespace {

constexpr std::string_view File = "effects.json";
constexpr int MostParticles = 500;
// Keeps the lower end of a life range above 0, and through it the upper end as well.
constexpr float ShortestLife = 0.01f;

using Presets = std::map<std::string, ParticleEmitter>;

/// From a number or [min, max].
FloatRange ReadRange(const ContentNode& node, float lowest = -ContentNode::Largest) {
    if (!node.IsArray())
        return node.Float(lowest);
    const std::vector<ContentNode> ends = node.Items();
    if (ends.size() != 2)
        node.Fail("must be a number or [min, max]");
    // The first end is the lower limit for the second, so [2, 5] is accepted and [5, 2] is
    // refused.
    const float min = ends[0].Float(lowest);
    return {min, ends[1].Float(min)};
}

/// From [[at, value], ...], in rising order from 0 to 1.
template <class T, class ReadValue>
Curve<T> ReadCurve(const ContentNode& node, ReadValue readValue) {
    Curve<T> curve;
    for (const ContentNode& key : node.Items()) {
        const std::vector<ContentNode> pair = key.Items(2);
        // The position of the previous key is the lower limit for this one, and the first key
        // starts from 0. Keys at 0, 0.4 and 1 pass, while 0.3 after 0.4 fails. A curve need not
        // begin at 0 or end at 1.
        curve.push_back({pair[0].Float(curve.empty() ? 0 : curve.back().At, 1), readValue(pair[1])});
    }
    return curve;
}

std::vector<Color> ReadTints(const ContentNode& node) {
    std::vector<Color> tints;
    for (const ContentNode& tint : node.Items())
        tints.push_back(tint.Tint());
    return tints;
}

// Sets the one field that the name stands for and leaves the others alone, so that the values of a
// copied preset survive. "like" passes without effect, because ReadEmitter has dealt with it by
// then. Any other unknown name fails, which catches misspelt fields. A new emitter field needs a
// branch here before the file can use it.
void ReadField(ParticleEmitter& emitter, std::string_view name, const ContentNode& value) {
    if (name == "sprite")
        emitter.Picture = Sprite::Read(value);
    else if (name == "burst")
        emitter.Burst = value.Int(0, MostParticles);
    else if (name == "rate")
        emitter.Rate = value.Float(0, MostParticles);
    else if (name == "ratePerUnit")
        emitter.RatePerUnit = value.Float(0, MostParticles);
    else if (name == "delay")
        emitter.Delay = value.Duration();
    else if (name == "duration")
        emitter.Duration = value.Duration();
    else if (name == "life")
        emitter.Lifetime = ReadRange(value, ShortestLife);
    else if (name == "shape")
        emitter.Shape = value.OneOf<EmitterShape>(
            {{"disc", EmitterShape::Disc}, {"ring", EmitterShape::Ring}, {"box", EmitterShape::Box}});
    else if (name == "extent")
        emitter.Extent = value.Point();
    else if (name == "offset")
        emitter.Offset = value.Point();
    else if (name == "speed")
        emitter.Speed = ReadRange(value);
    else if (name == "direction")
        emitter.Direction = ReadRange(value);
    else if (name == "gravity")
        emitter.Gravity = value.Float();
    else if (name == "drag")
        emitter.Drag = value.Float(0);
    else if (name == "size")
        emitter.Size = ReadRange(value, 0);
    else if (name == "angle")
        emitter.Angle = ReadRange(value);
    else if (name == "spin")
        emitter.Spin = ReadRange(value);
    else if (name == "faceMotion")
        emitter.FaceMotion = value.Bool();
    else if (name == "tints")
        emitter.Tints = ReadTints(value);
    else if (name == "sizeOverLife")
        emitter.SizeOverLife = ReadCurve<float>(value, [](const ContentNode& size) { return size.Float(0); });
    else if (name == "tintOverLife")
        emitter.TintOverLife = ReadCurve<Color>(value, [](const ContentNode& tint) { return tint.Tint(); });
    else if (name == "blend")
        emitter.Blend = value.OneOf<BlendMode>({{"normal", BlendMode::Normal}, {"glow", BlendMode::Glow}});
    else if (name != "like")
        value.Fail("is not a field of an emitter");
}

/// An emitter starts as a copy of the preset that it is "like", or else from its sprite alone.
ParticleEmitter ReadEmitter(const ContentNode& node, const Presets& presets) {
    ParticleEmitter emitter;
    // The copy replaces the whole emitter, so it has to come before the node's own fields. A
    // preset with rate 20 and a node with rate 5 give an emitter with rate 5 and the rest of the
    // preset.
    if (const auto like = node.Find("like")) {
        const auto preset = presets.find(like->String());
        if (preset == presets.end())
            like->Fail("must name a preset listed above it");
        emitter = preset->second;
    }
    for (const auto& [name, value] : node.Members())
        ReadField(emitter, name, value);
    // Checked only now, since the sprite may come from the preset or from the node itself. Presets
    // pass through here too, so each of them needs a sprite.
    if (!emitter.Picture)
        node.Fail("needs a sprite");
    return emitter;
}

ParticleSystem::Setup ReadEffect(const ContentNode& node, const Presets& presets) {
    ParticleSystem::Setup setup{.Order = DrawOrder::Effects, .DestroyWhenDone = node.BoolOr("destroyWhenDone", false)};
    // One step below the named layer puts the effect right behind it. Without "behind" it stays in
    // the order meant for effects.
    if (const auto behind = node.Find("behind"))
        setup.Order =
            behind->OneOf<int>({{"wizards", DrawOrder::Wizards}, {"projectiles", DrawOrder::Projectiles}}) - 1;
    for (const ContentNode& emitter : node["emitters"].Items(1))
        setup.Emitters.push_back(ReadEmitter(emitter, presets));
    return setup;
}

} // namespace

Effects Effects::Load() {
    const ContentNode root = ContentNode::Load(File);
    Presets presets;
    // Each preset joins the map only after it has been read, so "like" can reach just the earlier
    // ones. A preset can therefore not refer to itself, nor two to each other.
    for (const auto& [name, node] : root["presets"].Members())
        presets[name] = ReadEmitter(node, presets);

    Effects effects;
    for (const auto& [name, node] : root["effects"].Members())
        effects._setups[name] = ReadEffect(node, presets);
    return effects;
}

Template<ParticleSystem> Effects::Get(std::string_view name) const {
    const auto found = _setups.find(name);
    if (found == _setups.end())
        throw ContentError(File, "effects." + std::string(name), "is missing");
    // The lambda holds its own copy of the setup, so the template stays usable after this Effects
    // object has been moved or destroyed.
    return {std::string(name), [setup = found->second](SceneObject& object) -> ParticleSystem& {
                return object.AddComponent<ParticleSystem>(setup);
            }};
}

} // namespace Halvik::Vexlings
