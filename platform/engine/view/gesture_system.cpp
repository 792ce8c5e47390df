/*
 * Raw events go to the recognizer as they arrive, and it calls back into TargetAt to learn which
 * object lies under a window point. The finished gestures wait there until Dispatch collects them
 * before Update and calls the receivers on each target. Between the two steps a target is held as
 * a packed id, not a pointer, so an object destroyed meanwhile is simply not found.
 */
#include "platform/engine/view/gesture_system.h"

#include "platform/engine/view/camera.h"
#include "platform/engine/view/gesture_receiver.h"
#include "platform/engine/view/pointer_area.h"
#include "platform/engine/view/tree_walk.h"

namespace Engine {

namespace {

// The search starts at the object itself and climbs through its parents; a null start gives null.
GameObject* ReceiverOwner(GameObject* object) {
    for (; object != nullptr; object = object->Parent())
        if (!object->GetComponents<GestureReceiver>().empty()) return object;
    return nullptr;
}

// Low half first, then high half: 0x0000000200000005 becomes {5, 2}. This has to mirror ObjectId's
// Packed, which made the value.
ObjectId Unpacked(Input::TargetId target) {
    return {static_cast<std::uint32_t>(target & 0xFFFFFFFFU),
            static_cast<std::uint32_t>(target >> 32U)};
}

}  // namespace

GestureSystem::GestureSystem(World& world)
    : world_(world), recognizer_([this](Geometry::Vector2 window) -> Input::TargetId {
          GameObject* target = TargetAt(window);
          return target != nullptr ? target->Id().Packed() : Input::kNoTarget;
      }) {
    world_.AddFrameStep(FramePhase::BeforeUpdate, [this] { Dispatch(); });
    // Cleared after LateUpdate, so a back press set by Dispatch lasts for exactly one frame's
    // updates.
    world_.AddFrameStep(FramePhase::AfterLateUpdate, [this] { backPressed_ = false; });
}

void GestureSystem::Handle(const Input::RawEvent& event) {
    // Refreshed before every event so that the recognizer uses the screen's current density; a
    // density of zero or less is replaced by the default.
    recognizer_.SetDotsPerInch(world_.GetScreen().Dpi() > 0.0f ? world_.GetScreen().Dpi()
                                                               : Screen::kDefaultDpi);
    recognizer_.Handle(event);
}

GameObject* GestureSystem::TargetAt(Vector2 window) {
    const CameraView camera = CameraView::Of(world_);
    PointerArea* best = nullptr;
    GameObject* bestObject = nullptr;
    // Layer is compared before order, so an interface area of order 0 beats a world area of order
    // 100.
    auto better = [&](const PointerArea& area) {
        if (best == nullptr) return true;
        const bool areaOnTop = area.PointerLayerOf() == PointerLayer::Interface;
        const bool bestOnTop = best->PointerLayerOf() == PointerLayer::Interface;
        if (areaOnTop != bestOnTop) return areaOnTop;
        // The walk runs in tree order, so accepting an equal order lets the later area replace the
        // earlier one; a strict comparison would reverse that.
        return area.PointerOrder() >= best->PointerOrder();  // later in tree order wins ties
    };
    ForEachInTreeOrder<Component>(world_, [&](Component& component) {
        auto* area = dynamic_cast<PointerArea*>(&component);
        if (area == nullptr || !area->IsPointerTarget() ||
            !area->ContainsWindowPoint(window, camera))
            return;
        if (better(*area)) {
            best = area;
            bestObject = &component.Owner();
        }
    });
    return ReceiverOwner(bestObject);
}

void GestureSystem::Dispatch() {
    // Taking the gestures first empties the recognizer's queue, so each is delivered once.
    const auto gestures = recognizer_.TakeGestures();
    // Finding the main camera walks the whole scene: not in the many frames without a gesture.
    if (gestures.empty()) return;
    const CameraView camera = CameraView::Of(world_);
    for (const Input::Gesture& gesture : gestures) {
        if (gesture.kind == Input::GestureKind::Back) {
            backPressed_ = true;
            continue;
        }
        // The target is looked up again for each gesture, because a receiver called for an earlier
        // one may have destroyed or deactivated it. Such gestures are dropped.
        auto* target = dynamic_cast<GameObject*>(ObjectRegistry::Find(Unpacked(gesture.target)));
        if (target == nullptr || !target->ActiveInHierarchy()) continue;
        const Gesture event{camera.WindowToScreen(gesture.screenPosition), gesture.rotationDelta};
        for (GestureReceiver* receiver : target->GetComponents<GestureReceiver>()) {
            switch (gesture.kind) {
                case Input::GestureKind::Press:
                    receiver->OnPress(event);
                    break;
                case Input::GestureKind::Release:
                    receiver->OnRelease(event);
                    break;
                case Input::GestureKind::Tap:
                    receiver->OnTap(event);
                    break;
                case Input::GestureKind::Transform:
                    receiver->OnTransform(event);
                    break;
                case Input::GestureKind::TransformCompleted:
                    receiver->OnTransformCompleted(event);
                    break;
                // Back has no target and was handled above; the case only completes the switch.
                case Input::GestureKind::Back:
                    break;
            }
        }
    }
}

}  // namespace Engine
