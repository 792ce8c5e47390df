/*
 * Switches the target on and restarts its hiding timer on each message.
 */
#include "velmora/game_structure/players/components/on_life_lost_enable_object.h"

namespace Velmora::GameStructure::Players::Components {

bool OnLifeLostEnableObject::RunMethod(const Messages::LivesChangedMessage& /*message*/) {
    if (!Target) return true;
    Target->SetActive(true);
    // An older timer would hide the target too early: with a delay of 2, changes at 0 and 1.5
    // seconds must hide it at 3.5, not at 2.
    StopRoutine(disabling_);
    disabling_ = {};
    if (DisableDelay > 0.0f) disabling_ = StartRoutine(DisableAfterDelay());
    return true;
}

Engine::Routine OnLifeLostEnableObject::DisableAfterDelay() {
    co_await Engine::WaitSeconds{DisableDelay};
    // Checked again, as the target may have gone during the wait.
    if (Target) Target->SetActive(false);
}

}  // namespace Velmora::GameStructure::Players::Components
