#pragma once
// The interface's layout pass and the geometry of interface objects.
//
// Units: an interface object's rectangle is measured in reference units of its root canvas,
// from the canvas's bottom-left corner with y up (offsets of rectangle transforms are in
// the same units); window pixels are those units times the canvas's scale factor, with y
// turned down from the top-left corner. Inside the interface, an object's local scale scales
// its rectangle and everything below it about its pivot; rotations are not applied.
//
// Every frame, after LateUpdate, the pass walks the active tree: layout controllers place
// their children (see layout_controller.h), and every interface object's world position is
// set to its pivot point in reference units (z kept), so its transform tells where it
// stands. World objects outside canvases are left alone.
#include <cstdint>
#include <deque>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/world.h"

namespace Engine {

class Canvas;
class LayoutController;
class RectMask;

class InterfaceLayout final : public WorldService {
public:
    explicit InterfaceLayout(World& world);

    // The pass; the frame step runs it, tests and tools may run it between frames.
    void Run();

    // The object's rectangle in reference units; none outside canvases. Computed from the
    // rectangle transforms as they are, so it is exact after the pass of the frame.
    [[nodiscard]] std::optional<Rect> CanvasRectOf(const GameObject& object) const;
    // The same in window pixels: x right and y down from the window's top-left corner.
    [[nodiscard]] std::optional<Rect> ScreenRectOf(const GameObject& object) const;
    // How much the local scales of the object and of those above it inside its canvas scale
    // its rectangle (1 outside canvases).
    [[nodiscard]] Vector2 ScaleOf(const GameObject& object) const;
    // Pixels per reference unit of the object's root canvas (1 outside canvases).
    [[nodiscard]] float ScaleFactorOf(const GameObject& object) const;
    // An engine screen point (pixels, y up) in the reference units of the object's canvas.
    [[nodiscard]] Vector2 ScreenToCanvas(const GameObject& object, Vector2 screenPoint) const;
    // Canvas::RootOf and Canvas::NearestOf, and the object's own mask.
    [[nodiscard]] const Canvas* RootCanvasOf(const GameObject& object) const;
    [[nodiscard]] const Canvas* NearestCanvasOf(const GameObject& object) const;
    [[nodiscard]] const RectMask* MaskOf(const GameObject& object) const;
    // GroupAlpha.
    [[nodiscard]] float GroupAlphaOf(const GameObject& object) const;

private:
    // Where an object's rectangle lies: its rectangle in the frame it shares with its parent,
    // and the map of that frame into canvas units (offset + scale * point).
    struct Placement {
        Rect local;
        Vector2 offset;
        Vector2 scale{1.0f, 1.0f};
        [[nodiscard]] Rect InCanvas() const;
        [[nodiscard]] Vector2 PivotInCanvas(const GameObject& object) const;
    };

    // What the drawing of one frame asks about every object and its parents again and again.
    // Nothing moves while the scene is drawn: the answers are kept from the drawer's start to
    // its end (see SceneDrawer::WhileDrawing) and computed afresh at any other time.
    struct Remembered {
        bool placed = false;
        std::optional<Placement> placement;
        bool looked = false;
        const Canvas* own = nullptr;
        const Canvas* root = nullptr;
        const Canvas* nearest = nullptr;
        const RectMask* mask = nullptr;
        bool groups = false;                  // a canvas group is on the object
        const GameObject* grouped = nullptr;  // the nearest object with one, itself included
        bool screened = false;
        std::optional<Rect> screen;
    };

    [[nodiscard]] std::optional<Placement> PlacementOf(const GameObject& object) const;
    [[nodiscard]] std::optional<Placement> ComputePlacement(const GameObject& object) const;
    // The object's entry with its components looked up.
    [[nodiscard]] const Remembered& Looked(const GameObject& object) const;
    [[nodiscard]] std::optional<Rect> ComputeScreenRect(const GameObject& object) const;
    [[nodiscard]] Placement RootPlacement(const GameObject& canvasObject) const;
    [[nodiscard]] static Placement ChildPlacement(const GameObject& child, const Placement& parent);
    void Visit(GameObject& object, const Placement* parent);
    [[nodiscard]] LayoutController* AsController(Component& component);
    [[nodiscard]] Vector2 WindowSize() const;

    World& world_;
    bool remembering_ = false;
    // The entries of one drawing, found through an open-addressing table of their indices
    // that a new generation empties: asked for nearly every object of every frame, where a
    // hash map's nodes were made and freed each time. A deque keeps entries in place while
    // more are added (a parent's below its child's).
    struct Slot {
        const GameObject* object = nullptr;
        std::uint32_t generation = 0;
        std::uint32_t entry = 0;
    };
    [[nodiscard]] Remembered& Remember(const GameObject& object) const;
    void Forget() const;
    [[nodiscard]] std::size_t SlotOf(const GameObject& object) const;
    mutable std::deque<Remembered> remembered_;
    mutable std::uint32_t rememberedCount_ = 0;
    mutable std::vector<Slot> slots_ = std::vector<Slot>(1024);
    mutable std::uint32_t generation_ = 1;
    // The scale factors of the root canvases in this drawing (a power each).
    mutable std::vector<std::pair<const Canvas*, float>> scales_;
    // Which of the kinds Looked asks for each component type is, worked out once per type:
    // comparing types compares their names.
    enum Kind : std::uint8_t { kCanvas = 1, kMask = 2, kGroup = 4 };
    [[nodiscard]] std::uint8_t KindOf(const std::type_info& type) const;
    mutable std::vector<std::pair<const std::type_info*, std::uint8_t>> kinds_;
    std::unordered_map<const std::type_info*, bool> arranges_;
};

}  // namespace Engine
