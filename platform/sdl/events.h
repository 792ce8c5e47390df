#pragma once
// SDL events as the game reads them: pointer, wheel and back-key events for the gesture
// recogniser, and the few window and keyboard events it handles itself. Pointer positions are
// window pixels (mouse coordinates are scaled on high-DPI screens, touch coordinates are
// spread over the window); times are seconds since SDL started.
#include <SDL2/SDL.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/input/raw_event.h"

namespace Sdl {

class Window;

struct WindowResized {
    int width = 0;  // pixels
    int height = 0;
};

struct QuitRequested {};

// The window's picture was lost (uncovered, restored): it must be shown again.
struct WindowExposed {};

// Any key but Escape (which is the back key), for input fields and shortcuts.
struct KeyPressed {
    SDL_Keycode key = SDLK_UNKNOWN;
    std::string name;  // SDL's name, e.g. "Return", "Backspace", "A"
    bool repeat = false;
};

// Typed text, UTF-8.
struct TextEntered {
    std::string text;
};

// A gamepad's button went down, by SDL's name: "a", "b", "x", "y", "back", "start",
// "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", …
struct PadButton {
    std::string name;
};

// A gamepad's stick or trigger moved, by SDL's name ("leftx", "lefty", …), -1 to 1 (a stick's
// y is positive down).
struct PadAxis {
    std::string name;
    float value = 0.0f;
};

// A gamepad was plugged in (SDL's device index) or pulled out (its instance id).
struct PadAdded {
    int deviceIndex = 0;
};
struct PadRemoved {
    SDL_JoystickID instance = 0;
};

using Event = std::variant<Input::RawEvent, WindowResized, QuitRequested, KeyPressed, TextEntered,
                           WindowExposed, PadButton, PadAxis, PadAdded, PadRemoved>;

// What translating needs to know of the window.
struct EventScale {
    float pixelsPerPoint = 1.0f;
    int width = 0;  // pixels
    int height = 0;
};

// Nothing for events the game does not use: other mouse buttons, the mouse events SDL makes
// up from touches (the touches themselves come through), and everything else.
[[nodiscard]] std::optional<Event> Translate(const SDL_Event& event, const EventScale& scale);

// Every event waiting, translated.
[[nodiscard]] std::vector<Event> PollEvents(const Window& window);

}  // namespace Sdl
