/*
 * Builds a scene in two phases and empties it again. Objects first gather without any hooks;
 * FinishBuilding then binds the services, injects them into all roots and only after that runs the
 * creation hooks, which can therefore rely on their neighbours being injected.
 */
#include "engine/scene/scene.h"

namespace Halvik::Engine {

Scene::Scene(int buildIndex, std::string name, Container* projectServices)
    : _buildIndex(buildIndex), _name(std::move(name)), _services(projectServices) {}

Scene::~Scene() {
    Clear();
    EndLifetime();
}

SceneObject& Scene::CreateObject(std::string name) {
    return SceneObject::Spawn(std::move(name), *this, nullptr);
}

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.emplace_back(*root);
    return roots;
}

void Scene::FinishBuilding() {
    for (const auto& installer : _installers)
        installer->InstallBindings(_services);
    for (const auto& installer : FindComponents<Installer>())
        installer->InstallBindings(_services);

    _beingBuilt = false;
    const auto roots = Roots();
    for (const auto& root : roots)
        root->InjectServices();

    // The active flags of the whole scene are settled before the first hook runs, so no OnCreate
    // meets a half-activated hierarchy.
    std::vector<Component*> components;
    for (const auto& root : roots)
        root->UpdateActiveFlags(components);
    for (Component* component : components)
        component->SyncActivity();
}

void Scene::Clear() {
    // Everything is switched off first, so that no last hook finds its neighbours already gone.
    for (const auto& root : Roots())
        root->SetActive(false);
    // Relies on DestroyNow taking the object off _roots. Testing anew each time also catches a
    // root that a last hook adds.
    while (!_roots.empty())
        _roots.back()->DestroyNow();
}

} // namespace Halvik::Engine
