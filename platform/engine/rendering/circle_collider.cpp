/*
 * Works out the circle's world centre and radius from the object's transform on each call, and is
 * registered with the trigger system from enabling to disabling.
 */
#include "platform/engine/rendering/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/rendering/trigger_system.h"

namespace Engine {

Vector2 CircleCollider::WorldCenter() const {
    return Owner().TransformPoint(offset_).XY();
}

float CircleCollider::WorldRadius() const {
    const Vector3 scale = Owner().LossyScale();
    // Absolute values keep a mirrored object's radius positive: 0.5 at scales -2 and 1 gives 1.
    return radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider::Overlaps(const CircleCollider& other) const {
    const float reach = WorldRadius() + other.WorldRadius();
    return Geometry::SquaredLength(WorldCenter() - other.WorldCenter()) <= reach * reach;
}

void CircleCollider::OnEnable() {
    GetWorld().Service<TriggerSystem>().Add(*this);
}

void CircleCollider::OnDisable() {
    GetWorld().Service<TriggerSystem>().Remove(*this);
}

}  // namespace Engine
