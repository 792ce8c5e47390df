#pragma once
// Draws the world through the main camera and then the interface (see drawable.h).
#include "platform/engine/world.h"
#include "platform/sdl/canvas.h"

namespace Engine {

class SceneDrawer final : public WorldService {
public:
    explicit SceneDrawer(World& world) : world_(world) {}
    void Draw(Sdl::Canvas& canvas);

private:
    World& world_;
};

}  // namespace Engine
