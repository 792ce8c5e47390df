/*
 * Turns an image name into a file path through Resources and keeps the last answer.
 */
#include "platform/engine/rendering/image_resource.h"

#include "platform/engine/resources.h"

namespace Engine {

std::string ImagePath(const Resources& resources, std::string_view name) {
    if (const auto found = resources.Locate(name, {".png", ".svg", ""})) return found->string();
    return (resources.Root() / (Resources::NormalizedName(name) + ".png")).string();
}

const std::string& ImagePathCache::Get(const Resources& resources, const std::string& name) {
    // The flag makes the first call resolve even an empty name, which would otherwise equal the
    // initial name_.
    if (!resolved_ || name != name_) {
        name_ = name;
        path_ = ImagePath(resources, name);
        resolved_ = true;
    }
    return path_;
}

}  // namespace Engine
