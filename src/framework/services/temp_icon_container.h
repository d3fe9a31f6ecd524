#pragma once

#include "engine/render/sprite.h"

namespace Halvik::Lite::Build {

/// The asset that holds the icon of a build that has none of its own yet.
class TempIconContainer {
public:
    explicit TempIconContainer(Sprite tempIcon) : _tempIcon(std::move(tempIcon)) {}

    const Sprite& TempIcon() const { return _tempIcon; }

private:
    Sprite _tempIcon;
};

} // namespace Halvik::Lite::Build
