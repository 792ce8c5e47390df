#pragma once
// The game's window and its canvas. On screen: a resizable, high-DPI aware window with an
// accelerated renderer (software if none is available). Headless (System started headless):
// a hidden window of the offscreen video driver drawn by the software renderer, so a
// screenshot shows what a player would see.
#include <memory>
#include <string>

#include "platform/sdl/canvas.h"
#include "platform/sdl/handles.h"

namespace Sdl {

struct WindowSettings {
    std::string title = "Tangram";
    int width = 720;  // in pixels
    int height = 1280;
    bool headless = false;
    FontFiles fonts;
};

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The size asked for, or when it does not fit into the area (a display's usable part, less the
// window's frame) the largest of the same aspect that does; never smaller than a pixel a side.
[[nodiscard]] WindowSize FitWindowSize(WindowSize wanted, WindowSize area);

class Window {
public:
    // Null, with an error in the log, when SDL cannot make the window or its renderer. On a
    // display the window opens no larger than the display's usable area, in the aspect asked.
    [[nodiscard]] static std::unique_ptr<Window> Open(const WindowSettings& settings);
    // Whether SDL has a display to open windows on (not so with its offscreen or dummy
    // drivers, which it falls back to when there is none).
    [[nodiscard]] static bool HasDisplay();

    [[nodiscard]] Canvas& GetCanvas() { return *canvas_; }
    void Present();

    // Size of the drawing area in pixels.
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Pixels per window coordinate of mouse events: 2 on a high-DPI screen, else 1.
    [[nodiscard]] float PixelsPerPoint() const;
    // 160 when the display reports none (as headless).
    [[nodiscard]] float DotsPerInch() const;
    void Resize(int width, int height);
    // While on, typing arrives as TextEntered (and a phone shows its keyboard).
    void SetTextInput(bool on);
    [[nodiscard]] bool Headless() const { return headless_; }

private:
    Window(WindowHandle window, RendererHandle renderer, bool headless, FontFiles fonts);

    // Declared in destruction order: the canvas's textures go before their renderer.
    WindowHandle window_;
    RendererHandle renderer_;
    std::unique_ptr<Canvas> canvas_;
    bool headless_;
};

}  // namespace Sdl
