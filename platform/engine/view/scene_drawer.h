#pragma once
// Draws the world through the main camera and then the interface (see drawable.h).
#include <cstddef>
#include <functional>
#include <typeinfo>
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

    // The component as a drawable, or none; whether a type draws, and where its drawable
    // part lies in it, is worked out once per type.
    [[nodiscard]] Drawable* AsDrawable(Component& component);
    // Where the type is in types_, or the free slot where it goes.
    [[nodiscard]] std::size_t SlotOf(const std::type_info* type) const;

    // A component type and the distance from its start to its drawable part (none when it
    // does not draw): the same for every object of one type, however it inherits.
    struct DrawingType {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool draws = false;
    };

    World& world_;
    std::vector<DrawKey> keys_;  // kept between frames so that sorting allocates nothing
    std::vector<Camera*> cameras_;
    std::vector<std::function<void(bool)>> watches_;
    // Open addressing on the type's address, kept at most half full: looked up for every
    // component of every frame, where a hash map's division and a cast's name comparisons
    // showed.
    std::vector<DrawingType> types_ = std::vector<DrawingType>(64);
    std::size_t typeCount_ = 0;
};

}  // namespace Engine
