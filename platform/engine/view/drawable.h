#pragma once
// What draws. A component that shows something also derives from Drawable; the scene drawer
// walks the tree, draws the world's drawables by sorting order (ties in tree order) and then
// the interface's, canvas by canvas in tree order, so later siblings cover earlier ones.
#include <optional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/sdl/canvas.h"

namespace Engine {

class CameraView;

enum class DrawLayer { World, Interface };

struct DrawContext {
    Sdl::Canvas& canvas;
    const CameraView& camera;
    float alpha = 1.0f;  // from enclosing canvas groups
};

class Drawable {
public:
    virtual ~Drawable() = default;

    virtual void Draw(DrawContext& context) = 0;
    [[nodiscard]] virtual DrawLayer Layer() const { return DrawLayer::World; }
    // Higher draws later, on top. Interface drawables give their canvas's order.
    [[nodiscard]] virtual int SortingOrder() const { return 0; }
    // Window pixels covered, when known (shown by the control protocol's dump).
    [[nodiscard]] virtual std::optional<Rect> WindowBounds(const CameraView& /*camera*/) const {
        return std::nullopt;
    }
    // The text it shows, if it shows one.
    [[nodiscard]] virtual std::optional<std::string> ShownText() const { return std::nullopt; }
};

// Engine colours are floats from 0 to 1; the canvas takes bytes.
[[nodiscard]] Sdl::Colour ToCanvasColour(Color colour, float alpha = 1.0f);
[[nodiscard]] Sdl::Rect ToCanvasRect(const Rect& rect);

}  // namespace Engine
