/*
 * Compares the collider pairs that overlap now with those of the last check and turns the
 * differences into enter and exit events. Check runs as a frame step: FindOverlaps fills found_,
 * pairs missing from the other list become events, the lists swap, and Notify is called once for
 * either side.
 */
#include "platform/engine/rendering/trigger_system.h"

#include <algorithm>

#include "platform/engine/rendering/circle_collider.h"
#include "platform/engine/rendering/trigger_receiver.h"

namespace Engine {

namespace {

template <class T>
bool Contains(const std::vector<T>& pairs, const T& pair) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const T& other) { return other.SameAs(pair); });
}

}  // namespace

bool TriggerSystem::Pair::SameAs(const Pair& other) const {
    // Order does not matter: removing a collider and adding it again can turn the pair (1, 2) into
    // (2, 1), which is still the same overlap.
    return (a.Id() == other.a.Id() && b.Id() == other.b.Id()) ||
           (a.Id() == other.b.Id() && b.Id() == other.a.Id());
}

TriggerSystem::TriggerSystem(World& world) {
    world.AddFrameStep(FramePhase::AfterLateUpdate, [this] { Check(); });
}

void TriggerSystem::Add(CircleCollider& collider) {
    colliders_.emplace_back(collider);
}

void TriggerSystem::Remove(CircleCollider& collider) {
    // overlapping_ is left alone, so the next Check misses the pair in found_ and raises its exit.
    std::erase_if(colliders_,
                  [&](const Ref<CircleCollider>& ref) { return ref.Id() == collider.Id(); });
}

void TriggerSystem::FindOverlaps() {
    found_.clear();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const CircleCollider* a = colliders_[i].Get();
        if (a == nullptr) continue;
        // Starting past i visits a pair once and never tests a list entry against itself.
        for (std::size_t j = i + 1; j < colliders_.size(); ++j) {
            const CircleCollider* b = colliders_[j].Get();
            if (b != nullptr && (a->IsTrigger() || b->IsTrigger()) && a->Overlaps(*b))
                found_.push_back({colliders_[i], colliders_[j]});
        }
    }
}

void TriggerSystem::Check() {
    FindOverlaps();
    events_.clear();
    for (const Pair& pair : found_)
        if (!Contains(overlapping_, pair)) events_.push_back({pair, true});
    for (const Pair& pair : overlapping_)
        if (!Contains(found_, pair)) events_.push_back({pair, false});
    overlapping_.swap(found_);
    for (const Event& event : events_) {
        Notify(event.pair.a, event.pair.b, event.enter);
        Notify(event.pair.b, event.pair.a, event.enter);
    }
}

void TriggerSystem::Notify(const Ref<CircleCollider>& self, const Ref<CircleCollider>& other,
                           bool enter) {
    // Tested at delivery, since a receiver called earlier in this batch may have destroyed either
    // collider or deactivated this object.
    if (!self || !other || !self->Owner().ActiveInHierarchy()) return;
    for (TriggerReceiver* receiver : self->Owner().GetComponents<TriggerReceiver>()) {
        const auto* component = dynamic_cast<const Component*>(receiver);
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        if (enter)
            receiver->OnTriggerEnter(*other);
        else
            receiver->OnTriggerExit(*other);
    }
}

}  // namespace Engine
