/*
 * Clears the canvas to the main camera's background, or black without a camera, then collects the
 * drawables in tree order, sorts them and draws them with one shared context.
 */
#include "platform/engine/view/scene_drawer.h"

#include <algorithm>
#include <vector>

#include "platform/engine/view/camera.h"
#include "platform/engine/view/drawable.h"
#include "platform/engine/view/tree_walk.h"

namespace Engine {

Sdl::Colour ToCanvasColour(Color colour, float alpha) {
    // Adding a half before the cut rounds to the nearest byte: 0.5 gives 128. Clamping first keeps
    // values outside 0 to 1 from overflowing the byte.
    auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a * alpha)};
}

Sdl::Rect ToCanvasRect(const Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

void SceneDrawer::Draw(Sdl::Canvas& canvas) {
    const CameraView camera = CameraView::Of(world_);
    const Camera* main = Camera::Main(world_);
    canvas.Clear(ToCanvasColour(main != nullptr ? main->backgroundColor : Color{0, 0, 0, 1}));
    std::vector<Drawable*> drawables;
    ForEachInTreeOrder<Component>(world_, [&](Component& component) {
        if (auto* drawable = dynamic_cast<Drawable*>(&component)) drawables.push_back(drawable);
    });
    // World drawables come first, then lower orders before higher. The sort must be stable, since
    // equal orders rely on the tree order they were collected in.
    std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable* a, const Drawable* b) {
        if (a->Layer() != b->Layer()) return a->Layer() == DrawLayer::World;
        return a->SortingOrder() < b->SortingOrder();
    });
    DrawContext context{canvas, camera};
    for (Drawable* drawable : drawables) drawable->Draw(context);
}

}  // namespace Engine
