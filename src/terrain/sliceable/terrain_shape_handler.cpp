/*
 * Bakes in list order: each baker gets ConvertObject as its callback, so one bake starts the next
 * until the queue is empty. The camera must be set beforehand.
 */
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
        _q.push(baker);
        ShowParentOf(*baker, false);
    }
    ConvertObject();
}

void TerrainShapeHandler::ConvertObject() {
    // With no shapes at all, this is reached, and the callback run, before ConvertTerrains
    // returns.
    if (_q.empty()) {
        if (const auto target = _renderCamera->GetComponent<RenderTexture>())
            target->Release();
        _renderCamera->Object().SetActive(false);
        if (_callback)
            _callback();
        return;
    }

    // The list still holds the baker, so the reference outlives the pop.
    SplineShapeBaker& baker = *_q.front();
    _q.pop();
    ShowParentOf(baker, true);
    baker.InitConversion(WhileAlive([this] { ConvertObject(); }), *_renderCamera);
}

} // namespace Halvik::Vexlings
