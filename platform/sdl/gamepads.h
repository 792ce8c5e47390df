#pragma once
// The gamepads plugged in, through SDL's game controller interface: those there at the start
// and those plugged in later are opened, and closed when they are pulled out. Their buttons and
// sticks then come as events (see events.h).
#include <SDL2/SDL.h>

#include <map>

namespace Sdl {

class Gamepads {
public:
    // Without the game controller subsystem (no joystick support here) there are no pads.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // SDL's device index of a pad just plugged in; a joystick that is no game controller is
    // left alone.
    void Open(int deviceIndex);
    // The instance id of a pad pulled out.
    void Close(SDL_JoystickID instance);
    [[nodiscard]] std::size_t Count() const { return open_.size(); }

private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace Sdl
