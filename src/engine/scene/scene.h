#pragma once

#include "engine/injection/container.h"
#include "engine/injection/installer.h"
#include "engine/scene/component.h"

namespace Halvik::Engine {

/// A set of objects that are loaded and unloaded together, with the services they share. It also owns the delays that
/// belong to nobody in particular.
class Scene final : public Owner {
public:
    static constexpr int NoBuildIndex = -1;

    /// A new scene is being built: nothing in it is injected or created before FinishBuilding.
    Scene(int buildIndex, std::string name, Container* projectServices);
    ~Scene() override;

    int BuildIndex() const { return _buildIndex; }
    Container& Services() { return _services; }

    SceneObject& CreateObject(std::string name);
    std::vector<Ref<SceneObject>> Roots() const;

    template <class T, class... Args>
    void AddInstaller(Args&&... args) {
        _installers.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    }

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (const auto& root : _roots) {
            if (root->ActiveSelf() || search == Search::IncludeInactive) {
                const auto below = root->GetComponentsInChildren<T>(search);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    /// Runs the installers (those added, then components that are installers), injects, and runs the creation hooks.
    void FinishBuilding();
    /// Destroys every object now.
    void Clear();

    std::string DebugName() const override { return "scene " + _name; }

private:
    friend class SceneObject;

    int _buildIndex;
    std::string _name;
    Container _services;
    std::vector<std::unique_ptr<Installer>> _installers;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _beingBuilt = true;
};

} // namespace Halvik::Engine
