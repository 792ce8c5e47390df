/*
 * Opens a font the first time a weight and pixel size are asked for and hands out the same pointer
 * afterwards; the cache keeps ownership.
 */
#include "platform/sdl/fonts.h"

#include "platform/log/log.h"

namespace Sdl {

TTF_Font* Fonts::Get(bool bold, int pixelSize) {
    const auto key = std::make_pair(bold, pixelSize);
    if (const auto found = fonts_.find(key); found != fonts_.end()) {
        return found->second.get();
    }
    const std::string& path = bold ? files_.bold : files_.regular;
    // Failures are noted by path, not by size, so a missing file is tried and warned about once.
    if (missing_.contains(path)) {
        return nullptr;
    }
    FontHandle font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        Engine::Log().warn("Missing font '{}': {}", path, TTF_GetError());
        missing_.insert(path);
        return nullptr;
    }
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

}  // namespace Sdl
