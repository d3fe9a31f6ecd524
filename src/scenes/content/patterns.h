#pragma once

#include "terrain/explosions/explosion_pattern.h"
#include "terrain/explosions/target_outline_drawer.h"

#include <map>

namespace Halvik::Vexlings {

/// The blast patterns of patterns.json, as templates by name.
class Patterns {
public:
    /// Throws a ContentError for a bad file.
    static Patterns Load();

    bool Has(std::string_view name) const { return _patterns.contains(name); }
    /// Throws for a name it does not have.
    Template<ExplosionPattern> Get(std::string_view name) const;
    /// The table for a `TargetOutlineDrawer`.
    const ExplosionPatternOutline& Outline() const { return _outline; }

private:
    std::map<std::string, Template<ExplosionPattern>, std::less<>> _patterns;
    ExplosionPatternOutline _outline;
};

} // namespace Halvik::Vexlings
