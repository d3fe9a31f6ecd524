#pragma once

#include "engine/paths/grid_graph.h"

namespace Halvik::Engine {

/// Asks the active grid graph for paths on behalf of its object.
class PathRequester final : public Component {
public:
    using Answer = std::function<void(const Path&)>;

    /// Answers in the next frame, unless the requester is gone by then.
    void RequestPath(Vector3 from, Vector3 to, Answer answer);

private:
    Ref<GridGraph> _graph;
};

} // namespace Halvik::Engine
