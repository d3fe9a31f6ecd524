#pragma once

#include "engine/render/backend/render_device.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Halvik::Engine {

/// Where a picture lies in a texture, in the texture's 0..1 coordinates, y down.
struct TextureRegion {
    const DeviceTexture* Texture = nullptr;
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// Packs small pictures into shared textures, so that they draw in one batch, and gives large ones a texture each.
/// It forgets idle textures to stay near a memory budget; whoever added a picture must be able to add it again.
class TextureAtlas {
    struct Page;

public:
    /// A claim on an added picture.
    class Slot {
        friend TextureAtlas;

    public:
        bool IsForgotten() const { return _page.expired(); }

    private:
        std::weak_ptr<Page> _page;
        TextureRegion _region;
        std::size_t _area = 0;
        long _lastFrame = -1;
    };

    explicit TextureAtlas(RenderDevice& device) : _device(device) {}

    Slot Add(const Bitmap& picture);

    /// The picture must not be forgotten. The region is good until EndFrame, which alone forgets.
    TextureRegion Use(Slot& slot);

    void EndFrame();
    std::size_t Bytes() const;

private:
    using Pages = std::vector<std::shared_ptr<Page>>;

    std::shared_ptr<Page> AddPage(Pages& pages, int width, int height);
    /// Forgets pages down to the budget, and starts the count of what is in use afresh.
    void Trim(Pages& pages) const;
    static std::size_t BytesOf(const Pages& pages);

    RenderDevice& _device;
    Pages _shared;
    /// One large picture each.
    Pages _single;
    long _frame = 0;
};

} // namespace Halvik::Engine
