#include "platform/engine/view/scene_drawer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeinfo>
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

Sdl::Rect ToCanvasRect(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

namespace {

// Beyond the window by more than its own size: a text running over the edge of its box cannot
// reach into the window either (the off-screen pages of a paged list).
bool FarOutside(const std::optional<Rect>& bounds, const Rect& window) {
    if (!bounds) return false;
    return bounds->x + 2 * bounds->width < window.x ||
           bounds->x - bounds->width > window.x + window.width ||
           bounds->y + 2 * bounds->height < window.y ||
           bounds->y - bounds->height > window.y + window.height;
}

}  // namespace

std::size_t SceneDrawer::SlotOf(const std::type_info* type) const {
    const std::size_t mask = types_.size() - 1;
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4) & mask;
    while (types_[slot].type != nullptr && types_[slot].type != type) slot = (slot + 1) & mask;
    return slot;
}

Drawable* SceneDrawer::AsDrawable(Component& component) {
    const std::type_info* const type = &typeid(component);
    const std::size_t slot = SlotOf(type);
    if (const DrawingType& known = types_[slot]; known.type == type) {
        return known.draws
                   ? reinterpret_cast<Drawable*>(reinterpret_cast<char*>(&component) + known.offset)
                   : nullptr;
    }
    // The cast itself is slow (it compares type names): once per type.
    auto* drawable = dynamic_cast<Drawable*>(&component);
    types_[slot] = {type,
                    drawable != nullptr
                        ? reinterpret_cast<char*>(drawable) - reinterpret_cast<char*>(&component)
                        : 0,
                    drawable != nullptr};
    if (++typeCount_ * 2 > types_.size()) {
        std::vector<DrawingType> known = std::move(types_);
        types_.assign(known.size() * 2, DrawingType{});
        for (const DrawingType& entry : known)
            if (entry.type != nullptr) types_[SlotOf(entry.type)] = entry;
    }
    return drawable;
}

bool SceneDrawer::Draw(Sdl::Canvas& canvas) {
    for (const auto& watch : watches_) watch(true);
    keys_.clear();
    cameras_.clear();
    static_assert(std::is_final_v<Camera>);
    ForEachInTreeOrder<Component>(world_, [&](Component& component) {
        if (typeid(component) == typeid(Camera))
            cameras_.push_back(static_cast<Camera*>(&component));
        if (Drawable* drawable = AsDrawable(component)) {
            keys_.push_back({drawable->Layer() == DrawLayer::Interface, drawable->SortingOrder(),
                             keys_.size(), drawable});
        }
    });
    // The walk met every camera that can be found: the main one is plain unless there are two
    // (finding it again walks the whole scene).
    const Camera* main = cameras_.size() == 1 ? cameras_.front()
                         : cameras_.empty()   ? nullptr
                                              : Camera::Main(world_);
    const CameraView camera = CameraView::Of(world_, main);
    canvas.BeginFrame();
    canvas.Clear(ToCanvasColour(main != nullptr ? main->backgroundColor : Color{0, 0, 0, 1}));
    // The world first, then the interface; by sorting order; ties in tree order.
    std::sort(keys_.begin(), keys_.end(), [](const DrawKey& a, const DrawKey& b) {
        return std::tie(a.interface, a.order, a.treeIndex) <
               std::tie(b.interface, b.order, b.treeIndex);
    });
    const Rect window{0.0f, 0.0f, camera.ScreenWidth(), camera.ScreenHeight()};
    DrawContext context{canvas, camera};
    for (const DrawKey& key : keys_) {
        if (!key.interface || !FarOutside(key.drawable->WindowBounds(camera), window))
            key.drawable->Draw(context);
    }
    for (const auto& watch : watches_) watch(false);
    return canvas.FinishFrame();
}

}  // namespace Engine
