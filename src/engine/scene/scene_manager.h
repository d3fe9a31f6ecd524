#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/scene.h"

namespace Halvik::Engine {

enum class LoadSceneMode { Single, Additive };

/// A scene load on its way. The scene appears at the start of the first frame in which activation is allowed.
struct SceneLoad {
    int BuildIndex = 0;
    LoadSceneMode Mode = LoadSceneMode::Single;
    bool AllowActivation = true;
    /// After the manager's SceneLoaded.
    Subject<> Completed;
};

/// Holds the loaded scenes and the builders of those that can be loaded.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    static SceneManager& Get();

    /// After the scene's creation hooks and before its first-frame hooks.
    Subject<Scene&, LoadSceneMode> SceneLoaded;

    /// Replaces whatever was registered under that index.
    void Register(int buildIndex, std::string name, Builder builder);
    /// Throws for an index that is not registered.
    std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// Where objects without a parent go. An empty scene until the first load.
    Scene& ActiveScene() const { return *_active; }
    /// Throws unless such a scene is loaded.
    void SetActiveScene(int buildIndex);
    /// The scene that no load replaces. Its services are the project's, which every other scene sees too.
    Scene& PersistentScene() const { return *_persistent; }
    /// The parent of the templates' prototypes: never injected, created or found.
    SceneObject& PrototypeShelf() const { return *_shelf; }
    /// The loaded scenes in load order, then the persistent one.
    std::vector<Scene*> Scenes() const;

    void ActivateLoadedScenes();
    /// Ends every scene, the persistent one last.
    void ShutDown();

private:
    struct Entry {
        std::string Name;
        Builder Build;
    };

    void Activate(SceneLoad& load);
    void UnloadAll();

    std::vector<Entry> _registered;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::unique_ptr<Scene> _prototypes;
    SceneObject* _shelf;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene* _active = nullptr;
};

/// Every such component in the loaded scenes, in scene order.
template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    for (const Scene* scene : SceneManager::Get().Scenes()) {
        const auto inScene = scene->FindComponents<T>(search);
        found.insert(found.end(), inScene.begin(), inScene.end());
    }
    return found;
}

/// The first of them, or empty.
template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    const auto found = FindComponents<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// The active objects with that tag, in scene order.
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
/// The first object of that name, or empty.
Ref<SceneObject> FindObject(std::string_view name, Search search = Search::ActiveOnly);

} // namespace Halvik::Engine
