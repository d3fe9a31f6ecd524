#include "foundation/scene_object_extensions.h"

#include "engine/runtime_local.h"
#include "foundation/sequences/value_combinators.h"

namespace Halvik::Utils::SceneObjectExtensions {
namespace {

constexpr Vector3 OutOfSight{500, 500, 500};

struct HideStash {
    Ref<SceneObject> Holder;
};

} // namespace

void ClearChildren(const SceneObject& t) {
    for (const auto& child : t.Children())
        child->Destroy();
}

SceneObject& SetLayer(SceneObject& go, Layer layer, bool recursive) {
    if (recursive)
        go.Visit(Search::IncludeInactive, [layer](SceneObject& object) { object.SetLayer(layer); });
    else
        go.SetLayer(layer);
    return go;
}

SceneObject& HideVisualInstantiateReady(SceneObject& go) {
    Ref<SceneObject>& hideStash = RuntimeLocal<HideStash>().Holder;
    if (!hideStash) {
        hideStash = LinqExtensions::Also(HideInHierarchy(SceneObject::Create("HIDESTASH")),
                                         [](SceneObject& holder) { holder.SetActive(false); });
    }
    HideInHierarchy(go).SetParent(hideStash.Get());
    return go;
}

SceneObject& Hide(SceneObject& go) {
    HideInHierarchy(go).SetPosition(OutOfSight);
    go.SetParent(nullptr);
    return go;
}

SceneObject& HideInHierarchy(SceneObject& go) {
    go.SetHiddenInHierarchy(true);
    return go;
}

SceneObject& Unhide(SceneObject& go) {
    go.SetHiddenInHierarchy(false);
    return go;
}

Material& ChangeColor(Material& m, Color c) {
    m.MainColor = c;
    return m;
}

Material& ChangeColor(Material& m, const std::function<Color(Color)>& c) {
    return ChangeColor(m, c(m.MainColor));
}

Material& ChangeTexture(Material& m, Sprite t) {
    m.MainTexture = std::move(t);
    return m;
}

void Recolor(MeshRenderer& meshRenderer, Color color) {
    MeshRenderer::Materials copies;
    for (const auto& shared : meshRenderer.SharedMaterials())
        ChangeColor(*copies.emplace_back(std::make_shared<Material>(*shared)), color);
    meshRenderer.SetMaterials(std::move(copies));
}

} // namespace Halvik::Utils::SceneObjectExtensions
