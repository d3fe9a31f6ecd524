#include "engine/render/backend/sprite_cache.h"

#include "engine/runtime.h"

#include <algorithm>
#include <utility>

namespace Halvik::Engine {
namespace {

constexpr float StepsPerOctave = 2;
/// The part of a step by which a picture may be enlarged before the next size is taken.
constexpr float StepSlack = 0.1f;

// Limits on a raster. Beyond them a picture is enlarged, which only soft backdrops ever need.
constexpr float ShortestSide = 8;
constexpr float LongestSide = 4000;
constexpr float LargestAreaInScreens = 1;
constexpr float AlwaysAllowedArea = 1 << 20;
constexpr float LargestZoom = 4;

/// A picture of more pixels would stall the frame that first shows it, so it starts this many times coarser.
constexpr int LargestImmediateArea = 320 * 320;
constexpr int PreviewCoarseness = 3;

} // namespace

SpriteCache::SpriteCache(TextureAtlas& atlas, const RenderDevice& device, Sharpening sharpening)
    : _atlas(atlas), _device(device) {
    if (sharpening == Sharpening::InBackground)
        _worker.emplace();
}

TextureRegion SpriteCache::Find(const std::shared_ptr<const SpriteSource>& source, float scale) {
    Entry& entry = _entries[source];
    const Vector2Int size = RasterSize(*source, scale);
    const auto nearest = std::ranges::min_element(entry.Levels, {}, [size](const Level& level) {
        return std::abs(level.Size.x - size.x) + std::abs(level.Size.y - size.y);
    });

    Level* shown = nearest == entry.Levels.end() ? nullptr : &*nearest;
    if (!shown || shown->Size != size) {
        if (!_worker || source->Svg.empty() || (!shown && size.x * size.y <= LargestImmediateArea)) {
            shown = &Add(entry, *source, size);
        } else {
            if (!shown)
                shown = &Add(entry, *source, RasterSize(*source, scale / PreviewCoarseness));
            if (!std::exchange(entry.IsWaiting, true))
                _worker->Start({source, size});
        }
    }
    return _atlas.Use(shown->Slot);
}

void SpriteCache::EndFrame() {
    if (_worker) {
        for (const RasterWorker::Job& job : _worker->TakeFinished()) {
            Entry& entry = _entries[job.Source];
            entry.Levels.push_back({job.Size, _atlas.Add(job.Result)});
            entry.IsWaiting = false;
        }
    }
    for (auto& [source, entry] : _entries)
        std::erase_if(entry.Levels, [](const Level& level) { return level.Slot.IsForgotten(); });
    std::erase_if(_entries, [](const auto& item) { return item.second.Levels.empty() && !item.second.IsWaiting; });
}

Vector2Int SpriteCache::RasterSize(const SpriteSource& source, float scale) const {
    if (source.Svg.empty())
        return {source.Pixels.Width(), source.Pixels.Height()};

    // The steps start from the overlay's scale, so that overlay art at its own size is drawn pixel for pixel.
    const auto targetHeight = static_cast<float>(_device.Height());
    const float base = targetHeight / Runtime::ScreenHeight;
    const float step = std::ceil(std::log2(scale / base) * StepsPerOctave - StepSlack);

    const float side = std::max(source.Size.x, source.Size.y);
    const float largestArea =
        std::max(AlwaysAllowedArea, LargestAreaInScreens * targetHeight * static_cast<float>(_device.Width()));
    const float largest = std::min({std::max(base, 1.0f) * LargestZoom, LongestSide / side,
                                    std::sqrt(largestArea / (source.Size.x * source.Size.y))});
    const Vector2 size = source.Size * Clamp(base * std::exp2(step / StepsPerOctave), ShortestSide / side, largest);
    return {std::max(1, static_cast<int>(std::lround(size.x))), std::max(1, static_cast<int>(std::lround(size.y)))};
}

SpriteCache::Level& SpriteCache::Add(Entry& entry, const SpriteSource& source, Vector2Int size) {
    entry.Levels.push_back({size, source.Svg.empty() ? _atlas.Add(source.Pixels) : _atlas.Add(source.Rasterize(size))});
    return entry.Levels.back();
}

} // namespace Halvik::Engine
