/*
 * Opens an SDL window, gathers its input and presents a letterboxed picture. The constructor
 * settles the size and the aspect, which then stays fixed. Open creates the window, then its
 * output, then the paint context, and must come before Poll and Draw. Those two work out the
 * letterbox from the current size each time, so a resize needs no handling here. The signal
 * handler shares just one flag with Poll, which turns it into a quit event.
 */
#include "engine/platform/window.h"

#include "engine/render/backend/paint_context.h"
#include "engine/render/backend/scene_drawing.h"
#include "engine/render/backend/sdl_surface.h"
#include "engine/render/backend/window_output.h"
#include "engine/render/font.h"
#include "engine/runtime.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Halvik::Engine {
namespace {

/// The game is laid out for landscape screens between these shapes.
constexpr float NarrowestAspect = 4.0f / 3;
constexpr float WidestAspect = 32.0f / 9;
constexpr Vector2Int IconSize{128, 128};

// A signal can arrive in the middle of almost anything, so the handler only sets a flag of the
// type the standard provides for this, and Poll acts on it later.
volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int /*signal*/) {
    quitSignalled = 1;
}

/// Pictures of several megabytes come and go as the camera zooms; by default the allocator would hoard their memory.
void ReturnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

[[noreturn]] void FailToOpen() {
    throw std::runtime_error(fmt::format("Cannot open a window; is there a display? ({})", SDL_GetError()));
}

/// SDL's video and events, for as long as it lives.
class VideoSystem {
public:
    VideoSystem() {
        // Hints are set before SDL_Init, which already acts on some of them. This one keeps SDL
        // from putting its own handlers for SIGINT and SIGTERM in the place of OnQuitSignal.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise SDL would report a touch a second time, as a mouse event.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that gives the window focus also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            FailToOpen();
        // On desktops SDL 2 turns text input on together with video.
        SDL_StopTextInput();
    }

    ~VideoSystem() {
        SDL_Quit();
    }
    // A copy's destructor would shut SDL down a second time.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

Vector2 ToVector(SDL_Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The largest centred area of that shape.
SDL_Rect Letterbox(SDL_Point window, float aspect) {
    // Each side is the smaller of the window's own and the one the other side allows. For 1000 by
    // 1000 at 4:3, the width is min(1000, 1333) = 1000 and the height min(1000, 750) = 750, placed
    // at (0, 125).
    const int width = std::min(window.x, static_cast<int>(std::lround(static_cast<float>(window.y) * aspect)));
    const int height = std::min(window.y, static_cast<int>(std::lround(static_cast<float>(window.x) / aspect)));
    return {(window.x - width) / 2, (window.y - height) / 2, width, height};
}

EventTranslator::Layout LayoutOf(SDL_Window& window, float aspect) {
    SDL_Point size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    const Vector2 whole = ToVector(size);
    // The same letterbox as fractions of the window: 1000 by 1000 at 4:3 gives 1 by 0.75, centred
    // on (0.5, 0.5).
    const Vector2 picture{std::min(1.0f, whole.y * aspect / whole.x), std::min(1.0f, whole.x / aspect / whole.y)};
    return {whole, Rect::FromCenter(Vector2::One / 2, picture), Runtime::Current().ScreenSize()};
}

} // namespace

// The order of the members matters, since they are destroyed from last to first: the context and
// the output go before the window, and SDL itself shuts down last.
struct Window::Native {
    VideoSystem Video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> Handle;
    std::unique_ptr<WindowOutput> Output;
    std::optional<PaintContext> Context;
};

Window::Window(Setup setup) : _setup(std::move(setup)) {
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    ReturnLargeBlocksToTheSystem();

    SDL_Point size{_setup.Size.x, _setup.Size.y};
    if (_setup.Fullscreen) {
        // The desktop's size can be asked for only once SDL's video runs, so fullscreen starts it
        // here and not in Open. If the query fails, the size from the setup stays.
        _native = std::make_unique<Native>();
        if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(0, &desktop) == 0)
            size = {desktop.w, desktop.h};
    }
    _setup.Size = {size.x, size.y};
    // A square window has the shape 1, which is raised to 4:3; the picture then gets bars above
    // and below.
    _aspect = Clamp(ToVector(size).x / ToVector(size).y, NarrowestAspect, WidestAspect);
}

// Defined here because the unique_ptr can delete a Native only where that type is complete.
Window::~Window() = default;

void Window::Open(const Sprite& icon) {
    // A missing font should stop the start, and not fail in every frame.
    Font::Ascent();
    // For fullscreen, the constructor has already made it.
    if (!_native)
        _native = std::make_unique<Native>();
    // The window stays hidden until its output, context and icon are in place; SDL_ShowWindow
    // comes last.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (_setup.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(_setup.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          _setup.Size.x, _setup.Size.y, flags);
    if (!window)
        FailToOpen();
    _native->Handle.reset(window);
    _native->Output = WindowOutput::Open(*window);
    _native->Context.emplace(_native->Output->Device(), Sharpening::InBackground);

    if (icon.Exists())
        SDL_SetWindowIcon(window, ViewAsSurface(icon.Source()->Rasterize(IconSize)).get());
    SDL_ShowWindow(window);
}

std::vector<InputEvent> Window::Poll() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The layout is measured for each event, not once per Poll. Events without a translation
        // are dropped.
        if (const auto translated = _translator.Translate(event, LayoutOf(*_native->Handle, _aspect)))
            events.push_back(*translated);
    }
    // The flag is never cleared, so every later Poll asks to quit again.
    if (quitSignalled != 0)
        events.emplace_back(QuitEvent{});
    return events;
}

void Window::Draw() {
    if ((SDL_GetWindowFlags(_native->Handle.get()) & SDL_WINDOW_MINIMIZED) != 0)
        return;
    WindowOutput& output = *_native->Output;
    const SDL_Rect area = Letterbox(output.Size(), _aspect);
    // A window without width or height leaves no area to draw in.
    if (SDL_RectEmpty(&area))
        return;
    output.BeginFrame(area);
    DrawScreen(*_native->Context);
    output.Present();
}

} // namespace Halvik::Engine
