#pragma once

#include "engine/math/vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Halvik::Engine {

class Bitmap;
class ContentNode;
struct SpriteSource;

/// A handle to a picture, cheap to make and to copy. Its file is read when first needed; a picture that is missing or
/// broken is warned about once, has no size and draws nothing.
class Sprite {
public:
    /// The scale of world art.
    static constexpr float PixelsPerUnit = 64;

    /// No picture.
    Sprite() = default;
    /// The name is the path under the content's art folder, without ".svg". An empty name gives no picture.
    explicit Sprite(std::string name);
    /// A picture made while the game runs.
    Sprite(Bitmap pixels, float pixelsPerUnit);

    /// The sprite named by a text in a content file. Throws a ContentError unless it exists and is sound.
    static Sprite Read(const ContentNode& name);
    /// Throws a ContentError for the first broken picture in the art folder. Gives back the names of those that nothing
    /// had read before.
    static std::vector<std::string> CheckAll();

    explicit operator bool() const { return _handle != nullptr; }
    const std::string& Name() const;
    /// Whether there is a sound picture of that name.
    bool Exists() const;
    /// Throws a ContentError that names the file unless it exists and is sound.
    void Check() const;

    /// As authored, in pixels.
    Vector2 Size() const;
    Vector2 WorldSize() const;

    /// For the renderer. Null when there is nothing to draw.
    std::shared_ptr<const SpriteSource> Source() const;

    friend bool operator==(const Sprite& a, const Sprite& b);

private:
    struct Handle;

    std::shared_ptr<Handle> _handle;
};

} // namespace Halvik::Engine
