/*
 * Opens an SDL window with its renderer and canvas, and answers for its size, scale and density.
 * Open makes the window, then a renderer on it, and builds the Window only once both exist.
 * Callers draw on the canvas, and Present shows the result and ends the canvas's frame.
 */
#include "platform/sdl/window.h"

#include <spdlog/spdlog.h>

namespace Sdl {
namespace {

constexpr float kDefaultDotsPerInch = 160.0f;

// Unless headless, an accelerated renderer synchronised to the display is tried first; the result
// is null only when the software renderer fails too.
RendererHandle MakeRenderer(SDL_Window& window, bool headless) {
    if (!headless) {
        if (RendererHandle accelerated{SDL_CreateRenderer(
                &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
            return accelerated;
        }
        spdlog::warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    return RendererHandle{SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)};
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    WindowHandle window{SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                         flags)};
    if (!window) {
        spdlog::error("Could not open the window: {}", SDL_GetError());
        return nullptr;
    }
    RendererHandle renderer = MakeRenderer(*window, settings.headless);
    if (!renderer) {
        spdlog::error("Could not make a renderer: {}", SDL_GetError());
        // The local handle closes the window on this early return.
        return nullptr;
    }
    return std::unique_ptr<Window>(
        new Window(std::move(window), std::move(renderer), settings.headless, settings.fonts));
}

// The canvas is built on *renderer_, so renderer_ must be declared before canvas_: members are
// initialised in the order of their declaration, not of this list.
Window::Window(WindowHandle window, RendererHandle renderer, bool headless, FontFiles fonts)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      canvas_(std::make_unique<Canvas>(*renderer_, std::move(fonts))),
      headless_(headless) {}

void Window::Present() {
    SDL_RenderPresent(renderer_.get());
    canvas_->EndFrame();
}

int Window::Width() const {
    return static_cast<int>(canvas_->Size().x);
}

int Window::Height() const {
    return static_cast<int>(canvas_->Size().y);
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    // 1440 pixels over 720 points give 2; a width of 0 points falls back to 1 instead of dividing
    // by zero.
    return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.0f;
}

float Window::DotsPerInch() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // No display, a failed query and a density of zero or less are all treated alike.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
        diagonal <= 0.0f) {
        return kDefaultDotsPerInch;
    }
    return diagonal;
}

// SDL takes the size in points: at a scale of 2, 720 by 1280 pixels become 360 by 640. Fractions
// of a point are cut off.
void Window::Resize(int width, int height) {
    const float scale = PixelsPerPoint();
    SDL_SetWindowSize(window_.get(), static_cast<int>(static_cast<float>(width) / scale),
                      static_cast<int>(static_cast<float>(height) / scale));
}

void Window::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace Sdl
