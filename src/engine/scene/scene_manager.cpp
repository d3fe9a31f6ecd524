/*
 * Keeps the registered builders, the loaded scenes and the scene that is active, and searches the
 * objects in them. Load only queues a request; ActivateLoadedScenes builds those that are allowed,
 * so scenes change at that point of the frame and not inside the caller. Two scenes stand apart
 * from the loaded ones: the persistent one, whose services the others are given, and the
 * prototypes, which Scenes leaves out and searches therefore do not find.
 */
#include "engine/scene/scene_manager.h"

#include "engine/runtime_local.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Halvik::Engine {
namespace {

std::vector<Ref<SceneObject>> FindObjects(Search search, const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> found;
    for (const Scene* scene : SceneManager::Get().Scenes()) {
        for (const auto& root : scene->Roots()) {
            if (!root->ActiveSelf() && search == Search::ActiveOnly)
                continue;
            root->Visit(search, [&](SceneObject& object) {
                if (matches(object))
                    found.emplace_back(object);
            });
        }
    }
    return found;
}

Ref<SceneObject> FirstOf(const std::vector<Ref<SceneObject>>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

} // namespace

SceneManager::SceneManager()
    : _prototypes(std::make_unique<Scene>(Scene::NoBuildIndex, "Prototypes", nullptr)),
      _shelf(&_prototypes->CreateObject("Shelf")),
      _persistent(std::make_unique<Scene>(Scene::NoBuildIndex, "Persistent", nullptr)) {
    // The persistent scene is finished first because the empty one is given its services. The
    // prototypes are not finished at all, which keeps whatever is on the shelf from being injected
    // or created.
    _persistent->FinishBuilding();
    _active =
        _loaded.emplace_back(std::make_unique<Scene>(Scene::NoBuildIndex, "Empty", &_persistent->Services())).get();
    _active->FinishBuilding();
}

SceneManager& SceneManager::Get() {
    return RuntimeLocal<SceneManager>();
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    const auto index = static_cast<std::size_t>(buildIndex);
    // Never shrinks: registering 5 and then 2 leaves six entries. The gaps have no builder, and
    // Load refuses them.
    _registered.resize(std::max(_registered.size(), index + 1));
    _registered[index] = {std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoad> SceneManager::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= std::ssize(_registered) || !_registered[buildIndex].Build)
        throw std::out_of_range(fmt::format("There is no scene with build index {}", buildIndex));
    auto load = std::make_shared<SceneLoad>();
    load->BuildIndex = buildIndex;
    load->Mode = mode;
    // The caller shares the request with the queue, so it can hold the scene back through
    // AllowActivation or listen to Completed.
    return _loads.emplace_back(std::move(load));
}

void SceneManager::SetActiveScene(int buildIndex) {
    // If one index is loaded several times, the earliest of them is taken.
    const auto scene = std::ranges::find(_loaded, buildIndex, &Scene::BuildIndex);
    if (scene == _loaded.end())
        throw std::out_of_range(fmt::format("Scene {} is not loaded", buildIndex));
    _active = scene->get();
}

std::vector<Scene*> SceneManager::Scenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded)
        scenes.push_back(scene.get());
    // Being last, the persistent scene yields to the loaded ones when only the first match of a
    // search is used.
    scenes.push_back(_persistent.get());
    return scenes;
}

void SceneManager::ActivateLoadedScenes() {
    // Swapped out first, so that a load requested while a scene is being built waits for the next
    // call, as do those not yet allowed.
    for (const auto& load : std::exchange(_loads, {})) {
        if (load->AllowActivation)
            Activate(*load);
        else
            _loads.push_back(load);
    }
}

void SceneManager::Activate(SceneLoad& load) {
    if (load.Mode == LoadSceneMode::Single)
        UnloadAll();

    // A copy, since the builder may register further scenes and so move the entries in memory.
    const Entry entry = _registered[load.BuildIndex];
    Scene& scene =
        *_loaded.emplace_back(std::make_unique<Scene>(load.BuildIndex, entry.Name, &_persistent->Services()));
    // Whatever its builder makes without a parent belongs to the new scene, also when that is only being added.
    Scene* const activeBefore = std::exchange(_active, &scene);
    Guarded(*scene.Life(), [&] {
        entry.Build(scene);
        scene.FinishBuilding();
    });
    // A single load leaves the new scene active. An additive one hands the place back, even if the
    // builder chose another active scene. Listeners are told only once this is settled.
    if (load.Mode == LoadSceneMode::Additive)
        _active = activeBefore;

    SceneLoaded.Emit(scene, load.Mode);
    load.Completed.Emit();
}

void SceneManager::UnloadAll() {
    // All scenes are emptied before any is deleted, so a last hook in one can still reach the
    // others.
    for (const auto& scene : _loaded)
        scene->Clear();
    // Moved away before the scenes go, or it would point to a deleted one. The list is likewise
    // emptied before its scenes are deleted, so code run by their destructors does not walk over
    // them.
    _active = _persistent.get();
    std::exchange(_loaded, {}).clear();
}

void SceneManager::ShutDown() {
    // Goes from the dependent to what it depends on: loaded scenes before the persistent one, and
    // its objects before its services.
    UnloadAll();
    _persistent->Clear();
    _persistent->Services().Clear();
    _prototypes->Clear();
    _registered.clear();
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    return FindObjects(Search::ActiveOnly, [tag](const SceneObject& object) { return object.HasTag(tag); });
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
    return FirstOf(FindObjectsWithTag(tag));
}

Ref<SceneObject> FindObject(std::string_view name, Search search) {
    return FirstOf(FindObjects(search, [name](const SceneObject& object) { return object.Name() == name; }));
}

} // namespace Halvik::Engine
