#include "terrain/sliceable/terrain_shape_handler.h"

namespace Halvik::Vexlings {
namespace {

void ShowParentOf(const SplineShapeBaker& baker, bool shown) {
    if (SceneObject* parent = baker.Object().Parent())
        parent->SetActive(shown);
}

} // namespace

void TerrainShapeHandler::ConvertTerrains(Callback callback) {
    _callback = std::move(callback);
    for (const auto& baker : _shapeConverters) {
        _waiting.push(baker);
        ShowParentOf(*baker, false);
    }
    ConvertObject();
}

void TerrainShapeHandler::ConvertObject() {
    if (_waiting.empty()) {
        if (const auto target = _renderCamera->GetComponent<RenderTexture>())
            target->Release();
        _renderCamera->Object().SetActive(false);
        if (_callback)
            _callback();
        return;
    }

    SplineShapeBaker& baker = *_waiting.front();
    _waiting.pop();
    ShowParentOf(baker, true);
    baker.InitConversion(WhileAlive([this] { ConvertObject(); }), *_renderCamera);
}

} // namespace Halvik::Vexlings
