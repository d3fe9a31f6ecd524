#include "engine/render/backend/texture_atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Halvik::Engine {
namespace {

constexpr int SharedPageSize = 1024;
constexpr int LargestSharedPicture = SharedPageSize / 3;

/// Shared pages and those of one picture have a budget each, or a large backdrop would crowd out every tile and letter.
/// It is this many times the target's own pixels, and no less than the smallest budget.
constexpr std::size_t BudgetInScreens = 3;
constexpr std::size_t SmallestBudget = 12 << 20;

/// A page is not forgotten while more than this share of it is on screen.
constexpr float BusyShare = 0.2f;

/// A part of the picture, whose outermost pixels go on for ever.
Bitmap Extended(const Bitmap& picture, int left, int top, int width, int height) {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* source = picture.Row(std::clamp(top + y, 0, picture.Height() - 1));
        for (int x = 0; x < width; ++x)
            part.Row(y)[x] = source[std::clamp(left + x, 0, picture.Width() - 1)];
    }
    return part;
}

/// Repeats the outermost pixels once more, so that filtering at a picture's edge neither picks up its neighbour nor
/// fades out, which would show as seams between tiles. `left` and `top` are the border's.
void WriteWithBorder(DeviceTexture& texture, int left, int top, const Bitmap& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    texture.Write(left + 1, top + 1, picture);
    for (const int y : {-1, height})
        texture.Write(left, top + 1 + y, Extended(picture, -1, y, width + 2, 1));
    for (const int x : {-1, width})
        texture.Write(left + 1 + x, top + 1, Extended(picture, x, 0, 1, height));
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
    const int width = picture.Width() + 2;
    const int height = picture.Height() + 2;

    const bool shared = std::max(width, height) <= LargestSharedPicture;
    std::shared_ptr<Page> page;
    std::optional<std::pair<int, int>> place;
    // A page without room for this picture may still have some on its lower shelves.
    for (auto candidate = _shared.begin(); shared && !place && candidate != _shared.end(); ++candidate) {
        page = *candidate;
        place = page->Reserve(width, height);
    }
    if (!place) {
        page = shared ? AddPage(_shared, SharedPageSize, SharedPageSize) : AddPage(_single, width, height);
        place = page->Reserve(width, height);
    }
    const auto [left, top] = place.value();
    WriteWithBorder(*page->Texture, left, top, picture);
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
    Trim(_shared);
    Trim(_single);
    ++_frame;
}

std::size_t TextureAtlas::Bytes() const {
    return BytesOf(_shared) + BytesOf(_single);
}

std::shared_ptr<TextureAtlas::Page> TextureAtlas::AddPage(Pages& pages, int width, int height) {
    auto page = std::make_shared<Page>();
    page->Texture = _device.CreateTexture(width, height);
    page->Width = width;
    page->Height = height;
    return pages.emplace_back(std::move(page));
}

void TextureAtlas::Trim(Pages& pages) const {
    const auto screenBytes = static_cast<std::size_t>(_device.Width() * _device.Height()) * sizeof(Pixel);
    const std::size_t budget = std::max(SmallestBudget, BudgetInScreens * screenBytes);
    while (pages.size() > 1 && BytesOf(pages) > budget) {
        // The newest page is spared: it is still being filled, or has yet to be shown.
        const auto idlest = std::ranges::min_element(pages.begin(), pages.end() - 1, {}, [](const auto& page) {
            return std::pair(page->ShareInUse(), page->LastFrame);
        });
        if ((*idlest)->ShareInUse() > BusyShare)
            break;
        pages.erase(idlest);
    }
    for (const auto& page : pages)
        page->AreaInUse = 0;
}

std::size_t TextureAtlas::BytesOf(const Pages& pages) {
    std::size_t area = 0;
    for (const auto& page : pages)
        area += page->Area();
    return area * sizeof(Pixel);
}

} // namespace Halvik::Engine
