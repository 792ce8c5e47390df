#pragma once
// Draws the world through the main camera and then the interface (see drawable.h).
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdl/canvas.h"

namespace Engine {

class Camera;
class Drawable;

class SceneDrawer final : public WorldService {
public:
    explicit SceneDrawer(World& world) : world_(world) {}
    // False when the frame shows exactly what the last one did (the picture was left alone).
    bool Draw(Sdl::Canvas& canvas);
    // Called with true before the scene is drawn and with false after it: nothing moves in
    // between, so a service that the drawables ask may keep its answers meanwhile.
    void WhileDrawing(std::function<void(bool drawing)> watch) {
        watches_.push_back(std::move(watch));
    }

private:
    // Where a drawable goes in the drawing order, worked out once per frame.
    struct DrawKey {
        bool interface = false;
        int order = 0;
        std::size_t treeIndex = 0;
        Drawable* drawable = nullptr;
    };

    // The component as a drawable, or none; whether a type draws is worked out once per type.
    [[nodiscard]] Drawable* AsDrawable(Component& component);

    World& world_;
    std::vector<DrawKey> keys_;  // kept between frames so that sorting allocates nothing
    std::vector<Camera*> cameras_;
    std::vector<std::function<void(bool)>> watches_;
    std::unordered_map<const std::type_info*, bool> draws_;
};

}  // namespace Engine
