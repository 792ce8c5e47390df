#pragma once
// Where the image resource of a name lies: PNG or SVG under resources/, named without ending.
#include <string>
#include <string_view>

namespace Engine {

class Resources;

// A missing image still gets a path, so that the canvas warns about it once and draws its
// placeholder.
[[nodiscard]] std::string ImagePath(const Resources& resources, std::string_view name);

// Remembers the path of the last name asked for, so that a frame costs no file look-up.
class ImagePathCache {
public:
    [[nodiscard]] const std::string& Get(const Resources& resources, const std::string& name);

private:
    std::string name_;
    std::string path_;
    bool resolved_ = false;
};

}  // namespace Engine
