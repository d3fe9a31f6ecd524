#pragma once

#include "engine/render/backend/raster_worker.h"
#include "engine/render/backend/texture_atlas.h"

#include <optional>
#include <unordered_map>

namespace Halvik::Engine {

enum class Sharpening {
    /// Every picture is rasterised at its size before it is drawn.
    AtOnce,
    /// Another size of a picture stands in for a frame or two, so that a zoom never stalls the game.
    InBackground,
};

/// Keeps each sprite in the atlas at the sizes it is seen at, in steps of half an octave.
class SpriteCache {
public:
    SpriteCache(TextureAtlas& atlas, const RenderDevice& device, Sharpening sharpening);

    /// `scale` is in target pixels to an authored pixel.
    TextureRegion Find(const std::shared_ptr<const SpriteSource>& source, float scale);

    /// Takes in what the background has finished, and lets go of sprites that the atlas has forgotten.
    void EndFrame();

private:
    struct Level {
        Vector2Int Size;
        TextureAtlas::Slot Slot;
    };

    struct Entry {
        std::vector<Level> Levels;
        /// One size at a time, so that a quick zoom skips those it has passed.
        bool IsWaiting = false;
    };

    Vector2Int RasterSize(const SpriteSource& source, float scale) const;
    Level& Add(Entry& entry, const SpriteSource& source, Vector2Int size);

    TextureAtlas& _atlas;
    const RenderDevice& _device;
    std::unordered_map<std::shared_ptr<const SpriteSource>, Entry> _entries;
    std::optional<RasterWorker> _worker;
};

} // namespace Halvik::Engine
