/*
 * Turns rectangle transforms into canvas placements and answers where interface objects stand, in
 * reference units or window pixels. Run walks the active tree from its roots and hands each
 * parent's placement down, while the queries climb from an object to its parents. Between the
 * drawer's start and end signals the queries keep their answers in one entry per object, shared by
 * the placement, canvas, mask and group lookups; outside that span they compute afresh. Forget
 * drops the entries at both signals, so an answer from one drawing does not reach the next.
 */
#include "platform/engine/ui/interface_layout.h"

#include <algorithm>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/layout_controller.h"
#include "platform/engine/ui/rect_mask.h"
#include "platform/engine/view/scene_drawer.h"

namespace Engine {

namespace {

Vector2 PivotOf(const GameObject& object) {
    return object.Rect() != nullptr ? object.Rect()->pivot : Vector2{0.5f, 0.5f};
}

Vector2 PointIn(const Rect& rect, Vector2 fraction) {
    return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

}  // namespace

InterfaceLayout::InterfaceLayout(World& world) : world_(world) {
    world_.AddFrameStep(FramePhase::AfterLateUpdate, [this] { Run(); });
    world_.Service<SceneDrawer>().WhileDrawing([this](bool drawing) {
        remembering_ = drawing;
        Forget();
    });
}

Rect InterfaceLayout::Placement::InCanvas() const {
    const Vector2 a{offset.x + scale.x * local.x, offset.y + scale.y * local.y};
    const Vector2 b{offset.x + scale.x * (local.x + local.width),
                    offset.y + scale.y * (local.y + local.height)};
    // A negative scale swaps the corners, so the lower one is picked per axis and the size stays
    // positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 InterfaceLayout::Placement::PivotInCanvas(const GameObject& object) const {
    const Vector2 pivot = PointIn(local, PivotOf(object));
    return {offset.x + scale.x * pivot.x, offset.y + scale.y * pivot.y};
}

Vector2 InterfaceLayout::WindowSize() const {
    return {static_cast<float>(world_.GetScreen().Width()),
            static_cast<float>(world_.GetScreen().Height())};
}

// The object must have a Canvas, as the result of GetComponent is used unchecked. A window 1920
// wide at scale factor 2 gives a root rectangle 960 units wide.
InterfaceLayout::Placement InterfaceLayout::RootPlacement(const GameObject& canvasObject) const {
    const Vector2 window = WindowSize();
    const float scale = canvasObject.GetComponent<Canvas>()->ScaleFactor(window);
    return {{0.0f, 0.0f, window.x / scale, window.y / scale}, {0.0f, 0.0f}, {1.0f, 1.0f}};
}

InterfaceLayout::Placement InterfaceLayout::ChildPlacement(const GameObject& child,
                                                           const Placement& parent) {
    const Rect local = child.Rect() != nullptr ? child.Rect()->Within(parent.local) : parent.local;
    // The child's own scale works about its pivot: canvas(q) = parent(pivot + (q - pivot) * scale).
    const Vector2 pivot = PointIn(local, PivotOf(child));
    // With an unscaled parent, a pivot at x 50 and an own scale of 2, the offset is 50 * (1 - 2) =
    // -50: the pivot maps to -50 + 2 * 50 = 50 and stays put, while x 0 moves out to -50.
    const Vector2 own = child.LocalScale().XY();
    return {local,
            {parent.offset.x + parent.scale.x * pivot.x * (1.0f - own.x),
             parent.offset.y + parent.scale.y * pivot.y * (1.0f - own.y)},
            {parent.scale.x * own.x, parent.scale.y * own.y}};
}

std::optional<InterfaceLayout::Placement> InterfaceLayout::PlacementOf(
    const GameObject& object) const {
    if (!remembering_) return ComputePlacement(object);
    // Entries stay where they are while others are added (the parents' below).
    Remembered& entry = Remember(object);
    // The flag is kept apart from the optional, so that "no placement" is remembered as an answer
    // too.
    if (!entry.placed) {
        entry.placement = ComputePlacement(object);
        entry.placed = true;
    }
    return entry.placement;
}

std::optional<InterfaceLayout::Placement> InterfaceLayout::ComputePlacement(
    const GameObject& object) const {
    // The parent is asked first: a canvas inside a placed object is laid out as its child, and
    // only one with no placed parent fills the window.
    if (object.Parent() != nullptr)
        if (const auto parent = PlacementOf(*object.Parent()))
            return ChildPlacement(object, *parent);
    const bool canvas =
        remembering_ ? Looked(object).own != nullptr : object.GetComponent<Canvas>() != nullptr;
    if (canvas) return RootPlacement(object);
    return std::nullopt;
}

// Gives the slot that holds the object, or the free one where it belongs. The mask needs a table
// size that is a power of two, which 1024 and its doublings are. A slot of an older generation
// counts as free and ends the probing; Remember keeps at least half the slots free, so the loop
// ends.
std::size_t InterfaceLayout::SlotOf(const GameObject& object) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint64_t hash =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&object)) *
        0x9E3779B97F4A7C15ULL;
    std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask;
    while (slots_[slot].generation == generation_ && slots_[slot].object != &object)
        slot = (slot + 1) & mask;
    return slot;
}

InterfaceLayout::Remembered& InterfaceLayout::Remember(const GameObject& object) const {
    const std::size_t slot = SlotOf(object);
    if (slots_[slot].generation == generation_) return remembered_[slots_[slot].entry];
    const std::uint32_t entry = rememberedCount_++;
    if (entry == remembered_.size()) {
        remembered_.emplace_back();
    } else {
        // Entries left from earlier drawings are reused, so they have to be reset before their
        // flags are read.
        remembered_[entry] = Remembered{};
    }
    slots_[slot] = {&object, generation_, entry};
    // Grows once more than half the slots are taken: the 513th entry turns 1024 slots into 2048.
    // The mask changes with the size, so live slots are placed anew and stale ones dropped. The
    // entry indices stay the same, which keeps the result below valid.
    if (static_cast<std::size_t>(rememberedCount_) * 2 > slots_.size()) {
        std::vector<Slot> known = std::move(slots_);
        slots_.assign(known.size() * 2, Slot{});
        for (const Slot& old : known)
            if (old.generation == generation_) slots_[SlotOf(*old.object)] = old;
    }
    return remembered_[entry];
}

// Looks up by the address of the type information, which costs no name comparison. A type met at a
// second address would simply get a second entry with the same kinds.
std::uint8_t InterfaceLayout::KindOf(const std::type_info& type) const {
    for (const auto& [known, kind] : kinds_)
        if (known == &type) return kind;
    const std::uint8_t kind = (type == typeid(Canvas) ? kCanvas : 0) |
                              (type == typeid(RectMask) ? kMask : 0) |
                              (type == typeid(CanvasGroup) ? kGroup : 0);
    kinds_.emplace_back(&type, kind);
    return kind;
}

void InterfaceLayout::Forget() const {
    rememberedCount_ = 0;
    scales_.clear();
    // A new generation makes the slots stale without touching them. When the counter wraps to 0,
    // old slots could match again, so the table is wiped; it restarts at 1 because blank slots
    // carry 0.
    if (++generation_ == 0) {
        std::ranges::fill(slots_, Slot{});
        generation_ = 1;
    }
}

const InterfaceLayout::Remembered& InterfaceLayout::Looked(const GameObject& object) const {
    Remembered& entry = Remember(object);
    if (entry.looked) return entry;
    static_assert(std::is_final_v<Canvas> && std::is_final_v<RectMask> &&
                  std::is_final_v<CanvasGroup>);
    // Both are final: the exact type tells, which is much cheaper than a cast of each.
    std::uint8_t kinds = 0;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        // Named first, so that clang does not warn of a call inside typeid.
        const Component& component = object.ComponentAt(i);
        kinds |= KindOf(typeid(component));
    }
    const bool canvas = (kinds & kCanvas) != 0;
    const bool mask = (kinds & kMask) != 0;
    entry.groups = (kinds & kGroup) != 0;
    entry.own = canvas ? object.GetComponent<Canvas>() : nullptr;
    entry.mask = mask ? object.GetComponent<RectMask>() : nullptr;
    // Climbs to the top of the tree on the first question, then stops at the first parent already
    // looked up. The entry reference survives the entries this adds.
    const Remembered* parent = object.Parent() != nullptr ? &Looked(*object.Parent()) : nullptr;
    entry.grouped = entry.groups ? &object : parent != nullptr ? parent->grouped : nullptr;
    // The topmost canvas wins for the root, the closest for the nearest: below canvas B, itself
    // below canvas A, an object gets root A and nearest B.
    entry.root = parent != nullptr && parent->root != nullptr ? parent->root : entry.own;
    entry.nearest = entry.own != nullptr || parent == nullptr ? entry.own : parent->nearest;
    entry.looked = true;
    return entry;
}

const Canvas* InterfaceLayout::RootCanvasOf(const GameObject& object) const {
    return remembering_ ? Looked(object).root : Canvas::RootOf(object);
}

const Canvas* InterfaceLayout::NearestCanvasOf(const GameObject& object) const {
    return remembering_ ? Looked(object).nearest : Canvas::NearestOf(object);
}

float InterfaceLayout::GroupAlphaOf(const GameObject& object) const {
    if (!remembering_) return GroupAlpha(object);
    // As GroupAlpha multiplies, in the same order, visiting only the objects that have groups.
    float alpha = 1.0f;
    // Jumps from one object with groups to the next above it. Alphas of 0.5 and 0.8 on the way
    // give 0.4. A group that ignores its parents ends the climb only after the other groups on the
    // same object have been multiplied in.
    for (const GameObject* at = Looked(object).grouped; at != nullptr;) {
        bool last = false;
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            auto* group = dynamic_cast<const CanvasGroup*>(&at->ComponentAt(i));
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            alpha *= group->Alpha();
            last = last || group->IgnoreParentGroups();
        }
        if (last || at->Parent() == nullptr) break;
        at = Looked(*at->Parent()).grouped;
    }
    return alpha;
}

const RectMask* InterfaceLayout::MaskOf(const GameObject& object) const {
    return remembering_ ? Looked(object).mask : object.GetComponent<RectMask>();
}

std::optional<Rect> InterfaceLayout::CanvasRectOf(const GameObject& object) const {
    const auto placement = PlacementOf(object);
    if (!placement) return std::nullopt;
    return placement->InCanvas();
}

Vector2 InterfaceLayout::ScaleOf(const GameObject& object) const {
    const auto placement = PlacementOf(object);
    return placement ? placement->scale : Vector2{1.0f, 1.0f};
}

float InterfaceLayout::ScaleFactorOf(const GameObject& object) const {
    const Canvas* root = RootCanvasOf(object);
    if (root == nullptr) return 1.0f;
    if (!remembering_) return root->ScaleFactor(WindowSize());
    // A plain search is enough, as the list holds one pair per root canvas asked about in this
    // drawing.
    for (const auto& [canvas, scale] : scales_)
        if (canvas == root) return scale;
    return scales_.emplace_back(root, root->ScaleFactor(WindowSize())).second;
}

std::optional<Rect> InterfaceLayout::ScreenRectOf(const GameObject& object) const {
    if (!remembering_) return ComputeScreenRect(object);
    Remembered& entry = Remember(object);
    if (!entry.screened) {
        entry.screen = ComputeScreenRect(object);
        entry.screened = true;
    }
    return entry.screen;
}

std::optional<Rect> InterfaceLayout::ComputeScreenRect(const GameObject& object) const {
    const auto rect = CanvasRectOf(object);
    if (!rect) return std::nullopt;
    const float scale = ScaleFactorOf(object);
    // The rectangle's top edge becomes its y, since pixels run downwards: in a window 1080 high at
    // scale 2, y 10 and height 40 give 1080 - 50 * 2 = 980.
    return Rect{rect->x * scale, WindowSize().y - (rect->y + rect->height) * scale,
                rect->width * scale, rect->height * scale};
}

// Only divides by the scale factor: both spaces have y up from the bottom-left corner, so nothing
// is flipped.
Vector2 InterfaceLayout::ScreenToCanvas(const GameObject& object, Vector2 screenPoint) const {
    const float scale = ScaleFactorOf(object);
    return {screenPoint.x / scale, screenPoint.y / scale};
}

void InterfaceLayout::Run() {
    for (std::size_t i = 0; i < world_.RootCount(); ++i) Visit(world_.RootAt(i), nullptr);
}

LayoutController* InterfaceLayout::AsController(Component& component) {
    // The cast compares type names: worked out once per type, as few components lay out.
    const std::type_info& type = typeid(component);
    const auto known = arranges_.find(&type);
    // Only the refusal can be answered from the table. For a type that does lay out, the cast is
    // still needed, as the pointer differs with each component.
    if (known != arranges_.end() && !known->second) return nullptr;
    auto* controller = dynamic_cast<LayoutController*>(&component);
    if (known == arranges_.end()) arranges_.emplace(&type, controller != nullptr);
    return controller;
}

void InterfaceLayout::Visit(GameObject& object, const Placement* parent) {
    // Returning here leaves out the whole subtree, so neither the object nor anything below it is
    // arranged or moved.
    if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
    std::optional<Placement> placement;
    if (parent != nullptr)
        placement = ChildPlacement(object, *parent);
    else if (object.GetComponent<Canvas>() != nullptr)
        placement = RootPlacement(object);
    if (placement) {
        // Controllers have to run before the children are visited: each child's placement is
        // computed from the rectangle transform that a controller may just have written.
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& component = object.ComponentAt(i);
            if (auto* controller = AsController(component);
                controller && component.IsActiveAndEnabled())
                controller->ArrangeChildren({placement->local.width, placement->local.height});
        }
        const Vector2 pivot = placement->PivotInCanvas(object);
        object.SetPosition({pivot.x, pivot.y, object.Position().z});
    }
    // Without a placement the children get null, so a canvas deeper in the tree can still start as
    // a root.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(*object.Child(i), placement ? &*placement : nullptr);
}

}  // namespace Engine
