#pragma once

#include "engine/platform/event_translator.h"
#include "engine/render/sprite.h"

namespace Halvik::Engine {

/// The game's window: the source of its input and the place of its picture. The picture keeps the shape it started
/// with, between black bars if need be. There is one at a time; it takes over SIGINT and SIGTERM as requests to quit.
class Window final : public IInputSource {
public:
    struct Setup {
        std::string Title{};
        Vector2Int Size{1280, 720};
        bool Fullscreen = false;
    };

    /// Nothing appears until Open. Throws when it is to fill a display and there is none.
    explicit Window(Setup setup);
    ~Window() override;

    /// The picture's width over its height.
    float Aspect() const { return _aspect; }

    /// Throws when there is no display or no font. An icon that does not exist is left out.
    void Open(const Sprite& icon);

    // These two need the window open and a runtime running.

    std::vector<InputEvent> Poll() override;
    void Draw();

private:
    struct Native;

    Setup _setup;
    std::unique_ptr<Native> _native;
    float _aspect;
    EventTranslator _translator;
};

} // namespace Halvik::Engine
