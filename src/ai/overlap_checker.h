#pragma once

#include "engine/scene/component.h"

namespace Halvik::Vexlings {

class ModelOverlapPreventer;

/// A sensor on a character. While it touches another character's, the two models stand apart so that both are seen.
class OverlapChecker : public Component {
public:
    explicit OverlapChecker(Ref<SceneObject> modelTransform) : _modelTransform(std::move(modelTransform)) {}

    void OnFirstFrame() override { _origPos = _modelTransform->LocalPosition(); }
    void OnTriggerEnter(Collider2D& other) override;
    void OnTriggerExit(Collider2D& other) override;

    /// Its place in the preventer's list.
    int OverlapIndex() const { return _overlapIndex; }
    void SetOverlapIndex(int index) { _overlapIndex = index; }
    /// Joins the end of that list.
    void SetOverlapPreventer(Ref<ModelOverlapPreventer> overlapPreventer);
    /// Slides the model that far from its resting place.
    void SetPosition(Vector3 offset);

private:
    Ref<SceneObject> _modelTransform;
    Ref<ModelOverlapPreventer> _overlapPreventer;
    Vector3 _origPos;
    std::vector<int> _overlapsWith;
    int _overlapIndex = 0;
};

} // namespace Halvik::Vexlings
