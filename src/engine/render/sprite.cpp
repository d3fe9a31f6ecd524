/*
 * Resolves sprite names to pictures through a gallery local to the runtime, which tries each file
 * once and remembers a failure as well. Copies of a Sprite share one Handle with a weak reference
 * to the source; Source() takes it from the gallery again once it has expired. Sprites made from a
 * Bitmap bypass the gallery and keep their pixels alive themselves. For a broken file Read and
 * Check throw, while Source warns and gives null.
 */
#include "engine/render/sprite.h"

#include "engine/content/content_node.h"
#include "engine/log/log.h"
#include "engine/render/backend/sprite_source.h"
#include "engine/runtime.h"

#include <filesystem>
#include <map>
#include <set>
#include <utility>

namespace Halvik::Engine {
namespace {

constexpr std::string_view ArtFolder = "art";

/// The outcome of reading one file.
struct Picture {
    std::shared_ptr<const SpriteSource> Source;
    std::optional<ContentError> Problem;
    bool HasWarned = false;
};

struct Gallery {
    std::map<std::string, Picture> ByName;
};

// The entry is added before the file is read, so a failed read is not repeated. The reference
// stays valid as the gallery grows, because a std::map does not move its elements.
Picture& Load(const std::string& name) {
    const auto [entry, isNew] = RuntimeLocal<Gallery>().ByName.try_emplace(name);
    Picture& picture = entry->second;
    if (isNew) {
        try {
            picture.Source = std::make_shared<SpriteSource>(
                SpriteSource::LoadSvg(fmt::format("{}/{}.svg", ArtFolder, name), Sprite::PixelsPerUnit));
        } catch (const ContentError& problem) {
            picture.Problem = problem;
        }
    }
    return picture;
}

} // namespace

struct Sprite::Handle {
    std::string Name;
    /// Files belong to the runtime that read them, and a sprite may outlive it.
    std::weak_ptr<const SpriteSource> Source{};
    // Set only for pictures made from a Bitmap. The weak Source alone would let their pixels go
    // when the constructor ends.
    std::shared_ptr<const SpriteSource> OwnPixels{};
};

Sprite::Sprite(std::string name) {
    if (!name.empty())
        _handle = std::make_shared<Handle>(Handle{std::move(name)});
}

Sprite::Sprite(Bitmap pixels, float pixelsPerUnit) {
    if (pixels.IsEmpty())
        return;
    const Vector2 size{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    const auto source = std::make_shared<const SpriteSource>(
        SpriteSource{.Size = size, .PixelsPerUnit = pixelsPerUnit, .Pixels = std::move(pixels)});
    _handle = std::make_shared<Handle>(Handle{"", source, source});
}

Sprite Sprite::Read(const ContentNode& name) {
    const Picture& picture = Load(name.String());
    if (picture.Problem)
        name.Fail(picture.Problem->what());
    return Sprite(name.String());
}

std::vector<std::string> Sprite::CheckAll() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Runtime::Current().ContentFolder()) / ArtFolder;
    if (std::error_code ignored; !fs::is_directory(folder, ignored))
        throw ContentError(ArtFolder, "", "is missing");

    // The sorted set makes the first broken picture the same one whatever order the directory is
    // listed in.
    std::set<fs::path> names;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".svg")
            names.insert(file.lexically_relative(folder).replace_extension());
    }
    std::vector<std::string> unread;
    for (const fs::path& name : names) {
        const Sprite sprite(name.generic_string());
        // This has to come before Check, which loads the picture and so adds its name to the
        // gallery.
        if (!RuntimeLocal<Gallery>().ByName.contains(sprite.Name()))
            unread.push_back(sprite.Name());
        sprite.Check();
    }
    return unread;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _handle ? _handle->Name : none;
}

bool Sprite::Exists() const {
    // Own pixels are tested first, since such a sprite has no name to load a file by.
    return _handle && (_handle->OwnPixels || Load(Name()).Source);
}

void Sprite::Check() const {
    if (!Exists())
        throw Load(Name()).Problem.value();
}

Vector2 Sprite::Size() const {
    const auto source = Source();
    return source ? source->Size : Vector2::Zero;
}

Vector2 Sprite::WorldSize() const {
    const auto source = Source();
    return source ? source->Size / source->PixelsPerUnit : Vector2::Zero;
}

std::shared_ptr<const SpriteSource> Sprite::Source() const {
    if (!_handle)
        return nullptr;
    if (auto known = _handle->Source.lock())
        return known;
    Picture& picture = Load(Name());
    // HasWarned sits in the gallery entry, so sprites that share a name share one warning.
    if (picture.Problem && !std::exchange(picture.HasWarned, true))
        Log::Warning("{}", picture.Problem->what());
    _handle->Source = picture.Source;
    return picture.Source;
}

bool operator==(const Sprite& a, const Sprite& b) {
    // Bitmap sprites all have an empty name, so they are equal only if they share a handle.
    return a._handle == b._handle || (!a.Name().empty() && a.Name() == b.Name());
}

} // namespace Halvik::Engine
