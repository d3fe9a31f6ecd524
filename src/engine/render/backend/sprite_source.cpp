#include "engine/render/backend/sprite_source.h"

#include "engine/content/content_node.h"
#include "engine/render/backend/sdl_surface.h"
#include "engine/runtime.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Halvik::Engine {
namespace {

constexpr float LargestSide = 8192;

/// The opening svg tag without its closing bracket; empty when there is none.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    return end == std::string_view::npos ? std::string_view() : svg.substr(start, end - start);
}

/// The text from the start of the attribute's value on; empty when the tag lacks it.
std::string_view FindAttribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name, 1); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const std::string_view rest = tag.substr(at + name.size());
        if (tag[at - 1] <= ' ' && (rest.starts_with("=\"") || rest.starts_with("='")))
            return rest.substr(2);
    }
    return {};
}

float ReadSide(const std::string& path, std::string_view tag, std::string_view name) {
    const std::string_view text = FindAttribute(tag, name);
    float side = 0;
    std::from_chars(text.data(), text.data() + text.size(), side);
    if (!(side >= 1 && side <= LargestSide))
        throw ContentError(path, name, fmt::format("must be a number from 1 to {}", LargestSide));
    return side;
}

} // namespace

SpriteSource SpriteSource::LoadSvg(const std::string& path, float pixelsPerUnit) {
    std::ostringstream text;
    if (!(text << std::ifstream(Runtime::Current().ContentFolder() + "/" + path).rdbuf()))
        throw ContentError(path, "", "is missing, empty or cannot be read");

    // The loader draws whatever it understands of a damaged file and reports nothing, so look for ourselves.
    std::string svg = text.str();
    const std::string_view tag = RootTag(svg);
    if (tag.empty() || svg.find("</svg>") == std::string::npos || svg.find('\0') != std::string::npos)
        throw ContentError(path, "", "is not a complete SVG picture");
    const Vector2 size{ReadSide(path, tag, "width"), ReadSide(path, tag, "height")};
    if (FindAttribute(tag, "viewBox").empty())
        throw ContentError(path, "viewBox", "is missing");
    return {.Size = size, .PixelsPerUnit = pixelsPerUnit, .Svg = std::move(svg)};
}

Bitmap SpriteSource::Rasterize(Vector2Int size) const {
    // The loader scales only in proportion, but it takes the last of repeated attributes.
    const std::string_view tag = RootTag(Svg);
    std::string resized = Svg;
    resized.insert(static_cast<std::size_t>(tag.data() - Svg.data()) + tag.size(),
                   fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));

    const SdlHandle<SDL_RWops, SDL_RWclose> stream(
        SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size())));
    Bitmap pixels = ToBitmap(SdlSurface(IMG_LoadSVG_RW(stream.get())));
    return pixels.IsEmpty() ? Bitmap(1, 1) : std::move(pixels);
}

} // namespace Halvik::Engine
