#pragma once

#include "engine/scene/component.h"

namespace Halvik::Pexa {

/// Keeps its object turned the way the main camera is.
class BillboardObject : public Component {
public:
    void OnFirstFrame() override;
};

} // namespace Halvik::Pexa
