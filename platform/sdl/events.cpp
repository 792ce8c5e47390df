/*
 * Turns SDL's events into the game's own Event values. PollEvents drains the queue and hands each
 * event to Translate, which picks the union member matching event.type and leaves the work to a
 * small helper, or returns nothing to drop the event. Mouse and finger helpers both produce
 * Input::RawEvent pointers in window pixels, but they start from different units, so EventScale
 * travels with them. Each mouse helper filters out the events SDL makes up from touches, or one
 * touch would arrive as two pointers.
 */
#include "platform/sdl/events.h"

#include "platform/sdl/window.h"

namespace Sdl {
namespace {

// Kept as a double: past 16384 seconds a float could only step by about 2 milliseconds.
double Seconds(Uint32 milliseconds) {
    return static_cast<double>(milliseconds) / 1000.0;
}

// Mouse positions come in points, so at 2 pixels per point (100, 50) becomes (200, 100).
Geometry::Vector2 MousePoint(int x, int y, const EventScale& scale) {
    return {static_cast<float>(x) * scale.pixelsPerPoint,
            static_cast<float>(y) * scale.pixelsPerPoint};
}

// Finger positions run from 0 to 1 across the window and the scale's width is in pixels already:
// 0.5 of 800 gives 400, with no pixelsPerPoint to apply.
Geometry::Vector2 TouchPoint(const SDL_TouchFingerEvent& finger, const EventScale& scale) {
    return {finger.x * static_cast<float>(scale.width),
            finger.y * static_cast<float>(scale.height)};
}

std::optional<Event> Button(const SDL_MouseButtonEvent& button, const EventScale& scale) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return std::nullopt;
    }
    const Geometry::Vector2 at = MousePoint(button.x, button.y, scale);
    const double time = Seconds(button.timestamp);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        return Input::RawEvent{Input::PointerDown{Input::kMousePointer, at, time}};
    }
    // Translate sends only presses and releases here, so what is not a press is a release.
    return Input::RawEvent{Input::PointerUp{Input::kMousePointer, at, time}};
}

std::optional<Event> Motion(const SDL_MouseMotionEvent& motion, const EventScale& scale) {
    if (motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    return Input::RawEvent{Input::PointerMoved{
        Input::kMousePointer, MousePoint(motion.x, motion.y, scale), Seconds(motion.timestamp)}};
}

std::optional<Event> Wheel(const SDL_MouseWheelEvent& wheel, const EventScale& scale) {
    if (wheel.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
    }
    // A flipped wheel reports its turn with the sign reversed; the factor undoes that, so a
    // preciseY of -1.5 becomes 1.5.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return Input::RawEvent{Input::WheelTurned{MousePoint(wheel.mouseX, wheel.mouseY, scale),
                                              wheel.preciseY * flip, Seconds(wheel.timestamp)}};
}

std::optional<Event> Finger(const SDL_TouchFingerEvent& finger, const EventScale& scale) {
    // SDL's finger id serves as the pointer id, which keeps several fingers apart.
    const Input::PointerId id = finger.fingerId;
    const Geometry::Vector2 at = TouchPoint(finger, scale);
    const double time = Seconds(finger.timestamp);
    switch (finger.type) {
        case SDL_FINGERDOWN:
            return Input::RawEvent{Input::PointerDown{id, at, time}};
        case SDL_FINGERMOTION:
            return Input::RawEvent{Input::PointerMoved{id, at, time}};
        default:
            return Input::RawEvent{Input::PointerUp{id, at, time}};
    }
}

std::optional<Event> Key(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
        // A held key repeats; dropping the repeats makes one hold give one BackPressed.
        if (key.repeat != 0) {
            return std::nullopt;
        }
        return Input::RawEvent{Input::BackPressed{Seconds(key.timestamp)}};
    }
    return KeyPressed{code, SDL_GetKeyName(code), key.repeat != 0};
}

std::optional<Event> WindowChange(const SDL_WindowEvent& window, const EventScale& scale) {
    if (window.event == SDL_WINDOWEVENT_EXPOSED) return WindowExposed{};
    if (window.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
        return std::nullopt;
    }
    // SDL gives the new size in points. The casts cut fractions off, so 801 points at 1.5 give
    // 1201 pixels.
    return WindowResized{static_cast<int>(static_cast<float>(window.data1) * scale.pixelsPerPoint),
                         static_cast<int>(static_cast<float>(window.data2) * scale.pixelsPerPoint)};
}

}  // namespace

std::optional<Event> Translate(const SDL_Event& event, const EventScale& scale) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Button(event.button, scale);
        case SDL_MOUSEMOTION:
            return Motion(event.motion, scale);
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel, scale);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return Finger(event.tfinger, scale);
        case SDL_KEYDOWN:
            return Key(event.key);
        case SDL_TEXTINPUT:
            // Copied into a string, since the text lives inside the event, which the next poll
            // overwrites.
            return TextEntered{event.text.text};
        case SDL_WINDOWEVENT:
            return WindowChange(event.window, scale);
        case SDL_QUIT:
            return QuitRequested{};
        case SDL_CONTROLLERBUTTONDOWN: {
            const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button));
            // A button SDL has no name for gives null, from which no string may be built.
            if (name == nullptr) return std::nullopt;
            return PadButton{name};
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name = SDL_GameControllerGetStringForAxis(
                static_cast<SDL_GameControllerAxis>(event.caxis.axis));
            if (name == nullptr) return std::nullopt;
            return PadAxis{name, static_cast<float>(event.caxis.value) / 32767.0f};
        }
        case SDL_CONTROLLERDEVICEADDED:
            return PadAdded{event.cdevice.which};
        case SDL_CONTROLLERDEVICEREMOVED:
            return PadRemoved{event.cdevice.which};
        default:
            return std::nullopt;
    }
}

std::vector<Event> PollEvents(const Window& window) {
    // Read once, so all events of one batch share the same scale.
    const EventScale scale{window.PixelsPerPoint(), window.Width(), window.Height()};
    std::vector<Event> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (auto translated = Translate(event, scale)) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

}  // namespace Sdl
