#pragma once
// Images by file path (PNG, SVG and whatever else SDL_image reads), loaded once. A file that
// cannot be read gives one warning naming it and a magenta and black checker in its place,
// so the gap is visible on screen and in screenshots; so does one that declares more pixels
// than memory would hold (image_size.h).
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/sdl/texture.h"

namespace Sdl {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The reference stays valid as long as the cache.
    [[nodiscard]] const Texture& Get(const std::string& path);
    [[nodiscard]] bool IsPlaceholder(const Texture& texture) const;

private:
    [[nodiscard]] const Texture& Placeholder();

    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Texture> images_;
    std::unordered_set<std::string> missing_;
    std::optional<Texture> placeholder_;  // made the first time an image is missing
};

}  // namespace Sdl
