/*
 * Opens and closes SDL game controllers, holding them by instance id: device indices shift as pads
 * come and go, while an instance id stays with its pad until it is pulled out.
 */
#include "platform/sdl/gamepads.h"

#include "platform/log/log.h"

namespace Sdl {

Gamepads::Gamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Engine::Log().info("no gamepads: {}", SDL_GetError());
        return;
    }
    // Set before the loop, as Open returns at once without it.
    started_ = true;
    // The pads already plugged in arrive as "added" events too; opening twice is harmless.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) Open(index);
}

Gamepads::~Gamepads() {
    for (const auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    // Comes after the pads are closed, and only when the start succeeded, since SDL counts starts
    // and quits of a subsystem.
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int deviceIndex) {
    if (!started_ || SDL_IsGameController(deviceIndex) == SDL_FALSE) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // Stops a second open of the same pad, whose extra reference Close would not release.
    if (open_.contains(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (pad == nullptr) {
        Engine::Log().warn("the gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    Engine::Log().info("gamepad plugged in: {}", SDL_GameControllerName(pad));
    open_[id] = pad;
}

void Gamepads::Close(SDL_JoystickID instance) {
    const auto found = open_.find(instance);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
}

}  // namespace Sdl
