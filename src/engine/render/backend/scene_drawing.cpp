/*
 * Draws a frame from the running drawables, either the world alone through a given camera or the
 * main camera's world with the screen space on top. Models are posed first, so that bounds and
 * drawing see the new poses. Each space is then filtered, sorted and painted between BeginFrame
 * and EndFrame. Poses, bounds and drawing run under Guarded, so one that throws a standard
 * exception does not stop the others.
 */
#include "engine/render/backend/scene_drawing.h"

#include "engine/render/animator.h"
#include "engine/render/backend/paint_context.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/scene/roster.h"

#include <algorithm>

namespace Halvik::Engine {
namespace {

struct Queued {
    int Order;
    float Depth;
    const Drawable* What;
};

void PoseModels() {
    // A pose may create objects, which must not happen while the roster is being walked.
    std::vector<Animator*> animators;
    Roster<Animator>::ForEachRunning([&](Animator& animator) { animators.push_back(&animator); });
    for (Animator* animator : animators)
        Guarded(*animator->Life(), [animator] { animator->ApplyPose(); });
}

void DrawAllIn(PaintContext& context, DrawSpace space, Rect view, LayerMask layers) {
    std::vector<Queued> queue;
    Roster<Drawable>::ForEachRunning([&](const Drawable& drawable) {
        if (drawable.Space() != space || !layers.Contains(drawable.Object().GetLayer()))
            return;
        // A drawable without bounds is never culled by the view, and one whose bounds throw is
        // left out of this pass.
        Guarded(*drawable.Life(), [&] {
            if (const auto bounds = drawable.Bounds(); !bounds || bounds->Overlaps(view))
                queue.push_back({drawable.Order(), drawable.Position().z, &drawable});
        });
    });
    // Lower orders come first, and within an order the greater z, so nearer things cover farther
    // ones. Order 0 at z 5 is drawn before order 0 at z 2, and order 1 at z 9 after both. Ties
    // keep the roster's sequence.
    std::ranges::stable_sort(queue, {}, [](const Queued& queued) { return std::pair(queued.Order, -queued.Depth); });

    for (const Queued& queued : queue) {
        Painter painter(context, view);
        Guarded(*queued.What->Life(), [&] { queued.What->Draw(painter); });
    }
}

} // namespace

void DrawWorld(PaintContext& context, const Camera& camera) {
    const Vector2 target = context.TargetSize();
    PoseModels();
    context.BeginFrame(camera.ClearColor());
    DrawAllIn(context, DrawSpace::World, camera.View(target.x / target.y), camera.CullingMask());
    context.EndFrame();
}

void DrawScreen(PaintContext& context) {
    const Ref<Camera> camera = Camera::Main();
    PoseModels();
    // The main camera's background is made opaque here, while DrawWorld keeps its camera's alpha.
    // With no camera the world is skipped and the screen space is drawn over black.
    context.BeginFrame(camera ? camera->ClearColor().WithAlpha(1) : Color::Black);
    if (camera)
        DrawAllIn(context, DrawSpace::World, camera->View(), camera->CullingMask());
    // The camera's culling mask does not apply to the screen space, which is measured from the
    // origin to the runtime's screen size.
    DrawAllIn(context, DrawSpace::Screen, Rect::FromCorners({}, Runtime::Current().ScreenSize()), LayerMask::All);
    context.EndFrame();
}

} // namespace Halvik::Engine
