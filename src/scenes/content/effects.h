#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

#include <map>

namespace Halvik::Vexlings {

/// The particle effects of the game by name: bursts, trails, portals and the like.
class Effects {
public:
    /// Reads the content's effects. Throws a ContentError for anything wrong with them, a missing picture included.
    static Effects Load();

    bool Has(std::string_view name) const { return _setups.contains(name); }
    /// An object that plays the effect whenever it is activated. Throws a ContentError for an unknown name.
    Template<ParticleSystem> Get(std::string_view name) const;

private:
    std::map<std::string, ParticleSystem::Setup, std::less<>> _setups;
};

} // namespace Halvik::Vexlings
