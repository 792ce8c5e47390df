/*
 * Switches a component on and off and runs its routines through the world, both depending on
 * whether its owner is active in the hierarchy.
 */
#include "platform/engine/component.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Engine {

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Only the flag changes here; no callback is due before Awake or under an inactive object.
    if (!awoken_ || destroyRequested_ || !owner_->ActiveInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before the call, so that a SetEnabled(false) inside OnEnable still reaches
        // OnDisable.
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is dropped without running and the handle is empty.
    if (!owner_->ActiveInHierarchy() || destroyRequested_) return {};
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopOwnedBy(*this);
}

}  // namespace Engine
