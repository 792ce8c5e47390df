/*
 * Opens a window, fits it to its display, and pairs it with a renderer and a canvas that draws
 * through it. Open creates them in that order, as each needs the one before, and returns null if
 * the window or the renderer fails. Sizes come in two units: the canvas measures in pixels, SDL's
 * window calls in window coordinates, and PixelsPerPoint is the ratio by which Resize converts.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <string_view>

#include "platform/log/log.h"

namespace Sdl {
namespace {

constexpr float kDefaultDotsPerInch = 160.0f;

// Software is both the headless choice and the fallback; the result is null only if that fails
// too, which Open checks.
RendererHandle MakeRenderer(SDL_Window& window, bool headless) {
    if (!headless) {
        if (RendererHandle accelerated{SDL_CreateRenderer(
                &window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)}) {
            return accelerated;
        }
        Engine::Log().warn("No accelerated renderer ({}); drawing in software", SDL_GetError());
    }
    return RendererHandle{SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE)};
}

// The window opens hidden, is fitted into its display's usable area less its frame (known only
// once it exists), then shown.
void FitToDisplay(SDL_Window& window, WindowSize wanted) {
    const int display = SDL_GetWindowDisplayIndex(&window);
    SDL_Rect usable{};
    // Without usable bounds the window keeps the size it was created with.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Not every platform can report borders; the frame then counts as nothing.
    if (SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    const WindowSize fitted =
        FitWindowSize(wanted, {usable.w - left - right, usable.h - top - bottom});
    if (fitted == wanted) return;
    Engine::Log().info("The window of {}x{} does not fit the display; it opens at {}x{}",
                       wanted.width, wanted.height, fitted.width, fitted.height);
    SDL_SetWindowSize(&window, fitted.width, fitted.height);
    // Centred again, since creation centred it for the wanted size.
    SDL_SetWindowPosition(&window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

}  // namespace

WindowSize FitWindowSize(WindowSize wanted, WindowSize area) {
    if (wanted.width <= area.width && wanted.height <= area.height) return wanted;
    // An area with nothing left, as when the frame takes up the usable bounds, gives no scale to
    // fit by.
    if (area.width < 1 || area.height < 1) return wanted;
    // The tighter side sets the scale: 720x1280 into 1920x1040 gives min(2.67, 0.8125), so
    // 585x1040. The casts truncate, which keeps the result within the area.
    const double scale = std::min(static_cast<double>(area.width) / wanted.width,
                                  static_cast<double>(area.height) / wanted.height);
    return {std::max(1, static_cast<int>(wanted.width * scale)),
            std::max(1, static_cast<int>(wanted.height * scale))};
}

bool Window::HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // Null until SDL's video is initialised, so System::Start has to come first.
    if (driver == nullptr) return false;
    const std::string_view name(driver);
    return name != "offscreen" && name != "dummy" && name != "evdev" &&
           SDL_GetNumVideoDisplays() > 0;
}

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    WindowHandle window{SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                         flags)};
    if (!window) {
        Engine::Log().error("Could not open the window: {}", SDL_GetError());
        return nullptr;
    }
    if (!settings.headless) {
        FitToDisplay(*window, {settings.width, settings.height});
        SDL_ShowWindow(window.get());
    }
    RendererHandle renderer = MakeRenderer(*window, settings.headless);
    if (!renderer) {
        Engine::Log().error("Could not make a renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Window>(
        new Window(std::move(window), std::move(renderer), settings.headless, settings.fonts));
}

// Members initialise in declaration order, so renderer_ is already set when the canvas takes it;
// the parameter has been moved from by then.
Window::Window(WindowHandle window, RendererHandle renderer, bool headless, FontFiles fonts)
    : window_(std::move(window)),
      renderer_(std::move(renderer)),
      canvas_(std::make_unique<Canvas>(*renderer_, std::move(fonts))),
      headless_(headless) {}

// Belongs once at the end of each drawn frame, as it also ends the canvas's frame.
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
    // With no width to divide by, pixels and points count as equal.
    return points > 0 ? static_cast<float>(Width()) / static_cast<float>(points) : 1.0f;
}

float Window::DotsPerInch() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 ||
        diagonal <= 0.0f) {
        return kDefaultDotsPerInch;
    }
    return diagonal;
}

// Takes pixels, while SDL_SetWindowSize takes window coordinates: at 2 pixels per point, 1440x2560
// becomes 720x1280.
void Window::Resize(int width, int height) {
    const float scale = PixelsPerPoint();
    SDL_SetWindowSize(window_.get(), static_cast<int>(static_cast<float>(width) / scale),
                      static_cast<int>(static_cast<float>(height) / scale));
}

// SDL 2 keeps text input as one state for the program, not one per window.
void Window::SetTextInput(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace Sdl
