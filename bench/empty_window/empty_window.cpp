// tangram-empty-window: the empty SDL program the game's window is measured against. It opens
// its window and renderer as the game does (the same Sdl::Window, so the same renderer and vsync
// flags) and, like the game's loop after a frame it presents, clears, presents and goes straight
// on: whatever paces the game's presented frames paces these.
// Usage: tangram-empty-window WIDTHxHEIGHT SECONDS; prints "FRAMES SECONDS".
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/sdl/events.h"
#include "platform/sdl/system.h"
#include "platform/sdl/window.h"

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    double seconds = 0.0;
    if (argc != 3 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        std::sscanf(argv[2], "%lf", &seconds) != 1 || width <= 0 || height <= 0 ||
        !(seconds > 0.0)) {
        std::cerr << "usage: tangram-empty-window WIDTHxHEIGHT SECONDS\n";
        return 2;
    }
    const auto sdl = Sdl::System::Start(false);
    Sdl::WindowSettings settings;
    settings.title = "Empty";
    settings.width = width;
    settings.height = height;
    const auto window = sdl ? Sdl::Window::Open(settings) : nullptr;
    if (!window) {
        std::cerr << "tangram-empty-window: no window\n";
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    long frames = 0;
    bool running = true;
    while (running && Clock::now() < end) {
        for (const Sdl::Event& event : Sdl::PollEvents(*window))
            if (std::holds_alternative<Sdl::QuitRequested>(event)) running = false;
        window->GetCanvas().Clear({30, 36, 51, 255});
        window->Present();
        ++frames;
    }
    std::cout << frames << ' ' << std::chrono::duration<double>(Clock::now() - start).count()
              << '\n';
    return 0;
}
