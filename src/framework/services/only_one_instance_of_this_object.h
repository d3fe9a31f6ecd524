#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Halvik::Lite::AntiPattern {

/// Destroys its object when one of the same name has carried this component before, even if that one is gone.
class OnlyOneInstanceOfThisObject : public Component {
public:
    using ObjectsByName = std::map<std::string, Ref<SceneObject>>;

    static const ObjectsByName& SavedInstances();

    void OnCreate() override;
};

} // namespace Halvik::Lite::AntiPattern
