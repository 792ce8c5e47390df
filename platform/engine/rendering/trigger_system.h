#pragma once
// Finds, once a frame after everything has moved (Update, tweens, LateUpdate), which enabled
// circle colliders overlap, and tells the trigger receivers of both objects when a pair with
// at least one trigger starts or stops overlapping: each event once, both sides in the same
// frame. A collider that is disabled ends its overlaps, and the sides still active hear of it;
// one that is destroyed ends them silently, having nothing left to name. Events are gathered first
// and delivered after the check, so receivers may move, disable or destroy colliders.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace Engine {

class CircleCollider;

class TriggerSystem final : public WorldService {
public:
    explicit TriggerSystem(World& world);

    void Add(CircleCollider& collider);
    void Remove(CircleCollider& collider);

private:
    struct Pair {
        Ref<CircleCollider> a;
        Ref<CircleCollider> b;
        [[nodiscard]] bool SameAs(const Pair& other) const;
    };
    struct Event {
        Pair pair;
        bool enter;
    };

    void Check();
    void FindOverlaps();
    static void Notify(const Ref<CircleCollider>& self, const Ref<CircleCollider>& other,
                       bool enter);

    std::vector<Ref<CircleCollider>> colliders_;
    std::vector<Pair> overlapping_;
    std::vector<Pair> found_;
    std::vector<Event> events_;
};

}  // namespace Engine
