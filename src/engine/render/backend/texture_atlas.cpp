#include "engine/render/backend/texture_atlas.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

namespace Halvik::Engine {
namespace {

constexpr int SharedPageSize = 1024;
constexpr int LargestSharedPicture = SharedPageSize / 3;

/// The budget is this many times the target's own pixels, and no less than the smallest budget.
constexpr std::size_t BudgetInScreens = 5;
constexpr std::size_t SmallestBudget = 18 << 20;

/// A page is not forgotten while more than this share of it is on screen.
constexpr float BusyShare = 0.2f;

/// Repeats the outermost pixels once more, so that filtering at a picture's edge neither picks up its neighbour nor
/// fades out, which would show as seams between tiles.
Bitmap WithBorder(const Bitmap& picture) {
    Bitmap bordered(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < bordered.Height(); ++y) {
        const Pixel* source = picture.Row(std::clamp(y - 1, 0, picture.Height() - 1));
        Pixel* row = bordered.Row(y);
        std::copy_n(source, picture.Width(), row + 1);
        row[0] = source[0];
        row[picture.Width() + 1] = source[picture.Width() - 1];
    }
    return bordered;
}

} // namespace

/// One texture, filled shelf by shelf.
struct TextureAtlas::Page {
    struct Shelf {
        int Top;
        int Height;
        int Filled;
    };

    std::unique_ptr<DeviceTexture> Texture;
    int Width = 0;
    int Height = 0;
    std::vector<Shelf> Shelves;
    long LastFrame = 0;
    std::size_t AreaInUse = 0;

    std::size_t Area() const { return static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height); }
    float ShareInUse() const { return static_cast<float>(AreaInUse) / static_cast<float>(Area()); }

    /// The left and top of a free rectangle.
    std::optional<std::pair<int, int>> Reserve(int width, int height) {
        for (Shelf& shelf : Shelves) {
            const bool snug = height <= shelf.Height && height * 3 >= shelf.Height * 2;
            if (snug && shelf.Filled + width <= Width)
                return std::pair(std::exchange(shelf.Filled, shelf.Filled + width), shelf.Top);
        }
        const int top = Shelves.empty() ? 0 : Shelves.back().Top + Shelves.back().Height;
        if (top + height > Height)
            return std::nullopt;
        Shelves.push_back({top, height, width});
        return std::pair(0, top);
    }
};

TextureAtlas::Slot TextureAtlas::Add(const Bitmap& picture) {
    const Bitmap bordered = WithBorder(picture);
    const int width = bordered.Width();
    const int height = bordered.Height();

    const bool shared = std::max(width, height) <= LargestSharedPicture;
    std::shared_ptr<Page> page = shared ? _open : nullptr;
    auto place = page ? page->Reserve(width, height) : std::nullopt;
    if (!place) {
        page = shared ? (_open = AddPage(SharedPageSize, SharedPageSize)) : AddPage(width, height);
        place = page->Reserve(width, height);
    }
    const auto [left, top] = place.value();
    page->Texture->Write(left, top, bordered);
    page->LastFrame = _frame;

    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(page->Width); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(page->Height); };
    Slot slot;
    slot._page = page;
    slot._region = {page->Texture.get(), u(left + 1), v(top + 1), u(left + width - 1), v(top + height - 1)};
    slot._area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return slot;
}

TextureRegion TextureAtlas::Use(Slot& slot) {
    if (slot._lastFrame != _frame) {
        const std::shared_ptr<Page> page(slot._page);
        slot._lastFrame = _frame;
        page->LastFrame = _frame;
        page->AreaInUse += slot._area;
    }
    return slot._region;
}

void TextureAtlas::EndFrame() {
    const auto screenBytes = static_cast<std::size_t>(_device.Width() * _device.Height()) * sizeof(Pixel);
    const std::size_t budget = std::max(SmallestBudget, BudgetInScreens * screenBytes);
    while (Bytes() > budget) {
        const auto idlest = std::ranges::min_element(_pages, {}, [this](const std::shared_ptr<Page>& page) {
            return std::tuple(page == _open, page->ShareInUse(), page->LastFrame);
        });
        if (*idlest == _open || (*idlest)->ShareInUse() > BusyShare)
            break;
        _pages.erase(idlest);
    }
    for (const auto& page : _pages)
        page->AreaInUse = 0;
    ++_frame;
}

std::size_t TextureAtlas::Bytes() const {
    std::size_t area = 0;
    for (const auto& page : _pages)
        area += page->Area();
    return area * sizeof(Pixel);
}

std::shared_ptr<TextureAtlas::Page> TextureAtlas::AddPage(int width, int height) {
    auto page = std::make_shared<Page>();
    page->Texture = _device.CreateTexture(width, height);
    page->Width = width;
    page->Height = height;
    return _pages.emplace_back(std::move(page));
}

} // namespace Halvik::Engine
