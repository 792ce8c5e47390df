#pragma once
// Draws the world through the main camera and then the interface (see drawable.h).
#include <cstddef>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdl/canvas.h"

namespace Engine {

class Drawable;

class SceneDrawer final : public WorldService {
public:
    explicit SceneDrawer(World& world) : world_(world) {}
    // False when the frame shows exactly what the last one did (the picture was left alone).
    bool Draw(Sdl::Canvas& canvas);

private:
    // Where a drawable goes in the drawing order, worked out once per frame.
    struct DrawKey {
        bool interface = false;
        int order = 0;
        std::size_t treeIndex = 0;
        Drawable* drawable = nullptr;
    };

    World& world_;
    std::vector<DrawKey> keys_;  // kept between frames so that sorting allocates nothing
};

}  // namespace Engine
