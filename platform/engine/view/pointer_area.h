#pragma once
// What the pointer can land on. A press goes to the topmost area under the pointer: interface
// areas before world areas, and within each the higher order first (ties: the later in tree
// order). The gesture then goes to the gesture receivers of that area's object, or of its
// nearest ancestor that has some; an area with no receiver above it swallows the press.
#include "platform/engine/math.h"

namespace Engine {

class CameraView;

enum class PointerLayer { Interface, World };

class PointerArea {
public:
    virtual ~PointerArea() = default;
    [[nodiscard]] virtual bool ContainsWindowPoint(Vector2 window,
                                                   const CameraView& camera) const = 0;
    [[nodiscard]] virtual PointerLayer PointerLayerOf() const { return PointerLayer::World; }
    [[nodiscard]] virtual int PointerOrder() const { return 0; }
    // False for areas that only receive gestures when nothing is above them (see-through).
    [[nodiscard]] virtual bool IsPointerTarget() const { return true; }
};

}  // namespace Engine
