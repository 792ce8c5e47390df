/*
 * Carries text between C++ strings and SDL's clipboard.
 */
#include "platform/sdl/clipboard.h"

#include <SDL2/SDL.h>

#include "platform/log/log.h"

namespace Sdl {

bool SetClipboardText(std::string_view text) {
    // The view need not end in a null, which SDL relies on, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) == 0) return true;
    Engine::Log().warn("the clipboard refused the text: {}", SDL_GetError());
    return false;
}

std::string ClipboardText() {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string copy(text);
    // SDL leaves freeing this buffer to the caller.
    SDL_free(text);
    return copy;
}

}  // namespace Sdl
