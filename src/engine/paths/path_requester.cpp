/*
 * Finds the path at once but hands it over a frame later, and looks for a grid graph again when
 * the remembered one is gone or not running.
 */
#include "engine/paths/path_requester.h"

#include "engine/scene/scene_manager.h"

namespace Halvik::Engine {

void PathRequester::RequestPath(Vector3 from, Vector3 to, Answer answer) {
    if (!_graph || !_graph->IsRunning())
        _graph = FindComponent<GridGraph>();
    Path path = _graph ? _graph->FindPath(from.XY(), to.XY()) : Path{.ErrorText = "There is no grid graph"};
    AfterFrames(1, [path = std::move(path), answer = std::move(answer)] { answer(path); });
}

} // namespace Halvik::Engine
